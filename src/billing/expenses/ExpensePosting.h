#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

namespace velto::billing::expenses {

// The month's expenses of one exchange: every schedule row in force on the
// posting date becomes a balanced entry (the client's debit, the charge to
// the type's account, each tax to its account), under one control number
// per row. A month that holds an expense posting of the exchange is refused;
// "Delete Only" removes one day's, which may then be posted again. One
// transaction: the deletion and the posting together, or nothing; the
// exchange is the run's alone until it ends, another workstation's refused.
struct ExpensePostingRequest {
    QString exchange;
    QString dateText;  // "Trade Date", "dd-mm-yyyy"
    bool deleteOnly = false;
    bool batchMode = false;
};

// The bill number of a type's lines of a day: "EXP-05-30042020".
QString expenseBillNo(const QString& expType, const QDate& day);

RunResult postExpenses(Session& s, const ExpensePostingRequest& request);

}  // namespace velto::billing::expenses
