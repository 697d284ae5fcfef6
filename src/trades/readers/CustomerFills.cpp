/*
 * Turns two fills reports into staged trades and holds the lookups and the date check that
 * customer file readers can share. For each report, read loads the contract lots, passes over the
 * heading and sends the lines through readLine, which answers a trade, nothing for a line to leave
 * out, or a failure with its reason. A line of another day travels as a failure with a marked
 * reason and ends as a message refusing the file. Once the rows are staged, their multipliers are
 * filled and then their clients.
 */
#include "CustomerFiles.h"
#include "ReverseCodes.h"
#include "StagedValues.h"

#include "masters/ContractName.h"
#include "trades/TradeMultipliers.h"

namespace velto::trades {

// The query leaves out lots that are null, zero or negative, so such a contract falls back to
// lotOf's 1000 like an unknown one, and kelbrin_USE does not divide by zero.
QHash<QString, double> contractLots(const Session& s, const QString& exchange) {
    QHash<QString, double> lots;
    db::Query q = s.db().query(
        QStringLiteral("SELECT CONTNAME, MKTLOT FROM %1 WHERE EXCHANGE = ? AND CONTNAME IS NOT NULL AND MKTLOT > 0")
            .arg(s.table(tables::CUCONTRACTS)),
        {exchange});
    // Inserting replaces, so if two rows share a name the one read later stays.
    while (q.next())
        lots.insert(q.text(0), q.value(1).toDouble());
    return lots;
}

void fillMultipliersAndClients(const Session& s, const TradeScope& scope) {
    // A contract the master lacks is priced at 1 rather than left without
    // a multiplier, which no later step would give it.
    fillMultipliers(s, scope, tables::CUCONTRACTS);
    MasterLookup terminal{QStringLiteral("CLIENTCODE"), s.table(tables::CUBRANCHFILE), QStringLiteral("BRANCHCODE"),
                          QStringLiteral("CLIENTID"), QStringLiteral("USERID")};
    terminal.sourceWhere = QStringLiteral("R.RECORDTYPE IS NULL");
    // Rows that already have a client keep it. As clientsOfAccounts has the same condition and
    // runs after this step, the account decides only where the terminal gave no client.
    terminal.only = QStringLiteral("{T}.CLIENTCODE IS NULL");
    fillFromMaster(s, scope, terminal);
    clientsOfAccounts(s, scope);
}

namespace {
// A line's reason carries the line's day after it.
const QString kOtherDay = QStringLiteral("another date: ");
}  // namespace

// The day travels inside the reason text, as the prefix and then yyyy-MM-dd. readDatedLines cuts
// it out again, so both have to keep the same form.
files::Failure otherDayLine(const QDate& day) { return {kOtherDay + day.toString(Qt::ISODate)}; }

void readDatedLines(files::LineReader& lines, files::Line& line, const ImportParams& params, StagingWriter& writer,
                    ReaderResult& result, const LineRead& read) {
    std::optional<QDate> otherDay;
    readTradeLines(
        lines, line, 0,
        [&](const QStringList& fields) {
            auto trade = read(fields);
            if (!trade && trade.reason().startsWith(kOtherDay)) {
                // Only the first other day is kept, for the one message the file gets.
                if (!otherDay)
                    otherDay = QDate::fromString(trade.reason().mid(kOtherDay.size()), Qt::ISODate);
                // Answered as a line left out, so it does not join the bad lines and reading can
                // go on; the message set below is what refuses the file.
                return files::Parsed<std::optional<StagedTrade>>(std::optional<StagedTrade>());
            }
            return trade;
        },
        writer, result.badLines);
    // Just the message is taken from stoppedWith, so the bad lines already gathered stay in the
    // result.
    if (otherDay)
        result.message = stoppedWith("Message", files::otherDayText(params.path, *otherDay, params.tradeDate)).message;
}

void clientsOfAccounts(const Session& s, const TradeScope& scope) {
    // PAR_CODE is both the code matched and the value taken, so an account becomes the client only
    // where the party master holds it. Other rows stay without a client.
    MasterLookup party{QStringLiteral("CLIENTCODE"), s.table(tables::CUPARTYMST), QStringLiteral("PAR_CODE"),
                       QStringLiteral("PAR_CODE")};
    party.byExchange = false;
    party.only = QStringLiteral("{T}.CLIENTCODE IS NULL");
    fillFromMaster(s, scope, party);
}

namespace {

// What both fill files' trades carry alike.
StagedTrade fill(const ImportParams& params, bool buy) {
    // Units and quantity are left to the callers, because one report gives lots and the other
    // currency units. Both make them negative for a sell, in step with buySell "2".
    StagedTrade t;
    t.tradeDate = params.tradeDate;
    t.tradeStatus = QStringLiteral("11");
    t.bookTypeName = QStringLiteral("RL");
    t.marketType = QStringLiteral("RL");
    t.openCloseFlag = QStringLiteral("OPEN");
    t.buySell = buy ? QStringLiteral("1") : QStringLiteral("2");
    t.brokerage = 0;
    t.exchange = params.exchange;
    return t;
}

// The lots of a contract, 1000 where the master does not know it.
double lotOf(const QHash<QString, double>& lots, const QString& contract) { return lots.value(contract, 1000); }

// The heading goes unread; every other line is a fill or left out.
void readFills(files::LineReader& lines, const ImportParams& params, StagingWriter& writer, ReaderResult& result,
               const LineRead& read) {
    files::Line line;
    // The first call takes the heading and the second leaves the first fill in `line`, where
    // readDatedLines starts. An empty file or a heading alone gives no trades and no error.
    if (!lines.next(line) || !lines.next(line))
        return;
    readDatedLines(lines, line, params, writer, result, read);
}

}  // namespace

// The order of the checks decides what counts as bad. A line of ten fields is left out when field
// 3 names another segment, but is a bad line when it says BSECDS, which needs 17. No day of the
// fill is read: the trade takes the run's date.
files::Parsed<std::optional<StagedTrade>> kelbrin_BSE::readLine(const QStringList& f, const ImportParams& params,
                                                                const QHash<QString, double>& lots) {
    if (f.value(0).isEmpty())
        return std::optional<StagedTrade>();
    if (f.size() < 4)
        return tooFewFields(f, 4);
    if (f[3] != QLatin1String("BSECDS"))
        return std::optional<StagedTrade>();
    if (f.size() < 17)
        return tooFewFields(f, 17);
    // Ten characters are the length of a date in this form, so a time after it does no harm. The
    // month comes first, unlike in kelbrin_USE: 03/04 is 4 March here and 3 April there.
    const files::Parsed<QDate> expiry = files::readDate(f[14].left(10), files::DateForm::MmDdYyyy);
    if (!expiry)
        return badField(14, expiry.reason());
    const files::Parsed<QString> order = tradeNumberText(f[10]);
    if (!order)
        return badField(10, order.reason());
    const files::Parsed<double> contracts = files::strictNumber(f[6]);
    if (!contracts)
        return badField(6, contracts.reason());
    const files::Parsed<double> price = files::strictNumber(f[8]);
    if (!price)
        return badField(8, price.reason());
    // An empty strike is read as 0, so a fill without one still passes.
    const files::Parsed<double> strike = files::strictNumber(f[15].isEmpty() ? QStringLiteral("0") : f[15]);
    if (!strike)
        return badField(15, strike.reason());

    // Only a capital B at the start makes a buy; other text books a sell.
    const bool buy = f[2].startsWith(QLatin1Char('B'));
    StagedTrade t = fill(params, buy);
    // The report numbers no trades: a fill is known by its order id.
    t.tradeNo = t.orderNo = *order;
    t.instrumentType = f[4];
    t.symbol = f[7];
    t.expiryDate = *expiry;
    t.strikePrice = *strike;
    // The first letter decides: C gives CE, P gives PE, and anything else, an empty field
    // included, gives FX.
    t.optionType = f[16].startsWith(QLatin1Char('C'))   ? QStringLiteral("CE")
                   : f[16].startsWith(QLatin1Char('P')) ? QStringLiteral("PE")
                                                        : QStringLiteral("FX");
    // Has to follow the three values it is built from and come before the lot lookup, which goes
    // by this name.
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    // The report gives lots. A sell of 5 with a lot of 1000 becomes -5 units and, as the quantity
    // is worked out from the signed units, a quantity of -5000.
    t.units = buy ? *contracts : -*contracts;
    t.quantity = *t.units * lotOf(lots, t.securityName);
    t.tradePrice = t.netPrice = *price;
    // The account and the user id feed the client lookups after staging: the user id finds the
    // terminal row, the account serves where that gives none.
    t.orgClientId = f[0];
    t.userId = f[12];
    return std::optional<StagedTrade>(std::move(t));
}

void kelbrin_BSE::read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) {
    // Loaded before the first line, so each fill costs a hash lookup and not a query.
    const QHash<QString, double> lots = contractLots(context.session, context.params.exchange);
    readFills(lines, context.params, writer, result,
              [&](const QStringList& fields) { return readLine(fields, context.params, lots); });
}

void kelbrin_BSE::afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) {
    fillMultipliersAndClients(context.session, scope);
    // This message reports success. run has already passed its test for a message, so setting one
    // here does not stop the import.
    result.message = stoppedWith("Message", "File Successfully Imported").message;
}

files::Parsed<std::optional<StagedTrade>> kelbrin_USE::readLine(const QStringList& f, const ImportParams& params,
                                                                const QHash<QString, double>& lots) {
    if (f.value(0).isEmpty())
        return std::optional<StagedTrade>();
    if (f.size() < 5)
        return tooFewFields(f, 5);
    const files::Parsed<QDate> day = files::readDate(f[2], files::DateForm::DdMmYyyy);
    if (!day)
        return badField(2, day.reason());
    // Tested before the contract, so a fill of another day refuses the file even when its contract
    // would have been left out.
    if (*day != params.tradeDate)
        return otherDayLine(*day);
    if (f[4] != QLatin1String("USD/INR"))
        return std::optional<StagedTrade>();
    // The longer count is asked of USD/INR fills only; a line of six fields for another contract
    // has already been left out.
    if (f.size() < 8)
        return tooFewFields(f, 8);
    const files::Parsed<QString> number = tradeNumberText(f[1]);
    if (!number)
        return badField(1, number.reason());
    const files::Parsed<QDate> expiry = files::readDate(f[3], files::DateForm::DdMmYyyy);
    if (!expiry)
        return badField(3, expiry.reason());
    const files::Parsed<double> price = files::strictNumber(f[6]);
    if (!price)
        return badField(6, price.reason());
    const files::Parsed<double> units = files::strictNumber(f[7]);
    if (!units)
        return badField(7, units.reason());

    const bool buy = f[5].startsWith(QLatin1Char('B'));
    StagedTrade t = fill(params, buy);
    t.tradeNo = t.orderNo = *number;
    t.instrumentType = QStringLiteral("FUTCUR");
    t.symbol = QStringLiteral("USDINR");
    t.expiryDate = *expiry;
    t.optionType = QStringLiteral("FX");
    t.strikePrice = 0;
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    // The fills give currency units; the contract's lot makes them lots.
    t.quantity = buy ? *units : -*units;
    t.units = *t.quantity / lotOf(lots, t.securityName);
    t.tradePrice = t.netPrice = *price;
    // One field serves as both, so the terminal lookup and the account lookup start from the same
    // code.
    t.orgClientId = t.userId = f[0];
    return std::optional<StagedTrade>(std::move(t));
}

void kelbrin_USE::read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) {
    // The lots are those of the run's exchange, the same one that fill gives each trade.
    const QHash<QString, double> lots = contractLots(context.session, context.params.exchange);
    readFills(lines, context.params, writer, result,
              [&](const QStringList& fields) { return readLine(fields, context.params, lots); });
}

void kelbrin_USE::afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) {
    fillMultipliersAndClients(context.session, scope);
    // Overwrites nothing, since run gets this far only while the message is still empty.
    result.message = stoppedWith("Message", "File Successfully Imported").message;
}

}  // namespace velto::trades
