/*
 * Reads slabs for display and checks, and writes nothing. The range list and the single-slab
 * lookup share one condition, kOfKind, which leaves the range out: slabRanges lists every range it
 * matches, and findSlab adds the two range ends to pick one of them. Its five placeholders are
 * filled by position, so each query binds owner, exchange, type, instrument and symbol in that
 * order before anything of its own. Owners are trimmed before they are bound. slabStatusLine needs
 * no database, only a StoredSlab already read.
 */
#include "SlabQueries.h"

#include "RangeText.h"
#include "platform/db/Dialect.h"
#include "platform/files/Files.h"

namespace velto::brokerage {

namespace {

// Empty text is stored NULL: an empty instrument or symbol is matched so, as the store matches it.
const QString kOfKind = QStringLiteral(
    "SLB_CLIENTCD = ? AND EXCHANGE = ? AND SLB_BROKTYPE = ? AND "
    "COALESCE(SLB_INSTRUMENT, ' ') = COALESCE(?, ' ') AND "
    "COALESCE(SLB_SYMBOL, ' ') = COALESCE(?, ' ')");

// NULL and empty text both give nullopt, so a stored 0 stays distinct from a column left empty.
template <typename Row>
std::optional<double> optionalNumber(const Row& q, int column) {
    if (q.isNull(column) || q.text(column).isEmpty())
        return std::nullopt;
    return q.number(column);
}

}  // namespace

QList<DateRange> slabRanges(const Session& s, const SlabKey& key) {
    QList<DateRange> ranges;
    auto q = s.db().query(QStringLiteral("SELECT SLBFROM, SLBTO FROM %1 WHERE %2 ORDER BY SLBFROM, SLBTO")
                              .arg(s.table(tables::CUBROKSLAB), kOfKind),
                          {key.owner.trimmed(), key.exchange, key.slabType, key.instrument, key.symbol});
    while (q.next())
        ranges.append({q.date(0), q.date(1)});
    return ranges;
}

std::optional<StoredSlab> findSlab(const Session& s, const SlabKey& key) {
    // The range values come last because their placeholders follow those of kOfKind. If several
    // rows carry the same key, the order by row identity makes the answer repeatable: the lowest
    // one is returned.
    auto q =
        s.db().query(QStringLiteral("SELECT BROKTYPE, SLB_SIDEFLAG, FIXEDBROK, FIXMIN, OPTIONEXPIRY, "
                                    "FIXEDBROKSALE, FIXBROK_NEW, FIXMIN_NEW, SHARERATE, LOGIN_USERID, "
                                    "CHNGDATE, CHNGTIME FROM %1 WHERE %2 AND SLBFROM = ? AND SLBTO = ? "
                                    "ORDER BY %3")
                         .arg(s.table(tables::CUBROKSLAB), kOfKind, QLatin1String(db::kRowIdColumn)),
                     {key.owner.trimmed(), key.exchange, key.slabType, key.instrument, key.symbol, key.from, key.to});
    if (!q.next())
        return std::nullopt;
    StoredSlab slab;
    slab.rates.basis = q.text(0).isEmpty() ? QStringLiteral("Value") : q.text(0);
    slab.rates.side = q.text(1);
    // The rate is kept twice: here it is none for an empty column, while rates.fixedBrok falls
    // back to 0. A reader that must tell "no rate" from "rate 0" has to use this one.
    slab.fixedBrok = optionalNumber(q, 2);
    slab.rates.fixedBrok = slab.fixedBrok.value_or(0);
    slab.rates.fixMin = optionalNumber(q, 3);
    slab.rates.optionExpiry = optionalNumber(q, 4);
    slab.rates.fixedBrokSale = optionalNumber(q, 5);
    slab.rates.fixBrokNew = optionalNumber(q, 6);
    slab.rates.fixMinNew = optionalNumber(q, 7);
    slab.rates.shareRate = optionalNumber(q, 8);
    slab.userId = q.text(9);
    slab.changeDate = q.date(10);
    slab.changeTime = q.text(11);
    return slab;
}

std::optional<QDate> latestSlabEnd(const Session& s, const QString& owner, const QString& exchange,
                                   const QString& symbol) {
    const QVariant latest =
        s.db().scalar(QStringLiteral("SELECT MAX(SLBTO) FROM %1 WHERE SLB_CLIENTCD = ? AND "
                                     "EXCHANGE = ? AND COALESCE(SLB_SYMBOL, ' ') = COALESCE(?, ' ')")
                          .arg(s.table(tables::CUBROKSLAB)),
                      {owner.trimmed(), exchange, symbol});
    // MAX over no rows still yields one row holding NULL, so this test, not a missing row, is what
    // detects an owner without slabs.
    if (latest.isNull())
        return std::nullopt;
    return db::toDateTime(latest).date();
}

QList<QStringList> duplicateSlabGroups(const Session& s) {
    QList<QStringList> groups;
    // The range end takes part in the grouping but is not returned, so the same four texts can
    // come back twice, once for each end. Start and symbol are not compared: two rows that differ
    // only in these form a group.
    auto q = s.db().query(QStringLiteral("SELECT EXCHANGE, SLB_CLIENTCD, SLB_INSTRUMENT, SLB_BROKTYPE FROM %1 "
                                         "GROUP BY SLB_CLIENTCD, SLBTO, EXCHANGE, SLB_INSTRUMENT, SLB_BROKTYPE "
                                         "HAVING COUNT(*) > 1")
                              .arg(s.table(tables::CUBROKSLAB)));
    while (q.next())
        groups.append({q.text(0), q.text(1), q.text(2), q.text(3)});
    return groups;
}

QString slabStatusLine(const QString& owner, const StoredSlab& slab) {
    return owner.trimmed() + QStringLiteral(" Code UPDATE by ") + slab.userId + QStringLiteral(" on ") +
           files::writeDdMmYyyy(slab.changeDate) + QLatin1Char('(') + slab.changeTime + QStringLiteral(") ");
}

}  // namespace velto::brokerage
