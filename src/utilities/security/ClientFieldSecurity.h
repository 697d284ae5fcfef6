#pragma once

#include "common/ClientFieldRights.h"

namespace velto::utilities {

// Changing and copying the client-master field rights (CLNTSEC); reading
// them is common to every screen.

// Replaces the user's rows with one row of `flags`, all or nothing.
void saveClientFieldFlags(const Session& s, const QString& userId, const ClientFieldFlags& flags);

// Copies the rows of `fromUser` onto `toUser`, or onto every other user of
// the user table when `toUser` is kAllUsers (rows of ids no longer in the
// user table go). All or nothing. Answers how many rows were written: 0 when
// the source has none, and then nothing changed.
inline constexpr const char* kAllUsers = "ALL";
int copyClientFieldSecurity(const Session& s, const QString& fromUser, const QString& toUser);

}  // namespace velto::utilities
