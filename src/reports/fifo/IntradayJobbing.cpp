/*
 * Lays out the jobbing rows of the work table as a grid with a total under each client. One query
 * sums buys, sales, jobbing value and turnover per day, client and contract. Each result row then
 * gets its charges worked out and becomes a line holding both printed cells and plain numbers. The
 * layout walks these lines once, printing the cells and totalling the numbers. It finds the end of
 * a client by comparing neighbours, so it depends on the query's order.
 */
#include "DeliveryGainReports.h"
#include "DeliveryGainValues.h"
#include "DeliveryGainWork.h"

#include "common/ContractMultiplier.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

#include <array>

namespace velto::reports::fifo {

namespace {

constexpr size_t kBlankRows = 18;
constexpr double kCrore = 10000000;

// The order is shared with the cells built in jobbingLines and the total row in layJobbing: eight
// describing columns, then nine figures. A column added here has to be added in both.
const QStringList kHeadings{"Trade Date",  "Branch Code", "Client Code ",  "Index ",     "Symbol",       "Exp.Date",
                            "STK. Price",  "Opt. Type",   "Buy Qty.",      "Buy Value",  "Sale Qty",     "Sale Value",
                            "Jobb. Value", "Turnover",    "Turnover Sale", "Total Exp.", "Net Jobb. P/L"};

QString jobbingSql(const Session& s, const DeliveryGainReportRequest& r, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    // Cross-currency pairs in rupees at each trade's own reference rate.
    const QString p = rupeePrice(d, r.tradePrice, QStringLiteral("J.REF_PRICE"));
    // Quantities are signed, so the negated sum is money received less money paid. Buying 100 at
    // 80 and selling 100 at 80.5, with a multiplier of 1, gives a jobbing value of 8050 - 8000 =
    // 50 and a turnover of 16050. jobbingLines reads the columns by position, so their order
    // matters.
    QString sql = QStringLiteral(
                      "SELECT J.TRADE_DATE, m.BRANCHIND, J.CLIENTCODE, m.PAR_NAME, SUBSTR(J.INSTRUMENT_TYPE, 1, 1), "
                      "J.SYMBOL, J.EXPIRYDATE, J.STRIKEPRICE, J.OPTIONTYPE, "
                      "SUM(CASE WHEN J.TRN_QTY > 0 THEN J.TRN_QTY ELSE 0 END), "
                      "SUM(CASE WHEN J.TRN_QTY > 0 THEN J.TRN_QTY * %4 * %1 ELSE 0 END), "
                      "SUM(CASE WHEN J.TRN_QTY < 0 THEN -J.TRN_QTY ELSE 0 END), "
                      "SUM(CASE WHEN J.TRN_QTY < 0 THEN -J.TRN_QTY * %4 * %1 ELSE 0 END), "
                      "SUM(-J.TRN_QTY * %4 * %1), SUM(ABS(J.TRN_QTY) * %4 * %1) "
                      "FROM %2 J JOIN %3 m ON m.PAR_CODE = J.CLIENTCODE WHERE J.JDFLAG1 = 'NN'")
                      .arg(p, db::sqlIdentifier(kWorkTable), s.table(tables::CUPARTYMST),
                           multiplierSql(QStringLiteral("J.MULTIPLIER")));
    // Condition and value are added together, which keeps the parameters in the order of their
    // question marks. An empty value adds neither, leaving that column unrestricted.
    auto equal = [&](const QString& condition, const QString& value) {
        if (value.isEmpty())
            return;
        sql += QStringLiteral(" AND ") + condition;
        params.add(value);
    };
    equal(QStringLiteral("J.CLIENTCODE <> ?"), GetOwnCmId(s, r.exchange));
    equal(QStringLiteral("J.CLIENTCODE = ?"), r.client);
    equal(QStringLiteral("m.BRANCHIND = ?"), r.branch);
    // The client code sorts first so that all rows of a client are adjacent; layJobbing would
    // otherwise print several totals for him. The 5 is the fifth selected column, the first letter
    // of the instrument type.
    return sql + QStringLiteral(
                     " GROUP BY J.TRADE_DATE, m.BRANCHIND, J.CLIENTCODE, m.PAR_NAME, "
                     "SUBSTR(J.INSTRUMENT_TYPE, 1, 1), J.SYMBOL, J.EXPIRYDATE, J.STRIKEPRICE, J.OPTIONTYPE "
                     "ORDER BY %1, 5, %2, J.TRADE_DATE, J.EXPIRYDATE, J.STRIKEPRICE, %3")
                     .arg(d.binaryText(QStringLiteral("J.CLIENTCODE")), d.binaryText(QStringLiteral("J.SYMBOL")),
                          d.binaryText(QStringLiteral("J.OPTIONTYPE")));
}

QString money(double value) { return QString::number(decimalValue(value), 'f', 2); }
QString day(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

// A jobbing row of a day, client and contract: its cells and the figures of columns 9 to 17.
struct JobbingLine {
    QString client;
    QStringList cells;
    std::array<double, 9> figures{};
};

std::vector<JobbingLine> jobbingLines(const Session& s, const DeliveryGainReportRequest& r) {
    // Without a start date the rate is 0, and the charge that depends on it drops out.
    const double staxRate = r.billFrom.isValid() ? GetStaxRate(s, r.billFrom, r.exchange) : 0;
    std::vector<JobbingLine> lines;
    db::Params params;
    db::Query q = s.db().query(jobbingSql(s, r, params), params);
    while (q.next()) {
        JobbingLine line;
        line.client = q.text(2);
        const QString series = q.text(4);
        const double buyQty = q.number(9), buyValue = q.number(10), saleQty = q.number(11), saleValue = q.number(12),
                     jobbing = q.number(13), turn = q.number(14);
        // Each charge rounded on its own, at the fixed rates per crore.
        auto charge = [](double amount) { return roundDecimal(amount, 2); };
        // Series "F" pays 1000 per crore of sales and every other series 1700; buys do not count
        // here.
        const double stt = charge(saleValue * (series == QLatin1String("F") ? 1000 : 1700) / kCrore);
        // With series "F", sales of 1 crore, a turnover of 2 crore and a staxRate of 10, the
        // charges are 1000 + 380 + 38 + 40 + 400 = 1858. The third is taken on the unrounded
        // second amount. Rounding the sum once instead could change the paise.
        const double charges = stt + charge(turn * 190 / kCrore) + charge(turn * 190 / kCrore * staxRate / 100) +
                               charge(turn * 20 / kCrore) + charge(turn * 200 / kCrore);
        // Kept as numbers beside the texts so that totals add the computed values and not the
        // printed ones. The sale value stands twice because it fills both "Sale Value" and
        // "Turnover Sale".
        line.figures = {buyQty, buyValue, saleQty, saleValue, jobbing, turn, saleValue, charges, jobbing - charges};
        line.cells << day(q.date(0)) << q.text(1) << line.client + QLatin1Char('-') + q.text(3) << series << q.text(5)
                   << day(q.date(6)) << plainNumber(q.number(7)) << q.text(8) << plainNumber(buyQty) << money(buyValue)
                   << plainNumber(saleQty) << money(saleValue) << money(jobbing) << money(turn) << money(saleValue)
                   << money(charges) << money(jobbing - charges);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Every client's block: his rows, an empty row, the bold total, and an
// empty row before the next client.
ReportGrid layJobbing(std::vector<JobbingLine>::const_iterator first, std::vector<JobbingLine>::const_iterator last) {
    ReportGrid grid;
    // Grid columns count from 1, the heading list from 0.
    for (int col = 1; col <= kHeadings.size(); ++col)
        grid.headings[col] = kHeadings[col - 1];
    std::array<double, 9> totals{};
    for (auto line = first; line != last; ++line) {
        for (size_t i = 0; i < totals.size(); ++i)
            totals[i] += line->figures[i];
        grid.rows.push_back({line->cells, false, false});
        // The test for the last line comes first, as the next line may only be read when there is
        // one.
        if (line + 1 != last && (line + 1)->client == line->client)
            continue;
        grid.rows.emplace_back();
        ReportGridRow total;
        total.bold = true;
        total.cells << QStringLiteral("Total :");
        // The label takes column 1 and seven empty cells follow, so the first total lands in
        // column 9, under "Buy Qty.".
        for (int col = 2; col <= 8; ++col)
            total.cells << QString();
        for (double t : totals)
            total.cells << plainNumber(t);
        grid.rows.push_back(total);
        if (line + 1 != last)
            grid.rows.emplace_back();
        // The next client starts from zero; without this his total would include those before him.
        totals.fill(0);
    }
    // Short grids are filled up to 18 rows, so a request without any lines gives 18 empty ones.
    // Longer grids are left as they are.
    if (grid.rows.size() < kBlankRows)
        grid.rows.resize(kBlankRows);
    return grid;
}

}  // namespace

ReportGrid intradayJobbing(const Session& s, const DeliveryGainReportRequest& r) {
    const std::vector<JobbingLine> lines = jobbingLines(s, r);
    return layJobbing(lines.begin(), lines.end());
}

// The query runs once for all clients, and each client's share goes through the same layout as the
// combined report, so his rows and total come out alike in both.
std::vector<ClientReport> intradayJobbingByClient(const Session& s, const DeliveryGainReportRequest& r) {
    return eachClientAlone(jobbingLines(s, r), [](auto first, auto last) { return layJobbing(first, last); });
}

}  // namespace velto::reports::fifo
