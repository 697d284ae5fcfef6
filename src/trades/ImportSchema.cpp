#include "ImportSchema.h"

#include "DayTable.h"
#include "StagedTradeValidator.h"
#include "StagingWriter.h"
#include "TradeScope.h"
#include "TradeTransfer.h"
#include "platform/db/Dialect.h"

namespace velto::trades {

QString prepareDayTable(const Session& s, const QString& exchange, const QDate& date, const TradeSegment& segment) {
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    const QString day = tradeDayTable(exchange, date, segment);
    const QString book = segment.book.text();
    if (!d.tableExists(c, s.user, day)) {
        d.copyTable(c, s.user, book, s.user, day, false);
    } else {
        // A day's table made by an older version lacks what the trade book
        // gained since, or holds narrower numbers (ORDERNO of 16 digits).
        const QStringList have = d.columns(c, s.user, day);
        for (const db::ColumnDef& column : d.columnTypes(c, s.user, book)) {
            const db::ColumnDef plain{column.name, column.type, {}, false};
            if (!have.contains(column.name))
                d.addColumn(c, s.user, day, plain);
            else if (column.name != QLatin1String(db::kRowIdColumn) && d.needsWidening(c, s.user, day, plain))
                d.widenColumn(c, s.user, day, plain);
        }
    }
    if (!d.indexExists(c, s.user, day + QStringLiteral("_IDX")))
        d.createIndex(c, s.user, day + QStringLiteral("_IDX"), day,
                      {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO"), QStringLiteral("TRADE_TIME"),
                       QStringLiteral("TRN_QTY")});
    if (!d.indexExists(c, s.user, day + QStringLiteral("_IDX1")))
        d.createIndex(c, s.user, day + QStringLiteral("_IDX1"), day, {QStringLiteral("IMP_FLAG")});
    // The day's rows are found by ROW_ID: the next one staged, and the
    // brokerage written back to each.
    if (!d.indexExists(c, s.user, day + QStringLiteral("_IDX2")))
        d.createIndex(c, s.user, day + QStringLiteral("_IDX2"), day, {QString::fromLatin1(db::kRowIdColumn)});
    StagingWriter::prepare(s, day);
    return day;
}

void prepareSessionTables(const Session& s) {
    StagedTradeValidator::prepare(s);
    TradeTransfer::prepare(s);
    TradeScope::prepare(s);
}

}  // namespace velto::trades
