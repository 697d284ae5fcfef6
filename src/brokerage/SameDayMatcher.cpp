/*
 * Decides which of a client's trades in one contract and day offset each other, and writes the
 * outcome to the trade book. matchGroup is plain arithmetic on one group's signed quantities and
 * touches no table. run reads the trades sorted by group, passes each group through matchGroup and
 * stages the decisions in a work table; from there one INSERT creates the split-off remainders and
 * one UPDATE changes the original rows.
 */
#include "SameDayMatcher.h"

#include "WorkTables.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "trades/TradeMultipliers.h"
#include "trades/TradeScope.h"

#include <cstdlib>

namespace velto::brokerage {

QList<MatchedTrade> matchGroup(const QList<GroupTrade>& trades, const QString& sideFlag) {
    QList<MatchedTrade> result;
    qint64 bought = 0, sold = 0;
    for (const GroupTrade& t : trades) {
        // The result has one entry per input trade in the same order, which run relies on when it
        // pairs matched[i] with rows[from + i].
        result.append({t.rowId, QStringLiteral("NN"), t.quantity, 0});
        if (t.quantity > 0)
            bought += t.quantity;
        else
            sold += -t.quantity;
    }
    // With equal totals nothing is split. A group holding only zero quantities also ends here, as
    // 0 equals 0, and is flagged "SD" under the default side flag.
    if (bought == sold) {
        for (MatchedTrade& m : result)
            if (sideFlag != QLatin1String("S") || m.quantity > 0)
                m.flag = QStringLiteral("SD");
        return result;
    }
    // A one-sided group has nothing to square off against, so its rows stay "NN".
    if (bought == 0 || sold == 0)
        return result;
    // The smaller side is squared off whole; the larger one in serial order.
    const bool buysLarger = bought > sold;
    // Example: buys of 100 and 50 against a sale of 120 give matched = 120. The sale is "SD" whole
    // and the first buy takes 100; the second brings the running sum to 150, which is 30 over, so
    // it keeps 20 and hands 30 to a new row.
    const qint64 matched = buysLarger ? sold : bought;
    qint64 running = 0;
    bool walking = true;
    for (MatchedTrade& m : result) {
        // A zero quantity belongs to neither side; without this test it would count as a sale and
        // could be flagged "SD" when sales are the larger side.
        if (m.quantity == 0)
            continue;
        const bool larger = (m.quantity > 0) == buysLarger;
        if (!larger) {
            m.flag = QStringLiteral("SD");
            continue;
        }
        // Once the matched quantity is reached, later rows of the larger side stay "NN", but the
        // loop goes on because rows of the smaller side may still follow and need their flag.
        if (!walking)
            continue;
        const qint64 size = std::llabs(m.quantity);
        running += size;
        m.flag = QStringLiteral("SD");
        if (running >= matched) {
            // Landing exactly on the matched quantity leaves over at 0 and the row whole.
            // Otherwise both parts keep the trade's sign and add up to its quantity: a sale of -50
            // that is 30 over becomes -20 and -30.
            const qint64 over = running - matched;
            if (over > 0) {
                const qint64 sign = m.quantity > 0 ? 1 : -1;
                m.quantity = sign * (size - over);
                m.remainder = sign * over;
            }
            walking = false;
        }
    }
    return result;
}

void SameDayMatcher::run(const QString& groups, const db::Params& groupParams) {
    db::Connection& c = s_.db();
    const QString trades = s_.table(book_.table);
    struct Row {
        qint64 rowId, quantity;
        QString group;
        double lot;
        // A close-out, exercise or assignment: squared off against the day's
        // trades, but priced by the bill run, never by this pass.
        bool generated;
        double brokerage;
    };
    // The position trades alone stay out of a group.
    TradeScope grouped = scope_;
    grouped.excludedStatuses = TradeScope::positionStatuses();
    const QStringList generated{QStringLiteral("CL"), QStringLiteral("EX"), QStringLiteral("AS")};
    QList<Row> rows;
    {
        // The sort keeps the rows of a group together, which the grouping loop below needs, and
        // the serial at its end decides which trades of the larger side are matched first.
        db::Query q = c.query(
            QStringLiteral("SELECT T.ROW_ID, T.TRN_QTY, T.CLIENTCODE, T.TRADE_DATE, T.SECURITYNAME, T.OPTIONTYPE, "
                           "T.STRIKEPRICE, (SELECT MAX(C.MKTLOT) FROM %2 C WHERE C.CONTNAME = T.SECURITYNAME AND "
                           "C.EXCHANGE = T.EXCHANGE), T.TRADESTATUS, COALESCE(T.TRN_BROK, 0) FROM %1 T WHERE %3 AND "
                           "%4 ORDER BY T.CLIENTCODE, T.TRADE_DATE, T.SECURITYNAME, T.OPTIONTYPE, T.STRIKEPRICE, "
                           "T.TRN_SLNO")
                .arg(trades, s_.table(tables::CUCONTRACTS), grouped.where(QStringLiteral("T")), groups),
            trades::joined({grouped.params(), groupParams}));
        // The key joins the five grouping columns with a separator character so that neighbouring
        // texts cannot run together into a false match. A contract without a lot, or with a lot of
        // 0, counts as 1000, which also keeps the divisions by the lot below from dividing by
        // zero.
        while (q.next())
            rows.append({q.integer(0), q.integer(1),
                         QStringList{q.text(2), q.text(3), q.text(4), q.text(5), q.text(6)}.join(QChar(0x1f)),
                         q.isNull(7) || q.number(7) == 0 ? 1000.0 : q.number(7), generated.contains(q.text(8)),
                         q.number(9)});
    }
    if (rows.isEmpty())
        return;
    // Rows left by an earlier call would be applied a second time by the statements below.
    c.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kMatchWork)));
    qint64 splits = 0;
    {
        // The values of each row must be written in exactly this column order, with a null for
        // each one that does not apply.
        loader::TableWriter writer(
            c, {{}, QString::fromLatin1(kMatchWork)},
            {"ROWNO", "BROKFLAG", "TRN_QTY", "UNIT", "SPLITQTY", "SPLITUNIT", "KEEPBROK", "SPLITBROK"});
        for (qsizetype from = 0; from < rows.size();) {
            qsizetype to = from;
            QList<GroupTrade> group;
            // The first comparison is of a row with itself, so each round takes at least one row
            // and the outer loop ends.
            while (to < rows.size() && rows[to].group == rows[from].group)
                group.append({rows[to].rowId, rows[to].quantity}), ++to;
            const QList<MatchedTrade> matched = matchGroup(group);
            for (qsizetype i = 0; i < matched.size(); ++i) {
                const MatchedTrade& m = matched[i];
                const Row& row = rows[from + i];
                // A generated trade left over keeps the flag it carries.
                if (row.generated && m.flag != QLatin1String("SD"))
                    continue;
                writer.integer(m.rowId);
                writer.text(m.flag);
                writer.integer(m.quantity);
                if (m.remainder != 0) {
                    // Lots are written only for a split: with a lot of 1000, 5000 split into 3000
                    // and 2000 gives 3 and 2. The nulls of an unsplit row make the final UPDATE
                    // keep its UNIT.
                    writer.number(roundDecimal(double(m.quantity) / row.lot, 0));
                    writer.integer(m.remainder);
                    writer.number(roundDecimal(double(m.remainder) / row.lot, 0));
                    ++splits;
                } else {
                    writer.null();
                    writer.null();
                    writer.null();
                }
                // The pass resets and prices its own trades' halves; a
                // generated trade's brokerage, already priced, is shared by
                // quantity, so that the split neither doubles nor loses it.
                if ((row.generated || book_.sharesEveryBrokerage) && m.remainder != 0) {
                    // Brokerage of 100 on a quantity of 50 split into 20 and 30 moves 60 and keeps
                    // 40. The kept part is found by subtraction, so the rounding of the moved part
                    // is not lost between the two rows.
                    const double moved = roundDecimal(row.brokerage * double(m.remainder) / double(row.quantity), 2);
                    writer.number(roundDecimal(row.brokerage - moved, 4));
                    writer.number(moved);
                } else {
                    writer.null();
                    writer.null();
                }
                writer.endRow();
            }
            from = to;
        }
        writer.finish();
    }
    c.dialect().analyzeWorkTable(c, QString::fromLatin1(kMatchWork));
    if (splits > 0) {
        // Every column of the trade is copied but those the split sets.
        static const QStringList set{"TRN_SLNO", "ROW_ID", "TRN_QTY", "UNIT", "BROKFLAG", "BROKRECAL", "TRN_BROK"};
        QStringList copied;
        // The column list is read from the database, so a column added to the trade table is
        // copied without a change here.
        for (const QString& column : c.dialect().columns(c, s_.owner(book_.table), book_.table.text()))
            if (!set.contains(column))
                copied << column;
        QStringList fromTrade;
        for (const QString& column : copied)
            fromTrade << (column == QLatin1String("MULTIPLIER")
                              ? trades::storedMultiplierSql(QStringLiteral("T.MULTIPLIER"))
                              : QStringLiteral("T.") + column);
        // Where SPLITBROK is null the remainder copies the trade's brokerage in full; the reset in
        // SameDayPass::run follows the matching for that reason.
        c.execute(
            QStringLiteral("INSERT INTO %1 (%2, TRN_SLNO, TRN_QTY, UNIT, BROKFLAG, BROKRECAL, TRN_BROK) SELECT "
                           "%3, %4, W.SPLITQTY, W.SPLITUNIT, 'NN', 'Y', COALESCE(W.SPLITBROK, T.TRN_BROK) FROM %1 T "
                           "JOIN %5 W ON W.ROWNO = T.ROW_ID WHERE W.SPLITQTY IS NOT NULL")
                .arg(trades, copied.join(QStringLiteral(", ")), fromTrade.join(QStringLiteral(", ")),
                     c.dialect().nextValuesSql(c, s_.owner(book_.table), QStringLiteral("SYSDBSEQUENCE"), splits),
                     QLatin1String(kMatchWork)));
    }
    // The COALESCEs leave the lots of unsplit rows, and brokerage that was not shared, as they
    // were. New remainders and generated trades skipped above have no row in the work table and
    // are not touched.
    c.execute(QStringLiteral("UPDATE %1 AS T SET BROKFLAG = W.BROKFLAG, TRN_QTY = W.TRN_QTY, "
                             "UNIT = COALESCE(W.UNIT, T.UNIT), TRN_BROK = COALESCE(W.KEEPBROK, T.TRN_BROK) FROM %2 W "
                             "WHERE T.ROW_ID = W.ROWNO")
                  .arg(trades, QLatin1String(kMatchWork)));
}

}  // namespace velto::brokerage
