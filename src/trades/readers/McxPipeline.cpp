/*
 * Takes the staged rows of one run through contract check, clean-up, client mapping, pricing and,
 * if the exchange's parameters ask for it, transfer to the trade book. The steps build on each
 * other: mapping fills the client codes that the blank-code stop looks for, and pricing comes
 * before the transfer. Each early return leaves its reason in the result, and the reader's
 * McxVariant decides which optional steps run and how a blank code ends the run.
 */
#include "McxPipeline.h"

#include "WaitingClients.h"
#include "trades/MissingContracts.h"
#include "trades/StagedTradeValidator.h"
#include "trades/TradeTransfer.h"

namespace velto::trades {

namespace {

QStringList texts(db::Connection& c, const QString& sql, const db::Params& params) {
    QStringList out;
    db::Query q = c.query(sql, params);
    while (q.next())
        out << q.text(0);
    return out;
}

}  // namespace

McxPipeline::McxPipeline(ImportContext& context, McxVariant variant)
    : context_(context), variant_(std::move(variant)) {}

void McxPipeline::run(const TradeScope& scope, ReaderResult& result) {
    Session& s = context_.session;
    db::Connection& c = s.db();
    const ImportParams& p = context_.params;
    const QString table = scope.sql(s);
    const QString where = scope.where(QStringLiteral("T"));
    const auto caption = [&](const QString& text) {
        if (context_.caption)
            context_.caption(text);
    };

    // Checked before the pipeline changes any row; the missing contracts go into the validation
    // result for the user to see.
    const QStringList missing = missingContracts(s, scope, tables::CUCONTRACTS);
    if (!missing.isEmpty()) {
        const QString text = QStringLiteral(
            "Trade Import is Cancelled,Some Contracts are Missing. "
            "Import Contract Master then Import Trade File Again");
        result.message = {QStringLiteral("Message"), text, ui::Icon::Information, ui::Buttons::Ok};
        result.validation = ValidationResult{TransferOutcome::Cancelled, text, missing};
        result.impFlag = true;
        return;
    }

    // Needs both the reader's flag and the firm's. A row goes only if it has no client code, its
    // ORGCLIENTID equals its TMID, and the first 12 characters of its CTCLID match no branch row
    // of the exchange: 123456789012001 is kept if the branch table holds 123456789012999. It runs
    // ahead of the mapping, because a row that has been given a code no longer qualifies. The
    // scope's parameters come first, as their placeholders do in the statement.
    if (variant_.cleansOwnTrades && context_.variants.foreignCtclOwnTrades)
        c.execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND CLIENTCODE IS NULL AND ORGCLIENTID = TMID AND "
                                 "CTCLID IS NOT NULL AND NOT EXISTS (SELECT 1 FROM %3 B WHERE B.EXCHANGE = ? AND "
                                 "B.CTCLID IS NOT NULL AND SUBSTR(B.CTCLID, 1, 12) = SUBSTR(%1.CTCLID, 1, 12))")
                      .arg(table, scope.where(), s.table(tables::CUBRANCHFILE)),
                  joined({scope.params(), {scope.exchange}}));

    // A copy, so that the change for "Short Name" touches only this run's rules; rules of other
    // suppliers keep their own setting.
    QList<MappingRule> rules = variant_.rules;
    if (variant_.shortNameFillsOnly && p.basis == ImportBasis::ShortName)
        for (MappingRule& rule : rules)
            if (rule.supplier == Supplier::ShortCode)
                rule.replaces = Replaces::No;
    StagedTradeValidator(s, p, context_.variants, context_.caption).mapCodesAndUnits(scope, rules);

    const std::optional<db::Row> parameters = c.queryRow(
        QStringLiteral("SELECT TRFMAIN FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)), {scope.exchange});
    // An exchange without a parameter row is an error, not a "no": the exception leaves after the
    // mapping, before any pricing or transfer.
    if (!parameters)
        throw db::DbError(db::ora::NoDataFound,
                          QStringLiteral("no data found: the parameters of %1").arg(scope.exchange));
    // Only an exact "Y" transfers; with any other value the rows are priced and stay staged.
    if (parameters->text(0) == QLatin1String("Y")) {
        caption(QStringLiteral("Transferring to Main"));
        // The file's own client codes of the unmapped rows, each once and sorted, to be listed
        // with the refusal.
        const QStringList blank = texts(c,
                                        QStringLiteral("SELECT DISTINCT COALESCE(T.ORGCLIENTID, '') FROM %1 T WHERE "
                                                       "%2 AND T.CLIENTCODE IS NULL ORDER BY 1")
                                            .arg(table, where),
                                        scope.params());
        if (!blank.isEmpty()) {
            const QString text = QStringLiteral("Blank Client Code Exist! Transfer is Cancelled");
            // Both stops skip pricing and transfer and report Cancelled. RollsBack sets impFlag
            // and does not mark the run completed; Staged marks it completed and sets no message.
            if (variant_.blankClient == BlankClientStop::RollsBack) {
                result.message = {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
                result.validation = ValidationResult{TransferOutcome::Cancelled, text, blank};
                result.impFlag = true;
                return;
            }
            result.validation = ValidationResult{TransferOutcome::Cancelled, text, blank};
            result.completed = true;
            return;
        }
        // Priced before the transfer, which carries the brokerage into the book.
        price(scope, result);
        result.validation = transferOutcome(
            TradeTransfer(s, context_.variants, context_.caption).transfer(scope, p.brokerCode, p.memberId));
    } else {
        price(scope, result);
    }
    // Follows the transfer so that trades just booked are found too; it also runs when nothing was
    // transferred.
    priceBoxClient(scope, result);

    // Looks at the whole day's book of the exchange, not just this run's trades, and replaces the
    // message without stopping the run.
    if (variant_.tradeBookCheck &&
        c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND CLIENTCODE IS NULL")
                     .arg(s.table(tables::CUTRNMAST)),
                 {scope.date, scope.exchange}))
        result.message = {QStringLiteral("Message"),
                          QStringLiteral("Blank Client Codes Exist. To Change Blank Codes Goto Trade Edit "),
                          ui::Icon::Information, ui::Buttons::Ok};
    result.completed = true;
}

void McxPipeline::price(const TradeScope& scope, const ReaderResult& result) {
    if (!context_.params.calculateBrokerage)
        return;
    if (context_.caption)
        context_.caption(QStringLiteral("Calculating Brokerage"));
    // Counted ahead of the pricing, while the clients still wait for it.
    const qint64 clients = countWaitingClients(context_.session, scope);
    priceWaitingClients(context_, scope);
    if (variant_.pricedClients == PricedClients::InImported) {
        // With 3 clients the box shows 3; with none the counts stay as they were. The callback may
        // be null, as McxSpeedyImport makes it.
        if (clients > 0 && context_.counts)
            context_.counts(clients, result.rejected);
    } else if (context_.caption) {
        context_.caption(QStringLiteral("Calculating Brokerage: %1 client(s) done").arg(clients));
    }
}

void McxPipeline::priceBoxClient(const TradeScope& scope, const ReaderResult& result) {
    if (!variant_.pricesBoxClient || !context_.params.calculateBrokerage)
        return;
    // With showsCounts and 12 rejected lines the client looked up is "12"; 0 rejected gives "0",
    // which is not empty and is looked up as well.
    const QString code =
        (variant_.showsCounts ? QString::number(result.rejected) : context_.params.rejectedBox).trimmed();
    if (code.isEmpty())
        return;
    Session& s = context_.session;
    QList<qint64> serials;
    db::Query q =
        s.db().query(QStringLiteral("SELECT TRN_SLNO FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND CLIENTCODE = ?")
                         .arg(s.table(tables::CUTRNMAST)),
                     {scope.date, scope.exchange, code});
    // The serials are gathered first, and only these rows are priced; without a match nothing is
    // priced.
    while (q.next())
        serials << q.value(0).toLongLong();
    if (!serials.isEmpty())
        priceWaitingClients(context_, TradeScope::rows(s, tables::CUTRNMAST, scope.exchange, scope.date, serials));
}

}  // namespace velto::trades
