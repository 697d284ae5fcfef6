#pragma once

#include "common/Session.h"

#include <QDate>
#include <QMap>
#include <QStringList>
#include <vector>

namespace velto::reports::fifo {

// What "Show(F8)" reads besides the work: the reports value it afresh on
// every press, without a new Proceed.
struct DeliveryGainReportRequest {
    bool tradePrice = false;  // "TradePrice": values from the trade price, else the net price ("MktRate")
    QDate closingRateDate;    // prices and reference rates of the open quantities
    QString exchange;         // of the closing prices and the bills
    QString client;           // "Client": whose bills make the charges
    QString selectiveClient;  // "Selective Client": the only client of the lines
    QDate billFrom, billTo;   // bill dates of the charges, both included
    QString branch;           // with "Summary", the detail's charges are the whole branch's
    bool summary = true;
};

// A row of the report grid: a cell per column from column 1, empty text for
// an empty cell.
struct ReportGridRow {
    QStringList cells;
    bool bold = false;
    bool plainText = false;  // its number columns show text (labels)
};

// The report grid as the screen paints it: rows[0] is grid row 1, so that
// every row stands where the report places it; `headings` the column
// headings (by column number) the report writes; `charges` the one row of
// the charges grid, empty when no bill was found.
struct ReportGrid {
    std::vector<ReportGridRow> rows;
    QMap<int, QString> headings;
    QStringList charges;
};

// The charges grid's headings of columns 5 to 7: the other taxes' names.
struct TaxNames {
    QString tax1 = QStringLiteral("TAX1"), tax2 = QStringLiteral("TAX2"), tax3 = QStringLiteral("TAX3");
};

// The headings of the summary's seventeen columns, which the window shows as it opens.
const QStringList& summaryHeadings();

// The delivery-gain summary: a line per client and contract of the work,
// the bold totals row at max(19, n + 2) and the charges block below it.
ReportGrid deliveryGainSummary(const Session& s, const DeliveryGainReportRequest& r, const TaxNames& taxes = {});

// One client's report as the window shows it for him alone.
struct ClientReport {
    QString client;
    ReportGrid grid;
};

// The profit and loss detail with taxes ("All Client With Taxes"): per
// client a line per contract with its quantity brought in, a bold total
// row and, when he has bills of the range, a bold charges row with the net
// amount; a bold grand total of the charges at the end.
ReportGrid deliveryGainDetail(const Session& s, const DeliveryGainReportRequest& r);
// The same read once, each listed client's laid out alone.
std::vector<ClientReport> deliveryGainDetailByClient(const Session& s, const DeliveryGainReportRequest& r);

// The intraday jobbing report ("IntraDay Jobbing Report"): the jobbing rows
// of each day, client and contract with the day's statutory charges at the
// fixed rates per crore, a bold total row per client.
ReportGrid intradayJobbing(const Session& s, const DeliveryGainReportRequest& r);
std::vector<ClientReport> intradayJobbingByClient(const Session& s, const DeliveryGainReportRequest& r);

// The open lots of one client and contract (a future's option type "FX" and
// strike 0 also where they are stored empty), by trade date, each with its
// value at the contract's multiplier, then "Stock Total :" below an empty row.
ReportGrid fifoDeliveryLots(const Session& s, const QString& client, const QString& contract, const QString& optionType,
                            double strike);

}  // namespace velto::reports::fifo
