#pragma once

#include "common/Session.h"

#include <array>

namespace velto::shell {

// Which sensitive fields of the client master a user may change: one CLNTSEC
// row per user, a flag per field, "T" enabled and "F" disabled (NULL and any
// other value count as enabled).
struct ClientField {
    const char* code;    // as the screen shows it
    const char* column;  // where its flag is stored
};
inline constexpr std::array<ClientField, 10> kClientFields{{{"ITAXNO", "ITAXNO"},
                                                            {"BRANCHIND", "BRANCHIND"},
                                                            {"SUBBRANCHIND", "SUBBRANCHIND"},
                                                            {"STATECODE", "STATECODE"},
                                                            {"NSETAX", "NSETAX"},
                                                            {"STAMPDUTY", "STAMP"},
                                                            {"OPENBAL", "OPENBAL"},
                                                            {"MOBILE", "MOBILE"},
                                                            {"EMAIL", "EMAIL"},
                                                            {"PHNOS", "PHNOS"}}};
using ClientFieldFlags = std::array<bool, kClientFields.size()>;  // true: enabled

// The user's flags (the first row of several); without a row every field is
// enabled, except for the "Q V" company, where every field is disabled.
ClientFieldFlags clientFieldFlags(const Session& s, const QString& userId);
// Replaces the user's rows with one row of `flags`, all or nothing.
void saveClientFieldFlags(const Session& s, const QString& userId, const ClientFieldFlags& flags);

// Copies the rows of `fromUser` onto `toUser`, or onto every other user of
// the user table when `toUser` is kAllUsers (rows of ids no longer in the
// user table go). All or nothing. Answers how many rows were written: 0 when
// the source has none, and then nothing changed.
inline constexpr const char* kAllUsers = "ALL";
int copyClientFieldSecurity(const Session& s, const QString& fromUser, const QString& toUser);

}  // namespace velto::shell
