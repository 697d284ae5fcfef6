/*
 * Builds the rows of the client profile report, either for a range of clients or for one client.
 * Both entry points run profile(), which first reads the open slabs of the exchange into a hash by
 * client code and then walks the clients joined with their settings, picking up the slabs for
 * each. The Scope value decides which slabs count, whether a client without slabs is listed and
 * which fields stay empty. The finished rows go to the report separately.
 */
#include "ClientProfileReport.h"

#include "common/Dictionary.h"
#include "common/SettingsRows.h"

#include <QHash>

namespace velto::clients {

namespace {

// The names are matched to the values by position: profile() appends 37 values per row in exactly
// this order. FIXEDBROK1 and FIXMIN1 come from the client's second slab, and PHNOS1 repeats PHNOS.
const QStringList kFields = {QStringLiteral("PAR_CODE"),
                             QStringLiteral("NAME"),
                             QStringLiteral("PAR_ADD1"),
                             QStringLiteral("PAR_ADD2"),
                             QStringLiteral("PAR_ADD3"),
                             QStringLiteral("PAR_ADD4"),
                             QStringLiteral("INTRODATE"),
                             QStringLiteral("ITAXNO"),
                             QStringLiteral("DOB"),
                             QStringLiteral("PHNOS"),
                             QStringLiteral("MOBILENOS"),
                             QStringLiteral("EMAILNO"),
                             QStringLiteral("PINCODE"),
                             QStringLiteral("BANKACNO1"),
                             QStringLiteral("STATE"),
                             QStringLiteral("CITY"),
                             QStringLiteral("PHNOS1"),
                             QStringLiteral("BANKNAME1"),
                             QStringLiteral("BANKADD"),
                             QStringLiteral("STAMPDUTYAPPLIED"),
                             QStringLiteral("CSTT"),
                             QStringLiteral("SHORTCODE"),
                             QStringLiteral("BROKERAGEMETHOD"),
                             QStringLiteral("STAXMETHOD"),
                             QStringLiteral("TRANSACTIONFEEAPPLIED"),
                             QStringLiteral("FIXEDBROK"),
                             QStringLiteral("FIXMIN"),
                             QStringLiteral("FIXEDBROK1"),
                             QStringLiteral("FIXMIN1"),
                             QStringLiteral("BRANCHIND"),
                             QStringLiteral("UCICATG"),
                             QStringLiteral("AC_NSE"),
                             QStringLiteral("AC_MCX"),
                             QStringLiteral("AC_USE"),
                             QStringLiteral("AC_BSE"),
                             QStringLiteral("MICRNO"),
                             QStringLiteral("IFSC")};

// Range takes slabs for the instrument 'AllTyp' and leaves out clients without one. Single takes
// the client's slabs for any instrument, lists him even without slabs, and leaves CITY, AC_BSE,
// MICRNO and IFSC empty.
enum class Scope { Range, Single };

struct SlabPair {
    QVariant rate, minimum;
};

// The client's open-ended "NN" slab rows on the exchange by their first day.
QHash<QString, QList<SlabPair>> openSlabs(const Session& s, const QString& exchange, Scope scope,
                                          const QString& client) {
    QString sql = QStringLiteral(
                      "SELECT SLB_CLIENTCD, FIXEDBROK, FIXMIN FROM %1 WHERE EXCHANGE = ? AND SLBTO = ? "
                      "AND SLB_BROKTYPE = 'NN'")
                      .arg(s.table(tables::CUBROKSLAB));
    db::Params params;
    // Open-ended slabs are stored with this last day, so equality finds them; a slab closed on an
    // earlier day is not read.
    params.add(exchange).add(QDate(2050, 12, 31));
    if (scope == Scope::Range)
        sql += QStringLiteral(" AND SLB_INSTRUMENT = 'AllTyp'");
    else {
        sql += QStringLiteral(" AND SLB_CLIENTCD = ?");
        params.add(client);
    }
    QHash<QString, QList<SlabPair>> slabs;
    // The order by SLBFROM carries over into the lists, since rows are appended as they arrive.
    // profile() relies on it: the earliest slab is the first pair and the next one the second.
    auto q = s.db().query(sql + QStringLiteral(" ORDER BY SLB_CLIENTCD, SLBFROM"), params);
    while (q.next())
        slabs[q.text(0)].append({q.rawValue(1), q.rawValue(2)});
    return slabs;
}

// The length is tested before the character is read, so a short or empty flag text gives "N" and
// no access past its end. "101" gives Y, N, Y for positions 0 to 2 and N for position 3.
QString activeOn(const QString& flags, int position) {
    return flags.size() > position && flags[position] == QLatin1Char('1') ? QStringLiteral("Y") : QStringLiteral("N");
}

report::ReportData profile(const Session& s, const ClientProfileRequest& r, Scope scope, const QString& client) {
    // The three replacements are made in one call, so their order follows the numbers and not the
    // place in the text: %3 comes first in the SQL but is the last argument. Where the table lacks
    // CSTT, NULL is selected under that name, so reading it by name below still works.
    QString sql =
        QStringLiteral(
            "SELECT P.PAR_CODE, P.PAR_NAME, P.PAR_ADD1, P.PAR_ADD2, P.PAR_ADD3, P.PAR_ADD4, P.INTRODATE, "
            "P.ITAXNO, P.DOB, P.PHNOS, P.MOBILENOS, P.EMAILNO, P.PINCODE, P.BANKACNO1, P.STATE, P.CITY, "
            "P.BANKNAME1, P.BANKADD11, P.BANKADD12, F.STAMPDUTYAPPLIED, %3 AS CSTT, F.SHORTCODE, "
            "F.BROKERAGEMETHOD, F.STAXMETHOD, F.TRANSACTIONFEEAPPLIED, P.BRANCHIND, P.UCICATG, "
            "P.ACTIVEFLAG, P.MICRNO, P.IFSC FROM %1 P JOIN %2 F ON F.PARTY_CD = P.PAR_CODE AND "
            "F.EXCHANGE = ? WHERE 1 = 1")
            .arg(s.table(tables::CUPARTYMST), settingsJoinSql(s),
                 // Written by nothing here: shown where an installation's table has it.
                 ColumnExists(s, QStringLiteral("CUPARTYMST_FIXES"), QStringLiteral("CSTT")) ? QStringLiteral("F.CSTT")
                                                                                             : QStringLiteral("NULL"));
    db::Params params;
    // The exchange belongs to the question mark in the join, which comes before those of the
    // filters, so it has to be added first.
    params.add(r.exchange);
    if (r.dateFrom.isValid() && r.dateTo.isValid()) {
        // The end is exclusive and one day later, which keeps clients whose opening day carries a
        // time within the last day.
        sql += QStringLiteral(" AND P.INTRODATE >= ? AND P.INTRODATE < ?");
        params.add(r.dateFrom).add(r.dateTo.addDays(1));
    }
    // The code range applies when both ends are filled; with one end blank the other is ignored.
    // Both ends are included.
    if (!r.clientFrom.trimmed().isEmpty() && !r.clientTo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND P.PAR_CODE >= ? AND P.PAR_CODE <= ?");
        params.add(r.clientFrom).add(r.clientTo);
    }
    // Narrows the query further without replacing the filters above: a client outside the
    // requested dates or codes gives no row.
    if (scope == Scope::Single) {
        sql += QStringLiteral(" AND P.PAR_CODE = ?");
        params.add(client);
    }
    // Read once before the client query, so the loop needs no slab query of its own per client.
    const QHash<QString, QList<SlabPair>> slabs = openSlabs(s, r.exchange, scope, client);

    report::ReportData data;
    data.fields = kFields;
    auto q = s.db().query(sql + QStringLiteral(" ORDER BY P.PAR_CODE"), params);
    while (q.next()) {
        const QString code = q.text(0);
        const QList<SlabPair> own = slabs.value(code);
        if (scope == Scope::Range && own.isEmpty())
            continue;
        // value() returns a default pair, with both values null, when the list is too short, where
        // indexing would be out of bounds. A client with one slab therefore fills FIXEDBROK and
        // FIXMIN and leaves FIXEDBROK1 and FIXMIN1 empty.
        const SlabPair first = own.value(0), second = own.value(1);
        const bool range = scope == Scope::Range;
        const QString flags = q.text(QStringLiteral("ACTIVEFLAG"));
        // Reads from the row the query stands on, by column name, so the order of the SELECT list
        // does not matter for these values. PAR_CODE and PAR_NAME are read by position and must
        // remain its first two columns.
        const auto v = [&](const char* column) { return q.rawValue(QLatin1String(column)); };
        data.rows.push_back({
            code,
            q.text(1).left(70),
            v("PAR_ADD1"),
            v("PAR_ADD2"),
            v("PAR_ADD3"),
            v("PAR_ADD4"),
            q.date(QStringLiteral("INTRODATE")),
            v("ITAXNO"),
            q.date(QStringLiteral("DOB")),
            v("PHNOS"),
            v("MOBILENOS"),
            v("EMAILNO"),
            v("PINCODE"),
            v("BANKACNO1"),
            v("STATE"),
            range ? v("CITY") : QVariant(),
            v("PHNOS"),
            v("BANKNAME1"),
            q.text(QStringLiteral("BANKADD11")) + QStringLiteral("  ") + q.text(QStringLiteral("BANKADD12")),
            v("STAMPDUTYAPPLIED"),
            v("CSTT"),
            v("SHORTCODE"),
            v("BROKERAGEMETHOD"),
            v("STAXMETHOD"),
            v("TRANSACTIONFEEAPPLIED"),
            first.rate,
            first.minimum,
            second.rate,
            second.minimum,
            v("BRANCHIND"),
            v("UCICATG"),
            activeOn(flags, 0),
            activeOn(flags, 1),
            activeOn(flags, 2),
            range ? QVariant(activeOn(flags, 3)) : QVariant(),
            range ? v("MICRNO") : QVariant(),
            range ? v("IFSC") : QVariant(),
        });
    }
    return data;
}

}  // namespace

QStringList clientProfileFields() { return kFields; }

report::ReportData clientProfileRows(const Session& s, const ClientProfileRequest& request) {
    return profile(s, request, Scope::Range, {});
}

report::ReportData clientProfileOf(const Session& s, const ClientProfileRequest& request, const QString& client) {
    return profile(s, request, Scope::Single, client);
}

// Takes the rows by value and moves them into the report, so a caller that passes a temporary or
// moves its data avoids a copy.
report::Report clientProfileReport(report::ReportData data) {
    report::Report report(report::namedLayout(QStringLiteral("RirClientProfile")));
    report.setDataSource(std::move(data));
    return report;
}

}  // namespace velto::clients
