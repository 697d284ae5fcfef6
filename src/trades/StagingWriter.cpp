#include "StagingWriter.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/loader/BulkLoader.h"

#include <algorithm>
#include <bit>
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
    // Without defaults: a column the writer leaves out stays empty.
    for (db::ColumnDef& column : columns)
        column.defaultValue.clear();
    columns << db::parseColumnDef(QStringLiteral("VCODE VARCHAR2(100)"))
            << db::parseColumnDef(QStringLiteral("SEQ NUMBER")) << db::parseColumnDef(QStringLiteral("SRCLINE NUMBER"))
            << db::parseColumnDef(QStringLiteral("ONEORDER NUMBER(1)"));
    dropTemp(c, kIncoming);
    // Staging reads the lines it stages back by their place in the file.
    c.dialect().createKeyedTempTable(c, kIncoming, columns, QStringLiteral("SEQ"));
    // The trade-number check looks each line's number up among the file's.
    c.execute(
        QStringLiteral("CREATE INDEX VT_INCOMING_TRADENO_IDX ON %1 (TRADENO, SEQ)").arg(db::sqlIdentifier(kIncoming)));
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
    tradeNoColumn_ = int(columns_.indexOf(QStringLiteral("TRADENO")));
    for (const char* name : {"USERID", "ORGCLIENTID", "TMID", "CTCLID", "CPCODE", "CLIENTCODE", "SECURITYNAME",
                             "EXCHANGE", "TRADE_DATE", "IMP_FLAG"})
        summaryColumns_.push_back(int(columns_.indexOf(QLatin1String(name))));
    if (std::find(summaryColumns_.cbegin(), summaryColumns_.cend(), -1) != summaryColumns_.cend())
        summary_.forget();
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
        if (whole) {
            cell.whole = *whole;
            cell.as = Cell::As::Whole;
            return true;
        }
        // A file gives a contract's price line after line: the number the
        // line before gave the column is not checked again.
        const quint64 bits = std::bit_cast<quint64>(*number);
        if (cell.checkedNumber == bits) {
            cell.as = Cell::As::Checked;
            return true;
        }
        if (!checked(*number))
            return false;
        cell.checkedNumber = bits;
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

void StagedRows::clear() {
    values_.clear();
    texts_.clear();
    checked_.clear();
    rows_ = 0;
}

void StagingWriter::add(const StagedTrade& trade) {
    added_.clear();
    if (prepare(trade, added_))
        write(added_);
}

bool StagingWriter::prepare(const StagedTrade& trade, StagedRows& rows) {
    // Every value is read before any is kept: a line with a value the
    // day's table cannot hold writes nothing.
    for (int i = 0; i < columns_.size(); ++i)
        if (!read(i, trade))
            return false;
    if (numbersAscend_)
        noteTradeNumber();
    summarize();
    using As = StagedRows::As;
    const auto keepText = [&](As as, QStringView view) {
        rows.values_.push_back({as, qint32(view.size()), rows.texts_.size()});
        rows.texts_.append(view);
    };
    const auto keepWhole = [&](qint64 whole) { rows.values_.push_back({As::Whole, 0, whole}); };
    const auto keepChecked = [&](const QVariant& value) {
        rows.values_.push_back({As::Checked, 0, qint64(rows.checked_.size())});
        rows.checked_.push_back(value);
    };
    for (const Cell& cell : cells_) {
        if (!cell.field)
            continue;
        switch (cell.as) {
        case As::Null:
            rows.values_.push_back({});
            break;
        case As::Text:
        case As::NumberText:
            keepText(cell.as, cell.text);
            break;
        case As::Whole:
            keepWhole(cell.whole);
            break;
        case As::Day:
            rows.values_.push_back({As::Day, 0, cell.day.toJulianDay()});
            break;
        case As::Checked:
            keepChecked(cell.value);
            break;
        }
    }
    keepChecked(text(trade.validCode));
    keepWhole(++seq_);
    keepWhole(trade.sourceLine);
    keepWhole(trade.oneOrderLine ? 1 : 0);
    ++rows.rows_;
    return true;
}

void StagingWriter::write(const StagedRows& rows) {
    if (rows.empty())
        return;
    if (!writer_) {
        // A column no trade gives is left out: the work table declares no
        // default, so it stays empty, without a value to write on every line.
        QStringList names;
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i].field)
                names << columns_[qsizetype(i)];
        names << QStringLiteral("VCODE") << QStringLiteral("SEQ") << QStringLiteral("SRCLINE")
              << QStringLiteral("ONEORDER");
        writer_ = std::make_unique<loader::TableWriter>(s_.db(), loader::TableName{{}, kIncoming}, names);
    }
    const std::size_t perRow = rows.values_.size() / std::size_t(rows.rows_);
    const QStringView texts(rows.texts_);
    for (std::size_t at = 0; at < rows.values_.size(); ++at) {
        const StagedRows::Value& v = rows.values_[at];
        switch (v.as) {
        case StagedRows::As::Null:
            writer_->null();
            break;
        case StagedRows::As::Text:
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

void StagingWriter::noteTradeNumber() {
    if (tradeNoColumn_ < 0) {
        numbersAscend_ = false;
        return;
    }
    const Cell& cell = cells_[std::size_t(tradeNoColumn_)];
    std::optional<qint64> number;
    switch (cell.as) {
    case StagedRows::As::Null:
        // An empty number equals no other line's.
        return;
    case StagedRows::As::Whole:
        number = cell.whole;
        break;
    case StagedRows::As::NumberText: {
        // A number as written: whole digits are the integer stored; any
        // other is left to the work table to compare.
        bool whole = false;
        const qint64 digits = cell.text.toLongLong(&whole);
        if (whole)
            number = digits;
        break;
    }
    default:
        break;
    }
    numbersAscend_ = number && (!lastTradeNo_ || *number > *lastTradeNo_);
    lastTradeNo_ = number;
}

void StagingWriter::summarize() {
    if (!summarizing_ || !summary_.usable())
        return;
    // A column's value as written: a text as the trade gives it, or as the
    // checker made it; nothing for a value of another kind.
    const auto textOf = [&](std::size_t part) -> std::optional<QStringView> {
        const Cell& cell = cells_[std::size_t(summaryColumns_[part])];
        switch (cell.as) {
        case StagedRows::As::Null:
            return QStringView();
        case StagedRows::As::Text:
        case StagedRows::As::NumberText:
            return cell.text;
        case StagedRows::As::Checked:
            if (cell.value.typeId() != QMetaType::QString)
                return std::nullopt;
            summaryTexts_[part] = cell.value.toString();
            return QStringView(summaryTexts_[part]);
        default:
            return std::nullopt;
        }
    };
    std::array<QStringView, 8> texts;
    for (std::size_t part = 0; part < texts.size(); ++part) {
        const std::optional<QStringView> text = textOf(part);
        if (!text) {
            summary_.forget();
            return;
        }
        texts[part] = *text;
    }
    const Cell& day = cells_[std::size_t(summaryColumns_[8])];
    const Cell& flag = cells_[std::size_t(summaryColumns_[9])];
    if (day.as != StagedRows::As::Day && day.as != StagedRows::As::Null) {
        summary_.forget();
        return;
    }
    summary_.add({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7],
                  day.as == StagedRows::As::Day ? day.day : QDate(), flag.as == StagedRows::As::Null});
}

const StagedSummary* StagingWriter::summary() const { return summarizing_ && summary_.usable() ? &summary_ : nullptr; }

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
    return {db::sqlIdentifier(kIncoming), exchange, date, false, {}};
}

StagingCounts StagingWriter::hold(const StagingPolicy& policy, const QString& exchange, const QDate& date,
                                  const StagedMapping& mapping) {
    heldExchange_ = exchange;
    heldDate_ = date;
    const TradeScope waiting = TradeScope::waiting(s_, dayTable_, heldExchange_, heldDate_);
    db::Connection& c = s_.db();
    heldWaiting_ =
        c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(waiting.table, waiting.where()), waiting.params());
    if (mapping.transferredAsStaged && !heldWaiting_) {
        // Nothing would rewrite the held rows but the mark: each is written
        // once, where it stays, rather than copied in and out of the session.
        StagedMapping marked = mapping;
        marked.columns.append({QStringLiteral("IMP_FLAG"), QStringLiteral("'Y'")});
        const StagingCounts counts = stage(policy, marked);
        straight_ = TradeScope::RowIds{firstRowId_, firstRowId_ + counts.imported - 1};
        return counts;
    }
    const StagingCounts counts = moveInto(db::sqlIdentifier(kHeld), policy, mapping);
    if (heldWaiting_) {
        c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4")
                      .arg(db::sqlIdentifier(kHeld), dayColumnList(), waiting.table, waiting.where()),
                  waiting.params());
        c.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(waiting.table, waiting.where()), waiting.params());
    }
    c.dialect().refreshStatistics(c, {}, kHeld, db::Dialect::Sample::Brief);
    return counts;
}

TradeScope StagingWriter::heldScope() const {
    if (straight_)
        return TradeScope::rowIdsOf(s_, dayTable_, heldExchange_, heldDate_, *straight_);
    return {db::sqlIdentifier(kHeld), heldExchange_, heldDate_, false, {}};
}

void StagingWriter::release(Release how) {
    if (straight_)
        return;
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
    const auto filterOn = [&](const char* kind) {
        return c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND RECORDTYPE = ?").arg(branches),
                        {policy.filterExchange, QString(QLatin1String(kind))});
    };
    const bool filterA = policy.filterA && filterOn("A");
    const bool filterV = policy.filterV && filterOn("V");
    const bool filterC = policy.filterC && filterOn("C");
    if (filterA) {
        const QString userId =
            policy.filterAStripsZeros ? QStringLiteral("LTRIM(BRANCHCODE, '0')") : QStringLiteral("BRANCHCODE");
        fillFilter("A", userId);
        if (policy.filterATakesTerminals)
            c.execute(QStringLiteral("INSERT INTO %1 (KIND, VAL) SELECT DISTINCT 'A', %2 FROM %3 WHERE EXCHANGE = ? "
                                     "AND RECORDTYPE IS NULL AND %2 IS NOT NULL")
                          .arg(filters, userId, branches),
                      {policy.filterExchange});
    }
    if (filterV)
        fillFilter("V", QStringLiteral("BRANCHCODE"));
    if (filterC)
        fillFilter("C", QStringLiteral("LTRIM(CTCLID, '0')"));
    // Whether line `a` of the work table may be staged at all.
    const auto eligibleOf = [&](const QString& a) {
        QStringList eligible;
        if (policy.needsUserId)
            eligible << QStringLiteral("%1.USERID IS NOT NULL").arg(a);
        if (policy.needsTradeNo)
            eligible << QStringLiteral("%1.TRADENO IS NOT NULL").arg(a);
        if (policy.needsTmId)
            eligible << QStringLiteral("%1.TMID IS NOT NULL").arg(a);
        if (policy.dropsStatus16)
            eligible << QStringLiteral("(%1.TRADESTATUS IS NULL OR %1.TRADESTATUS <> '16')").arg(a);
        if (filterA)
            eligible << QStringLiteral("EXISTS (SELECT 1 FROM %1 F WHERE F.KIND = 'A' AND F.VAL = %2.%3)")
                            .arg(filters, a, db::sqlIdentifier(policy.filterAColumn));
        if (filterV)
            eligible << QStringLiteral(
                            "EXISTS (SELECT 1 FROM %1 F WHERE F.KIND = 'V' AND F.VAL = COALESCE(%2.VCODE, "
                            "%2.ORGCLIENTID))")
                            .arg(filters, a);
        if (filterC)
            eligible << QStringLiteral("EXISTS (SELECT 1 FROM %1 F WHERE F.KIND = 'C' AND F.VAL = TRIM(%2.%3))")
                            .arg(filters, a, db::sqlIdentifier(policy.filterCColumn));
        return eligible.isEmpty() ? QStringLiteral("1 = 1") : eligible.join(QStringLiteral(" AND "));
    };

    // Per line V: the conditions of which any one says that it stands for a
    // row the table or an earlier line of the file already stages. A day's
    // first import finds nothing in the day's table, and does not look.
    const bool dayHoldsRows = c.exists(QStringLiteral("SELECT 1 FROM %1").arg(day));
    QStringList alreadyStaged;
    if (policy.key == DuplicateKey::IdenticalLines) {
        QStringList same, partition;
        for (const QString& column : policy.identity) {
            const QString name = db::sqlIdentifier(column);
            same << QStringLiteral("D.%1 IS NOT DISTINCT FROM I.%1").arg(name);
            partition << QStringLiteral("I.") + name;
        }
        // The n-th of the file's identical lines is staged when the table
        // holds n of them.
        if (dayHoldsRows)
            alreadyStaged
                << QStringLiteral(
                       "V.SEQ IN (SELECT X.SEQ FROM (SELECT I.SEQ, "
                       "ROW_NUMBER() OVER (PARTITION BY %1 ORDER BY I.SEQ) AS OCCURRENCE, "
                       "(SELECT COUNT(*) FROM %2 D WHERE %3) AS HELD FROM %4 I) X WHERE X.OCCURRENCE <= X.HELD)")
                       .arg(partition.join(QStringLiteral(", ")), day, same.join(QStringLiteral(" AND ")), incoming);
    } else {
        // The day's rows (D) and the file's earlier lines that may be staged
        // (J) that have the line's key. A key with an empty part equals no
        // other line's, as the comparisons give.
        QStringList inDay, earlier;
        for (const QString& key : keyColumns(policy.key)) {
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
                match = QStringLiteral("(%1) OR (V.ONEORDER = 1%2)")
                            .arg(match, policy.oneOrderLine == Line::TradeClient
                                            ? QStringLiteral(" AND D.CLIENTCODE = V.ORGCLIENTID")
                                        : policy.oneOrderLine == Line::TradeOrder
                                            ? QStringLiteral(" AND D.ORDERNO = V.ORDERNO")
                                            : QString());
            inDay = {QStringLiteral("D.TRADENO = V.TRADENO AND (%1)").arg(match)};
            earlier = {QStringLiteral("J.TRADENO = V.TRADENO AND %1").arg(side("J"))};
        } else if (policy.key == DuplicateKey::TradeOrderQuantitySaleTime) {
            // Only a sale (a negative quantity) carries its time in the key.
            inDay << QStringLiteral("(V.TRN_QTY >= 0 OR D.TRADE_TIME = V.TRADE_TIME)");
            earlier << QStringLiteral("(V.TRN_QTY >= 0 OR J.TRADE_TIME = V.TRADE_TIME)");
        } else if (policy.key == DuplicateKey::TradeOrderUnit &&
                   policy.oneOrderLine == StagingPolicy::OneOrderLine::TradeOrder) {
            inDay = {QStringLiteral(
                "D.TRADENO = V.TRADENO AND D.ORDERNO = V.ORDERNO AND (D.UNIT = V.UNIT OR V.ONEORDER = 1)")};
        }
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
            !numbersAscend_ &&
            c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADENO IS NOT NULL GROUP BY TRADENO HAVING COUNT(*) > 1")
                         .arg(incoming));
        if (numbersRepeat)
            alreadyStaged << QStringLiteral("EXISTS (SELECT 1 FROM %1 J WHERE J.SEQ < V.SEQ AND %2 AND %3)")
                                 .arg(incoming, earlier.join(QStringLiteral(" AND ")), eligibleOf(QStringLiteral("J")));
    }
    QStringList staged{eligibleOf(QStringLiteral("V"))};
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
    const std::optional<db::Row> lines = c.queryRow(
        QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN %1 THEN 0 ELSE 1 END), SUM(CASE WHEN %2 THEN 1 ELSE 0 END), "
                       "MIN(V.SEQ), MAX(V.SEQ) FROM %3 V")
            .arg(eligibleOf(QStringLiteral("V")), anyKnown, incoming));
    const qint64 total = lines->integer(0), keptOut = lines->integer(1), known = lines->integer(2);
    if (keptOut > 0)
        counts.rejected = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 V WHERE NOT (%2) AND (%3)")
                                       .arg(incoming, eligibleOf(QStringLiteral("V")), anyKnown))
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
    const qint64 firstSeq = lines->integer(3), lastSeq = lines->integer(4);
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
