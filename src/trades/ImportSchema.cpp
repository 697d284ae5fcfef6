#include "ImportSchema.h"

#include "DayTable.h"
#include "StagedTradeValidator.h"
#include "StagingWriter.h"
#include "TradeScope.h"
#include "TradeTransfer.h"
#include "platform/db/Dialect.h"

#include <functional>

namespace velto::trades {

namespace {

// What the day's table lacks, made when `make` says so: the table itself, a
// column the trade book gained since an older version made the table, a
// number it holds narrower (ORDERNO of 16 digits), an index. True when
// something was missing.
bool completeDayTable(const Session& s, const QString& day, const QString& book, bool make) {
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    bool missing = false;
    const auto need = [&](bool lacking, const std::function<void()>& add) {
        missing = missing || lacking;
        if (lacking && make)
            add();
    };
    if (!d.tableExists(c, s.user, day)) {
        need(true, [&] { d.copyTable(c, s.user, book, s.user, day, false); });
    } else {
        const QStringList have = d.columns(c, s.user, day);
        for (const db::ColumnDef& column : d.columnTypes(c, s.user, book)) {
            const db::ColumnDef plain{column.name, column.type, {}, false};
            if (!have.contains(column.name))
                need(true, [&] { d.addColumn(c, s.user, day, plain); });
            else if (column.name != QLatin1String(db::kRowIdColumn))
                need(d.needsWidening(c, s.user, day, plain), [&] { d.widenColumn(c, s.user, day, plain); });
        }
    }
    const auto index = [&](const QString& suffix, const QStringList& columns) {
        const QString name = day + suffix;
        need(!d.indexExists(c, s.user, name), [&] { d.createIndex(c, s.user, name, day, columns); });
    };
    index(QStringLiteral("_IDX"), {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO"), QStringLiteral("TRADE_TIME"),
                                   QStringLiteral("TRN_QTY")});
    index(QStringLiteral("_IDX1"), {QStringLiteral("IMP_FLAG")});
    // The day's rows are found by ROW_ID: the next one staged, and the
    // brokerage written back to each.
    index(QStringLiteral("_IDX2"), {QString::fromLatin1(db::kRowIdColumn)});
    return missing;
}

// The day's table is shared by every workstation that imports or edits the
// day. Once it lacks something, the look at what is missing and the making
// of it are one step under a lock of the table, so that a second
// workstation waits for the first and then finds it all made. A server holds
// the lock until the step commits; an embedded company's transaction holds
// its writer's lock, which is the same.
void makeDayTable(const Session& s, const QString& day, const QString& book) {
    if (!completeDayTable(s, day, book, false))
        return;
    db::Connection& c = s.db();
    c.dialect().ownerExists(c, s.user);  // an embedded owner is attached outside any transaction
    db::Transaction step(c);
    c.dialect().lock(c, QStringLiteral("daytable:%1.%2").arg(s.user, day));
    completeDayTable(s, day, book, true);
    step.commit();
}

}  // namespace

QString prepareDayTable(const Session& s, const QString& exchange, const QDate& date, const TradeSegment& segment) {
    const QString day = tradeDayTable(exchange, date, segment);
    makeDayTable(s, day, segment.book.text());
    StagingWriter::prepare(s, day);
    return day;
}

void prepareSessionTables(const Session& s) {
    StagedTradeValidator::prepare(s);
    TradeTransfer::prepare(s);
    TradeScope::prepare(s);
}

}  // namespace velto::trades
