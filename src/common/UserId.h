#pragma once

#include <QString>

namespace velto {

// A typed user id as USERFILE and the rights tables store and compare it.
inline QString normalisedUserId(const QString& userId) { return userId.trimmed().toUpper(); }

// USERFILE.USERID holds at most this many characters.
inline constexpr int kUserIdWidth = 10;
// USERFILE.MACHINEIP holds a session's machine mark, "host(address)": room
// for the longest host name (253 characters) and an address.
inline constexpr int kMachineMarkWidth = 300;
// SESSION_INFO.MACHINENAME holds the longest host name.
inline constexpr int kMachineNameWidth = 255;

}  // namespace velto
