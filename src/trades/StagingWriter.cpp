/*
 * Creates the session's work tables, streams checked trades into the incoming one and passes them
 * on to the day's table, directly or by way of a table of held rows. The static prepare() must
 * have made the tables before a writer is constructed, since the constructor empties two of them.
 * Trades then come in through add(), or through prepare() and write() by turns, and
 * finishWriting() closes the stream before statements read the rows. After that either stage()
 * moves them at once, or hold() sets them aside until release(). What hold() decided is kept in
 * the writer and steers both heldScope() and release().
 */
#include "StagingWriter.h"

#include "StagingTables.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/loader/BulkLoader.h"

namespace velto::trades {

using staging::kHeld;
using staging::kIncoming;

QStringList identicalLineColumns() {
    return {QStringLiteral("TRADENO"),      QStringLiteral("TRADE_DATE"),  QStringLiteral("INSTRUMENT_TYPE"),
            QStringLiteral("SYMBOL"),       QStringLiteral("EXPIRYDATE"),  QStringLiteral("STRIKEPRICE"),
            QStringLiteral("OPTIONTYPE"),   QStringLiteral("TRADEPRICE"),  QStringLiteral("TRADE_TIME"),
            QStringLiteral("USERID"),       QStringLiteral("ORDERNO"),     QStringLiteral("ORGCLIENTID"),
            QStringLiteral("SECURITYNAME"), QStringLiteral("TRADESTATUS"), QStringLiteral("TMID"),
            QStringLiteral("BUYSELLIND"),   QStringLiteral("ORDER_TIME"),  QStringLiteral("UNIT"),
            QStringLiteral("CTCLID")};
}

QString StagingWriter::incomingTable() { return kIncoming; }

void StagingWriter::prepare(const Session& s, const QString& dayTable) {
    db::Connection& c = s.db();
    QList<db::ColumnDef> columns = staging::dayColumns(s, dayTable);
    // Without defaults: a column the writer leaves out stays empty.
    for (db::ColumnDef& column : columns)
        column.defaultValue.clear();
    // The writer's own four columns, which the other prepare() fills last in each row: the valid
    // code, a running number, the source line and 1 or 0 for a one-order line. write() names them
    // in this same order.
    columns << db::parseColumnDef(QStringLiteral("VCODE VARCHAR2(100)"))
            << db::parseColumnDef(QStringLiteral("SEQ NUMBER")) << db::parseColumnDef(QStringLiteral("SRCLINE NUMBER"))
            << db::parseColumnDef(QStringLiteral("ONEORDER NUMBER(1)"));
    // A session that stages more than once still has the table of its earlier run, perhaps shaped
    // after another day's table, so it goes first.
    c.dialect().dropTempTable(c, kIncoming);
    // Staging reads the lines it stages back by their place in the file.
    c.dialect().createKeyedTempTable(c, kIncoming, columns, QStringLiteral("SEQ"));
    // The trade-number check looks each line's number up among the file's.
    c.execute(
        QStringLiteral("CREATE INDEX VT_INCOMING_TRADENO_IDX ON %1 (TRADENO, SEQ)").arg(db::sqlIdentifier(kIncoming)));
    // Unlike the other two tables, this one is not emptied by the constructor.
    c.dialect().replaceTempTable(c, staging::kFilters,
                                 db::parseColumnList(QStringLiteral("(KIND VARCHAR2(1), VAL VARCHAR2(20))")));
    c.execute(QStringLiteral("CREATE INDEX VT_STAGING_FILTER_IDX ON %1 (KIND, VAL)")
                  .arg(db::sqlIdentifier(staging::kFilters)));
    // The run's rows until they go into the day's table: its columns, ROW_ID too.
    c.dialect().replaceTempTable(c, kHeld, c.dialect().columnTypes(c, s.user, dayTable));
}

// Builds columns_, cells_ and the checker from one list, so that a single index means the same
// column in all three. They must keep the same order and length.
StagingWriter::StagingWriter(const Session& s, const QString& dayTable, const QDate& day)
    : s_(s), dayTable_(dayTable), day_(day) {
    const QList<db::ColumnDef> columns = staging::dayColumns(s, dayTable);
    for (const db::ColumnDef& column : columns) {
        columns_ << column.name;
        const auto field = staging::fields().find(column.name);
        const db::ColumnType::Kind kind = column.type.kind;
        // The reference is good for this pass only: the next emplace_back() may move the cells.
        Cell& cell = cells_.emplace_back();
        // A column without a field stays null in read(), is skipped by prepare() and is left out
        // of the names write() gives the loader.
        cell.field = field == staging::fields().end() ? nullptr : &field->second;
        // Decides how a text of the trade is stored: a TRADENO of "1200" goes in as number text
        // when the column is numeric, and as plain text otherwise.
        cell.numeric = kind == db::ColumnType::Kind::Number || kind == db::ColumnType::Kind::Integer ||
                       kind == db::ColumnType::Kind::Float;
        cell.date = kind == db::ColumnType::Kind::Date;
    }
    // Gives -1 when the table has no such column, on which noteTradeNumber() stops claiming that
    // the numbers ascend.
    tradeNoColumn_ = int(columns_.indexOf(QStringLiteral("TRADENO")));
    // The order is what summarize() relies on: places 0 to 7 are read as texts, 8 as the trade
    // date and 9 as the flag. A name moved here would put its value into the wrong part of the
    // summary.
    for (const char* name : {"USERID", "ORGCLIENTID", "TMID", "CTCLID", "CPCODE", "CLIENTCODE", "SECURITYNAME",
                             "EXCHANGE", "TRADE_DATE", "IMP_FLAG"})
        summaryColumns_.push_back(int(columns_.indexOf(QLatin1String(name))));
    // With a column lacking, its place holds -1. The summary is given up here so that summarize()
    // returns before it uses -1 as an index.
    if (std::find(summaryColumns_.cbegin(), summaryColumns_.cend(), -1) != summaryColumns_.cend())
        summary_.forget();
    checker_ = std::make_unique<loader::ValueChecker>(columns);
    // Rows left by an earlier run in the session would otherwise be staged or released again with
    // this one's.
    for (const QString& table : {kIncoming, kHeld})
        s.db().execute(QStringLiteral("DELETE FROM %1").arg(db::sqlIdentifier(table)));
}

// Defined here because destroying the two unique_ptrs needs the complete loader types, which the
// header only declares.
StagingWriter::~StagingWriter() = default;

// Reuses one buffer for every trade, cleared first. A trade that does not fit leaves a bad line
// and writes nothing.
void StagingWriter::add(const StagedTrade& trade) {
    added_.clear();
    if (prepare(trade, added_))
        write(added_);
}

// Replays the flat buffer value by value into the loader. Of the cells it reads only `field`, set
// by the constructor and left alone by prepare(), which may meanwhile fill another buffer.
void StagingWriter::write(const StagedRows& rows) {
    // Also keeps the division by rows_ below from dividing by zero, and opens no loader for
    // nothing.
    if (rows.empty())
        return;
    if (!writer_) {
        // A column no trade gives is left out: the work table declares no
        // default, so it stays empty, without a value to write on every line.
        QStringList names;
        // Must skip the same cells as prepare() does, in the same order, or values would land
        // under the wrong names.
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i].field)
                names << columns_[qsizetype(i)];
        names << QStringLiteral("VCODE") << QStringLiteral("SEQ") << QStringLiteral("SRCLINE")
              << QStringLiteral("ONEORDER");
        writer_ = std::make_unique<loader::TableWriter>(s_.db(), loader::TableName{{}, kIncoming}, names);
    }
    // Each row holds equally many values, since a null takes a place too. With five columns given
    // by trades and the writer's four, a row has 9 values; two rows make 18, and endRow() comes
    // after places 8 and 17.
    const std::size_t perRow = rows.values_.size() / std::size_t(rows.rows_);
    const QStringView texts(rows.texts_);
    for (std::size_t at = 0; at < rows.values_.size(); ++at) {
        const StagedRows::Value& v = rows.values_[at];
        switch (v.as) {
        case StagedRows::As::Null:
            writer_->null();
            break;
        case StagedRows::As::Text:
            // Here n is a start within the shared text: "12" followed by "AB" is kept as start 0,
            // size 2 and start 2, size 2.
            writer_->text(texts.mid(v.n, v.size));
            break;
        case StagedRows::As::NumberText:
            writer_->numberText(texts.mid(v.n, v.size));
            break;
        case StagedRows::As::Whole:
            writer_->integer(v.n);
            break;
        case StagedRows::As::Day:
            writer_->day(QDate::fromJulianDay(v.n));
            break;
        case StagedRows::As::Checked:
            writer_->value(rows.checked_[std::size_t(v.n)]);
            break;
        }
        if ((at + 1) % perRow == 0)
            writer_->endRow();
    }
}

const StagedSummary* StagingWriter::summary() const { return summarizing_ && summary_.usable() ? &summary_ : nullptr; }

// Does nothing when no row was written or the stream is already closed. Dropping the loader lets a
// later write() open a new one, while seq_ runs on.
void StagingWriter::finishWriting() {
    if (writer_)
        writer_->finish();
    writer_.reset();
}

files::BadLines StagingWriter::numberClashes(const StagingPolicy& policy, const QString& fileName) {
    files::BadLines clashes;
    if (!policy.tradeNumberIsOneTrade)
        return clashes;
    // The statement reads the work table, so the rows streamed so far must have reached it.
    finishWriting();
    QStringList sameKey;
    for (const QString& key : staging::keyColumns(policy.key))
        sameKey << QStringLiteral("O.%1 = I.%1").arg(key);
    // Another contract, or another client on the same side, under one number.
    const QString clash =
        QStringLiteral(
            "O.TRADENO = I.TRADENO AND NOT (%1) AND (O.SECURITYNAME IS DISTINCT FROM I.SECURITYNAME OR "
            "(O.BUYSELLIND IS NOT DISTINCT FROM I.BUYSELLIND AND O.ORGCLIENTID IS DISTINCT FROM I.ORGCLIENTID))")
            .arg(sameKey.join(QStringLiteral(" AND ")));
    // The clash condition goes in twice, against the day's table and against the file's earlier
    // lines. Only the first is limited to the policy's exchange. IS DISTINCT FROM treats two empty
    // values as equal and an empty one as different from any other.
    db::Query q =
        s_.db().query(QStringLiteral("SELECT I.SRCLINE, I.TRADENO, I.SECURITYNAME, I.ORGCLIENTID FROM %1 I "
                                     "WHERE EXISTS (SELECT 1 FROM %2 O WHERE O.EXCHANGE = ? AND %3) "
                                     "OR EXISTS (SELECT 1 FROM %1 O WHERE O.SEQ < I.SEQ AND %3) ORDER BY I.SEQ")
                          .arg(db::sqlIdentifier(kIncoming), db::qualified(s_.user, dayTable_), clash),
                      {policy.filterExchange});
    while (q.next())
        clashes.add(
            {fileName, q.integer(0), QStringLiteral("%1,%2,%3").arg(q.text(1), q.text(2), q.text(3)),
             QStringLiteral("trade number %1 is already a trade of another contract or client").arg(q.text(1))});
    return clashes;
}

StagingCounts StagingWriter::stage(const StagingPolicy& policy, const StagedMapping& mapping) {
    return moveInto(db::qualified(s_.user, dayTable_), policy, mapping);
}

TradeScope StagingWriter::incomingScope(const QString& exchange, const QDate& date) {
    return {db::sqlIdentifier(kIncoming), exchange, date, false, {}};
}

StagingCounts StagingWriter::hold(const StagingPolicy& policy, const QString& exchange, const QDate& date,
                                  const StagedMapping& mapping) {
    heldExchange_ = exchange;
    heldDate_ = date;
    const TradeScope waiting = TradeScope::waiting(s_, dayTable_, heldExchange_, heldDate_);
    db::Connection& c = s_.db();
    // Asked before anything is staged, because the answer chooses the route and new rows in the
    // day's table could otherwise pass for an earlier run's.
    heldWaiting_ =
        c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(waiting.table, waiting.where()), waiting.params());
    if (mapping.transferredAsStaged && !heldWaiting_) {
        // Nothing would rewrite the held rows but the mark: each is written
        // once, where it stays, rather than copied in and out of the session.
        StagedMapping marked = mapping;
        // Mapped values are SQL expressions, hence the quotes within the string.
        marked.columns.append({QStringLiteral("IMP_FLAG"), QStringLiteral("'Y'")});
        const StagingCounts counts = stage(policy, marked);
        // Both ends belong to the range: a first id of 1001 and 3 rows imported give 1001 to 1003.
        // With none imported the last id lies one below the first.
        straight_ = TradeScope::RowIds{firstRowId_, firstRowId_ + counts.imported - 1};
        return counts;
    }
    const StagingCounts counts = moveInto(db::sqlIdentifier(kHeld), policy, mapping);
    // The waiting rows leave the day's table only after the staging above, which refuses lines
    // whose key that table already holds.
    if (heldWaiting_) {
        c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4")
                      .arg(db::sqlIdentifier(kHeld), dayColumnList(), waiting.table, waiting.where()),
                  waiting.params());
        // release() inserts all held rows, these included and under their old ROW_ID, so they must
        // not remain in the day's table as well.
        c.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(waiting.table, waiting.where()), waiting.params());
    }
    c.dialect().refreshStatistics(c, {}, kHeld, db::Dialect::Sample::Brief);
    return counts;
}

// Meaningful only after hold(), which sets the exchange, the date and the route. Later steps use
// the scope without knowing which table the rows are in.
TradeScope StagingWriter::heldScope() const {
    if (straight_)
        return TradeScope::rowIdsOf(s_, dayTable_, heldExchange_, heldDate_, *straight_);
    return {db::sqlIdentifier(kHeld), heldExchange_, heldDate_, false, {}};
}

// Copies the held rows and leaves them in the session's table, so it is to be called once for each
// hold(): a second call would insert them again.
void StagingWriter::release(Release how) {
    if (straight_)
        return;
    QString values = dayColumnList();
    db::Params params;
    if (how == Release::WaitingMarked) {
        const TradeScope held = heldScope();
        QStringList each = columns_;
        // Only the selected expression changes; the insert list keeps the plain name. A row
        // outside the waiting scope keeps the flag it has. The table must have an IMP_FLAG column,
        // since replace() needs a valid index.
        each.replace(each.indexOf(QStringLiteral("IMP_FLAG")),
                     QStringLiteral("CASE WHEN %1 THEN 'Y' ELSE IMP_FLAG END").arg(held.where()));
        // ROW_ID goes last, as in dayColumnList(), because the two lists are matched by position.
        values = QStringList(each + QStringList{QLatin1String(db::kRowIdColumn)}).join(QStringLiteral(", "));
        params = held.params();
    }
    s_.db().execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                        .arg(db::qualified(s_.user, dayTable_), dayColumnList(), values, db::sqlIdentifier(kHeld)),
                    params);
}

// Naming the columns on both sides of an insert makes it independent of the order in which either
// table declares them.
QString StagingWriter::dayColumnList() const {
    return QStringList(columns_ + QStringList{QLatin1String(db::kRowIdColumn)}).join(QStringLiteral(", "));
}

}  // namespace velto::trades
