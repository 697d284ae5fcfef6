#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

namespace velto::billing {

// The bills a bill report lists, by the bill number's kind and the trades'.
enum class BillReportKind {
    FutureMtm,      // "Future MTM": DLYMTM bills, their futures not expiring on the day
    OptionPremium,  // "Option Premium": OPTDLY bills, their options not expiring on the day
    AllBills,       // "All Bill": every bill with the trades of its instrument, expiry days included
    FutureExpiry,   // "Future Expiry": DLYEXP bills, the futures expiring on the day
    OptionExpiry,   // "Option Expiry": OPTEXP bills, the options expiring on the day
};

// What "Daily MTM Bills" and "Future Expiry Bills" ask for; an empty text
// filters nothing. A client range needs both ends: a first client without
// a last one holds for nobody.
struct BillReportRequest {
    QString exchange;
    QDate from, to;
    BillReportKind kind = BillReportKind::FutureMtm;
    QString branch;  // CUPARTYMST.BRANCHIND
    QString group;   // CUPARTYMST.GROUPCLIENT
    QString fromClient, toClient;
};

// One layout serves both windows; each prints its heading over it.
inline constexpr const char* kBillLayout = "comtmbills";
inline constexpr report::TextExport kBillText{.linesPerPage = 60, .charactersPerInch = 15};
// The dot-matrix printers the bills go to, the registers' own, and the
// expiry bills' paper.
inline const QStringList& kBillPrinters = report::kDotMatrixPrinters;
inline constexpr int kExpiryPaperLength = 3500;
inline constexpr int kExpiryPaperWidth = 3300;

// The report's rows: one per trade of a selected bill, the bill's page key
// GR (its day "yyyyMMdd" and the client), the company and client names and
// addresses, the trade with its value and brokerage, and the bill's charges
// and taxes, and the net the bill posted (NETAMT) with its caption
// (NETCAPTION: "Net Amount Payable" when the client was debited, else "Net
// Amount Receivable") and its amount (NETABS); in page order, read anew at
// each opening as one query. A trade's value is its rupee price as the bill
// takes it (the price at the reference rate, 1 when none, to 4 decimals),
// times quantity and multiplier, to the paisa half away from zero, in the
// daily and the expiry bills alike, so that the bill's lines add up to its
// gross amount. The expiry bills carry no stamp duty name.
// `byClient` orders them by client first, then page, for the mails.
report::RowSource billReportRows(const Session& s, const BillReportRequest& request, bool byClient = false);
// The report's fields, in their order, and their kinds.
const QStringList& billReportFields();
std::vector<db::FieldKind> billReportKinds();

// The report laid out on those rows under `heading` ("Daily MTM Bills",
// "Future Expiry Bills").
std::shared_ptr<report::Report> billReport(const Session& s, const BillReportRequest& request, const QString& heading);
// The layout under `heading` on rows already read.
std::shared_ptr<report::Report> billReport(report::RowSource rows, const QString& heading);

}  // namespace velto::billing
