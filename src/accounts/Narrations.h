#pragma once

#include "common/Session.h"

#include <QStringList>

// The standard narrations voucher entry offers, kept as one list.
namespace velto::accounts {

inline constexpr int kNarrationWidth = 35;

// The stored texts, in the order the database gives them.
QStringList storedNarrations(const Session& s);

// Replaces the list with the non-empty `texts`, in their order, in one
// transaction: a failure leaves the earlier list. A text longer than the
// column refuses the save (std::invalid_argument), naming it.
void saveNarrations(const Session& s, const QStringList& texts);

}  // namespace velto::accounts
