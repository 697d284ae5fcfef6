/*
 * Lays out the delivery-gain summary: one line per client, contract and multiplier, a totals row,
 * then the charges of the client's bills with the net amount. The database does the summing
 * through deliveryGainSums and pricedWork; deliveryGainSummary derives the remaining columns from
 * those eight sums. Lines and totals are arrays indexed by the column number counted from 1, so
 * the headings, the arrays and the cells have to keep the same order.
 */
#include "DeliveryGainReports.h"

#include "DeliveryGainValues.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/format/Format.h"

namespace velto::reports::fifo {

namespace {

constexpr int kColumns = 17;
constexpr int kTotalsRowAtLeast = 19;

QString amount(double value) { return QString::number(decimalValue(value), 'f', 2); }
// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
QString whole(double value) { return QString::number(roundDecimal(value, 0, RoundingRule::HalfEven), 'f', 0); }

// pricedWork adds its values first because its placeholders stand in the FROM clause; the client's
// value must follow them. The closing price and multiplier are grouped by because deliveryGainSums
// uses them outside a SUM.
QString summarySql(const Session& s, const DeliveryGainReportRequest& r, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    QString sql = QStringLiteral("SELECT J.CLIENTCODE, J.SECURITYNAME, J.OPTIONTYPE, J.STRIKEPRICE, %1 FROM %2")
                      .arg(deliveryGainSums(d, r.tradePrice), pricedWork(s, r, params));
    if (!r.selectiveClient.isEmpty()) {
        sql += QStringLiteral(" WHERE J.CLIENTCODE = ?");
        params.add(r.selectiveClient);
    }
    // Ordered by the codes' characters, so that both engines list alike.
    return sql + QStringLiteral(
                     " GROUP BY J.CLIENTCODE, J.SECURITYNAME, J.OPTIONTYPE, J.STRIKEPRICE, r.CLOSPRICE, "
                     "J.MULTIPLIER ORDER BY %1, %2, %3, J.STRIKEPRICE")
                     .arg(d.binaryText(QStringLiteral("J.CLIENTCODE")), d.binaryText(QStringLiteral("J.SECURITYNAME")),
                          d.binaryText(QStringLiteral("J.OPTIONTYPE")));
}

// The sums of the client's bills of the range, in the charges grid's order.
std::optional<std::vector<double>> charges(const Session& s, const DeliveryGainReportRequest& r) {
    // GROUP BY makes a client without bills return no row; without it the aggregates would return
    // one row of nulls and the charges would show as zeros. The second sum pools eight columns
    // into the single STAX figure.
    const std::optional<db::Row> row = s.db().queryRow(
        QStringLiteral("SELECT SUM(COALESCE(BROK, 0)), SUM(COALESCE(STAX, 0) + COALESCE(STAX_TURN, 0) + "
                       "COALESCE(STAX_STAMP, 0) + COALESCE(STAX_TAX1, 0) + COALESCE(STAX_TAX2, 0) + "
                       "COALESCE(STAX_TAX3, 0) + COALESCE(SBC_STAX, 0) + COALESCE(KKC_STAX, 0)), "
                       "SUM(COALESCE(NSETAX, 0)), SUM(COALESCE(STAMP, 0)), SUM(COALESCE(TAX1, 0)), "
                       "SUM(COALESCE(TAX2, 0)), SUM(COALESCE(TAX3, 0)), SUM(COALESCE(CGST, 0)), "
                       "SUM(COALESCE(SGST, 0)), SUM(COALESCE(IGST, 0)), SUM(COALESCE(UTT, 0)) FROM %1 "
                       "WHERE CLIENTID = ? AND EXCHANGE = ? AND BDATE >= ? AND BDATE <= ? GROUP BY CLIENTID")
            .arg(s.table(tables::CUBILL)),
        {r.client, r.exchange, r.billFrom, r.billTo});
    if (!row)
        return std::nullopt;
    std::vector<double> sums;
    sums.reserve(11);
    // The bound equals the number of sums selected above and the number of charge labels before
    // "Net Amount"; a new charge has to be added in all three places.
    for (int i = 0; i < 11; ++i)
        sums.push_back(row->number(i));
    return sums;
}

// Compares exactly three characters, so `kind` must be three long to match a full contract name.
bool begins(const QString& contract, const char* kind) { return contract.left(3) == QLatin1String(kind); }

}  // namespace

// Holds kColumns headings, the fourth one blank above the strike price. A column added here needs
// its place in the line array as well.
const QStringList& summaryHeadings() {
    static const QStringList headings{"Client Code ",   "Scrip Code ",       "Option Type ",       "",
                                      "Jobbing Qty",    "Jobbing BuyValue ", "Jobbing SaleValue ", "Jobbing P/L",
                                      "Stock Qty",      "Stock Value ",      "Closing Value ",     "Realized P/L ",
                                      "UnRealized P/L", "Fut Turn",          "Opt Turn",           "Fut PL",
                                      "Opt PL"};
    return headings;
}

ReportGrid deliveryGainSummary(const Session& s, const DeliveryGainReportRequest& r, const TaxNames& taxes) {
    ReportGrid grid;
    for (int col = 1; col <= summaryHeadings().size(); ++col)
        grid.headings[col] = summaryHeadings()[col - 1];
    // Totals summed as the lines' values and rounded once: rounding the
    // running whole-number totals at every line drifted from the lines.
    double totals[kColumns + 1] = {};
    db::Params params;
    db::Query q = s.db().query(summarySql(s, r, params), params);
    while (q.next()) {
        // Columns 0 to 3 are the grouping keys and 4 to 11 the eight sums, in the order
        // deliveryGainSums writes them.
        const QString contract = q.text(1);
        const double jobbingQty = q.number(4), buy = q.number(5), sale = q.number(6), jobbingPl = q.number(7),
                     stockQty = q.number(8), stock = q.number(9), closing = q.number(10), turn = q.number(11);
        // With a jobbing profit of 500, a stock value of 10000 and a closing value of 10400, the
        // unrealised profit is 400 and the whole profit 900. For a short position both stock and
        // closing are negative, and the same difference still gives the profit.
        const double unrealised = closing - stock, pl = jobbingPl - stock + closing;
        const bool future = begins(contract, "FUT"), option = begins(contract, "OPT");
        // The leading zeros fill index 0 and the four text columns. Realised profit in column 12
        // repeats the jobbing profit of column 8. Turnover and profit go to the future or the
        // option column by the contract's first three letters, and to neither for another prefix.
        const double line[kColumns + 1] = {0,
                                           0,
                                           0,
                                           0,
                                           0,
                                           jobbingQty,
                                           buy,
                                           sale,
                                           jobbingPl,
                                           stockQty,
                                           stock,
                                           closing,
                                           jobbingPl,
                                           unrealised,
                                           future ? turn : 0,
                                           option ? turn : 0,
                                           future ? pl : 0,
                                           option ? pl : 0};
        // Adds the unrounded values, before the cells below are formatted.
        for (int col = 5; col <= kColumns; ++col)
            totals[col] += line[col];
        ReportGridRow row;
        row.cells << q.text(0) << contract << q.text(2) << format::plainForm(q.number(3));
        for (int col = 5; col <= kColumns; ++col)
            row.cells << (col == 12 ? whole(line[col]) : amount(line[col]));
        grid.rows.push_back(row);
    }
    // Five lines put the totals on row 19, with blank rows between; thirty lines put them on row
    // 32, after one blank row. The resize fills up to the row before.
    const size_t totalsRow = std::max<size_t>(kTotalsRowAtLeast, grid.rows.size() + 2);
    grid.rows.resize(totalsRow - 1);
    ReportGridRow total;
    total.bold = true;
    total.cells << QString() << QString() << QString() << QString();
    for (int col = 5; col <= kColumns; ++col) {
        // Whole-number columns differ from those of the lines, where column 12 alone is rounded to
        // a whole number.
        const bool wholeNumber = col == 8 || col == 9 || col == 12 || col == 13;
        total.cells << (wholeNumber ? whole(totals[col]) : amount(totals[col]));
    }
    grid.rows.push_back(total);
    grid.rows.emplace_back();

    ReportGridRow labels;
    labels.bold = labels.plainText = true;
    labels.cells << QStringLiteral("Brok") << QStringLiteral("STAX") << QStringLiteral("Nsetax")
                 << QStringLiteral("Stamp") << taxes.tax1 << taxes.tax2 << taxes.tax3 << QStringLiteral("CGST")
                 << QStringLiteral("SGST") << QStringLiteral("IGST") << QStringLiteral("UTT")
                 << QStringLiteral("Net Amount");
    grid.rows.push_back(labels);
    ReportGridRow values;
    // Without bills the values row stays empty and grid.charges holds nothing, while the labels
    // are still shown.
    if (const auto sums = charges(s, r)) {
        double charged = 0;
        for (double c : *sums) {
            grid.charges << amount(c);
            charged += c;
        }
        // Rounded as the totals row shows them, so that the net amount follows from the printed
        // figures: 500.4 and 400.4 count as 500 and 400, and charges of 50.25 leave 849.75.
        const double realised = roundDecimal(totals[12], 0, RoundingRule::HalfEven),
                     unrealised = roundDecimal(totals[13], 0, RoundingRule::HalfEven);
        grid.charges << amount(realised + unrealised - charged);
        values.cells = grid.charges;
    }
    grid.rows.push_back(values);
    return grid;
}

}  // namespace velto::reports::fifo
