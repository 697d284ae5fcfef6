#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QDate>

namespace velto::accounts {

// A numbered period whose interest on debit balances is computed and posted
// together: "0001", "0002"... (at least four digits, at most five).
struct InterestCycle {
    QString number;
    QDate from;
    QDate to;
};

// Every cycle, the highest number first (by its value: "0010" above "0009").
QList<InterestCycle> interestCycles(const Session& s);

// Creates the cycle `from`..`to` under the next number, drawn in the
// transaction that inserts it, and answers the message to show. Refused,
// nothing written: an empty or reversed period ("Invalid Date"), one that
// meets an existing cycle anywhere, enclosing it included ("This cycle is
// already created."), and a number past 99999, which the column cannot hold.
ui::Message createInterestCycle(Session& s, const QDate& from, const QDate& to);

// Deletes cycle `number` unless interest of it was posted to the ledger (a
// bill number "PEN/<number>/..." of any exchange); answers the message.
ui::Message deleteInterestCycle(Session& s, const QString& number);

}  // namespace velto::accounts
