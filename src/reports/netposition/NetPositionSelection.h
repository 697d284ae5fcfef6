#pragma once

#include "schema/Tables.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace velto {
struct ProgramVars;
}

namespace velto::reports::netposition {

// Which trade table the net position reads.
enum class TradeSource { TradeBook, SummaryTable, CustodialTrades };
schema::Table tradeTable(TradeSource source);

// Every choice of the net position screen, the rules that tie its boxes
// together among them: the screen, the exports, the mail and the batch all
// change a selection through these methods, so none of them can hold a
// combination the screen would not let a user make.
class NetPositionSelection {
public:
    // The state the screen opens in for this company: exchange `exchange`,
    // both dates `today`, and the company's own defaults.
    static NetPositionSelection openingDefaults(const ProgramVars& vars, const QString& exchange, const QDate& today);

    // ---- values without rules -------------------------------------------
    QString exchange;                                 // an exchange, or "All"
    QString instrumentType = QStringLiteral("ALL");   // a prefix, or "ALL"
    QDate dateFrom, dateTo, expiryDate, closingDate;  // invalid: the box is empty
    QString branch, clientFrom, clientTo, groupClient, contract, symbol, userId, orgCode, ctclId;
    QString multiGroup;   // group clients separated by "," (the export only)
    QString clientGroup;  // a client-group id (the export only)

    bool includeClosing = true;    // "Include CL Trxn."
    bool showExchange = false;     // "Show Exchange"
    bool marketRate = false;       // "Mkt Rate Basis"
    bool clientTotals = true;      // "Show Client Totals"
    bool userIdWise = false;       // "Userid wise Report"
    bool userClient = false;       // "Userid/Clientwise"
    bool showBrokerage = true;     // "Show Brok"
    bool avgRateFormat = false;    // "Format (AvgRate)"
    bool withMargin = false;       // "Include Margin Bal"
    bool withFundBalance = false;  // "Include Finbal"
    bool withOrgCode = false;      // "Include Org.Code"

    // Output kinds of the export, and the mail channel.
    bool exportClientWise = false, exportGroupClientWise = false, exportBranchWise = false, exportPdf = false;
    bool outlookExpress = false;  // false: "MS Outlook"

    // ---- values with rules ----------------------------------------------
    bool asOnDate() const { return asOn_; }
    bool includeBfCf() const { return bfcf_; }
    bool firstBf() const { return firstBf_; }
    bool lastCf() const { return lastCf_; }
    bool openOnly() const { return openOnly_; }
    bool zeroOnly() const { return zeroOnly_; }
    bool includeTaxes() const { return taxes_; }
    bool optionBf() const { return optionBf_; }
    bool summaryTable() const { return summary_; }
    bool custodialTrades() const { return custodial_; }
    TradeSource source() const { return source_; }

    // Whether a box can be changed at all: Date To, "1st BF", "Last CF" and
    // "1st BF For Option" only in a date range.
    bool dateToEnabled() const { return !asOn_; }
    bool carriedBoxesEnabled() const { return !asOn_; }

    void setAsOnDate();   // "As on Date"
    void setDateRange();  // "Date Range"
    void setIncludeBfCf(bool ticked);
    void setFirstBf(bool ticked);
    void setLastCf(bool ticked);
    void setOpenOnly(bool ticked);
    void setZeroOnly(bool ticked);
    void setIncludeTaxes(bool ticked) { taxes_ = ticked; }
    void setOptionBf(bool ticked);
    void setSummaryTable(bool ticked);
    void setCustodialTrades(bool ticked);

    // Date From left with a valid date: it becomes the closing-price date,
    // and the last day too in a date range.
    void dateFromEntered(const QDate& day);
    // Date To left with a valid date.
    void dateToEntered(const QDate& day);
    // One client alone: both ends of the client range.
    void setClient(const QString& code) { clientFrom = clientTo = code; }

private:
    bool asOn_ = true;
    bool bfcf_ = false, firstBf_ = false, lastCf_ = false;
    bool openOnly_ = false, zeroOnly_ = false;
    bool taxes_ = false, optionBf_ = false;
    bool summary_ = false, custodial_ = false;
    TradeSource source_ = TradeSource::TradeBook;
};

}  // namespace velto::reports::netposition
