#include "StagingWriter.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/loader/BulkLoader.h"

#include <algorithm>
#include <map>

namespace velto::trades {

// Where a column's value sits in a trade: one of its texts, numbers or days.
struct TradeField {
    QString StagedTrade::*text = nullptr;
    std::optional<double> StagedTrade::*number = nullptr;
    QDate StagedTrade::*day = nullptr;
};

namespace {

const QString kIncoming = QStringLiteral("VT_INCOMING");
const QString kHeld = QStringLiteral("VT_HELD");
const QString kFilters = QStringLiteral("VT_STAGING_FILTER");

QVariant text(const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); }

TradeField textOf(QString StagedTrade::*member) { return {member, nullptr, nullptr}; }
TradeField numberOf(std::optional<double> StagedTrade::*member) { return {nullptr, member, nullptr}; }
TradeField dayOf(QDate StagedTrade::*member) { return {nullptr, nullptr, member}; }

const std::map<QString, TradeField>& fields() {
    using T = StagedTrade;
    static const std::map<QString, TradeField> map = {
        {"TRADENO", textOf(&T::tradeNo)},
        {"TRADE_DATE", dayOf(&T::tradeDate)},
        {"INSTRUMENT_TYPE", textOf(&T::instrumentType)},
        {"SYMBOL", textOf(&T::symbol)},
        {"EXPIRYDATE", dayOf(&T::expiryDate)},
        {"STRIKEPRICE", numberOf(&T::strikePrice)},
        {"OPTIONTYPE", textOf(&T::optionType)},
        {"TRADEPRICE", numberOf(&T::tradePrice)},
        {"TRADE_TIME", textOf(&T::tradeTime)},
        {"TRN_QTY", numberOf(&T::quantity)},
        {"BRANCHID", textOf(&T::branchId)},
        {"USERID", textOf(&T::userId)},
        {"ORDERNO", textOf(&T::orderNo)},
        {"ORGCLIENTID", textOf(&T::orgClientId)},
        {"CLIENTCODE", textOf(&T::clientCode)},
        {"SECURITYNAME", textOf(&T::securityName)},
        {"BOOKTYPE", textOf(&T::bookType)},
        {"BOOKTYPENAME", textOf(&T::bookTypeName)},
        {"MKT_TYPE", textOf(&T::marketType)},
        {"OPENCLOSFLAG", textOf(&T::openCloseFlag)},
        {"NETPRICE", numberOf(&T::netPrice)},
        {"TRN_SLNO", numberOf(&T::serial)},
        {"TRADESTATUS", textOf(&T::tradeStatus)},
        {"BROKFLAG", textOf(&T::brokerageFlag)},
        {"TMID", textOf(&T::tmId)},
        {"BUYSELLIND", textOf(&T::buySell)},
        {"TRN_BROK", numberOf(&T::brokerage)},
        {"ORDER_TIME", textOf(&T::orderTime)},
        {"EXCHANGE", textOf(&T::exchange)},
        {"UNIT", numberOf(&T::units)},
        {"CTCLID", textOf(&T::ctclId)},
        {"CPCODE", textOf(&T::cpCode)},
        {"REVERSECODE", textOf(&T::reverseCode)},
        {"MULTIPLIER", numberOf(&T::multiplier)},
        {"FILETYPE", textOf(&T::fileType)},
        {"APFLAG", textOf(&T::apFlag)},
    };
    return map;
}

QList<db::ColumnDef> dayColumns(const Session& s, const QString& dayTable) {
    QList<db::ColumnDef> columns = s.db().dialect().columnTypes(s.db(), s.user, dayTable);
    if (columns.isEmpty())
        throw db::DbError(db::ora::NoSuchTable, QStringLiteral("table or view does not exist: %1").arg(dayTable));
    columns.removeIf([](const db::ColumnDef& c) { return c.name == QLatin1String(db::kRowIdColumn); });
    return columns;
}

void dropTemp(db::Connection& c, const QString& table) {
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(db::sqlIdentifier(table)));
}

// The duplicate key's columns, compared as the database compares numbers.
QStringList keyColumns(DuplicateKey key) {
    switch (key) {
    case DuplicateKey::TradeOrderUnit:
    case DuplicateKey::TradeOrderUnitOrSide:
        return {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO"), QStringLiteral("UNIT")};
    case DuplicateKey::TradeOrder:
        return {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO")};
    case DuplicateKey::TradeSymbolOrder:
        return {QStringLiteral("TRADENO"), QStringLiteral("SYMBOL"), QStringLiteral("ORDERNO")};
    case DuplicateKey::TradeOrderUnitTime:
        return {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO"), QStringLiteral("UNIT"),
                QStringLiteral("TRADE_TIME")};
    case DuplicateKey::TradeOrderQuantity:
    case DuplicateKey::TradeOrderQuantitySaleTime:
        return {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO"), QStringLiteral("TRN_QTY")};
    case DuplicateKey::IdenticalLines:
        break;
    }
    return {};
}

}  // namespace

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
    QList<db::ColumnDef> columns = dayColumns(s, dayTable);
    columns << db::parseColumnDef(QStringLiteral("VCODE VARCHAR2(100)"))
            << db::parseColumnDef(QStringLiteral("SEQ NUMBER")) << db::parseColumnDef(QStringLiteral("SRCLINE NUMBER"))
            << db::parseColumnDef(QStringLiteral("ONEORDER NUMBER(1)"));
    dropTemp(c, kIncoming);
    c.dialect().createTempTable(c, kIncoming, columns);
    // The trade-number check looks each line's number up among the file's.
    c.execute(
        QStringLiteral("CREATE INDEX VT_INCOMING_TRADENO_IDX ON %1 (TRADENO, SEQ)").arg(db::sqlIdentifier(kIncoming)));
    // Staging reads the lines it stages back by their place in the file.
    c.execute(QStringLiteral("CREATE INDEX VT_INCOMING_SEQ_IDX ON %1 (SEQ)").arg(db::sqlIdentifier(kIncoming)));
    dropTemp(c, kFilters);
    c.dialect().createTempTable(c, kFilters,
                                db::parseColumnList(QStringLiteral("(KIND VARCHAR2(1), VAL VARCHAR2(20))")));
    c.execute(QStringLiteral("CREATE INDEX VT_STAGING_FILTER_IDX ON %1 (KIND, VAL)").arg(db::sqlIdentifier(kFilters)));
    // The run's rows until they go into the day's table: its columns, ROW_ID too.
    dropTemp(c, kHeld);
    c.dialect().createTempTable(c, kHeld, c.dialect().columnTypes(c, s.user, dayTable));
}

StagingWriter::StagingWriter(const Session& s, const QString& dayTable) : s_(s), dayTable_(dayTable) {
    const QList<db::ColumnDef> columns = dayColumns(s, dayTable);
    for (const db::ColumnDef& column : columns) {
        columns_ << column.name;
        const auto field = fields().find(column.name);
        const db::ColumnType::Kind kind = column.type.kind;
        Cell& cell = cells_.emplace_back();
        cell.field = field == fields().end() ? nullptr : &field->second;
        cell.numeric = kind == db::ColumnType::Kind::Number || kind == db::ColumnType::Kind::Integer ||
                       kind == db::ColumnType::Kind::Float;
        cell.date = kind == db::ColumnType::Kind::Date;
    }
    checker_ = std::make_unique<loader::ValueChecker>(loader::TableName{s.user, dayTable}, columns);
    for (const QString& table : {kIncoming, kHeld})
        s.db().execute(QStringLiteral("DELETE FROM %1").arg(db::sqlIdentifier(table)));
}

StagingWriter::~StagingWriter() = default;

bool StagingWriter::read(int column, const StagedTrade& trade) {
    // Values the day's column stores as the trade gives them are written
    // straight from the trade; only the others go through the checker's
    // typed values (a variant per value cost more than the row's insert).
    Cell& cell = cells_[std::size_t(column)];
    const auto checked = [&](const QVariant& value) {
        files::Parsed<QVariant> fit = checker_->check(column, value);
        if (!fit) {
            bad_.add({{},
                      trade.sourceLine,
                      trade.sourceText.isEmpty() ? trade.tradeNo : trade.sourceText,
                      QStringLiteral("%1: %2").arg(columns_[column], fit.reason())});
            return false;
        }
        cell.value = *std::move(fit);
        cell.as = Cell::As::Checked;
        return true;
    };
    cell.as = Cell::As::Null;
    if (!cell.field)
        return true;
    if (const QString StagedTrade::*textField = cell.field->text) {
        const QString& text = trade.*textField;
        if (text.isEmpty())
            return true;
        if (!checker_->takesAsItIs(column, text))
            return checked(text);
        cell.text = text;
        cell.as = cell.numeric ? Cell::As::NumberText : Cell::As::Text;
    } else if (const std::optional<double> StagedTrade::*numberField = cell.field->number) {
        const std::optional<double>& number = trade.*numberField;
        if (!number)
            return true;
        const std::optional<qint64> whole = checker_->wholeNumber(column, *number);
        if (!whole)
            return checked(*number);
        cell.whole = *whole;
        cell.as = Cell::As::Whole;
    } else {
        const QDate& day = trade.*(cell.field->day);
        if (!day.isValid())
            return true;
        if (!cell.date)
            return checked(day);
        cell.day = day;
        cell.as = Cell::As::Day;
    }
    return true;
}

void StagingWriter::add(const StagedTrade& trade) {
    // Every value is read before any is written: a line with a value the
    // day's table cannot hold writes nothing.
    for (int i = 0; i < columns_.size(); ++i)
        if (!read(i, trade))
            return;
    if (!writer_) {
        QStringList names = columns_;
        names << QStringLiteral("VCODE") << QStringLiteral("SEQ") << QStringLiteral("SRCLINE")
              << QStringLiteral("ONEORDER");
        writer_ = std::make_unique<loader::TableWriter>(s_.db(), loader::TableName{{}, kIncoming}, names);
    }
    for (const Cell& cell : cells_) {
        switch (cell.as) {
        case Cell::As::Null:
            writer_->null();
            break;
        case Cell::As::Text:
            writer_->text(cell.text);
            break;
        case Cell::As::NumberText:
            writer_->numberText(cell.text);
            break;
        case Cell::As::Whole:
            writer_->integer(cell.whole);
            break;
        case Cell::As::Day:
            writer_->day(cell.day);
            break;
        case Cell::As::Checked:
            writer_->value(cell.value);
            break;
        }
    }
    writer_->value(text(trade.validCode));
    writer_->integer(++seq_);
    writer_->integer(trade.sourceLine);
    writer_->integer(trade.oneOrderLine ? 1 : 0);
    writer_->endRow();
}

void StagingWriter::finishWriting() {
    if (writer_)
        writer_->finish();
    writer_.reset();
}

files::BadLines StagingWriter::numberClashes(const StagingPolicy& policy, const QString& fileName) {
    files::BadLines clashes;
    if (!policy.tradeNumberIsOneTrade)
        return clashes;
    finishWriting();
    QStringList sameKey;
    for (const QString& key : keyColumns(policy.key))
        sameKey << QStringLiteral("O.%1 = I.%1").arg(key);
    // Another contract, or another client on the same side, under one number.
    const QString clash =
        QStringLiteral(
            "O.TRADENO = I.TRADENO AND NOT (%1) AND (O.SECURITYNAME IS DISTINCT FROM I.SECURITYNAME OR "
            "(O.BUYSELLIND IS NOT DISTINCT FROM I.BUYSELLIND AND O.ORGCLIENTID IS DISTINCT FROM I.ORGCLIENTID))")
            .arg(sameKey.join(QStringLiteral(" AND ")));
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
    return {db::sqlIdentifier(kIncoming), exchange, date, false};
}

StagingCounts StagingWriter::hold(const StagingPolicy& policy, const QString& exchange, const QDate& date,
                                  const StagedMapping& mapping) {
    const StagingCounts counts = moveInto(db::sqlIdentifier(kHeld), policy, mapping);
    heldExchange_ = exchange;
    heldDate_ = date;
    const TradeScope waiting = TradeScope::waiting(s_, dayTable_, heldExchange_, heldDate_);
    db::Connection& c = s_.db();
    heldWaiting_ =
        c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(waiting.table, waiting.where()), waiting.params());
    if (heldWaiting_) {
        c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4")
                      .arg(db::sqlIdentifier(kHeld), dayColumnList(), waiting.table, waiting.where()),
                  waiting.params());
        c.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(waiting.table, waiting.where()), waiting.params());
    }
    c.dialect().refreshStatistics(c, {}, kHeld, db::Dialect::Sample::Brief);
    return counts;
}

TradeScope StagingWriter::heldScope() const { return {db::sqlIdentifier(kHeld), heldExchange_, heldDate_, false}; }

void StagingWriter::release(Release how) {
    QString values = dayColumnList();
    db::Params params;
    if (how == Release::WaitingMarked) {
        const TradeScope held = heldScope();
        QStringList each = columns_;
        each.replace(each.indexOf(QStringLiteral("IMP_FLAG")),
                     QStringLiteral("CASE WHEN %1 THEN 'Y' ELSE IMP_FLAG END").arg(held.where()));
        values = QStringList(each + QStringList{QLatin1String(db::kRowIdColumn)}).join(QStringLiteral(", "));
        params = held.params();
    }
    s_.db().execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                        .arg(db::qualified(s_.user, dayTable_), dayColumnList(), values, db::sqlIdentifier(kHeld)),
                    params);
}

QString StagingWriter::dayColumnList() const {
    return QStringList(columns_ + QStringList{QLatin1String(db::kRowIdColumn)}).join(QStringLiteral(", "));
}

StagingCounts StagingWriter::moveInto(const QString& target, const StagingPolicy& policy,
                                      const StagedMapping& mapping) {
    finishWriting();
    db::Connection& c = s_.db();
    const QString day = db::qualified(s_.user, dayTable_);
    const QString incoming = db::sqlIdentifier(kIncoming);
    const QString filters = db::sqlIdentifier(kFilters);
    const QString branches = s_.table(policy.segment.branches);

    // The filters' values, once, so that each line is tested by an index.
    c.execute(QStringLiteral("DELETE FROM %1").arg(filters));
    const auto fillFilter = [&](const char* kind, const QString& value) {
        const QString recordType = QLatin1String(kind);
        c.execute(QStringLiteral("INSERT INTO %1 (KIND, VAL) SELECT DISTINCT CAST(? AS VARCHAR(1)), %2 FROM %3 "
                                 "WHERE EXCHANGE = ? AND RECORDTYPE = ? AND %2 IS NOT NULL")
                      .arg(filters, value, branches),
                  {recordType, policy.filterExchange, recordType});
    };
    QStringList eligible;
    if (policy.needsUserId)
        eligible << QStringLiteral("I.USERID IS NOT NULL");
    if (policy.needsTradeNo)
        eligible << QStringLiteral("I.TRADENO IS NOT NULL");
    if (policy.needsTmId)
        eligible << QStringLiteral("I.TMID IS NOT NULL");
    if (policy.dropsStatus16)
        eligible << QStringLiteral("(I.TRADESTATUS IS NULL OR I.TRADESTATUS <> '16')");
    const auto filterOn = [&](const char* kind) {
        return c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND RECORDTYPE = ?").arg(branches),
                        {policy.filterExchange, QString(QLatin1String(kind))});
    };
    if (policy.filterA && filterOn("A")) {
        const QString userId =
            policy.filterAStripsZeros ? QStringLiteral("LTRIM(BRANCHCODE, '0')") : QStringLiteral("BRANCHCODE");
        fillFilter("A", userId);
        if (policy.filterATakesTerminals)
            c.execute(QStringLiteral("INSERT INTO %1 (KIND, VAL) SELECT DISTINCT 'A', %2 FROM %3 WHERE EXCHANGE = ? "
                                     "AND RECORDTYPE IS NULL AND %2 IS NOT NULL")
                          .arg(filters, userId, branches),
                      {policy.filterExchange});
        eligible << QStringLiteral("EXISTS (SELECT 1 FROM %1 F WHERE F.KIND = 'A' AND F.VAL = I.%2)")
                        .arg(filters, db::sqlIdentifier(policy.filterAColumn));
    }
    if (policy.filterV && filterOn("V")) {
        fillFilter("V", QStringLiteral("BRANCHCODE"));
        eligible << QStringLiteral(
                        "EXISTS (SELECT 1 FROM %1 F WHERE F.KIND = 'V' AND F.VAL = COALESCE(I.VCODE, I.ORGCLIENTID))")
                        .arg(filters);
    }
    if (policy.filterC && filterOn("C")) {
        fillFilter("C", QStringLiteral("LTRIM(CTCLID, '0')"));
        eligible << QStringLiteral("EXISTS (SELECT 1 FROM %1 F WHERE F.KIND = 'C' AND F.VAL = TRIM(I.%2))")
                        .arg(filters, db::sqlIdentifier(policy.filterCColumn));
    }
    const QString eligibleSql = eligible.isEmpty() ? QStringLiteral("1 = 1") : eligible.join(QStringLiteral(" AND "));

    // Per line: whether it may be staged, and whether it stands for a row the
    // table or an earlier line of the file already stages.
    QString verdict, rejectedSql, insertedSql;
    if (policy.key == DuplicateKey::IdenticalLines) {
        QStringList same, partition;
        for (const QString& column : policy.identity) {
            const QString name = db::sqlIdentifier(column);
            same << QStringLiteral("D.%1 IS NOT DISTINCT FROM I.%1").arg(name);
            partition << QStringLiteral("I.") + name;
        }
        verdict = QStringLiteral(
                      "SELECT I.SEQ, CASE WHEN %1 THEN 1 ELSE 0 END AS ELIGIBLE, "
                      "ROW_NUMBER() OVER (PARTITION BY %2 ORDER BY I.SEQ) AS OCCURRENCE, "
                      "(SELECT COUNT(*) FROM %3 D WHERE %4) AS HELD FROM %5 I")
                      .arg(eligibleSql, partition.join(QStringLiteral(", ")), day, same.join(QStringLiteral(" AND ")),
                           incoming);
        rejectedSql = QStringLiteral("V.OCCURRENCE <= V.HELD");
        insertedSql = QStringLiteral("V.ELIGIBLE = 1 AND V.OCCURRENCE > V.HELD");
    } else {
        QStringList keyMatch, keyNull, partition;
        for (const QString& key : keyColumns(policy.key)) {
            keyMatch << QStringLiteral("D.%1 = I.%1").arg(key);
            keyNull << QStringLiteral("I.%1 IS NULL").arg(key);
            partition << QStringLiteral("I.%1").arg(key);
        }
        if (policy.key == DuplicateKey::TradeOrderUnitOrSide) {
            // Without an order number the side's member and client stand in for it.
            QString match = QStringLiteral(
                "D.UNIT = I.UNIT AND (D.ORDERNO = I.ORDERNO OR (I.ORDERNO IS NULL AND D.ORDERNO IS NULL AND "
                "D.TMID = I.TMID AND D.ORGCLIENTID = I.ORGCLIENTID))");
            using Line = StagingPolicy::OneOrderLine;
            if (policy.oneOrderLine != Line::AsSide)
                match = QStringLiteral("(%1) OR (I.ONEORDER = 1%2)")
                            .arg(match, policy.oneOrderLine == Line::TradeClient
                                            ? QStringLiteral(" AND D.CLIENTCODE = I.ORGCLIENTID")
                                        : policy.oneOrderLine == Line::TradeOrder
                                            ? QStringLiteral(" AND D.ORDERNO = I.ORDERNO")
                                            : QString());
            keyMatch = {QStringLiteral("D.TRADENO = I.TRADENO AND (%1)").arg(match)};
            keyNull = {QStringLiteral("I.TRADENO IS NULL"), QStringLiteral("I.UNIT IS NULL"),
                       QStringLiteral("(I.ORDERNO IS NULL AND (I.TMID IS NULL OR I.ORGCLIENTID IS NULL))")};
            partition << QStringLiteral("CASE WHEN I.ORDERNO IS NULL THEN I.TMID END")
                      << QStringLiteral("CASE WHEN I.ORDERNO IS NULL THEN I.ORGCLIENTID END");
        } else if (policy.key == DuplicateKey::TradeOrderQuantitySaleTime) {
            // Only a sale (a negative quantity) carries its time in the key.
            keyMatch << QStringLiteral("(I.TRN_QTY >= 0 OR D.TRADE_TIME = I.TRADE_TIME)");
            keyNull << QStringLiteral("(I.TRN_QTY < 0 AND I.TRADE_TIME IS NULL)");
            partition << QStringLiteral("CASE WHEN I.TRN_QTY < 0 THEN I.TRADE_TIME END");
        } else if (policy.key == DuplicateKey::TradeOrderUnit &&
                   policy.oneOrderLine == StagingPolicy::OneOrderLine::TradeOrder) {
            keyMatch = {QStringLiteral(
                "D.TRADENO = I.TRADENO AND D.ORDERNO = I.ORDERNO AND (D.UNIT = I.UNIT OR I.ONEORDER = 1)")};
        }
        // A key with an empty part equals no other line's: it gets a partition of its own.
        partition << QStringLiteral("CASE WHEN %1 THEN I.SEQ END").arg(keyNull.join(QStringLiteral(" OR ")));
        verdict = QStringLiteral(
                      "SELECT I.SEQ, CASE WHEN %1 THEN 1 ELSE 0 END AS ELIGIBLE, "
                      "CASE WHEN EXISTS (SELECT 1 FROM %2 D WHERE %3) THEN 1 ELSE 0 END AS IN_TABLE, "
                      "MIN(CASE WHEN %1 THEN I.SEQ END) OVER (PARTITION BY %4) AS FIRST_ELIGIBLE "
                      "FROM %5 I")
                      .arg(eligibleSql, day, keyMatch.join(QStringLiteral(" AND ")),
                           partition.join(QStringLiteral(", ")), incoming);
        rejectedSql = QStringLiteral("V.IN_TABLE = 1 OR (V.FIRST_ELIGIBLE IS NOT NULL AND V.FIRST_ELIGIBLE < V.SEQ)");
        insertedSql = QStringLiteral("V.ELIGIBLE = 1 AND V.IN_TABLE = 0 AND V.FIRST_ELIGIBLE = V.SEQ");
    }

    // A line that may be staged is either staged or rejected, so only the
    // lines kept out by a condition need the verdict counted apart: with none
    // (the usual day) the lines are judged once, by the insert.
    StagingCounts counts;
    const std::optional<db::Row> lines = c.queryRow(
        QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN %1 THEN 0 ELSE 1 END) FROM %2 I").arg(eligibleSql, incoming));
    const qint64 keptOut = lines->integer(1);
    if (keptOut > 0)
        counts.rejected =
            c.scalar(
                 QStringLiteral("SELECT COUNT(*) FROM (%1) V WHERE V.ELIGIBLE = 0 AND (%2)").arg(verdict, rejectedSql))
                .toLongLong();
    const qint64 lastRowId =
        c.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(QLatin1String(db::kRowIdColumn), day))
            .toLongLong();
    QStringList selected;
    for (const QString& column : columns_) {
        const auto mapped = std::find_if(mapping.columns.cbegin(), mapping.columns.cend(),
                                         [&](const auto& each) { return each.first == column; });
        selected << (mapped == mapping.columns.cend() ? QStringLiteral("V.") + column : mapped->second);
    }
    // The verdict and the numbering are worked out on each line's number
    // alone, and the lines staged are then read whole once, in file order:
    // sorting whole rows of some sixty columns costs more than the rest of
    // the statement. The work table leads the join (CROSS JOIN keeps SQLite
    // to that order), so that its index on SEQ gives the file's order and
    // the numbered lines are looked up beside it, rather than scanned first
    // and the whole rows sorted after them.
    counts.imported = c.execute(
        QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %4, %5 + W.RN FROM %8 V CROSS JOIN (SELECT V.SEQ, ROW_NUMBER() "
                       "OVER (ORDER BY V.SEQ) AS RN FROM (%6) V WHERE %7) W %9 WHERE W.SEQ = V.SEQ ORDER BY V.SEQ")
            .arg(target, columns_.join(QStringLiteral(", ")), QLatin1String(db::kRowIdColumn),
                 selected.join(QStringLiteral(", ")), QString::number(lastRowId), verdict, insertedSql, incoming,
                 mapping.joins));
    counts.rejected += lines->integer(0) - keptOut - counts.imported;
    return counts;
}

}  // namespace velto::trades
