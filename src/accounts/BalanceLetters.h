#pragma once

#include "common/LedgerAmounts.h"
#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>
#include <optional>

namespace velto::accounts {

// Which clients get a balance confirmation letter.
struct BalanceLetterRequest {
    QDate asOn;
    QString asOnText;                          // as typed, printed on the letters
    QString printDate;                         // "Report Date"
    QString exchange = QStringLiteral("All");  // of the ledger lines counted
    QString companyExchange;                   // whose parameter row names the company: the main window's
    QString client, subGroup = QStringLiteral("Sundry Debtors/Creditors"), branch, groupClient;
    std::optional<double> filter;  // only balances larger than this, whatever their sign
    bool ignoreNil = true;
    enum class Side { Both, Debtors, Creditors } side = Side::Both;
};

// Fields company, add1..add4, par_code, par_name, par_add1..par_add4 and
// Bal (credit positive), one row per client in code order: his balance is
// the client ledger's closing on the as-on day.
report::RowSource balanceLetterRows(const Session& s, const BalanceLetterRequest& r);

// BalConfRp on the rows; nothing when no client matches while nil balances
// are ignored, so that no print or export stands in for an empty selection.
std::shared_ptr<report::Report> balanceLetterReport(const Session& s, const BalanceLetterRequest& r);

}  // namespace velto::accounts
