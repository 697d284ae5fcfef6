/*
 * Turns a customer's futures lines into staged trades and completes them in SQL. readLine yields a
 * trade with side, contract, signed lots and price but no client; read stages the lines from the
 * first one on, as the file has no heading. afterStaging then works on the staged rows as a set:
 * quantity and multiplier from the contract master, the client codes, and the pricing last, since
 * it takes only rows whose client is known.
 */
#include "CustomerFiles.h"
#include "ReverseCodes.h"
#include "WaitingClients.h"

#include "common/Rounding.h"
#include "masters/ContractName.h"
#include "trades/TradeMultipliers.h"

#include <cmath>

namespace velto::trades {

namespace {}  // namespace

// Side, contract ("[SGX ]symbol expiry"), lots and price of a future.
files::Parsed<std::optional<StagedTrade>> ekvmnul::readLine(const QStringList& f, const ImportParams& params) {
    if (f.size() < 8)
        return tooFewFields(f, 8);
    // Runs of spaces count as one and a leading SGX is dropped, so words[0] is the symbol and
    // words[1] the expiry, with further words ignored. A blank field gives an empty list, for
    // which value(0) is an empty string, and the size check then rejects the line.
    QStringList words = files::trimmedText(f[3]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.value(0) == QLatin1String("SGX"))
        words.removeFirst();
    if (words.size() < 2)
        return badField(3, QStringLiteral("\"%1\" names no symbol and expiry").arg(f[3]));
    const files::Parsed<QDate> expiry = files::readDate(words[1], files::DateForm::DdMonYy);
    if (!expiry)
        return badField(3, expiry.reason());
    const files::Parsed<double> lots = files::strictNumber(f[6]);
    if (!lots)
        return badField(6, lots.reason());
    // The limit applies to the rounded count, ties going to the even number: 2.5 lots become 2,
    // 9999.4 become 9999 and pass, 9999.5 become 10000 and are refused.
    const double contracts = roundDecimal(*lots, 0, RoundingRule::HalfEven);
    if (std::abs(contracts) > 9999)
        return badField(6, QStringLiteral("\"%1\" has more than 4 digits").arg(files::trimmedText(f[6])));
    const files::Parsed<double> price = files::strictNumber(f[7]);
    if (!price)
        return badField(7, price.reason());

    StagedTrade t;
    // The first character alone decides: "2" is a sale, anything else a buy.
    const bool sell = files::trimmedText(f[1]).left(1) == QLatin1String("2");
    t.tradeDate = params.tradeDate;
    // The same number goes on each trade, so it can't tell two fills apart.
    t.tradeNo = QStringLiteral("11111");
    t.tradeStatus = QStringLiteral("11");
    t.instrumentType = QStringLiteral("FUTCUR");
    t.symbol = words[0];
    t.expiryDate = *expiry;
    t.strikePrice = 0;
    t.optionType = QStringLiteral("FX");
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    // Letters here, where the exchanges' files write 1 and 2.
    t.buySell = sell ? QStringLiteral("S") : QStringLiteral("B");
    // Both hold signed lots for now. A sale of 5 stages -5 in each, and afterStaging makes the
    // quantity -5000 where the contract's lot is 1000.
    t.quantity = t.units = sell ? -contracts : contracts;
    t.tradePrice = t.netPrice = roundDecimal(*price, 2);
    t.bookType = t.bookTypeName = QStringLiteral("RL");
    t.marketType = QStringLiteral("01");
    t.openCloseFlag = QStringLiteral("OPEN");
    t.exchange = params.exchange;
    return std::optional<StagedTrade>(std::move(t));
}

void ekvmnul::read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) {
    files::Line line;
    if (lines.next(line))
        readTradeLines(
            lines, line, 0, [&](const QStringList& fields) { return readLine(fields, context.params); }, writer,
            result.badLines);
}

void ekvmnul::afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult&) {
    const Session& s = context.session;
    db::Connection& c = s.db();
    const QString day = scope.sql(s);
    const auto caption = [&](const char* text) {
        if (context.caption)
            context.caption(QString::fromLatin1(text));
    };
    caption("Updating Lot / Multipliers");
    const QString contract = QStringLiteral("FROM %1 K WHERE K.CONTNAME = %2.SECURITYNAME AND K.EXCHANGE = %2.EXCHANGE")
                                 .arg(s.table(tables::CUCONTRACTS), day);
    // MIN keeps the subselect to one value when the master holds a contract more than once; a
    // contract it lacks gets a null quantity. The quantity is worked out from UNIT, which stays as
    // staged, so a repeated run doesn't multiply by the lot twice.
    c.execute(
        QStringLiteral("UPDATE %1 SET TRN_QTY = UNIT * (SELECT MIN(K.MKTLOT) %2), MULTIPLIER = %3 WHERE %4")
            .arg(day, contract,
                 storedMultiplierSql(masterMultiplierSql(s, tables::CUCONTRACTS, day + QStringLiteral(".SECURITYNAME"),
                                                         day + QStringLiteral(".EXCHANGE"))),
                 scope.where()),
        scope.params());

    // Terminal rows of the user id: those with a client, and any.
    const QString branches = s.table(tables::CUBRANCHFILE);
    // {T} is the place for the staged table, and the question mark wants the exchange, so each
    // statement that embeds this text must also bring that parameter.
    const QString terminal = QStringLiteral(
                                 "SELECT 1 FROM %1 B WHERE B.RECORDTYPE IS NULL AND B.BRANCHCODE = {T}.USERID "
                                 "AND B.EXCHANGE = ?")
                                 .arg(branches);
    const db::Params exchange{context.params.exchange};
    caption("Updating Clients");
    MasterLookup fixes{QStringLiteral("CLIENTCODE"), s.table(tables::CUPARTYMST_FIXES), QStringLiteral("SHORTCODE"),
                       QStringLiteral("PARTY_CD")};
    // A short code is translated only where no terminal row of the user id names a client.
    fixes.only = QStringLiteral("NOT EXISTS (%1 AND B.CLIENTID IS NOT NULL)").arg(terminal);
    fixes.onlyParams = exchange;
    fillFromMaster(s, scope, fixes);
    caption("Updating Pro Client");
    MasterLookup pro{QStringLiteral("CLIENTCODE"), branches, QStringLiteral("BRANCHCODE"), QStringLiteral("PROCLIENT"),
                     QStringLiteral("USERID")};
    pro.sourceWhere = QStringLiteral("R.RECORDTYPE IS NULL");
    // Rows with a terminal on this exchange belong to this lookup and rows without one to the
    // update below, so the two never touch the same row.
    pro.only = QStringLiteral("EXISTS (%1)").arg(terminal);
    pro.onlyParams = exchange;
    fillFromMaster(s, scope, pro);
    // The parameters follow the question marks in the text: the pro code of SET, the scope's own,
    // then the exchange in the subselect.
    c.execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = ? WHERE %2 AND ORGCLIENTID = TMID AND NOT EXISTS (%3)")
                  .arg(day, scope.where(), QString(terminal).replace(QStringLiteral("{T}"), day)),
              joined({{context.params.proCode}, scope.params(), exchange}));
    caption("Calculating Brokerage");
    priceWaitingClients(context, scope);
}

}  // namespace velto::trades
