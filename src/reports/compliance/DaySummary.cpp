/*
 * Builds two summaries of client bills: a report of net ledger postings by bill kind over a range,
 * and CSV lines with the amounts, cost and margin of one day's bills. Each comes from a single
 * statement assembled from pieces with positional marks, so values must be added in the order
 * their marks end up in the finished text. The report's rows are handed to a named layout, while
 * the CSV lines are built first and written to a file in a separate step.
 */
#include "DaySummary.h"

#include "common/NumberFormat.h"
#include "platform/db/Dialect.h"
#include "platform/files/Files.h"
#include "platform/format/Csv.h"
#include "platform/format/Format.h"

#include <QLocale>

namespace velto::reports::compliance {

namespace {

// Compared exactly: other texts, an empty one included, become an exchange filter.
const QString kAll = QStringLiteral("All");

// The bill kinds by the beginning of the ledger line's bill number, in the
// layout's order; a futures daily bill is "DLY" but not "DLYEXP".
struct Kind {
    const char* column;
    const char* prefix;
    const char* unless;
};
// The order here is also the order of the sums in the select list and of the fields. The read
// loop's count of five, the seven number kinds and the bill number filter have to follow any
// change. "DLYEXP1" fits both "DLY%" and "DLYEXP%"; the exclusion keeps it out of the first sum,
// so NET counts it once.
constexpr Kind kKinds[] = {{"SUM(FUTDLY)", "DLY%", "DLYEXP%"},
                           {"SUM(FUTEXP)", "DLYEXP%", nullptr},
                           {"SUM(OPTDLY)", "OPTDLY%", nullptr},
                           {"SUM(OPTEXP)", "OPTEXP%", nullptr},
                           {"SUM(OPTEXAS)", "OPEX%", nullptr}};

QString amount(const QVariant& v) { return format::plainForm(v.toDouble()); }

}  // namespace

report::ReportData daySummaryData(const Session& s, const DaySummaryRequest& r) {
    const db::Dialect& d = s.db().dialect();
    // Credit less debit, so a credit to the client is positive. Without COALESCE a null on either
    // side would make the whole difference null.
    const QString money = QStringLiteral("COALESCE(L.CREDIT, 0) - COALESCE(L.DEBIT, 0)");
    QStringList sums;
    db::Params params;
    for (const Kind& k : kKinds) {
        const QString test =
            k.unless ? QStringLiteral("L.BILLNO LIKE ? AND L.BILLNO NOT LIKE ?") : QStringLiteral("L.BILLNO LIKE ?");
        // These values go in ahead of the range and the filters because the sums stand in the
        // select list, before WHERE.
        params.add(QLatin1String(k.prefix));
        if (k.unless)
            params.add(QLatin1String(k.unless));
        // Rounding is applied to the finished sum, not to each ledger line.
        sums << d.roundSql(d.decimalSql(QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(test, money)), 2);
    }
    QString where = QStringLiteral("L.TR_DATE >= ? AND L.TR_DATE <= ? AND L.ETAX_CLIENT IS NULL");
    params.add(r.from).add(r.to);
    const std::pair<const QString*, const char*> filters[] = {
        {&r.branch, "P.BRANCHIND"}, {&r.group, "P.GROUPCLIENT"}, {&r.client, "L.PARTY_CD"}};
    if (r.exchange != kAll) {
        where += QStringLiteral(" AND L.EXCHANGE = ?");
        params.add(r.exchange);
    }
    // A condition and its value are added in the same step, which keeps marks and values aligned
    // whichever filters are empty. The column names come from the fixed list above; the request's
    // texts are only bound.
    for (const auto& [value, column] : filters)
        if (!value->isEmpty()) {
            where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
            params.add(*value);
        }
    // One pass over the range's bill lines; a client of no known branch is
    // left out, as the ledger's other accounts are.
    where += QStringLiteral(" AND (L.BILLNO LIKE ? OR L.BILLNO LIKE ? OR L.BILLNO LIKE ? OR L.BILLNO LIKE ?)");
    // Four patterns serve five kinds, as "DLY%" also takes in "DLYEXP". Without this condition,
    // clients with no such bill in the range would appear with zeros.
    for (const char* prefix : {"DLY%", "OPTDLY%", "OPTEXP%", "OPEX%"})
        params.add(QLatin1String(prefix));
    auto q = s.db().query(QStringLiteral("SELECT P.BRANCHIND, B.NAME, P.GROUPCLIENT, L.PARTY_CD, P.PAR_NAME, %1 "
                                         "FROM %2 L JOIN %3 P ON P.PAR_CODE = L.PARTY_CD JOIN %4 B ON B.CODE = "
                                         "P.BRANCHIND WHERE %5 GROUP BY P.BRANCHIND, B.NAME, P.GROUPCLIENT, "
                                         "L.PARTY_CD, P.PAR_NAME ORDER BY P.BRANCHIND, P.GROUPCLIENT, L.PARTY_CD")
                              .arg(sums.join(QStringLiteral(", ")), s.table(tables::PARTYTRN),
                                   s.table(tables::CUPARTYMST), s.table(tables::BRANCHMST), where),
                          params);
    report::ReportData data;
    data.fields = {QStringLiteral("FDATE"),   QStringLiteral("TDATE"),       QStringLiteral("BRANCHIND"),
                   QStringLiteral("BNAME"),   QStringLiteral("GROUPCLIENT"), QStringLiteral("PARTY_CD"),
                   QStringLiteral("PAR_NAME")};
    for (const Kind& k : kKinds)
        data.fields << QLatin1String(k.column);
    data.fields << QStringLiteral("STAMP") << QStringLiteral("NET");
    using F = db::FieldKind;
    data.kinds = {F::Date, F::Date, F::Text, F::Text, F::Text, F::Text, F::Text};
    // Five sums, STAMP and NET: with the seven kinds above that makes 14, one for each field in
    // the same order.
    data.kinds.insert(data.kinds.end(), 7, F::Number);
    while (q.next()) {
        QVariantList row{r.from, r.to, q.text(0), q.text(1), q.text(2), q.text(3), q.text(4).left(35)};
        double net = 0;
        // The sums start at column 5, after the five grouping columns.
        for (int k = 0; k < 5; ++k) {
            row << q.number(5 + k);
            net += q.number(5 + k);
        }
        // STAMP is a constant 0 and is not part of NET. The total is rounded again because adding
        // doubles can leave a tail, as 0.1 + 0.2 does.
        row << 0.0 << DbRound(net, 2);
        data.rows.push_back(row);
    }
    return data;
}

std::shared_ptr<report::Report> daySummaryReport(const Session& s, const DaySummaryRequest& r,
                                                 const std::vector<report::PrinterInfo>& installed) {
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("DAYSUMMRP")));
    const QString form = QStringLiteral("dd-MM-yyyy");
    report->setText(QStringLiteral("company"), s.vars.companyName);
    report->setText(
        QStringLiteral("period"),
        QStringLiteral("Exchange: %1   From: %2 To: %3").arg(r.exchange, r.from.toString(form), r.to.toString(form)));
    report->setDataSource(daySummaryData(s, r));
    report->setUserPaperSize(2400, 3500);
    report::choosePrinter(*report, report::kDotMatrixAndPlotterPrinters, false, installed);
    return report;
}

// The inner query B makes one row per client, date, bill number and exchange, without clients
// listed as COMCMID in CUPARA. M numbers the day's margin rows per client and exchange, and
// joining only N = 1 keeps a bill from being repeated for each margin row. The join is a left one,
// so a bill without a margin row stays, with zeros.
QStringList daySummaryCsvLines(const Session& s, const QString& exchange, const QDate& day) {
    const db::Dialect& d = s.db().dialect();
    // A part of the cost that is empty counts nothing, as the taxes do.
    const QString cost = QStringLiteral(
        "COALESCE(C.BROK, 0) + COALESCE(C.STAMP, 0) + COALESCE(C.NSETAX, 0) + "
        "COALESCE(C.STAX, 0) + COALESCE(C.TAX1, 0) + COALESCE(C.TAX2, 0)");
    db::Params params{day};
    QString oneExchange;
    if (exchange != kAll) {
        // The mark lands between the bill date and those of the margin query, so its value has to
        // be added here, before the MG13 values.
        oneExchange = QStringLiteral(" AND C.EXCHANGE = ?");
        params.add(exchange);
    }
    params.add(QStringLiteral("MG13")).add(QStringLiteral("MG13")).add(day);
    // The first value stands in for an empty file type: NULL NOT IN (...) is not true in SQL, and
    // such a row would otherwise drop out. The other two are the file types left out.
    params.add(QStringLiteral("MG13")).add(QStringLiteral("MG17")).add(QStringLiteral("MG16"));
    // The bill's margin: its MG13 row, else its first other row by file type.
    auto q = s.db().query(
        QStringLiteral(
            "SELECT B.CLIENTID, B.BDATE, B.BILLNO, B.GROSS, B.COST, COALESCE(M.INITMARGIN, 0), COALESCE(M.MTMVALUE, 0) "
            "FROM (SELECT C.CLIENTID, C.BDATE, C.BILLNO, C.EXCHANGE, %1 AS GROSS, %2 AS COST FROM %3 C "
            "WHERE C.BDATE = ?%4 AND NOT EXISTS (SELECT 1 FROM %5 A WHERE A.COMCMID = C.CLIENTID) "
            "GROUP BY C.CLIENTID, C.BDATE, C.BILLNO, C.EXCHANGE) B "
            "LEFT JOIN (SELECT G.CLIENTCD, G.EXCHANGE, G.INITMARGIN, G.MTMVALUE, ROW_NUMBER() OVER (PARTITION BY "
            "G.CLIENTCD, G.EXCHANGE ORDER BY CASE WHEN COALESCE(G.FILETYPE, ?) = ? THEN 0 ELSE 1 END, "
            "G.FILETYPE) AS N FROM %6 G WHERE G.WDATE = ? AND COALESCE(G.FILETYPE, ?) NOT IN (?, ?)) M "
            "ON M.CLIENTCD = B.CLIENTID AND M.EXCHANGE = B.EXCHANGE AND M.N = 1 "
            "ORDER BY B.CLIENTID, B.BILLNO")
            .arg(d.decimalSql(QStringLiteral("SUM(C.GROSSAMT)")), d.decimalSql(QStringLiteral("SUM(%1)").arg(cost)),
                 s.table(tables::CUBILL), oneExchange, s.table(tables::CUPARA), s.table(tables::CUMARGIN)),
        params);
    QStringList lines;
    while (q.next()) {
        // The last field is the sum of the two: 1500 and -200 give 1300. The C locale keeps the
        // month names English whatever the machine's settings.
        const double margin = q.number(5), mtm = q.number(6);
        // The Oracle-era default date form of these files: "27-MAR-12".
        lines << format::csvLine({q.text(0), QLocale::c().toString(q.date(1), QStringLiteral("dd-MMM-yy")).toUpper(),
                                  q.text(2), amount(q.value(3)), amount(q.value(4)), amount(margin), amount(mtm),
                                  amount(margin + mtm)});
    }
    return lines;
}

// Takes finished lines, so no query is still being read while the file is written. An empty list
// still opens and commits the file.
void writeDaySummaryCsv(const QString& path, const QStringList& lines) {
    files::TextFileWriter out(path, files::Encoding::Windows1252);
    for (const QString& line : lines)
        out.writeLine(line);
    out.commit();
}

}  // namespace velto::reports::compliance
