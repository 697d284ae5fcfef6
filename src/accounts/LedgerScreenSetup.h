#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>
#include <optional>

// What the client ledger window takes from the company when it opens, and
// the client's collateral securities' value it shows on request.
namespace velto::accounts {

struct LedgerScreenSetup {
    // The company's own switches, kept from the Oracle-era screen: one
    // customer always shows the NSE cash ledger beside its own, another calls
    // the margin switch "Margin" and starts with it off.
    bool includeSibling = false;
    bool showMargin = true;
    QString marginCaption = QStringLiteral("Show Margin");
    // The financial year of the parameter row read, when there is one.
    std::optional<QDate> from, to;
    // VALDATEINFIN: "N" hides the value-date column.
    bool valueDates = true;
};

// From the parameter row of `exchange` (the main window's current one), or of
// NSE for the companies that keep their year there.
LedgerScreenSetup ledgerScreenSetup(const Session& s, const QString& exchange);

// The value of the client's collateral securities held on `to`: per client,
// price and haircut, the net quantity × price × (haircut, 100 when none) ÷
// 100, holdings of no net quantity left out. One customer values them at the
// prices of the latest valuation date on or before `to` only.
struct SecurityValue {
    double value = 0;
    // One line per deposited scrip with more than one price taking part,
    // which would be counted once per price; with any, `value` is not given.
    QStringList refusals;
};
SecurityValue securityValue(const Session& s, const QString& client, const QDate& to);

}  // namespace velto::accounts
