#pragma once

#include <QString>

namespace velto {

// The first letter of every word in capitals, the rest in small letters, as
// Oracle-era reports printed names (INITCAP): a word begins after anything
// but a letter or a digit, so "JAMMU & KASHMIR" -> "Jammu & Kashmir",
// "DADRA-NAGAR HAVELI" -> "Dadra-Nagar Haveli", "18ASSAM" -> "18assam".
QString titleCase(const QString& name);

}  // namespace velto
