#pragma once

#include "Session.h"

#include <array>
#include <optional>

namespace velto {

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

// The flag columns in field order, for a select list.
QString clientFieldColumns();

// The user's flags (the first row of several); without a row every field is
// enabled, except for the "Q V" company, where every field is disabled.
ClientFieldFlags clientFieldFlags(const Session& s, const QString& userId);

// The user's flags as his row gives them; nothing when he has no row (the
// client master then applies rules of its own).
std::optional<ClientFieldFlags> clientFieldRow(const Session& s, const QString& userId);

}  // namespace velto
