#include "ImportSchema.h"

#include "DayTable.h"
#include "StagingWriter.h"
#include "platform/db/Dialect.h"

namespace velto::trades {

QString prepareDayTable(const Session& s, const QString& exchange, const QDate& date) {
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    const QString day = tradeDayTable(exchange, date);
    const QString book = tables::CUTRNMAST.text();
    if (!d.tableExists(c, s.user, day)) {
        d.copyTable(c, s.user, book, s.user, day, false);
    } else {
        // A day's table made by an older version lacks what the trade book gained since.
        const QStringList have = d.columns(c, s.user, day);
        for (const db::ColumnDef& column : d.columnTypes(c, s.user, book))
            if (!have.contains(column.name))
                d.addColumn(c, s.user, day, db::ColumnDef{column.name, column.type, {}, false});
    }
    if (!d.indexExists(c, s.user, day + QStringLiteral("_IDX")))
        d.createIndex(c, s.user, day + QStringLiteral("_IDX"), day,
                      {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO"), QStringLiteral("TRADE_TIME"),
                       QStringLiteral("TRN_QTY")});
    if (!d.indexExists(c, s.user, day + QStringLiteral("_IDX1")))
        d.createIndex(c, s.user, day + QStringLiteral("_IDX1"), day, {QStringLiteral("IMP_FLAG")});
    StagingWriter::prepare(s, day);
    return day;
}

}  // namespace velto::trades
