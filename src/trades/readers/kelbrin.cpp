/*
 * Stages the USDINR fills of a front end's file that comes in two layouts. readLine answers with a
 * trade, with nothing for a line to be passed over, or with a failure naming the bad field. read
 * counts the fills of other contracts in otherContracts_, which afterStaging puts into its closing
 * message, so both must run on the same object and in that order. The client is not read from the
 * line but looked up once the rows are staged.
 */
#include "CustomerFiles.h"
#include "ReverseCodes.h"
#include "StagedValues.h"

#include "common/Rounding.h"
#include "masters/ContractName.h"
#include "trades/TradeMultipliers.h"

namespace velto::trades {

namespace {}  // namespace

// Layout A carries the expiry in the contract text ("USDINR 26MAR14") and
// the order id in field 10; layout B ("User ID Wise Transfer") the expiry
// month first in field 14 and the order id in field 1.
files::Parsed<std::optional<StagedTrade>> kelbrin::readLine(const QStringList& f, const ImportParams& params,
                                                            bool& otherContract) {
    otherContract = false;
    // Four fields are enough to tell whether a line concerns this import. The full length is asked
    // for only after that, so a short line of another segment is passed over and not reported as
    // bad.
    if (f.size() < 4)
        return tooFewFields(f, 4);
    if (f[0].isEmpty() || f[3] != QLatin1String("NSECDS"))
        return std::optional<StagedTrade>();
    const bool layoutB = params.userIdWiseTransfer;
    if (f.size() < (layoutB ? 15 : 12))
        return tooFewFields(f, layoutB ? 15 : 12);
    const QString& contract = f[7];
    // Seven characters are compared, one more than the symbol has: "USDINR 26MAR14" trims to a
    // match, while a longer symbol that merely starts with USDINR does not.
    if (files::trimmedText(contract.left(7)) != QLatin1String("USDINR")) {
        otherContract = true;
        return std::optional<StagedTrade>();
    }
    // Layout A puts the century in: "USDINR 26MAR14" gives "26MAR", "20" and "14", read as
    // 26MAR2014. Layout B reads only the first ten characters, so a time after the date does no
    // harm.
    const files::Parsed<QDate> expiry =
        layoutB ? files::readDate(f[14].left(10), files::DateForm::MmDdYyyy)
                : files::readDate(contract.mid(7, 5) + QStringLiteral("20") + contract.right(2),
                                  files::DateForm::DdMonYyyyCompact);
    if (!expiry)
        return badField(layoutB ? 14 : 7, expiry.reason());
    const int orderField = layoutB ? 1 : 10;
    const files::Parsed<QString> orderNo = tradeNumberText(f[orderField]);
    if (!orderNo)
        return badField(orderField, orderNo.reason());
    const files::Parsed<QString> tradeNo = tradeNumberText(f[11]);
    if (!tradeNo)
        return badField(11, tradeNo.reason());
    const files::Parsed<double> lots = files::strictNumber(f[6]);
    if (!lots)
        return badField(6, lots.reason());
    const files::Parsed<double> price = files::strictNumber(f[8]);
    if (!price)
        return badField(8, price.reason());

    StagedTrade t;
    // Only a capital B at the very start of the field makes a buy; anything else is a sale. A sale
    // of 3 lots becomes -3 units and, below, a quantity of -3000.
    const bool buy = f[2].startsWith(QLatin1Char('B'));
    const double contracts = roundDecimal(*lots, 0, RoundingRule::HalfEven) * (buy ? 1 : -1);
    t.tradeDate = params.tradeDate;
    t.tradeNo = *tradeNo;
    t.orderNo = *orderNo;
    t.tradeStatus = QStringLiteral("11");
    t.instrumentType = QStringLiteral("FUTCUR");
    t.symbol = QStringLiteral("USDINR");
    t.expiryDate = *expiry;
    t.strikePrice = 0;
    t.optionType = QStringLiteral("FX");
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    t.bookTypeName = QStringLiteral("RL");
    t.marketType = QStringLiteral("RL");
    t.openCloseFlag = QStringLiteral("OPEN");
    t.buySell = buy ? QStringLiteral("1") : QStringLiteral("2");
    // The front end's lot is 1000 units, whatever the contract master says.
    t.units = contracts;
    t.quantity = contracts * 1000;
    t.tradePrice = t.netPrice = *price;
    // The user id is what the terminal lookup in afterStaging matches on.
    t.orgClientId = t.userId = files::trimmedText(f[0]);
    t.brokerage = 0;
    t.multiplier = 1;
    t.exchange = params.exchange;
    return std::optional<StagedTrade>(std::move(t));
}

void kelbrin::read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) {
    // Starts from zero, so that a second file read by the same object doesn't add to the first
    // one's count.
    otherContracts_ = 0;
    // Read twice below: the first call takes the heading, the second replaces it with the first
    // fill. A file with a heading alone stages nothing.
    files::Line line;
    // The heading goes unread.
    if (!lines.next(line) || !lines.next(line))
        return;
    readTradeLines(
        lines, line, 0,
        [&](const QStringList& fields) {
            bool other = false;
            auto trade = readLine(fields, context.params, other);
            otherContracts_ += other ? 1 : 0;
            return trade;
        },
        writer, result.badLines);
}

void kelbrin::afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) {
    const Session& s = context.session;
    fillMultipliers(s, scope, tables::CUCONTRACTS);
    MasterLookup terminal{QStringLiteral("CLIENTCODE"), s.table(tables::CUBRANCHFILE), QStringLiteral("BRANCHCODE"),
                          QStringLiteral("CLIENTID"), QStringLiteral("USERID")};
    // Each lookup fills only rows still without a client, so their order is their rank: a client
    // found through the terminal wins over one found in the party master.
    terminal.only = QStringLiteral("{T}.CLIENTCODE IS NULL");
    fillFromMaster(s, scope, terminal);
    MasterLookup party{QStringLiteral("CLIENTCODE"), s.table(tables::CUPARTYMST), QStringLiteral("PAR_CODE"),
                       QStringLiteral("PAR_CODE")};
    // The party master is searched without regard to the exchange, unlike the terminals.
    party.byExchange = false;
    party.only = QStringLiteral("{T}.CLIENTCODE IS NULL");
    fillFromMaster(s, scope, party);
    QString text = QStringLiteral("File Successfully Imported");
    if (otherContracts_ > 0)
        text += QStringLiteral("\n\n%1 fill(s) of other contracts than USDINR left out.").arg(otherContracts_);
    result.message = {QStringLiteral("Message"), text, ui::Icon::Information, ui::Buttons::Ok};
}

}  // namespace velto::trades
