#pragma once

#include "BillType.h"
#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>
#include <optional>

namespace velto::billing {

// What "Bill Summary" sums; an empty text filters nothing.
struct BillSummaryRequest {
    QDate from, to;
    QString exchange;  // an exchange, or "All"
    QString client;
    QString branch;                // a client without one counts as "HO"
    QString group;                 // CUPARTYMST.GROUPCLIENT
    QString accountGroup;          // CUPARTYMST.GROUPLEVEL1 ("A/c Group")
    std::optional<BillType> type;  // none: "All"
    bool dateWise = false;         // "DateWise": per bill day and client, else per client
    // One day: each bill a row of its own, with its number.
    bool singleDay() const { return from == to; }
};

inline const QString kAllExchanges = QStringLiteral("All");
inline constexpr const char* kBillSummaryLayout = "fobillsumm";
inline constexpr report::TextExport kBillSummaryText{.linesPerPage = 60, .charactersPerInch = 15};
inline constexpr int kBillSummaryPaperLength = 3500;
inline constexpr int kBillSummaryPaperWidth = 4000;

// The names of the exchange's three other charges (TAX1NARR, TAX2NARR,
// TAX3NARR), "TAX1", "TAX2", "TAX3" where it has none, and for "All".
QStringList billSummaryChargeNames(const Session& s, const QString& exchange);

// The summary rows, from one query: FDATE, TDATE, EXCHANGE (the
// selection), PARTY_CD and PAR_NAME (the client's code and name, or the
// bill day and the client's code by date), BRANCHIND, GROUPCLIENT, BILLNO
// (a single day's), the sums of BROK, STAX, NSETAX, GROSSAMT, DEBIT and
// CREDIT (the net amounts to and from the client), STAMP, STAX_TURN,
// STAX_TAX1, TAX1, TAX2, STAX_TAX2, SBC_STAX, KKC_STAX, TAX3, STAX_TAX3,
// CGST, SGST, IGST, UTT, the bill's STATE, TURNOVER and NETAMT. A sum over
// nothing but nulls is null.
report::RowSource billSummaryRows(const Session& s, const BillSummaryRequest& request);

// The summary laid out as "fobillsumm".
std::shared_ptr<report::Report> billSummaryReport(const Session& s, const BillSummaryRequest& request);

}  // namespace velto::billing
