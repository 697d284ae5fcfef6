/*
 * Produces the client master printout in a summary and a detail form. Both take their joins and
 * filters from listing(), put their own column list in front and sort by client code. The rows
 * they build are then handed to a report whose layout matches the form. Values are read by
 * position, so the column lists, the row builders and the field names have to change together.
 */
#include "ClientListing.h"
#include "common/SettingsRows.h"

namespace velto::clients {

namespace {

// The SLBTO day that marks a slab as still open.
const QDate kOpenEnd(2050, 12, 31);

struct Query {
    QString sql;
    db::Params params;
};

// The common part: clients with their open slabs, optional unless an
// exchange is chosen, and the filters in their order.
Query listing(const Session& s, const ClientListingFilters& f, bool detail) {
    const bool oneExchange = !f.exchange.isEmpty() && f.exchange != QLatin1String("BOTH");
    Query q;
    // The test on SLBTO sits in the join and not in WHERE, so a client without an open slab stays
    // in the list with empty slab columns.
    q.sql = QStringLiteral(" FROM %1 P LEFT JOIN %2 B ON B.SLB_CLIENTCD = P.PAR_CODE AND B.SLBTO = ?")
                .arg(s.table(tables::CUPARTYMST), s.table(tables::CUBROKSLAB));
    // Parameters are bound in the order of the question marks. This one stands in the join and
    // must be added before those of the filters.
    q.params.add(kOpenEnd);
    if (detail)
        q.sql += QStringLiteral(" JOIN %1 F ON F.PARTY_CD = P.PAR_CODE").arg(settingsJoinSql(s));
    // A condition that is true for each row lets the filters below start with AND, whichever of
    // them apply.
    q.sql += QStringLiteral(" WHERE 1 = 1");
    if (oneExchange) {
        // B.EXCHANGE is NULL for a client without an open slab, so this condition drops him and
        // the left join acts as an inner one.
        q.sql += QStringLiteral(" AND B.EXCHANGE = ?");
        q.params.add(f.exchange);
        // Without this, the chosen exchange's slabs would be paired with the settings of the other
        // exchanges too. When no exchange is chosen they are paired freely: 2 settings rows and 3
        // open slabs give 6 rows.
        if (detail) {
            q.sql += QStringLiteral(" AND F.EXCHANGE = ?");
            q.params.add(f.exchange);
        }
    }
    if (f.dateFrom.isValid() && f.dateTo.isValid()) {
        q.sql += QStringLiteral(" AND P.INTRODATE >= ? AND P.INTRODATE < ?");
        // The upper bound is the day after, exclusive, so an opening day stored with a time still
        // counts: up to 30 April becomes "before 1 May".
        q.params.add(f.dateFrom).add(f.dateTo.addDays(1));
    }
    const auto equal = [&](const char* column, const QString& value) {
        if (value.trimmed().isEmpty())
            return;
        q.sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        q.params.add(value.trimmed());
    };
    equal("P.BRANCHIND", f.branch);
    equal("P.GROUPCLIENT", f.groupClient);
    equal("P.GROUPCODE", f.accountGroup);
    return q;
}

// Read by position, 0 to 12. The detail listing appends its own columns as 13 to 17, so a column
// added here shifts those.
const QString kColumns = QStringLiteral(
    "P.PAR_CODE, P.PAR_NAME, P.PAR_ADD1, P.PAR_ADD2, P.PAR_ADD3, P.PAR_ADD4, P.PHNOS, B.BROKTYPE, B.SLB_BROKTYPE, "
    "B.FIXEDBROK, B.FIXMIN, P.ITAXNO, P.INTRODATE");

QString notDefined(const QString& text) { return text.isEmpty() ? QStringLiteral("Not Def") : text; }

QString address(const db::Query& q) {
    return q.text(QStringLiteral("PAR_ADD1")) + q.text(QStringLiteral("PAR_ADD2")) +
           q.text(QStringLiteral("PAR_ADD3")) + q.text(QStringLiteral("PAR_ADD4"));
}

}  // namespace

// One value for each of the ten flags, in order of declaration. A further flag would stay false
// here until a value is added.
ClientListingFields ClientListingFields::all() { return {true, true, true, true, true, true, true, true, true, true}; }

report::ReportData clientListingSummary(const Session& s, const ClientListingFilters& filters) {
    const Query query = listing(s, filters, false);
    report::ReportData data;
    data.fields = {QStringLiteral("par_code"), QStringLiteral("par_name"), QStringLiteral("Address"),
                   QStringLiteral("phnos"),    QStringLiteral("Btype"),    QStringLiteral("Btype1"),
                   QStringLiteral("Fixbrok"),  QStringLiteral("fmin"),     QStringLiteral("itaxno"),
                   QStringLiteral("introdate")};
    auto q = s.db().query(QStringLiteral("SELECT ") + kColumns + query.sql + QStringLiteral(" ORDER BY P.PAR_CODE"),
                          query.params);
    while (q.next())
        data.rows.push_back({q.text(0), q.text(1), address(q), q.text(6), notDefined(q.text(7)), notDefined(q.text(8)),
                             q.number(9), q.number(10), q.text(11), q.date(12)});
    return data;
}

report::ReportData clientListingDetail(const Session& s, const ClientListingFilters& filters,
                                       const ClientListingFields& f) {
    const Query query = listing(s, filters, true);
    report::ReportData data;
    data.fields = {QStringLiteral("par_code"),    QStringLiteral("par_name"),  QStringLiteral("Address"),
                   QStringLiteral("phnos"),       QStringLiteral("emailno"),   QStringLiteral("branchind"),
                   QStringLiteral("groupclient"), QStringLiteral("introdate"), QStringLiteral("shortcode"),
                   QStringLiteral("itaxno"),      QStringLiteral("OpBal"),     QStringLiteral("Btype"),
                   QStringLiteral("Btype1"),      QStringLiteral("Fixbrok"),   QStringLiteral("fmin")};
    auto q = s.db().query(QStringLiteral("SELECT ") + kColumns +
                              QStringLiteral(", P.EMAILNO, P.BRANCHIND, P.GROUPCLIENT, F.SHORTCODE, F.OPBAL") +
                              query.sql + QStringLiteral(" ORDER BY P.PAR_CODE, F.EXCHANGE"),
                          query.params);
    // An unticked field yields a null value instead of being left out, so the row keeps its
    // fifteen values and the later ones stay under their names.
    const auto when = [](bool ticked, const QVariant& value) { return ticked ? value : QVariant(); };
    while (q.next())
        data.rows.push_back({q.text(0), q.text(1), when(f.address, address(q)), when(f.phone, q.text(6)),
                             when(f.email, q.text(13)), when(f.branch, q.text(14)), when(f.group, q.text(15)),
                             when(f.opened, q.date(12)), when(f.uciCode, q.text(16)), when(f.pan, q.text(11)),
                             when(f.openingBalance, q.rawValue(17)), when(f.brokerage, notDefined(q.text(7))),
                             when(f.brokerage, notDefined(q.text(8))), when(f.brokerage, q.number(9)),
                             when(f.brokerage, q.number(10))});
    return data;
}

report::Report clientListingReport(report::ReportData data, bool detail) {
    report::Report report(
        report::namedLayout(detail ? QStringLiteral("ClientListDetail") : QStringLiteral("ClientList")));
    report.setDataSource(std::move(data));
    return report;
}

}  // namespace velto::clients
