#pragma once

#include "ClientReportMail.h"
#include "platform/reports/Report.h"
#include "platform/reports/RowSource.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// The choices of "Exposure & Portfolio Report".
struct PortfolioRequest {
    QString exchange;   // or "All"
    QDate onDate;       // "On Date": trades up to it
    QDate closingDate;  // "Clos. Price Date": prices of it, contracts running on it
    QString branch, group;
    QString clientFrom, clientTo;  // on the back-office code
    bool originalCode = false;     // "Original Code": keyed by the trade file's client id
    bool showExchange = false;     // "Show Exchange": the own account stays in
};

// Per client (or trade-file client id) and contract the open position up to
// the day: units, quantity, closing rate and exposure, the option shown as
// "USDINR (CE-83.5)". Ordered by code.
report::RowSource portfolioRows(const Session& session, const PortfolioRequest& request);

inline constexpr report::TextExport kPortfolioText{.linesPerPage = 60, .charactersPerInch = 15};

// The list laid out as "portfolio" on 10 by 14 inch paper, over `rows`
// (the request's own when none are given).
std::shared_ptr<report::Report> portfolioReport(const Session& session, const PortfolioRequest& request,
                                                std::optional<report::RowSource> rows = std::nullopt);

// Whether a contract has two closing prices on the day on some exchange,
// which would count its positions twice.
bool hasDoubleClosingRates(const Session& session, const QDate& day);

// The mail run: each client holding an open contract on the day, with an
// address, gets his own list as "Portfolio_<code>.txt" under the subject
// "Portfolio Report". One statement lists the recipients and one reads every
// list, ordered by client; the files live in a private folder and go once
// sent. Clients an earlier run of the exchange and day mailed are not mailed
// again; those it stopped while mailing, only if `again` answers Yes.
ClientMailResult mailPortfolios(const Session& session, const PortfolioRequest& request, const MailAgain& again = {});

}  // namespace velto::reports::positions
