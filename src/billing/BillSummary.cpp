/*
 * Sums a selection of bills into report rows with one grouped query: the inner half adds up the
 * bills, the outer half joins the clients, filters on them and groups again. Field names, field
 * kinds, select list and the finished row share one column order, so a column added to one must go
 * into the others at the same place. Values are bound by position, so conditions and their values
 * are appended together in the order the text is read.
 */
#include "BillSummary.h"

#include "common/ParameterRow.h"

namespace velto::billing {

namespace {

// The sums after the grouping columns, in the rows' order; the GST parts
// and the turnover count a null as 0.
const QStringList kSums{
    QStringLiteral("BROK"),      QStringLiteral("STAX"),     QStringLiteral("NSETAX"), QStringLiteral("GROSSAMT"),
    QStringLiteral("DEBIT"),     QStringLiteral("CREDIT"),   QStringLiteral("STAMP"),  QStringLiteral("STAX_TURN"),
    QStringLiteral("STAX_TAX1"), QStringLiteral("TAX1"),     QStringLiteral("TAX2"),   QStringLiteral("STAX_TAX2"),
    QStringLiteral("SBC_STAX"),  QStringLiteral("KKC_STAX"), QStringLiteral("TAX3"),   QStringLiteral("STAX_TAX3"),
    QStringLiteral("CGST"),      QStringLiteral("SGST"),     QStringLiteral("IGST"),   QStringLiteral("UTT")};

// The CASE has no ELSE, so a bill on the other side adds null, not 0: nets of -120, 50 and -30
// give DEBIT 150 and CREDIT 50, while a group without a negative net has a null DEBIT.
QString sumOf(const QString& column) {
    if (column == QLatin1String("DEBIT"))
        return QStringLiteral("SUM(CASE WHEN b.NETAMT < 0 THEN -b.NETAMT END)");
    if (column == QLatin1String("CREDIT"))
        return QStringLiteral("SUM(CASE WHEN b.NETAMT > 0 THEN b.NETAMT END)");
    static const QStringList nullAsZero{QStringLiteral("CGST"), QStringLiteral("SGST"), QStringLiteral("IGST"),
                                        QStringLiteral("UTT"), QStringLiteral("TURNOVER")};
    return nullAsZero.contains(column) ? QStringLiteral("SUM(COALESCE(b.%1, 0))").arg(column)
                                       : QStringLiteral("SUM(b.%1)").arg(column);
}

QStringList fields() {
    return QStringList{QStringLiteral("FDATE"),       QStringLiteral("TDATE"),    QStringLiteral("EXCHANGE"),
                       QStringLiteral("PARTY_CD"),    QStringLiteral("PAR_NAME"), QStringLiteral("BRANCHIND"),
                       QStringLiteral("GROUPCLIENT"), QStringLiteral("BILLNO")} +
           kSums + QStringList{QStringLiteral("STATE"), QStringLiteral("TURNOVER"), QStringLiteral("NETAMT")};
}

// Runs parallel to fields(): eight leading columns, a number per entry of kSums, then state,
// turnover and net. The fourth is a date in the date-wise form because PARTY_CD then carries the
// bill day.
std::vector<db::FieldKind> kinds(bool dateWise) {
    using Kind = db::FieldKind;
    std::vector<Kind> out{Kind::Date, Kind::Date, Kind::Text, dateWise ? Kind::Date : Kind::Text,
                          Kind::Text, Kind::Text, Kind::Text, Kind::Text};
    for (qsizetype i = 0; i < kSums.size(); ++i)
        out.push_back(Kind::Number);
    out.insert(out.end(), {Kind::Text, Kind::Number, Kind::Number});
    return out;
}

}  // namespace

QStringList billSummaryChargeNames(const Session& s, const QString& exchange) {
    const QStringList columns{QStringLiteral("TAX1NARR"), QStringLiteral("TAX2NARR"), QStringLiteral("TAX3NARR")};
    const std::optional<ParameterRow> row =
        exchange == kAllExchanges ? std::nullopt : ParameterRow::of(s, exchange, columns);
    QStringList names;
    for (int i = 0; i < columns.size(); ++i) {
        const QString name = row ? row->text(columns[i]) : QString();
        // The fallback goes by position: with only TAX2NARR set the list is TAX1, that name, TAX3.
        names << (name.isEmpty() ? QStringLiteral("TAX%1").arg(i + 1) : name);
    }
    return names;
}

report::RowSource billSummaryRows(const Session& s, const BillSummaryRequest& r) {
    // The lambda copies the request but holds the session by reference, so the session must
    // outlive every run of the source.
    return report::RowSource(
        fields(),
        [&s, r](const report::RowSource::Sink& sink) {
            // The bills are summed per client (and day or bill) first, and
            // only those sums meet the clients: a range's bills are twenty
            // times its clients.
            const QString branch = QStringLiteral("COALESCE(p.BRANCHIND, 'HO')");
            // The state on the bill wins over the one in the client's master row. It is a grouping
            // key too, so a client billed under two states gets two rows.
            const QString state = QStringLiteral("COALESCE(b.CLIENT_STATECD, p.STATECODE)");
            QStringList billKeys{QStringLiteral("x.CLIENTID"), QStringLiteral("x.CLIENT_STATECD")};
            if (r.dateWise)
                billKeys << QStringLiteral("x.BDATE");
            if (r.singleDay())
                billKeys << QStringLiteral("x.BILLNO");
            // The date-wise form puts the day in the code's place and the code in the name's, so
            // both forms have five keys.
            QStringList keys = r.dateWise ? QStringList{QStringLiteral("b.BDATE"), QStringLiteral("p.PAR_CODE")}
                                          : QStringList{QStringLiteral("p.PAR_CODE"), QStringLiteral("p.PAR_NAME")};
            keys << branch << QStringLiteral("p.GROUPCLIENT")
                 << (r.singleDay() ? QStringLiteral("b.BILLNO") : QStringLiteral("NULL"));
            QStringList billSums, sums;
            for (const QString& c : kSums + QStringList{QStringLiteral("TURNOVER"), QStringLiteral("NETAMT")}) {
                // The text from sumOf moves to the inner alias: SUM(b.BROK) becomes SUM(x.BROK) AS
                // BROK, which the outer query then finds under its plain name.
                billSums << sumOf(c).replace(QStringLiteral("b."), QStringLiteral("x.")) + QStringLiteral(" AS ") + c;
                // Debit and credit were split bill by bill inside, so this second sum does not net
                // one against the other.
                sums << QStringLiteral("SUM(b.%1)").arg(c);
            }
            QString bills = QStringLiteral("SELECT %1, %2 FROM %3 x WHERE x.BDATE >= ? AND x.BDATE <= ?")
                                .arg(billKeys.join(QStringLiteral(", ")), billSums.join(QStringLiteral(", ")),
                                     s.table(tables::CUBILL));
            db::Params params{r.from, r.to};
            if (r.exchange != kAllExchanges) {
                bills += QStringLiteral(" AND x.EXCHANGE = ?");
                params.add(r.exchange);
            }
            if (r.type) {
                bills += QStringLiteral(" AND x.BILLNO LIKE ?");
                params.add(billTypeCode(*r.type) + u'%');
            }
            bills += QStringLiteral(" GROUP BY ") + billKeys.join(QStringLiteral(", "));
            // NETAMT was appended last and so comes off first; both leave the list because STATE
            // stands before them in the output.
            const QString netSum = sums.takeLast();
            const QString turnoverSum = sums.takeLast();
            // The inner join drops bills whose client has no party row. WHERE 1 = 1 lets each
            // filter below start with AND.
            QString sql = QStringLiteral(
                              "SELECT %1, %2, %3, %4, %5 FROM (%6) b JOIN %7 p ON p.PAR_CODE = b.CLIENTID "
                              "WHERE 1 = 1")
                              .arg(keys.join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")), state, turnoverSum,
                                   netSum, bills, s.table(tables::CUPARTYMST));
            auto filter = [&](const QString& condition, const QString& value) {
                if (value.isEmpty())
                    return;
                sql += QStringLiteral(" AND ") + condition;
                params.add(value);
            };
            filter(QStringLiteral("p.PAR_CODE = ?"), r.client);
            filter(branch + QStringLiteral(" = ?"), r.branch);
            filter(QStringLiteral("p.GROUPCLIENT = ?"), r.group);
            filter(QStringLiteral("p.GROUPLEVEL1 = ?"), r.accountGroup);
            QStringList groups = keys;
            // Over a range the last key is the constant NULL that holds BILLNO's place, which is
            // no column to group by.
            if (!r.singleDay())
                groups.removeLast();
            groups << state;
            sql += QStringLiteral(" GROUP BY ") + groups.join(QStringLiteral(", "));
            sql += (r.dateWise ? QStringLiteral(" ORDER BY b.BDATE, p.PAR_CODE, ")
                               : QStringLiteral(" ORDER BY p.PAR_NAME, p.PAR_CODE, ")) +
                   state;
            auto q = s.db().query(sql, params);
            // Five keys, twenty sums, then state, turnover and net: 28 columns, which with the
            // three selection values make the 31 fields.
            const int columns = int(keys.size() + kSums.size() + 3);
            while (q.next()) {
                QVariantList row{r.from, r.to, r.exchange};
                for (int i = 0; i < columns; ++i)
                    row << (q.isNull(i) ? QVariant() : q.value(i));
                // Index 3 is the query's first column, behind the three selection values; it is
                // read again as a date to match its kind.
                if (r.dateWise)
                    row[3] = q.date(0);
                sink(row);
            }
        },
        kinds(r.dateWise));
}

std::shared_ptr<report::Report> billSummaryReport(const Session& s, const BillSummaryRequest& request) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kBillSummaryLayout)));
    r->setDataSource(billSummaryRows(s, request));
    return r;
}

}  // namespace velto::billing
