/*
 * Finds rows stored more than once in the contract, price, client and branch tables. Two yes-or-no
 * tests let callers stop before computing, while listDuplicates collects the rows for display. For
 * the listing, listingSql and listingParams are a pair chosen by the same kind: the values must
 * match the placeholders in number and order. Settings twins bypass both and come from
 * twinSettings.
 */
#include "DuplicateChecks.h"

#include "DateText.h"
#include "SettingsRows.h"
#include "platform/db/Dialect.h"

namespace velto {

// An empty or unreadable date throws in ToDbDate rather than counting as no duplicates.
bool HasDuplicateContracts(const Session& s, const QString& dateText,
                           const QString& /*exchange: every one is examined*/) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXPIRYDATE >= ? GROUP BY EXCHANGE, CONTNAME "
                                        "HAVING COUNT(*) > 1")
                             .arg(s.table(tables::CUCONTRACTS)),
                         {ToDbDate(dateText)});
}

bool HasDuplicatePrices(const Session& s, const QString& dateText, const QString& exchange) {
    // Strike price and option type belong to the key, so prices of one contract name at strikes
    // 100 and 110 are not duplicates.
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ? "
                                        "GROUP BY CONTNAME, STRIKEPRICE, OPTIONTYPE HAVING COUNT(*) > 1")
                             .arg(s.table(tables::CUDAILYPRICE)),
                         {ToDbDate(dateText), exchange});
}

namespace {

QString listingSql(const Session& s, DuplicateKind kind) {
    switch (kind) {
    case DuplicateKind::Contract:
        // A copy is listed when another with a higher row id exists: of copies with row ids 4, 7
        // and 9, the first two appear and 9 does not.
        return QStringLiteral(
                   "SELECT a.CONTNAME, a.EXPIRYDATE FROM %1 a WHERE a.EXCHANGE = ? AND EXISTS "
                   "(SELECT 1 FROM %1 b WHERE b.EXCHANGE = a.EXCHANGE AND b.CONTNAME = a.CONTNAME "
                   "AND b.%2 > a.%2)")
            .arg(s.table(tables::CUCONTRACTS), QLatin1String(db::kRowIdColumn));
    case DuplicateKind::ShortCode:
        // Clients without a short code are left out of the grouping, so they do not count as
        // sharing one.
        return QStringLiteral(
                   "SELECT PARTY_CD, SHORTCODE FROM %1 WHERE EXCHANGE = ? AND SHORTCODE IN "
                   "(SELECT SHORTCODE FROM %1 WHERE EXCHANGE = ? AND SHORTCODE IS NOT NULL "
                   "GROUP BY SHORTCODE HAVING COUNT(*) > 1)")
            .arg(s.table(tables::CUPARTYMST_FIXES));
    case DuplicateKind::ClosingRate:
        return QStringLiteral(
                   "SELECT CONTNAME FROM %1 WHERE EXCHANGE = ? AND WDATE = ? GROUP BY CONTNAME "
                   "HAVING COUNT(*) > 1")
            .arg(s.table(tables::CUDAILYPRICE));
    case DuplicateKind::UserId:
        return QStringLiteral(
                   "SELECT BRANCHCODE, RECORDTYPE FROM %1 WHERE EXCHANGE = ? "
                   "GROUP BY BRANCHCODE, RECORDTYPE HAVING COUNT(*) > 1")
            .arg(s.table(tables::CUBRANCHFILE));
    case DuplicateKind::Settings:
        break;  // listed from twinSettings
    }
    return {};
}

db::Params listingParams(DuplicateKind kind, const QString& exchange, const QString& dateText) {
    switch (kind) {
    case DuplicateKind::ShortCode:
        // The exchange is bound twice, for the outer query and for the subquery.
        return {exchange, exchange};
    case DuplicateKind::ClosingRate:
        // An empty text binds a null date, which equals no WDATE, where ToDbDate would throw.
        return {exchange, dateText.isEmpty() ? QDate() : ToDbDate(dateText)};
    default:
        return {exchange};
    }
}

}  // namespace

DuplicateList listDuplicates(const Session& s, DuplicateKind kind, const QString& exchange, const QString& dateText) {
    if (kind == DuplicateKind::Settings) {
        DuplicateList list{{QStringLiteral("PARTY_CD"), QStringLiteral("ROWS_HELD"), QStringLiteral("DIFFERING")}, {}};
        for (const TwinSettings& t : twinSettings(s, exchange))
            list.rows << QStringList{t.party, QString::number(t.rows), t.differing.join(QStringLiteral(", "))};
        return list;
    }
    auto q = s.db().query(listingSql(s, kind), listingParams(kind, exchange, dateText));
    DuplicateList list;
    // Headings come from the query, so the order of the selected columns in listingSql is the
    // order shown.
    for (int i = 0; i < q.columnCount(); ++i)
        list.columns << q.columnName(i);
    const bool withExpiry = kind == DuplicateKind::Contract;
    while (q.next()) {
        QStringList cells;
        // Relies on EXPIRYDATE being the second column of the Contract query; the other kinds are
        // shown as plain text.
        for (int i = 0; i < q.columnCount(); ++i)
            cells << (withExpiry && i == 1 ? q.date(i).toString(QStringLiteral("dd-MM-yyyy")) : q.text(i));
        list.rows << cells;
    }
    return list;
}

}  // namespace velto
