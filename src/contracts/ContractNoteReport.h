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
    QString branch = {};  // the window's branch box: the firm text layouts' notes of that branch only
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
// that exchange and day, an option's call or put (CALLPUT) and strike
// (STRIKE), and their bill totals of the day on that exchange (0 without a
// bill): brokerage (BILLBROK), taxes and the net the bills posted to the
// client's account (NETAMT), with its caption (NETCAPTION: "Net Amount
// Payable" when the client was debited, else "Net Amount Receivable") and
// amount (NETABS).
BoundQuery standardQuery(const Session& s, const NoteReportRequest& request);
// ... in the layout "CurrContNew", A4 landscape.
std::shared_ptr<report::Report> showcontnew(const Session& s, const NoteReportRequest& request);

// The register's notes of the firm text layouts on `c`, with their clients
// on `m`: the days of [from, to] on the exchange, the window's branch and the
// main window's branch restriction, and the client range byte-wise (a first
// client without a last one selects nothing).
QString firmNoteConditions(const Session& s, const NoteReportRequest& request, db::Params& params);
// Their order: contract number byte-wise ("NSE/1000" before "NSE/999"), NULL
// last as Oracle put it, then day and client.
QString firmNoteOrder(const Session& s);
// The trades of those notes, in their order and then the trade book's, with
// what the text layouts print and value of each; no brought- or
// carried-forward rows. Columns: PARTY_CD, PDATE, CONTNO, ORDERNO,
// ORDER_TIME, TRADENO, TRADE_TIME, INSTRUMENT_TYPE, SECURITYNAME,
// STRIKEPRICE, OPTIONTYPE, TRN_QTY, TRADEPRICE, REF_PRICE, MULTIPLIER,
// TRN_BROK, TRN_SLNO.
BoundQuery ContTradeQuery(const Session& s, const NoteReportRequest& request);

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
