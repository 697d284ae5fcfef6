#pragma once

#include <QString>

namespace velto {

// A typed user id as USERFILE and the rights tables store and compare it.
inline QString normalisedUserId(const QString& userId) { return userId.trimmed().toUpper(); }

}  // namespace velto
