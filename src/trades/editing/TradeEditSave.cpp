#include "TradeEditSave.h"

#include "common/AuditLog.h"
#include "common/ColumnLimits.h"
#include "common/DataLock.h"
#include "common/Lookups.h"
#include "common/Parameters.h"
#include "common/TradeDayLock.h"
#include "masters/ContractName.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/format/Format.h"
#include "trades/TradeImportRun.h"
#include "trades/TradeMultipliers.h"
#include "trades/TradingExchange.h"

#include <QHash>
#include <QSet>

namespace velto::trades {

namespace {

const QString kWork = QStringLiteral("VT_TRADE_EDIT");

// The work table's columns after LINE and ROW_ID, in the order they are filled.
const QStringList kWritten{"CLIENTCODE",      "SECURITYNAME", "OPTIONTYPE", "STRIKEPRICE", "UNIT",
                           "TRN_QTY",         "TRADESTATUS",  "TRADEPRICE", "TRN_BROK",    "NETPRICE",
                           "TRADENO",         "TRADE_TIME",   "ORDERNO",    "ORDER_TIME",  "MULTIPLIER",
                           "INSTRUMENT_TYPE", "SYMBOL",       "EXPIRYDATE", "BUYSELLIND"};

// Rows per statement while the work table is filled.
constexpr int kRowsPerInsert = 100;

ui::Message validate(const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), text, icon, ui::Buttons::Ok};
}

QString lineText(const char* text, int line) { return QString::fromLatin1(text) + QString::number(line); }

// A contract as the exchange lists it.
struct Contract {
    qint64 lot = 0;
    QVariant multiplier;  // as the master holds it
};

// The contracts of `names` that the exchange lists; one statement.
QHash<QString, Contract> contractsOf(const Session& s, const QString& exchange, const QSet<QString>& names) {
    QHash<QString, Contract> found;
    if (names.isEmpty())
        return found;
    db::Params params{exchange};
    for (const QString& name : names)
        params.add(name);
    for (db::Query q = s.db().query(QStringLiteral("SELECT CONTNAME, MKTLOT, COMULTIPLIER FROM %1 WHERE EXCHANGE = ? "
                                                   "AND CONTNAME IN (%2)")
                                        .arg(s.table(tables::CUCONTRACTS), db::placeholders(names.size())),
                                    params);
         q.next();)
        found.insert(q.text(0), {q.value(1).toLongLong(), q.value(2)});
    return found;
}

// The codes of `codes` that the client master holds; one statement.
QSet<QString> knownClients(const Session& s, const QSet<QString>& codes) {
    QSet<QString> known;
    if (codes.isEmpty())
        return known;
    db::Params params;
    for (const QString& code : codes)
        params.add(code);
    for (db::Query q = s.db().query(QStringLiteral("SELECT PAR_CODE FROM %1 WHERE PAR_CODE IN (%2)")
                                        .arg(s.table(tables::CUPARTYMST), db::placeholders(codes.size())),
                                    params);
         q.next();)
        known.insert(q.text(0));
    return known;
}

// A client's branch, relationship manager and GST state codes, as the
// transfer gives a trade: his state, or the company's default where his
// address has a state but no GST state; his branch's state for dealing.
struct ClientCodes {
    QString branch, rm, state, dealingState;

    // The code the trade book keeps in `column`.
    QString of(const QString& column) const {
        return column == QLatin1String("BRCODE")           ? branch
               : column == QLatin1String("RM_CODE")        ? rm
               : column == QLatin1String("CLIENT_STATECD") ? state
                                                           : dealingState;
    }
};
QHash<QString, ClientCodes> clientCodesOf(const Session& s, const QSet<QString>& codes) {
    QHash<QString, ClientCodes> found;
    if (codes.isEmpty())
        return found;
    db::Params params;
    for (const QString& code : codes)
        params.add(code);
    for (db::Query q = s.db().query(
             QStringLiteral("SELECT M.PAR_CODE, M.BRANCHIND, M.RMCODE, CASE WHEN M.STATECODE IS NOT NULL THEN "
                            "COALESCE(M.GSTSTATECODE, P.DEF_STCODE) END, CASE WHEN B.CODE IS NOT NULL THEN "
                            "COALESCE(B.STCODE, P.DEF_STCODE) END FROM %1 M LEFT JOIN %2 B ON B.CODE = M.BRANCHIND "
                            "LEFT JOIN %3 P ON P.EXCHANGE = 'NSE' WHERE M.PAR_CODE IN (%4)")
                 .arg(s.table(tables::CUPARTYMST), s.table(tables::BRANCHMST), s.table(tables::CUPARA),
                      db::placeholders(codes.size())),
             params);
         q.next();)
        found.insert(q.text(0), {q.text(1), q.text(2), q.text(3), q.text(4)});
    return found;
}

// Trade and order numbers as the column holds them: digits only, 0 when empty.
std::optional<qint64> wholeNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok && n >= 0 ? std::optional<qint64>(n) : std::nullopt;
}

// The rows a save may touch: the listing's date and exchange, nothing
// posted, and on the day's table nothing transferred meanwhile.
QString guards(const TradeListing& l, const QString& alias, db::Params& params) {
    params.add(l.date).add(l.exchange);
    QString sql = QStringLiteral("%1TRADE_DATE = ? AND %2 = ? AND %1POSTINGFLAG IS NULL")
                      .arg(alias, l.exchangeSql(alias.chopped(alias.isEmpty() ? 0 : 1)));
    if (l.dayTable)
        sql += QStringLiteral(" AND %1IMP_FLAG IS NULL").arg(alias);
    return sql;
}

// The columns a save writes: the trade book's code columns too.
QStringList writtenColumns(const TradeListing& l) { return kWritten + l.codeColumns; }

// The table as the journal names it: without its owner.
QString journalName(const TradeListing& l) { return l.table.section(QLatin1Char('.'), -1); }

// Fills the work table with LINE, ROW_ID and the written values, a block of rows per statement.
void fillWork(db::Connection& c, const QStringList& written, const QList<db::Params>& rows) {
    const QString columns = QStringLiteral("LINE, ROW_ID, ") + written.join(QStringLiteral(", "));
    const QString row = QStringLiteral("(%1)").arg(db::placeholders(written.size() + 2));
    for (qsizetype first = 0; first < rows.size(); first += kRowsPerInsert) {
        const qsizetype count = std::min<qsizetype>(kRowsPerInsert, rows.size() - first);
        db::Params params;
        QStringList values;
        for (qsizetype i = 0; i < count; ++i) {
            params.append(rows[first + i]);
            values << row;
        }
        c.execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(kWork, columns, values.join(QStringLiteral(", "))),
            params);
    }
}

}  // namespace

void TradeEditSave::prepare(const Session& s) {
    const QList<db::ColumnDef> work = db::parseColumnList(QStringLiteral(
        "(LINE NUMBER(8), ROW_ID NUMBER(14), CLIENTCODE VARCHAR2(10), SECURITYNAME VARCHAR2(50), "
        "OPTIONTYPE VARCHAR2(2), STRIKEPRICE NUMBER(14,4), UNIT NUMBER(10), TRN_QTY NUMBER(15), "
        "TRADESTATUS VARCHAR2(5), TRADEPRICE NUMBER(14,6), TRN_BROK NUMBER(14,4), NETPRICE NUMBER(14,6), "
        "TRADENO NUMBER(15), TRADE_TIME VARCHAR2(25), ORDERNO NUMBER(21), ORDER_TIME VARCHAR2(25), "
        "MULTIPLIER NUMBER(14,6), INSTRUMENT_TYPE VARCHAR2(10), SYMBOL VARCHAR2(20), EXPIRYDATE DATE, "
        "BUYSELLIND VARCHAR2(1), BRCODE VARCHAR2(10), RM_CODE VARCHAR2(10), CLIENT_STATECD VARCHAR2(10), "
        "DEALING_STATECD VARCHAR2(10))"));
    // Every column a line writes, all but LINE and ROW_ID, may be journalled.
    prepareRowJournal(s, work.size() - 2);
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(c, kWork, work);
}

bool TradeEditSave::postedDay(const Session& s, const QString& exchange, const QDate& date) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND %2 = ? AND POSTINGFLAG IS NOT NULL")
                             .arg(s.table(tables::CUTRNMAST), tradingExchangeSql()),
                         {date, exchange});
}

ui::Message TradeEditSave::postedMessage() {
    return validate(QStringLiteral("Trades Posted for this Date! Posting to be cancelled for Editing!"));
}

namespace {

// Begins an edit's transaction and takes its locks; the refusal of a locked,
// posted or busy day, nothing when it may be written.
std::optional<ui::Message> begin(Session& s, std::optional<db::Transaction>& work, const TradeListing& l) {
    db::Connection& c = s.db();
    ui::Message busy = l.dayTable ? validate(TradeImportRun::busyMessage(l.exchange))
                                  : validate(QStringLiteral("Bill Posting of %1 is in progress on another "
                                                            "workstation!")
                                                 .arg(l.exchange));
    try {
        work.emplace(c);
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: another program's
        // import or bill run meets the begin itself.
        if (e.is(db::ora::ResourceBusy))
            return busy;
        throw;
    }
    // The run's lock, then the day's (TradeDayLock.h): before transfer the
    // import's, so that an edit and an import never write the day's table at
    // once; after it the bill posting's, so that no posting starts between
    // the posted check and the commit.
    // Once the clearing house clears every exchange, its bills post the
    // book's trades of them all: the edit holds its bill posting as well.
    QStringList posting{l.exchange};
    if (!l.dayTable && l.cleared && IsClearingStarted(s, l.date) && s.vars.clearingHouse != l.exchange)
        posting << s.vars.clearingHouse;
    for (const QString& exchange : posting)
        if (!c.dialect().tryLock(c, (l.dayTable ? QStringLiteral("trades:") : QStringLiteral("bills:")) + exchange))
            return exchange == l.exchange ? busy : validate(billPostingBusyMessage(exchange));
    for (const QString& exchange : posting)
        if (!holdTradeDaysForChange(s, exchange, l.date, l.date))
            return validate(billPostingBusyMessage(exchange));
    if (IsDateLocked(s, l.date, s.vars.loginUserId.toUpper(), l.exchange))
        return validate(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical);
    if (TradeEditSave::postedDay(s, l.exchange, l.date))
        return TradeEditSave::postedMessage();
    return std::nullopt;
}

// The lines the save checks: every line with a client, wherever the cursor stands.
QList<const TradeEditLine*> linesWithClient(const TradeEditRequest& r) {
    QList<const TradeEditLine*> lines;
    for (const TradeEditLine& l : r.lines)
        if (!l.client.trimmed().isEmpty())
            lines << &l;
    return lines;
}

// The refusal of the first line that lacks what every trade needs.
std::optional<ui::Message> lineRefusal(const Session& s, const QList<const TradeEditLine*>& lines) {
    QSet<QString> clients;
    for (const TradeEditLine* l : lines)
        clients.insert(l->client.trimmed());
    const QSet<QString> known = knownClients(s, clients);
    for (const TradeEditLine* l : lines) {
        if (!known.contains(l->client.trimmed()))
            return validate(lineText("Invalid Client Entered in Line:", l->line));
        if (l->contract.trimmed().isEmpty())
            return validate(lineText("Blank Contract in Line:", l->line));
        if (l->qty.trimmed().isEmpty())
            return validate(lineText("Blank Qty in Line:", l->line));
        if (l->tradePrice.trimmed().isEmpty())
            return validate(lineText("Trade Price is blank in Line:", l->line));
        if (l->brok.trimmed().isEmpty())
            return validate(lineText("Brokerage is Missing in Line:", l->line));
    }
    return std::nullopt;
}

// Only what differs from the listing is written.
QList<const TradeEditLine*> changedLines(const TradeEditRequest& r, const QList<const TradeEditLine*>& lines) {
    QList<const TradeEditLine*> written;
    for (const TradeEditLine* l : lines) {
        const TradeEditLine* before = l->rowId ? r.listing.loaded(l->rowId) : nullptr;
        if (before && l->sameAs(*before))
            continue;
        written << l;
    }
    return written;
}

// The work rows of the written lines (LINE, ROW_ID, then the written
// columns), or the refusal of the first line the trade book cannot take.
std::optional<ui::Message> workRows(const Session& s, const TradeEditRequest& r,
                                    const QList<const TradeEditLine*>& written, QList<db::Params>& rows) {
    QSet<QString> contracts;
    for (const TradeEditLine* l : written)
        contracts.insert(l->contract.trimmed().toUpper());
    const QHash<QString, Contract> listed = contractsOf(s, r.listing.exchange, contracts);
    const ColumnLimits limits(s, tables::CUTRNMAST);
    QSet<QString> changedHands;
    for (const TradeEditLine* l : written)
        changedHands.insert(l->client.trimmed());
    const QHash<QString, ClientCodes> clientCodes =
        r.listing.codeColumns.isEmpty() ? QHash<QString, ClientCodes>() : clientCodesOf(s, changedHands);
    for (const TradeEditLine* l : written) {
        const QString name = l->contract.trimmed().toUpper();
        const auto contract = listed.constFind(name);
        if (contract == listed.constEnd())
            return validate(lineText("Unknown Contract in Line:", l->line));
        const std::optional<qint64> tradeNo = wholeNumber(l->tradeNo);
        const std::optional<qint64> orderNo = wholeNumber(l->orderNo);
        if (!tradeNo)
            return validate(lineText("Trade No is not a number in Line:", l->line));
        if (!orderNo)
            return validate(lineText("Order No is not a number in Line:", l->line));
        const double qty = format::leadingNumber(l->qty);
        const masters::ContractNameParts parts = masters::splitContractName(name);
        // A line typed without the contract look-up takes the contract's
        // multiplier; the trade book always takes the contract's.
        const QVariant typed = !r.listing.dayTable || l->multiplier.trimmed().isEmpty()
                                   ? QVariant()
                                   : QVariant(format::leadingNumber(l->multiplier));
        const double multiplier = storedMultiplier(typed, contract->multiplier);
        db::Params row{l->line, l->rowId ? QVariant(l->rowId) : QVariant()};
        row.add(l->client.trimmed())
            .add(name)
            .add(l->optionType)
            .add(format::leadingNumber(l->strike))
            .add(qty)
            .add(qty * double(contract->lot))
            .add(l->flag)
            .add(format::leadingNumber(l->tradePrice))
            .add(format::leadingNumber(l->brok))
            .add(format::leadingNumber(l->netPrice))
            .add(*tradeNo)
            .add(l->tradeTime)
            .add(*orderNo)
            .add(l->orderTime)
            .add(multiplier)
            .add(parts.instrumentType)
            .add(parts.symbol)
            .add(parts.expiry)
            .add(qty < 0 ? QStringLiteral("2") : QStringLiteral("1"));
        // A value its column cannot hold refuses the save before anything is written.
        for (const auto& [column, value] :
             {std::pair{"TRADENO", QVariant(*tradeNo)}, std::pair{"ORDERNO", QVariant(*orderNo)},
              std::pair{"UNIT", QVariant(qty)}, std::pair{"TRN_QTY", QVariant(qty * double(contract->lot))},
              std::pair{"TRADE_TIME", QVariant(l->tradeTime)}, std::pair{"ORDER_TIME", QVariant(l->orderTime)}})
            if (const QString misfit = limits.misfit(QLatin1String(column), value); !misfit.isEmpty())
                return validate(QStringLiteral("%1 in Line:%2").arg(misfit).arg(l->line));
        if (!r.listing.codeColumns.isEmpty()) {
            // A trade that changes hands takes its new client's codes.
            const TradeEditLine* before = l->rowId ? r.listing.loaded(l->rowId) : nullptr;
            const bool newClient = !before || before->client.trimmed() != l->client.trimmed();
            const ClientCodes codes = newClient ? clientCodes.value(l->client.trimmed())
                                                : ClientCodes{l->branch, l->rm, l->stateCode, l->dealingState};
            for (const QString& column : r.listing.codeColumns)
                row.add(codes.of(column));
        }
        rows << row;
    }
    return std::nullopt;
}

// Lines whose row changed meanwhile are named, not written.
QList<int> linesChangedMeanwhile(db::Connection& c, const TradeListing& listing) {
    QList<int> lines;
    db::Params params;
    const QString lost = guards(listing, QStringLiteral("T."), params);
    for (db::Query q = c.query(QStringLiteral("SELECT W.LINE FROM %1 W WHERE W.ROW_ID IS NOT NULL AND NOT EXISTS "
                                              "(SELECT 1 FROM %2 T WHERE T.ROW_ID = W.ROW_ID AND %3) ORDER BY W.LINE")
                                   .arg(kWork, listing.table, lost),
                               params);
         q.next();)
        lines << int(q.integer(0));
    return lines;
}

// The journal reads the rows before they change: the updated and the new ones.
void journalChanges(const Session& s, const TradeListing& listing, const QStringList& columns) {
    const QString name = journalName(listing);
    db::Params journalParams;
    const QString journalled = guards(listing, QStringLiteral("T."), journalParams);
    RowJournal updates{
        QStringLiteral("U"),
        name,
        QStringLiteral(" FROM %1 T JOIN %2 W ON W.ROW_ID = T.ROW_ID WHERE %3").arg(listing.table, kWork, journalled),
        journalParams,
        QStringLiteral("W.CLIENTCODE"),
        {}};
    for (const QString& column : columns)
        updates.columns.append({column, QStringLiteral("T.") + column, QStringLiteral("W.") + column});
    JournalRows(s, updates);
    JournalRows(s, {QStringLiteral("I"),
                    name,
                    QStringLiteral(" FROM %1 W WHERE W.ROW_ID IS NULL").arg(kWork),
                    {},
                    QStringLiteral("W.CLIENTCODE"),
                    {}});
}

// Writes the work rows of listed trades over them; answers the rows updated.
int updateChanged(db::Connection& c, const TradeListing& listing, const QStringList& columns) {
    const QString& table = listing.table;
    QStringList set{QStringLiteral("OPENCLOSFLAG = 'OPEN'")};
    for (const QString& column : columns)
        set << QStringLiteral("%1 = (SELECT W.%1 FROM %2 W WHERE W.ROW_ID = %3.ROW_ID)").arg(column, kWork, table);
    db::Params params;
    const QString where = guards(listing, {}, params);
    return c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ROW_ID IN (SELECT W.ROW_ID FROM %3 W WHERE "
                                    "W.ROW_ID IS NOT NULL) AND %4")
                         .arg(table, set.join(QStringLiteral(", ")), kWork, where),
                     params);
}

// Inserts the new lines' work rows as trades of the listing; answers the rows inserted.
int insertAdded(const Session& s, const TradeEditRequest& r, const QStringList& columns) {
    db::Connection& c = s.db();
    const QString& table = r.listing.table;
    const qint64 added =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ROW_ID IS NULL").arg(kWork)).toLongLong();
    if (added <= 0)
        return 0;
    QStringList inserted{QStringLiteral("TRN_SLNO"),     QStringLiteral("TRADE_DATE"), QStringLiteral("EXCHANGE"),
                         QStringLiteral("OPENCLOSFLAG"), QStringLiteral("BOOKTYPE"),   QStringLiteral("MKT_TYPE"),
                         QStringLiteral("REVERSECODE")};
    QStringList values{c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), added),
                       QStringLiteral("?"),
                       QStringLiteral("?"),
                       QStringLiteral("'OPEN'"),
                       QStringLiteral("'RL'"),
                       QStringLiteral("'01'"),
                       QStringLiteral("?")};
    for (const QString& column : columns) {
        inserted << column;
        values << QStringLiteral("W.") + column;
    }
    if (r.listing.dayTable) {
        // The day's table draws its row ids as staging does, under the import's lock.
        const qint64 last = c.scalar(QStringLiteral("SELECT COALESCE(MAX(ROW_ID), 0) FROM %1").arg(table)).toLongLong();
        inserted << QStringLiteral("ROW_ID");
        values << QStringLiteral("%1 + ROW_NUMBER() OVER (ORDER BY W.LINE)").arg(last);
    }
    return c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 W WHERE W.ROW_ID IS NULL")
                         .arg(table, inserted.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), kWork),
                     {r.listing.date, r.listing.exchange, r.reverseCode});
}

// Removals belong to the save: Cancel keeps them as it keeps the rest.
// Journalled, then deleted; answers the rows deleted.
int removeRows(const Session& s, const TradeEditRequest& r, const QStringList& columns) {
    if (r.removals.isEmpty())
        return 0;
    const QString& table = r.listing.table;
    db::Params params;
    for (qint64 id : r.removals)
        params.add(id);
    const QString removalGuards = guards(r.listing, {}, params);
    RowJournal removals{QStringLiteral("D"),
                        journalName(r.listing),
                        QStringLiteral(" FROM %1 WHERE ROW_ID IN (%2) AND %3")
                            .arg(table, db::placeholders(r.removals.size()), removalGuards),
                        params,
                        QStringLiteral("CLIENTCODE"),
                        {}};
    for (const QString& column : columns)
        removals.columns.append({column, column, {}});
    JournalRows(s, removals);
    return s.db().execute(QStringLiteral("DELETE FROM %1 WHERE ROW_ID IN (%2) AND %3")
                              .arg(table, db::placeholders(r.removals.size()), removalGuards),
                          params);
}

ui::Message notSavedMessage(const QList<int>& notSaved) {
    QStringList numbers;
    for (int line : notSaved)
        numbers << QString::number(line);
    return {
        QStringLiteral("Message"),
        QStringLiteral("Lines not saved, their trades changed meanwhile: %1").arg(numbers.join(QStringLiteral(", "))),
        ui::Icon::Information, ui::Buttons::Ok};
}

}  // namespace

TradeEditResult TradeEditSave::save(const TradeEditRequest& r, const std::function<bool()>& confirm) {
    TradeEditResult result;
    const auto refuse = [&](ui::Message message) {
        result.outcome = Outcome::Refused;
        result.message = std::move(message);
        return result;
    };
    const QList<const TradeEditLine*> lines = linesWithClient(r);
    if (const auto refused = lineRefusal(s_, lines))
        return refuse(*refused);
    QList<db::Params> rows;
    if (const auto refused = workRows(s_, r, changedLines(r, lines), rows))
        return refuse(*refused);

    prepare(s_);  // schema work stays outside the transaction
    std::optional<db::Transaction> work;
    if (const auto refused = begin(s_, work, r.listing))
        return refuse(*refused);
    const QStringList columns = writtenColumns(r.listing);
    fillWork(s_.db(), columns, rows);
    result.notSaved = linesChangedMeanwhile(s_.db(), r.listing);
    journalChanges(s_, r.listing, columns);
    result.rows += updateChanged(s_.db(), r.listing, columns);
    result.rows += insertAdded(s_, r, columns);
    result.rows += removeRows(s_, r, columns);

    if (!confirm()) {
        result.outcome = Outcome::NotRun;
        result.notSaved.clear();
        result.rows = 0;
        return result;
    }
    work->commit();  // NOLINT(bugprone-unchecked-optional-access): begin() opened it, refusing nothing
    result.outcome = Outcome::Done;
    if (!result.notSaved.isEmpty())
        result.message = notSavedMessage(result.notSaved);
    return result;
}

TradeEditResult ClientCodeReplacement::run(const TradeListing& listing, const QList<qint64>& rowIds,
                                           const QString& code) {
    TradeEditResult result;
    const QString client = code.trimmed();
    if (!PartyExists(s_, client)) {
        result.outcome = Outcome::Refused;
        result.message = validate(QStringLiteral("Client Code does not Exist!"));
        return result;
    }
    // The trades take the new client's branch, relationship manager and
    // states with his code, as a save of a trade that changes hands does:
    // bills, GST and the branch reports follow the client who holds them.
    const ClientCodes codes = clientCodesOf(s_, {client}).value(client);
    const QStringList columns = writtenColumns(listing);
    QList<db::Params> rows;
    for (qint64 rowId : rowIds) {
        // The work row carries the new client and his codes for the journal.
        db::Params row{int(rows.size() + 1), rowId, client};
        for (qsizetype i = 1; i < kWritten.size(); ++i)
            row.add(QVariant());
        for (const QString& column : listing.codeColumns)
            row.add(codes.of(column));
        rows << row;
    }
    db::Connection& c = s_.db();
    TradeEditSave::prepare(s_);
    std::optional<db::Transaction> work;
    if (const auto refused = begin(s_, work, listing)) {
        result.outcome = Outcome::Refused;
        result.message = *refused;
        return result;
    }
    fillWork(c, columns, rows);
    QStringList written{QStringLiteral("CLIENTCODE")};
    written << listing.codeColumns;
    db::Params journalParams;
    const QString journalled = guards(listing, QStringLiteral("T."), journalParams);
    RowJournal journal{
        QStringLiteral("U"),
        journalName(listing),
        QStringLiteral(" FROM %1 T JOIN %2 W ON W.ROW_ID = T.ROW_ID WHERE %3").arg(listing.table, kWork, journalled),
        journalParams,
        QStringLiteral("W.CLIENTCODE"),
        {}};
    QStringList set;
    db::Params params;
    for (const QString& column : written) {
        journal.columns.append({column, QStringLiteral("T.") + column, QStringLiteral("W.") + column});
        set << column + QStringLiteral(" = ?");
    }
    JournalRows(s_, journal);
    params.add(client);
    for (const QString& column : listing.codeColumns)
        params.add(codes.of(column));
    const QString where = guards(listing, {}, params);
    result.rows = c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ROW_ID IN (SELECT W.ROW_ID FROM %3 W) AND %4")
                                .arg(listing.table, set.join(QStringLiteral(", ")), kWork, where),
                            params);
    work->commit();  // NOLINT(bugprone-unchecked-optional-access): begin() opened it, refusing nothing
    result.outcome = Outcome::Done;
    result.message = {QStringLiteral("Message"), QString::number(result.rows) + QStringLiteral(" Codes Updated!"),
                      ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

}  // namespace velto::trades
