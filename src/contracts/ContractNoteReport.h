#pragma once

#include "BoundQuery.h"
#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <QString>
#include <memory>

namespace velto::contracts {

// The selection of the contract-note report window: the trade date (and the
// last one of a range), the client codes, and the exchange the main window
// shows.
struct NoteReportRequest {
    QDate from, to;
    QString fromClient, toClient;
    QString exchange;
    // The main window's branch filter: "BRANCH" keeps the clients of
    // `branchName`, "SUBBRANCH" those of `subBranchName`; empty keeps all.
    QString userFlag, branchName, subBranchName;
};

// The day's trades as the pre-printed notes print them, one row per trade
// with the client, its note and the ledger's amounts of the day: futures of
// clients with a note, options with or without one. Trades of every exchange,
// each with the note of its own exchange (else the note without exchange the
// pre-printed numbering writes); the service tax is the current exchange's.
report::ReportData prePrintedData(const Session& s, const NoteReportRequest& request);
// ... in the layout "focont" (a site's "focont.json" takes its place).
std::shared_ptr<report::Report> showcontfo(const Session& s, const NoteReportRequest& request);

// The current exchange's trades of the trade date, of clients with a note of
// that exchange and day, with their bill totals of the day on that exchange
// (0 without a bill).
BoundQuery standardQuery(const Session& s, const NoteReportRequest& request);
// ... in the layout "CurrContNew", A4 landscape.
std::shared_ptr<report::Report> showcontnew(const Session& s, const NoteReportRequest& request);

// The trades of the fixed-width firm layouts over the date range, with the
// service tax on each brokerage at the current exchange's rate of the first
// day (given back through `staxRate`, in percent).
BoundQuery ContTradeQuery(const Session& s, const NoteReportRequest& request, double* staxRate = nullptr);

// The register's notes of a period, every exchange, by day and client; only
// the client in `fromClient` when both client boxes are filled. The columns
// come in capitals on both engines: PARTY_CD, PAR_NAME, TR_DATE, CONTNO.
BoundQuery contractViewQuery(const Session& s, const NoteReportRequest& request);

// The firm text layout a company uses, by the first three characters of its
// name (exact and case-sensitive); empty for the report view.
QString firmLayoutFor(const QString& compPrefix);

// Lines per page of the pre-printed page file: the print parameters' own, 35
// when they hold none.
int prePrintedLinesPerPage(const Session& s);
inline constexpr int kStandardLinesPerPage = 60;
inline constexpr int kNoteCharactersPerInch = 12;

}  // namespace velto::contracts
