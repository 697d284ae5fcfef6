/*
 * Takes the staged rows of one scope into the commodity book: contract check, mapping to clients,
 * brokerage, then the transfer of each trade with its mirror. stagedMapping can be asked first, so
 * that staging writes the mapping itself, and run() then skips what SettledMapping reports as
 * done. Clients are priced before the transfer, which copies their brokerage, but the own code
 * after it, because its mirrors exist only in the book. Nothing here commits; a refused run is
 * told through the ReaderResult, a database error by exception.
 */
#include "CommodityPipeline.h"

#include "platform/db/Dialect.h"
#include "trades/McxMappingRules.h"
#include "trades/MissingContracts.h"
#include "trades/RowIdRun.h"
#include "trades/StagedTradeValidator.h"
#include "trades/TradeMultipliers.h"
#include "trades/readers/WaitingClients.h"

namespace velto::commodity {

using trades::ReaderResult;
using trades::TradeScope;

namespace {

// The columns every reader carries into the book as staged.
const QStringList kCopied{
    QStringLiteral("TRADENO"),      QStringLiteral("TRADE_DATE"),   QStringLiteral("INSTRUMENT_TYPE"),
    QStringLiteral("SYMBOL"),       QStringLiteral("EXPIRYDATE"),   QStringLiteral("STRIKEPRICE"),
    QStringLiteral("OPTIONTYPE"),   QStringLiteral("TRADEPRICE"),   QStringLiteral("TRADE_TIME"),
    QStringLiteral("BRANCHID"),     QStringLiteral("USERID"),       QStringLiteral("ORDERNO"),
    QStringLiteral("ORGCLIENTID"),  QStringLiteral("SECURITYNAME"), QStringLiteral("BOOKTYPE"),
    QStringLiteral("BOOKTYPENAME"), QStringLiteral("MKT_TYPE"),     QStringLiteral("OPENCLOSFLAG"),
    QStringLiteral("EXCHANGE"),     QStringLiteral("NETPRICE"),     QStringLiteral("TRADESTATUS"),
    QStringLiteral("MULTIPLIER"),
};

}  // namespace

// Keeps a reference to the context, which must outlive the pipeline, but its own copy of the
// variant.
CommodityPipeline::CommodityPipeline(trades::ImportContext& context, CommodityVariant variant)
    : context_(context), variant_(std::move(variant)) {}

QString CommodityPipeline::blankClientsText() {
    return QStringLiteral("Blank Client Codes Exist. To Change Blank Codes Goto Trade Edit ");
}

void CommodityPipeline::caption(const char* text) const {
    if (context_.caption)
        context_.caption(QString::fromLatin1(text));
}

QList<trades::MappingRule> CommodityPipeline::rules(const QString& exchange) const {
    QList<trades::MappingRule> own = trades::commodityRules(variant_.own);
    // Only this test needs the PARA lookup; with the others rules() runs no query of its own and
    // cannot meet the ambiguous id.
    if (variant_.own == trades::OwnTest::TradingId) {
        const QString id = tradingId(exchange);
        for (trades::MappingRule& rule : own)
            rule.ownTradingId = id;
    }
    return own;
}

trades::StagedMapping CommodityPipeline::stagedMapping(const trades::StagingWriter& writer) const {
    const trades::ImportParams& p = context_.params;
    QList<trades::MappingRule> own;
    // An empty mapping settles nothing, so run() checks the contracts itself and meets the same
    // error again when it calls rules(). Other database errors go straight to the caller.
    try {
        own = rules(p.exchange);
    } catch (const db::DbError& e) {
        // run() refuses a missing contract before it names the ambiguity.
        if (e.is(db::ora::SubqueryManyRows))
            return {};
        throw;
    }
    trades::StagedMapping mapping = trades::StagedTradeValidator(context_.session, context_.params, context_.variants)
                                        .stagedMapping(trades::StagingWriter::incomingScope(p.exchange, p.tradeDate),
                                                       own, variant_.sizing, writer.summary());
    // run() then only reads the rows, to transfer them all: the contract check
    // and the mapping are what staging settled, and brokerage is not asked.
    mapping.transferredAsStaged =
        variant_.transfers && !p.calculateBrokerage && mapping.settled.contracts && mapping.settled.clients;
    // With calculateBrokerage set, transferredAsStaged stays false: price() still has to work on
    // the staged rows before the transfer copies their TRN_BROK.
    return mapping;
}

// Unsettled contracts lead to both the check and the mapping; settled contracts with unsettled
// clients lead to the mapping alone. When a contract is missing, the return comes before
// `completed` is set, so the caller treats the run as failed and does not commit.
void CommodityPipeline::run(const TradeScope& scope, ReaderResult& result, trades::SettledMapping settled, Mark mark) {
    Session& s = context_.session;
    // Rows staged with every contract found need no second look at the master.
    if (!settled.contracts && contractsMissing(scope, result))
        return;
    // Rows staged mapped are not written again; rows an earlier run left
    // waiting (or a mapping staging could not settle) are mapped here.
    if (!settled.contracts || !settled.clients) {
        trades::StagedTradeValidator validator(s, context_.params, context_.variants, context_.caption);
        if (variant_.sizing == trades::StagedTradeValidator::Sizing::UnitsFromContracts)
            validator.mapCodesAndUnits(scope, rules(scope.exchange));
        else
            validator.mapCodesAndContracts(scope, rules(scope.exchange));
    }
    // Has to come before the transfer, which copies TRN_BROK and BROKROUND from the staged row
    // into the book.
    price(scope, result);
    // The book's trades without a client: those of earlier runs, looked for
    // before this run's are added (which the transfer tells apart), so that
    // the day's book is not read whole again after them.
    bool blank =
        s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND CLIENTCODE IS NULL")
                          .arg(s.table(tables::COTRNMAST)),
                      {scope.date, scope.exchange});
    // Without a transfer the outcome keeps its default, which the import reads as trades that stay
    // staged.
    trades::ValidationResult outcome;
    if (variant_.transfers) {
        const Transferred moved = transfer(scope, mark);
        outcome.outcome = trades::TransferOutcome::Transferred;
        outcome.transferred = moved.trades;
        blank = blank || moved.withoutClient;
    } else {
        // transfer() prices the own code itself, so this call serves only the variants that leave
        // their rows staged.
        priceOwnCode(scope);
    }
    result.validation = outcome;
    if (blank)
        result.message = {QStringLiteral("Message"), blankClientsText(), ui::Icon::Information, ui::Buttons::Ok};
    result.completed = true;
}

// No PARA row gives an empty id, one row gives its trimmed id, and two rows throw even when both
// hold the same id.
QString CommodityPipeline::tradingId(const QString& exchange) const {
    Session& s = context_.session;
    QStringList ids;
    db::Query q = s.db().query(QStringLiteral("SELECT NSETRDID FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::PARA)),
                               {exchange});
    while (q.next())
        ids << q.value(0).toString().trimmed();
    // Two parameter rows of one exchange leave the member's own id unknown.
    if (ids.size() > 1)
        throw db::DbError(db::ora::SubqueryManyRows,
                          QStringLiteral("single-row subquery returns more than one row (PARA of %1)").arg(exchange));
    return ids.value(0);
}

// True means stop: the result then carries the message, the Cancelled outcome and the list of
// missing contracts. On false the result is left untouched.
bool CommodityPipeline::contractsMissing(const TradeScope& scope, ReaderResult& result) {
    Session& s = context_.session;
    const QStringList missing = trades::missingContracts(s, scope, tables::COCONTRACTS);
    if (missing.isEmpty())
        return false;
    const QString text = QStringLiteral(
        "Trade Import is Cancelled,Some Contracts are Missing. Import Contract Master then Import Trade File Again");
    result.message = {QStringLiteral("Message"), text, ui::Icon::Information, ui::Buttons::Ok};
    result.validation = trades::ValidationResult{trades::TransferOutcome::Cancelled, text, missing};
    result.impFlag = true;
    return true;
}

void CommodityPipeline::price(const TradeScope& scope, const ReaderResult& result) {
    if (!context_.params.calculateBrokerage)
        return;
    caption("Calculating Brokerage");
    // Counted before the pricing runs, while the hook hears the number, with the rejected lines,
    // only after it.
    const qint64 clients = trades::countWaitingClients(context_.session, scope);
    trades::priceWaitingClients(context_, scope);
    if (context_.counts)
        context_.counts(clients, result.rejected);
}

trades::StagingWriter::Release CommodityPipeline::releaseAfter(const ReaderResult& result) {
    // All three tests are needed: `validation` may be empty and is looked at before its outcome,
    // and a completed run that only staged its rows must leave them as they are, so that a later
    // run can book them.
    const bool transferred =
        result.completed && result.validation && result.validation->outcome == trades::TransferOutcome::Transferred;
    return transferred ? trades::StagingWriter::Release::WaitingMarked : trades::StagingWriter::Release::AsLeft;
}

// Books the scope's rows with two INSERT ... SELECT statements, first the clients' side, then the
// mirror on the own code. Both read the same `rows` text, so its condition must pick the same rows
// until the second insert is done; the InPlace mark therefore comes after them.
CommodityPipeline::Transferred CommodityPipeline::transfer(const TradeScope& scope, Mark mark) {
    Session& s = context_.session;
    db::Connection& c = s.db();
    const QString book = s.table(tables::COTRNMAST);
    const QString rows = QStringLiteral("FROM %1 T WHERE %2").arg(scope.sql(s), scope.where(QStringLiteral("T")));
    // The serials follow the order the rows were staged in.
    const QString inOrder = rows + scope.order(QStringLiteral("T"));
    trades::RowIdRun run(c, scope);
    Transferred taken;
    // Both ends of the span count: first 101 and last 105 make 5 trades, and a last of 100 makes
    // 0. The query for blank clients is skipped for an empty span.
    if (scope.rowIds) {
        // Rows staged straight for the transfer are every row of their span.
        taken.trades = scope.rowIds->last - scope.rowIds->first + 1;
        taken.withoutClient =
            taken.trades > 0 &&
            c.exists(QStringLiteral("SELECT 1 %1 AND T.CLIENTCODE IS NULL").arg(rows), scope.params());
    } else {
        // One pass over the rows gives the trades, those without a client and, from column 2 on,
        // what RowIdRun asked for. Its parameters stand in the SELECT list and so are bound before
        // those of the scope's condition.
        const db::Row counted =
            c.singleRow(QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN T.CLIENTCODE IS NULL THEN 1 ELSE 0 END)%1 ")
                                .arg(run.columns(QStringLiteral("1 = 1"))) +
                            rows,
                        trades::joined({run.params({}), scope.params()}));
        taken.trades = counted.integer(0);
        // SUM over no rows is NULL, so the second column is read only when something was counted.
        if (taken.trades > 0) {
            taken.withoutClient = counted.integer(1) > 0;
            run.read(counted, 2);
        }
    }
    // Leaves before any serial is asked for; the own code's brokerage and the mark are skipped
    // too.
    if (taken.trades == 0)
        return {};
    const QString ownCode = context_.params.brokerCode.trimmed();
    // A column and its value, on the staged row T.
    QList<std::pair<QString, QString>> client, mirror;
    for (const QString& column : kCopied + variant_.carried) {
        // The multiplier goes through storedMultiplierSql, while the other columns are copied as
        // they stand.
        const QString value = column == QLatin1String("MULTIPLIER")
                                  ? trades::storedMultiplierSql(QStringLiteral("T.MULTIPLIER"))
                                  : QStringLiteral("T.") + column;
        client.append({column, value});
        mirror.append({column, value});
    }
    client.append({QStringLiteral("CLIENTCODE"), QStringLiteral("T.CLIENTCODE")});
    client.append({QStringLiteral("TRN_QTY"), QStringLiteral("T.TRN_QTY")});
    client.append({QStringLiteral("TRN_BROK"), QStringLiteral("T.TRN_BROK")});
    client.append({QStringLiteral("BROKROUND"), QStringLiteral("T.BROKROUND")});
    // The mirror takes the other side on the member's own code, unpriced;
    // its contracts change sign with its quantity, as the currency book's do.
    mirror.append({QStringLiteral("CLIENTCODE"), QStringLiteral("?")});
    // A trade with TRN_QTY 10 gets a mirror with -10, so the pair adds up to zero in the book.
    mirror.append({QStringLiteral("TRN_QTY"), QStringLiteral("-T.TRN_QTY")});
    mirror.append({QStringLiteral("TRN_BROK"), QStringLiteral("0")});
    mirror.append({QStringLiteral("BROKROUND"), QStringLiteral("0")});
    // UNIT and BUYSELLIND are not in kCopied; they are here only when the variant carries them.
    // With the default variant UNIT alone is turned round.
    for (auto& [column, value] : mirror) {
        if (column == QLatin1String("UNIT"))
            value = QStringLiteral("-T.UNIT");
        // The CASE has no ELSE, so a side other than '1' or '2' becomes NULL in the mirror.
        if (column == QLatin1String("BUYSELLIND"))
            value = QStringLiteral("CASE T.BUYSELLIND WHEN '1' THEN '2' WHEN '2' THEN '1' END");
    }
    // `names` and `exprs` are matched by position: TRN_SLNO and IMP_FLAG are added last, and so
    // must be their values, the serial first and 'Y' after it.
    const auto insert = [&](const QList<std::pair<QString, QString>>& columns, const db::Params& values) {
        QStringList names, exprs;
        for (const auto& [column, value] : columns) {
            names << column;
            exprs << value;
        }
        names << QStringLiteral("TRN_SLNO") << QStringLiteral("IMP_FLAG");
        // Asked for anew on each insert, so the mirrors get serials of their own: 3 trades use 3
        // serials for the clients and 3 more for the mirrors.
        QString serials = c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), taken.trades);
        run.numbers(serials,
                    scope.rowIds ? QStringLiteral("T.") + QLatin1String(db::kRowIdColumn) : QStringLiteral("T.rowid"));
        exprs << serials << QStringLiteral("'Y'");
        // The mirror's own code is a placeholder in the SELECT list, ahead of the scope's
        // condition, so `values` must be joined before the scope's parameters.
        c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 %4")
                      .arg(book, names.join(QStringLiteral(", ")), exprs.join(QStringLiteral(", ")), inOrder),
                  trades::joined({values, scope.params()}));
    };
    caption("Transferring to Main");
    insert(client, {});
    caption("Importing Exchange Trades");
    // An empty code is bound as NULL, not as an empty string, so that the checks for CLIENTCODE IS
    // NULL find these mirrors.
    insert(mirror, {ownCode.isEmpty() ? QVariant() : QVariant(ownCode)});
    // Finds the mirrors in the book by their client code, so it has to follow their insert.
    priceOwnCode(scope);
    if (mark == Mark::InPlace)
        c.execute(QStringLiteral("UPDATE %1 SET IMP_FLAG = 'Y' WHERE %2").arg(scope.sql(s), scope.where()),
                  scope.params());
    // A mirror on an empty own code has no client either.
    taken.withoutClient = taken.withoutClient || ownCode.isEmpty();
    return taken;
}

// Takes in all the own code's trades of the day and exchange in the book, those of earlier runs
// too, not just the mirrors added now. Rows with a NULL client are not matched by the equality.
void CommodityPipeline::priceOwnCode(const TradeScope& scope) {
    if (!context_.params.calculateBrokerage)
        return;
    Session& s = context_.session;
    QList<qint64> serials;
    db::Query q =
        s.db().query(QStringLiteral("SELECT TRN_SLNO FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND CLIENTCODE = ?")
                         .arg(s.table(tables::COTRNMAST)),
                     {scope.date, scope.exchange, context_.params.brokerCode.trimmed()});
    // The serials are read to the end before pricing starts, so the pricing does not run while
    // this query is still being stepped through.
    while (q.next())
        serials << q.value(0).toLongLong();
    if (!serials.isEmpty())
        trades::priceWaitingClients(context_,
                                    TradeScope::rows(s, tables::COTRNMAST, scope.exchange, scope.date, serials));
}

}  // namespace velto::commodity
