/*
 * Builds the profit and loss detail with each client's bill charges worked into his totals. One
 * query values the work table per client and contract, and a second sums the bills. The layout
 * step then walks the sorted lines, totals a client when his last line is reached and looks his
 * charges up by client code, or by branch code when the branch is pooled. The two public functions
 * share these steps: one lays all lines into a single grid, the other lays each client separately.
 * Figures are indexed by grid column, counted from 1.
 */
#include "DeliveryGainReports.h"
#include "DeliveryGainValues.h"
#include "DeliveryGainWork.h"

#include "platform/db/Dialect.h"

#include <QHash>

namespace velto::reports::fifo {

namespace {

// Only the total row of a client with bills puts a figure in column 17; kHeadings names sixteen
// columns, so that one has no heading.
constexpr int kColumns = 17;
constexpr size_t kBlankRows = 18;

const QStringList kHeadings{"Branch Code",        "Client Code ",  "Scrip Code ",    "Option Type ",
                            "Strike Price ",      "BF qty",        "Jobbing Qty",    "Jobbing BuyValue ",
                            "Jobbing SaleValue ", "Jobbing P/L",   "Stock Qty",      "Stock Value ",
                            "Closing Value ",     "Realized P/L ", "UnRealized P/L", "Total Stax"};

// A client's bill charges of the range, in the charges row's order.
struct Charges {
    double brokerage = 0, tax = 0, turnoverCharge = 0, stamp = 0, tax1 = 0, tax2 = 0;
    double total() const { return brokerage + tax + turnoverCharge + stamp + tax1 + tax2; }
};

// Every listed client's charges in one read. The tax figure carries the
// GST and the cesses beside the service tax: without them every GST-era
// net amount came out too high.
QHash<QString, Charges> chargesOfClients(const Session& s, const DeliveryGainReportRequest& r) {
    const bool pooled = r.summary && !r.branch.isEmpty();
    // A pooled work holds the branch code as its client code, so the bills are grouped by their
    // client's branch to meet it. The left join keeps bills of clients not in the master, which
    // then count under HO.
    const QString key = pooled ? QStringLiteral("COALESCE(m.BRANCHIND, 'HO')") : QStringLiteral("b.CLIENTID");
    db::Params params{r.billFrom, r.billTo, r.exchange};
    // This sub-select stands at the end of the bill query, so its client value has to be bound
    // after the dates and the exchange.
    QString listed = QStringLiteral("SELECT CLIENTCODE FROM %1").arg(db::sqlIdentifier(kWorkTable));
    if (!r.selectiveClient.isEmpty()) {
        listed += QStringLiteral(" WHERE CLIENTCODE = ?");
        params.add(r.selectiveClient);
    }
    auto q = s.db().query(
        QStringLiteral("SELECT %1, SUM(COALESCE(b.BROK, 0)), SUM(COALESCE(b.STAX, 0) + COALESCE(b.STAX_TURN, 0) + "
                       "COALESCE(b.STAX_STAMP, 0) + COALESCE(b.STAX_TAX1, 0) + COALESCE(b.STAX_TAX2, 0) + "
                       "COALESCE(b.STAX_TAX3, 0) + COALESCE(b.SBC_STAX, 0) + COALESCE(b.KKC_STAX, 0) + "
                       "COALESCE(b.CGST, 0) + COALESCE(b.SGST, 0) + COALESCE(b.IGST, 0) + COALESCE(b.UTT, 0)), "
                       "SUM(COALESCE(b.NSETAX, 0)), SUM(COALESCE(b.STAMP, 0)), SUM(COALESCE(b.TAX1, 0)), "
                       "SUM(COALESCE(b.TAX2, 0)) FROM %2 b LEFT JOIN %3 m ON m.PAR_CODE = b.CLIENTID "
                       "WHERE b.BDATE >= ? AND b.BDATE <= ? AND b.EXCHANGE = ? AND %1 IN (%4) GROUP BY %1")
            .arg(key, s.table(tables::CUBILL), s.table(tables::CUPARTYMST), listed),
        params);
    QHash<QString, Charges> charges;
    while (q.next()) {
        // Grouping by the key gives one row per key. A client without bills gets no entry, which
        // layDetail takes as the sign to leave out his charges row.
        Charges& c = charges[q.text(0)];
        // "MktRate" values at the net price, which has the brokerage in it already.
        c.brokerage = r.tradePrice ? q.number(1) : 0;
        c.tax = q.number(2);
        c.turnoverCharge = q.number(3);
        c.stamp = q.number(4);
        c.tax1 = q.number(5);
        c.tax2 = q.number(6);
    }
    return charges;
}

QString detailSql(const Session& s, const DeliveryGainReportRequest& r, const QDate& broughtIn, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    // The date belongs to the first question mark, in the SELECT list; pricedWork adds its values
    // next, for the FROM clause, and the selective client follows in the WHERE. Moving one of
    // these texts means moving its value too.
    params.add(broughtIn);
    QString sql = QStringLiteral(
                      "SELECT m.BRANCHIND, J.CLIENTCODE, m.PAR_NAME, J.SECURITYNAME, J.OPTIONTYPE, "
                      "J.STRIKEPRICE, SUM(CASE WHEN J.TRADE_DATE = ? THEN J.TRN_QTY ELSE 0 END), %1 "
                      "FROM %2 LEFT JOIN %3 m ON m.PAR_CODE = J.CLIENTCODE")
                      .arg(deliveryGainSums(d, r.tradePrice), pricedWork(s, r, params), s.table(tables::CUPARTYMST));
    if (!r.selectiveClient.isEmpty()) {
        sql += QStringLiteral(" WHERE J.CLIENTCODE = ?");
        params.add(r.selectiveClient);
    }
    // Clients of no branch last; within a client, contracts by their names.
    return sql + QStringLiteral(
                     " GROUP BY m.BRANCHIND, m.PAR_NAME, J.CLIENTCODE, J.SECURITYNAME, J.MULTIPLIER, "
                     "J.OPTIONTYPE, J.STRIKEPRICE, r.CLOSPRICE ORDER BY CASE WHEN m.BRANCHIND IS NULL "
                     "THEN 1 ELSE 0 END, %1, %2, %3, %4, J.STRIKEPRICE, J.MULTIPLIER, r.CLOSPRICE")
                     .arg(d.binaryText(QStringLiteral("m.BRANCHIND")), d.binaryText(QStringLiteral("J.CLIENTCODE")),
                          d.binaryText(QStringLiteral("J.SECURITYNAME")), d.binaryText(QStringLiteral("J.OPTIONTYPE")));
}

ReportGridRow bold(QStringList cells) {
    while (cells.size() < kColumns)
        cells << QString();
    return {cells, true, false};
}

ReportGridRow chargesRow(const QString& brokerageLabel, const Charges& c, double net) {
    return bold({brokerageLabel, plainNumber(c.brokerage), "Stax :", plainNumber(c.tax),
                 "Nsetax :", plainNumber(c.turnoverCharge), "", "", "Stamp :", plainNumber(c.stamp),
                 "Tax1 :", plainNumber(c.tax1), "TAx2 :", plainNumber(c.tax2), "Net Amount :", plainNumber(net)});
}

// A detail line of a client and contract: its cells and the figures of columns 6 to 15.
struct DetailLine {
    QString client;
    QStringList cells;
    // Indexed by column number, so places 0 to 5 stay at 0.
    double figures[kColumns + 1] = {};
};

std::vector<DetailLine> detailLines(const Session& s, const DeliveryGainReportRequest& r) {
    // The quantity brought in is what the work's own opening rows carry: a
    // closing date kept from an earlier run counted that day's trades.
    const std::optional<DeliveryGainWorkInfo> work = deliveryGainWorkInfo(s);
    const QDate broughtIn = work ? work->previousClosingDate : QDate();
    std::vector<DetailLine> lines;
    db::Params params;
    db::Query q = s.db().query(detailSql(s, r, broughtIn, params), params);
    while (q.next()) {
        DetailLine line;
        line.client = q.text(1);
        double* f = line.figures;
        f[6] = q.number(6);
        // Result columns 7 to 13 are also grid columns 7 to 13, so deliveryGainSums has to yield
        // its seven sums in the grid's order.
        for (int col = 7; col <= 13; ++col)
            f[col] = q.number(col);
        f[14] = f[10];
        // Unrealized profit is closing value less stock value: 5,600 at closing against a stock
        // value of 5,000 gives 600.
        f[15] = f[13] - f[12];
        line.cells = QStringList{q.text(0), line.client + QLatin1Char('-') + q.text(2), q.text(3), q.text(4),
                                 plainNumber(q.number(5))};
        for (int col = 6; col <= 15; ++col)
            line.cells << plainNumber(f[col]);
        lines.push_back(std::move(line));
    }
    return lines;
}

// The grid of the clients' lines in [first, last), each client's block as
// the report lays it, the grand total of their charges at the end.
ReportGrid layDetail(std::vector<DetailLine>::const_iterator first, std::vector<DetailLine>::const_iterator last,
                     const QHash<QString, Charges>& charges, const QString& pooledBranch) {
    ReportGrid grid;
    for (int col = 1; col <= kHeadings.size(); ++col)
        grid.headings[col] = kHeadings[col - 1];
    // Totals as doubles: a pooled branch's JPYINR units outgrew 32-bit totals.
    double sums[kColumns + 1] = {};
    Charges grand;
    double grandNet = 0;
    bool lastHadBills = false;
    for (auto line = first; line != last; ++line) {
        for (int col = 6; col <= 15; ++col)
            sums[col] += line->figures[col];
        grid.rows.push_back({line->cells, false, false});
        // The block goes on while the next line is the same client's, which works because the
        // query sorts by branch and client. The end is tested first, as there is no line to look
        // at beyond it.
        if (line + 1 != last && (line + 1)->client == line->client)
            continue;
        grid.rows.emplace_back();
        QStringList cells{"", "", "", "", ""};
        for (int col = 6; col <= 15; ++col)
            cells << plainNumber(sums[col]);
        const auto found = charges.find(pooledBranch.isEmpty() ? line->client : pooledBranch);
        lastHadBills = found != charges.end();
        if (lastHadBills) {
            const Charges& c = *found;
            // Columns 16 and 17 take the tax and the realized profit less that tax alone; the
            // other charges come off only in the net amount below.
            cells << plainNumber(c.tax) << plainNumber(sums[14] - c.tax);
            grid.rows.push_back(bold(cells));
            // Realized 1,000 and unrealized 200 with charges of 150 make a net of 1,050. When
            // values are at the net price, brokerage is 0 within the charges and so is not taken
            // off twice.
            const double net = sums[14] + sums[15] - c.total();
            grid.rows.push_back(chargesRow(QStringLiteral("Brok :"), c, net));
            grand.brokerage += c.brokerage;
            grand.tax += c.tax;
            grand.turnoverCharge += c.turnoverCharge;
            grand.stamp += c.stamp;
            grand.tax1 += c.tax1;
            grand.tax2 += c.tax2;
            grandNet += net;
        } else {
            grid.rows.push_back(bold(cells));
        }
        // The next client's totals start from 0, while the grand charges run on.
        std::fill(std::begin(sums), std::end(sums), 0.0);
        if (line + 1 != last)
            grid.rows.emplace_back();
    }
    if (first != last) {
        // One client with three lines and bills has his lines in rows 1 to 3, his total in 5, his
        // charges in 6 and the grand total in 9, after two empty rows. Without a charges row for
        // the last client, one empty row is added.
        grid.rows.resize(grid.rows.size() + (lastHadBills ? 2 : 1));
        grid.rows.push_back(chargesRow(QStringLiteral("Total Brok :"), grand, grandNet));
        grid.rows.emplace_back();
    }
    // Only a short grid is lengthened; with no lines at all it is eighteen empty rows under the
    // headings.
    if (grid.rows.size() < kBlankRows)
        grid.rows.resize(kBlankRows);
    return grid;
}

QString pooledBranch(const DeliveryGainReportRequest& r) { return r.summary ? r.branch : QString(); }

}  // namespace

ReportGrid deliveryGainDetail(const Session& s, const DeliveryGainReportRequest& r) {
    // The lines need a name of their own here, since layDetail works on iterators into them.
    const std::vector<DetailLine> lines = detailLines(s, r);
    return layDetail(lines.begin(), lines.end(), chargesOfClients(s, r), pooledBranch(r));
}

std::vector<ClientReport> deliveryGainDetailByClient(const Session& s, const DeliveryGainReportRequest& r) {
    const QHash<QString, Charges> charges = chargesOfClients(s, r);
    // layDetail closes each range with a grand total, so in these grids that row holds the one
    // client's charges.
    return eachClientAlone(detailLines(s, r),
                           [&](auto first, auto last) { return layDetail(first, last, charges, pooledBranch(r)); });
}

}  // namespace velto::reports::fifo
