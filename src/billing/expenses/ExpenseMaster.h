#pragma once

#include "common/Session.h"

#include <QList>
#include <optional>

namespace velto::billing::expenses {

// An expense type of the master (EXPMST): the recurring charges billed
// outside the trade bills, "EXP-01" to "EXP-20". Its amount and tax flag are
// the schedule's defaults; the posting charges the schedule's own.
struct ExpenseType {
    QString expNo;           // EXPNO
    QString duration;        // EXPDURATION: "Monthly", "Quaterly" or "Yearly"
    QString name;            // EXPNAME
    QString controlAccount;  // EXPCONTROLNO, credited with the charge
    QString narration;       // EXPNARRATION
    QString staxFlag;        // EXPSTAX
    QString amount;          // EXPAMT as typed
};

// The types the master offers.
QStringList expenseTypeNumbers();

// Saves the type, replacing its stored row, in one transaction: a refused
// row leaves the one before. Answers the refusal shown (title "Validate",
// critical icon) for a missing entry, empty when saved; throws
// std::invalid_argument for an amount that is no number.
QString saveExpenseType(const Session& s, const ExpenseType& type);

void deleteExpenseType(const Session& s, const QString& expNo);

// Every stored type in type order.
QList<ExpenseType> expenseTypes(const Session& s);

// The stored type of `expNo`, or the first stored when it is empty; none
// when there is none.
std::optional<ExpenseType> expenseTypeOf(const Session& s, const QString& expNo);

// The type's number as the schedule stores it: the characters after the
// first "-", at most four ("EXP-05" gives 5); none without them.
std::optional<int> expenseTypeNumber(const QString& expNo);

}  // namespace velto::billing::expenses
