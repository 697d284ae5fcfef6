#pragma once

#include <QString>

namespace velto {

// The first letter of every word in capitals, the rest in small letters, as
// Oracle-era reports printed names (INITCAP): "STAMP DUTY" -> "Stamp Duty".
QString titleCase(const QString& name);

}  // namespace velto
