#pragma once

#include <QString>

namespace velto {

// Whether `value` has the form of a PAN: ten characters, the first five and
// the last no digit, the sixth to ninth a number. Letter case is not tested
// (a guardian's PAN is kept in small letters as typed).
bool IsValidPan(const QString& value);

}  // namespace velto
