#include "StagingTables.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

#include <algorithm>

// Moving the work table's lines into their target under the staging
// policy: the terminal and client filters, the lines that stand for a row
// already staged, and the one statement that numbers and writes the rest.
namespace velto::trades {

namespace {

// Which of the policy's filters the segment's terminal master switches on.
struct Filters {
    bool a = false, v = false, c = false;
};

// The filters' values, once, so that each line is tested by an index.
Filters fillFilters(db::Connection& c, const Session& s, const StagingPolicy& policy) {
    const QString filters = db::sqlIdentifier(staging::kFilters);
    const QString branches = s.table(policy.segment.branches);
    c.execute(QStringLiteral("DELETE FROM %1").arg(filters));
    const auto fillFilter = [&](const char* kind, const QString& value) {
        const QString recordType = QLatin1String(kind);
        c.execute(QStringLiteral("INSERT INTO %1 (KIND, VAL) SELECT DISTINCT CAST(? AS VARCHAR(1)), %2 FROM %3 "
                                 "WHERE EXCHANGE = ? AND RECORDTYPE = ? AND %2 IS NOT NULL")
                      .arg(filters, value, branches),
                  {recordType, policy.filterExchange, recordType});
    };
    const auto filterOn = [&](const char* kind) {
        return c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND RECORDTYPE = ?").arg(branches),
                        {policy.filterExchange, QString(QLatin1String(kind))});
    };
    Filters on;
    on.a = policy.filterA && filterOn("A");
    on.v = policy.filterV && filterOn("V");
    on.c = policy.filterC && filterOn("C");
    if (on.a) {
        const QString userId =
            policy.filterAStripsZeros ? QStringLiteral("LTRIM(BRANCHCODE, '0')") : QStringLiteral("BRANCHCODE");
        fillFilter("A", userId);
        if (policy.filterATakesTerminals)
            c.execute(QStringLiteral("INSERT INTO %1 (KIND, VAL) SELECT DISTINCT 'A', %2 FROM %3 WHERE EXCHANGE = ? "
                                     "AND RECORDTYPE IS NULL AND %2 IS NOT NULL")
                          .arg(filters, userId, branches),
                      {policy.filterExchange});
    }
    if (on.v)
        fillFilter("V", QStringLiteral("BRANCHCODE"));
    if (on.c)
        fillFilter("C", QStringLiteral("LTRIM(CTCLID, '0')"));
    return on;
}

// Whether line `a` of the work table may be staged at all.
QString eligibleOf(const StagingPolicy& policy, const Filters& on, const QString& a) {
    const QString filters = db::sqlIdentifier(staging::kFilters);
    QStringList eligible;
    if (policy.needsUserId)
        eligible << QStringLiteral("%1.USERID IS NOT NULL").arg(a);
    if (policy.needsTradeNo)
        eligible << QStringLiteral("%1.TRADENO IS NOT NULL").arg(a);
    if (policy.needsTmId)
        eligible << QStringLiteral("%1.TMID IS NOT NULL").arg(a);
    if (policy.dropsStatus16)
        eligible << QStringLiteral("(%1.TRADESTATUS IS NULL OR %1.TRADESTATUS <> '16')").arg(a);
    if (on.a)
        eligible << QStringLiteral("EXISTS (SELECT 1 FROM %1 F WHERE F.KIND = 'A' AND F.VAL = %2.%3)")
                        .arg(filters, a, db::sqlIdentifier(policy.filterAColumn));
    if (on.v)
        eligible << QStringLiteral(
                        "EXISTS (SELECT 1 FROM %1 F WHERE F.KIND = 'V' AND F.VAL = COALESCE(%2.VCODE, "
                        "%2.ORGCLIENTID))")
                        .arg(filters, a);
    if (on.c)
        eligible << QStringLiteral("EXISTS (SELECT 1 FROM %1 F WHERE F.KIND = 'C' AND F.VAL = TRIM(%2.%3))")
                        .arg(filters, a, db::sqlIdentifier(policy.filterCColumn));
    return eligible.isEmpty() ? QStringLiteral("1 = 1") : eligible.join(QStringLiteral(" AND "));
}

// The n-th of the file's identical lines is staged when the day's table
// holds n of them.
QString identicalLineStaged(const StagingPolicy& policy, const QString& day, const QString& incoming) {
    QStringList same, partition;
    for (const QString& column : policy.identity) {
        const QString name = db::sqlIdentifier(column);
        same << QStringLiteral("D.%1 IS NOT DISTINCT FROM I.%1").arg(name);
        partition << QStringLiteral("I.") + name;
    }
    return QStringLiteral(
               "V.SEQ IN (SELECT X.SEQ FROM (SELECT I.SEQ, "
               "ROW_NUMBER() OVER (PARTITION BY %1 ORDER BY I.SEQ) AS OCCURRENCE, "
               "(SELECT COUNT(*) FROM %2 D WHERE %3) AS HELD FROM %4 I) X WHERE X.OCCURRENCE <= X.HELD)")
        .arg(partition.join(QStringLiteral(", ")), day, same.join(QStringLiteral(" AND ")), incoming);
}

// The conditions on the day's rows (D) and on the file's earlier lines (J)
// that have line V's key. A key with an empty part equals no other line's,
// as the comparisons give.
std::pair<QStringList, QStringList> sameKey(const StagingPolicy& policy) {
    QStringList inDay, earlier;
    for (const QString& key : staging::keyColumns(policy.key)) {
        inDay << QStringLiteral("D.%1 = V.%1").arg(key);
        earlier << QStringLiteral("J.%1 = V.%1").arg(key);
    }
    if (policy.key == DuplicateKey::TradeOrderUnitOrSide) {
        // Without an order number the side's member and client stand in for it.
        const auto side = [](const char* other) {
            return QStringLiteral(
                       "%1.UNIT = V.UNIT AND (%1.ORDERNO = V.ORDERNO OR (V.ORDERNO IS NULL AND %1.ORDERNO IS NULL "
                       "AND %1.TMID = V.TMID AND %1.ORGCLIENTID = V.ORGCLIENTID))")
                .arg(QLatin1String(other));
        };
        QString match = side("D");
        using Line = StagingPolicy::OneOrderLine;
        if (policy.oneOrderLine != Line::AsSide)
            match =
                QStringLiteral("(%1) OR (V.ONEORDER = 1%2)")
                    .arg(match, policy.oneOrderLine == Line::TradeClient
                                    ? QStringLiteral(" AND D.CLIENTCODE = V.ORGCLIENTID")
                                : policy.oneOrderLine == Line::TradeOrder ? QStringLiteral(" AND D.ORDERNO = V.ORDERNO")
                                                                          : QString());
        inDay = {QStringLiteral("D.TRADENO = V.TRADENO AND (%1)").arg(match)};
        earlier = {QStringLiteral("J.TRADENO = V.TRADENO AND %1").arg(side("J"))};
    } else if (policy.key == DuplicateKey::TradeOrderQuantitySaleTime) {
        // Only a sale (a negative quantity) carries its time in the key.
        inDay << QStringLiteral("(V.TRN_QTY >= 0 OR D.TRADE_TIME = V.TRADE_TIME)");
        earlier << QStringLiteral("(V.TRN_QTY >= 0 OR J.TRADE_TIME = V.TRADE_TIME)");
    } else if (policy.key == DuplicateKey::TradeOrderUnit &&
               policy.oneOrderLine == StagingPolicy::OneOrderLine::TradeOrder) {
        inDay = {
            QStringLiteral("D.TRADENO = V.TRADENO AND D.ORDERNO = V.ORDERNO AND (D.UNIT = V.UNIT OR V.ONEORDER = 1)")};
    }
    return {inDay, earlier};
}

// Per line V: the conditions of which any one says that it stands for a
// row the day's table or an earlier line of the file already stages. A
// day's first import finds nothing in the day's table, and does not look.
// `numbersAscend`: the file's trade numbers were written in ascending order.
QStringList alreadyStagedConditions(db::Connection& c, const StagingPolicy& policy, const Filters& on,
                                    const QString& day, const QString& incoming, bool numbersAscend) {
    const bool dayHoldsRows = c.exists(QStringLiteral("SELECT 1 FROM %1").arg(day));
    QStringList alreadyStaged;
    if (policy.key == DuplicateKey::IdenticalLines) {
        if (dayHoldsRows)
            alreadyStaged << identicalLineStaged(policy, day, incoming);
        return alreadyStaged;
    }
    const auto [inDay, earlier] = sameKey(policy);
    // Each looked up by an index on the trade number rather than by a
    // window over the whole file: a day's lines share few numbers.
    if (dayHoldsRows)
        alreadyStaged
            << QStringLiteral("EXISTS (SELECT 1 FROM %1 D WHERE %2)").arg(day, inDay.join(QStringLiteral(" AND ")));
    // Every key holds the trade number: where no number comes twice in
    // the file, as the exchanges number their trades, no earlier line
    // can hold a line's key. Numbers written in ascending order, as the
    // exchanges' files give them, cannot repeat; any others the index
    // tells without a look-up for each line.
    const bool numbersRepeat =
        !numbersAscend &&
        c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADENO IS NOT NULL GROUP BY TRADENO HAVING COUNT(*) > 1")
                     .arg(incoming));
    if (numbersRepeat)
        alreadyStaged << QStringLiteral("EXISTS (SELECT 1 FROM %1 J WHERE J.SEQ < V.SEQ AND %2 AND %3)")
                             .arg(incoming, earlier.join(QStringLiteral(" AND ")),
                                  eligibleOf(policy, on, QStringLiteral("J")));
    return alreadyStaged;
}

}  // namespace

StagingCounts StagingWriter::moveInto(const QString& target, const StagingPolicy& policy,
                                      const StagedMapping& mapping) {
    finishWriting();
    db::Connection& c = s_.db();
    const QString day = db::qualified(s_.user, dayTable_);
    const QString incoming = db::sqlIdentifier(staging::kIncoming);
    const Filters on = fillFilters(c, s_, policy);
    const auto eligible = [&](const QString& a) { return eligibleOf(policy, on, a); };

    const QStringList alreadyStaged = alreadyStagedConditions(c, policy, on, day, incoming, numbersAscend_);
    QStringList staged{eligible(QStringLiteral("V"))};
    for (const QString& known : alreadyStaged)
        staged << QStringLiteral("NOT ") + known;
    const QString anyKnown =
        alreadyStaged.isEmpty() ? QStringLiteral("1 = 0") : alreadyStaged.join(QStringLiteral(" OR "));

    // One pass over the lines judges them all: how many there are, how many
    // a condition keeps out, how many stand for a row already staged, and
    // the span of their numbers. A line that may be staged is either staged
    // or rejected, so only the lines kept out by a condition need the
    // verdict counted apart.
    StagingCounts counts;
    const db::Row lines = c.singleRow(
        QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN %1 THEN 0 ELSE 1 END), SUM(CASE WHEN %2 THEN 1 ELSE 0 END), "
                       "MIN(V.SEQ), MAX(V.SEQ) FROM %3 V")
            .arg(eligible(QStringLiteral("V")), anyKnown, incoming));
    const qint64 total = lines.integer(0), keptOut = lines.integer(1), known = lines.integer(2);
    if (keptOut > 0)
        counts.rejected = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 V WHERE NOT (%2) AND (%3)")
                                       .arg(incoming, eligible(QStringLiteral("V")), anyKnown))
                              .toLongLong();
    const qint64 lastRowId =
        c.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(QLatin1String(db::kRowIdColumn), day))
            .toLongLong();
    firstRowId_ = lastRowId + 1;
    QStringList selected;
    for (const QString& column : columns_) {
        const auto mapped = std::find_if(mapping.columns.cbegin(), mapping.columns.cend(),
                                         [&](const auto& each) { return each.first == column; });
        selected << (mapped == mapping.columns.cend() ? QStringLiteral("V.") + column : mapped->second);
    }
    // Where every line is staged (none kept out, none already staged) and
    // the lines' numbers (SEQ, one to a line) run unbroken, as a file read
    // whole on the usual day gives them, a line's row id follows from its
    // number alone, and the lines are read whole once, in file order,
    // without being numbered apart.
    const QString stagedLines = staged.join(QStringLiteral(" AND "));
    const qint64 firstSeq = lines.integer(3), lastSeq = lines.integer(4);
    if (keptOut == 0 && known == 0 && lastSeq - firstSeq + 1 == total) {
        counts.imported =
            c.execute(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %4, V.SEQ + %5 FROM %6 V %7 ORDER BY V.SEQ")
                          .arg(target, columns_.join(QStringLiteral(", ")), QLatin1String(db::kRowIdColumn),
                               selected.join(QStringLiteral(", ")), QString::number(lastRowId - firstSeq + 1), incoming,
                               mapping.joins));
    } else {
        // Otherwise the numbering is worked out on each line's number alone,
        // and the lines staged are then read whole once, in file order:
        // sorting whole rows of some sixty columns costs more than the rest
        // of the statement. The work table leads the join (CROSS JOIN keeps
        // SQLite to that order), so that its key SEQ gives the file's
        // order and the numbered lines are looked up beside it, rather than
        // scanned first and the whole rows sorted after them.
        counts.imported = c.execute(
            QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %4, %5 + W.RN FROM %6 V CROSS JOIN (SELECT V.SEQ, "
                           "ROW_NUMBER() OVER (ORDER BY V.SEQ) AS RN FROM %6 V WHERE %7) W %8 WHERE W.SEQ = V.SEQ "
                           "ORDER BY V.SEQ")
                .arg(target, columns_.join(QStringLiteral(", ")), QLatin1String(db::kRowIdColumn),
                     selected.join(QStringLiteral(", ")), QString::number(lastRowId), incoming, stagedLines,
                     mapping.joins));
    }
    counts.rejected += total - keptOut - counts.imported;
    return counts;
}

}  // namespace velto::trades
