#pragma once

#include "common/Session.h"
#include "platform/reports/RowSource.h"

#include <QDate>
#include <array>
#include <optional>

// The debtors and creditors list and its age-wise form.
namespace velto::accounts {

enum class DebtorSide { Both, Debtors, Creditors };

struct DebtorsRequest {
    QDate asOn;
    QString subGroup = QStringLiteral("Sundry Debtors/Creditors");  // GROUPLEVEL1; empty: every group
    QString exchange = QStringLiteral("All");
    QString branch, groupClient;
    QString filterValue;  // as typed: balances up to it (in absolute value) are dropped
    DebtorSide side = DebtorSide::Both;
    bool showMarginCodes = false;
    bool includeCapital = false;  // the NSE sibling's ledger, where one is registered
    bool mergeWithCode = true;
};

// Rows asondate, party_cd, par_name, branchind, Debit, Credit by code and name:
// balance = lines up to the date (none without a narration or with an
// "Op.Bal" one) + the master's opening balances.
report::RowSource debtorsList(const Session& s, const DebtorsRequest& request);

// The leading number of a typed filter, 0 when it has none.
double leadingNumber(const QString& text);

// The eight age bands counted back from the as-on date: first and last day,
// both included; the eighth has no first day.
struct AgeBand {
    QDate first, last;
};
std::array<AgeBand, 8> ageBands(const QDate& asOn);

struct AgeWiseRequest {
    QDate asOn;
    QString exchange = QStringLiteral("All");
    bool creditors = false;  // else debtors
};
// Rows exchange, asondate, party_cd, name, Clos_Bal, Range1 .. Range8 of the
// clients on the chosen side, by code.
report::RowSource ageWiseList(const Session& s, const AgeWiseRequest& request);

}  // namespace velto::accounts
