#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

namespace velto::accounts {

// 60 lines a page at 12 characters an inch.
inline constexpr report::TextExport kBookText{.linesPerPage = 60, .charactersPerInch = 12};

// What the bank book or the cash book lists.
struct BookRequest {
    bool cashBook = false;
    QString exchange = QStringLiteral("All");
    QDate from, to;       // either missing: no period condition
    QString bankCode;     // the bank book's account
    QString voucherNo;    // the bank book's one voucher, as typed
    bool byDate = false;  // "Date" order; else "Code"
};

// Each released voucher posting of the book once: the bank book's lines of
// its account under a bank voucher's number ("B..."), the cash book's cash
// receipt and payment lines ("CR...", "CP...") that stand on their
// voucher's cash account. The account on the other side is the one the
// release wrote beside the line, so that a receipt without a cheque, a
// series' contra line of several voucher lines and a posting that two
// voucher lines mirror are each listed once. Fields WDATE, PARTY_CD,
// PAR_NAME, CLIENTCODE, NARR, DEBIT, CREDIT, BILLNO, CHQNO, and for the cash
// book repord (the sort value).
report::RowSource bookRows(const Session& s, const BookRequest& r);

// BankBookRp laid out on the rows, with the period and the book's title.
std::shared_ptr<report::Report> bookReport(const Session& s, const BookRequest& r);

}  // namespace velto::accounts
