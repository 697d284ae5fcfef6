#pragma once

#include <QString>

namespace velto {

// A LIKE pattern matching texts that begin with `prefix`, its wildcards taken
// literally; the statement writes `LIKE ? ESCAPE '\'`.
QString beginsWith(QString prefix);

}  // namespace velto
