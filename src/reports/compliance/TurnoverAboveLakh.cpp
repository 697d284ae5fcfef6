/*
 * Finds the clients whose sale or purchase turnover reaches one lakh, per day and exchange or
 * consolidated over the whole range, and prints them as a report. readSource builds one nested
 * query: trades are summed innermost, own codes and small groups dropped in the middle, and names
 * and addresses joined outside. turnoverAboveLakh runs it on one trade table, or on two for the
 * custodian form and merges the results. The parameters are bound by position across all three
 * levels, so they must be added in the order the levels appear in the final text.
 */
#include "TurnoverAboveLakh.h"

#include "common/ContractMultiplier.h"
#include "platform/db/Dialect.h"

#include <QMap>

namespace velto::reports::compliance {

namespace {

// The exchange value that stands for no exchange condition; it is compared exactly.
const QString kAll = QStringLiteral("All");

struct Grouped {
    LakhTurnoverRow row;
    QString exchange;
};

// One source's groups that reach the limit. A future without a strike
// counts at its price: older versions let it vanish from "Strikeprice+Premium".
// The trades are summed per client, exchange (and day), the own codes left
// out and the limit applied before the client master joins the groups: a
// month of trades grouped on the master's eleven name and address columns,
// and each probed against the own codes, cost the server far more than the
// sums themselves.
QList<Grouped> readSource(const Session& s, const schema::Table& source, const LakhTurnoverRequest& r) {
    const db::Dialect& d = s.db().dialect();
    const bool every = r.exchange == kAll;
    // A premium of 5 on a strike of 100 counts as 105, and a trade without a strike counts at its
    // price alone.
    const QString price = r.strikePlusPremium ? QStringLiteral("(T.TRADEPRICE + COALESCE(T.STRIKEPRICE, 0))")
                                              : QStringLiteral("T.TRADEPRICE");
    // Sale and purchase are both positive, while the net keeps the sign of the quantity and uses
    // the trade price without the strike. Buying 10 at 50 and selling 10 at 60 with a multiplier
    // of 1 gives purchase 500, sale 600 and net -100.
    const QString sides = QStringLiteral(
                              "SUM(CASE WHEN T.TRN_QTY < 0 THEN -T.TRN_QTY * %1 * %2 ELSE 0 END) AS SALE, "
                              "SUM(CASE WHEN T.TRN_QTY > 0 THEN T.TRN_QTY * %1 * %2 ELSE 0 END) AS PURCHASE, "
                              "SUM(T.TRN_QTY * T.TRADEPRICE * %2) AS NET")
                              .arg(price, multiplierSql(QStringLiteral("T.MULTIPLIER")));
    const QString sale = d.decimalSql(QStringLiteral("SUM(G.SALE)"));
    const QString purchase = d.decimalSql(QStringLiteral("SUM(G.PURCHASE)"));
    const QString net = d.decimalSql(QStringLiteral("SUM(G.NET)"));
    // The inner sums keep the exchange even when consolidated, because own codes are excluded per
    // exchange; the outer grouping then adds the exchanges together.
    QString tradeKeys = QStringLiteral("T.CLIENTCODE, T.EXCHANGE");
    QString groupKeys = QStringLiteral("G.CODE");
    if (!r.consolidated) {
        tradeKeys += QStringLiteral(", T.TRADE_DATE");
        groupKeys += QStringLiteral(", G.TDATE, G.EXCH");
    }
    QString where = QStringLiteral("T.TRADEPRICE <> 0 AND T.TRADE_DATE >= ? AND T.TRADE_DATE <= ?");
    db::Params params{r.from, r.to};
    if (!every) {
        where += QStringLiteral(" AND T.EXCHANGE = ?");
        params.add(r.exchange);
    }
    where += QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN (?, ?, ?, ?, ?))");
    // One value for each of the five question marks above. The IS NULL test is needed because NOT
    // IN is not true for a null status.
    for (const char* status : {"BF", "CF", "CL", "AS", "EX"})
        params.add(QLatin1String(status));
    // The limit is each side's own, to the paisa.
    params.add(100000).add(100000);
    QString branch;
    // A client without a branch counts as HO, so choosing HO includes him and excluding HO drops
    // him. This condition is in the outermost query, so its values come last.
    if (!r.branch.isEmpty()) {
        branch = r.excludeBranch ? QStringLiteral(" WHERE COALESCE(P.BRANCHIND, ?) <> ?")
                                 : QStringLiteral(" WHERE COALESCE(P.BRANCHIND, ?) = ?");
        params.add(QStringLiteral("HO")).add(r.branch);
    }
    const QString grouped =
        QStringLiteral("SELECT T.CLIENTCODE AS CODE, T.EXCHANGE AS EXCH, %1%2 FROM %3 T WHERE %4 GROUP BY %5")
            .arg(r.consolidated ? QString() : QStringLiteral("T.TRADE_DATE AS TDATE, "), sides, s.table(source), where,
                 tradeKeys);
    // The limit applies to the outer group. Sales of 60,000 on one exchange and 50,000 on another
    // reach it when consolidated, but not as separate rows. Rounding comes first, so 99,999.996
    // counts as 100,000.00.
    const QString reaching = QStringLiteral(
                                 "SELECT %1, %2 AS SALE, %3 AS PURCHASE, %4 AS NET FROM (%5) G WHERE NOT EXISTS "
                                 "(SELECT 1 FROM %6 A WHERE A.EXCHANGE = G.EXCH AND A.COMCMID = G.CODE) GROUP BY %1 "
                                 "HAVING %7 >= ? OR %8 >= ?")
                                 .arg(groupKeys, sale, purchase, net, grouped, s.table(tables::CUPARA),
                                      d.roundSql(sale, 2), d.roundSql(purchase, 2));
    // These are columns 0 to 10, with day and exchange as 11 and 12 when present; the reading loop
    // below relies on those positions.
    QString columns = QStringLiteral(
        "L.CODE, P.PAR_NAME, P.PAR_ADD1, P.PAR_ADD2, P.PAR_ADD3, P.PAR_ADD4, P.CITY, P.STATE, P.PINCODE, P.FNAME, "
        "P.ITAXNO");
    QString order = QStringLiteral("L.CODE");
    if (!r.consolidated) {
        columns += QStringLiteral(", L.TDATE, L.EXCH");
        order += QStringLiteral(", L.TDATE, L.EXCH");
    }
    auto q = s.db().query(QStringLiteral("SELECT %1, L.SALE, L.PURCHASE, L.NET FROM (%2) L JOIN %3 P "
                                         "ON P.PAR_CODE = L.CODE%4 ORDER BY %5")
                              .arg(columns, reaching, s.table(tables::CUPARTYMST), branch, order),
                          params);
    // The sums follow the client, name and address columns (and the day and exchange).
    const int figures = r.consolidated ? 11 : 13;
    QList<Grouped> rows;
    while (q.next()) {
        Grouped g;
        LakhTurnoverRow& row = g.row;
        row.client = q.text(0);
        row.name = q.text(1);
        QStringList address;
        // Columns 2 to 7 are the four address lines, city and state.
        for (int col = 2; col <= 7; ++col)
            address << q.text(col);
        row.address = address.join(QLatin1Char(' '));
        row.pinCode = q.text(8);
        row.fatherName = q.text(9);
        row.pan = q.text(10);
        row.sale = q.number(figures);
        row.purchase = q.number(figures + 1);
        row.net = q.number(figures + 2);
        // A consolidated row has no single day or exchange, so its day stays invalid and its
        // reference empty. Otherwise client C1 on exchange X on 5 March gets the reference
        // X\C1-0503.
        if (!r.consolidated) {
            row.day = q.date(11);
            g.exchange = q.text(12);
            row.reference = (every ? g.exchange : r.exchange) + QLatin1Char('\\') + row.client + QLatin1Char('-') +
                            row.day.toString(QStringLiteral("ddMM"));
        }
        rows << g;
    }
    return rows;
}

}  // namespace

QList<LakhTurnoverRow> turnoverAboveLakh(const Session& s, const LakhTurnoverRequest& r) {
    QList<Grouped> rows = readSource(s, tables::CUTRNMAST, r);
    if (!r.custodian) {
        QList<LakhTurnoverRow> out;
        for (const Grouped& g : rows)
            out << g.row;
        return out;
    }
    // readSource has already applied the limit to each source on its own before the rows are added
    // here.
    rows += readSource(s, tables::CUCTRNMAST, r);
    // The two sources summed per client, day and reference, by client code.
    QMap<QString, LakhTurnoverRow> summed;
    for (const Grouped& g : rows) {
        // The null characters keep the parts from running together. As the map sorts by key and
        // ISO dates sort as text, the result comes out by client, then day, then reference;
        // consolidated rows differ by client alone.
        const QString key = g.row.client + QChar(0) + g.row.day.toString(Qt::ISODate) + QChar(0) + g.row.reference;
        auto it = summed.find(key);
        if (it == summed.end()) {
            summed.insert(key, g.row);
            continue;
        }
        // Only the figures are added; the name, address and other details stay those of the first
        // row found.
        it->sale += g.row.sale;
        it->purchase += g.row.purchase;
        it->net += g.row.net;
    }
    return summed.values();
}

std::shared_ptr<report::Report> turnoverAboveLakhReport(const Session& s, LakhTurnoverRequest r,
                                                        const std::vector<report::PrinterInfo>& installed) {
    // The request is a copy, so the caller's own keeps its custodian setting.
    r.custodian = false;
    report::ReportData data;
    data.fields = {QStringLiteral("trn_clientcd"), QStringLiteral("PAR_NAME"),  QStringLiteral("ADDR"),
                   QStringLiteral("PINCODE"),      QStringLiteral("TURN_SALE"), QStringLiteral("TURN_PUR"),
                   QStringLiteral("NET_DIFF"),     QStringLiteral("FNAME"),     QStringLiteral("ITAXNO"),
                   QStringLiteral("trn_date"),     QStringLiteral("billno")};
    using Kind = db::FieldKind;
    // Kinds, field names and the values of each row are matched by position, 11 of each, and must
    // be changed together.
    data.kinds = {Kind::Text,   Kind::Text, Kind::Text, Kind::Text, Kind::Number, Kind::Number,
                  Kind::Number, Kind::Text, Kind::Text, Kind::Date, Kind::Text};
    // An invalid day, as in consolidated rows, is passed as a null value.
    for (const LakhTurnoverRow& row : turnoverAboveLakh(s, r))
        data.rows.push_back({row.client, row.name, row.address, row.pinCode, row.sale, row.purchase, row.net,
                             row.fatherName, row.pan, row.day.isValid() ? QVariant(row.day) : QVariant(),
                             row.reference});
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("TurnOver_1LRP")));
    const QString form = QStringLiteral("dd-MM-yyyy");
    report->setText(QStringLiteral("company"), s.vars.companyName);
    report->setText(
        QStringLiteral("period"),
        QStringLiteral("Exchange: %1   From: %2 To: %3").arg(r.exchange, r.from.toString(form), r.to.toString(form)));
    report->setDataSource(std::move(data));
    report->setUserPaperSize(2400, 3500);
    report::choosePrinter(*report, report::kDotMatrixAndPlotterPrinters, false, installed);
    return report;
}

}  // namespace velto::reports::compliance
