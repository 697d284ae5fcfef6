/*
 * Stages the USDINR lines of a customer's file that belong to the import's trade date. readLine
 * sorts lines out in steps, first by date, then by exchange and symbol, and only then checks
 * length, expiry and numbers, so an unwanted line is not reported for fields nobody needs.
 * afterStaging leaves finding the clients to clientsOfAccounts and sets the closing message.
 */
#include "CustomerFiles.h"

#include "common/Rounding.h"
#include "masters/ContractName.h"
#include "platform/dialogs/ImportDone.h"

namespace velto::trades {

namespace {}  // namespace

files::Parsed<std::optional<StagedTrade>> qajimp::readLine(const QStringList& f, const ImportParams& params) {
    if (f.size() < 4)
        return tooFewFields(f, 4);
    const files::Parsed<QDate> day = files::readDate(f[1], files::DateForm::DdMmYyyy);
    if (!day)
        return badField(1, day.reason());
    // Tested before the contract, so a line of another day goes to otherDayLine whatever it
    // trades.
    if (*day != params.tradeDate)
        return otherDayLine(*day);
    // Three letters are compared and the same three are booked: "NSECDS" passes and its trade's
    // exchange is "NSE".
    if (f[2].left(3) != QLatin1String("NSE") || f[3] != QLatin1String("USDINR"))
        return std::optional<StagedTrade>();
    if (f.size() < 12)
        return tooFewFields(f, 12);
    // Holds exactly twelve trimmed fields, so the indexes used below exist; further fields are
    // dropped.
    QStringList v;
    for (const QString& field : f.mid(0, 12))
        v << files::trimmedText(field);
    const files::Parsed<QDate> expiry = files::readDate(v[5], files::DateForm::DdMmYyyy);
    if (!expiry)
        return badField(5, expiry.reason());
    const files::Parsed<double> lots = files::strictNumber(v[9]);
    if (!lots)
        return badField(9, lots.reason());
    const files::Parsed<double> price = files::strictNumber(v[10]);
    if (!price)
        return badField(10, price.reason());

    StagedTrade t;
    const bool buy = v[8].startsWith(QLatin1Char('B'));
    // Lots are rounded with ties to even and signed by the side: a sale of 2 gives -2 units and a
    // quantity of -2000.
    const double contracts = roundDecimal(*lots, 0, RoundingRule::HalfEven) * (buy ? 1 : -1);
    t.tradeDate = *day;
    t.orgClientId = v[0];
    t.tradeNo = QStringLiteral("1");
    t.tradeStatus = QStringLiteral("11");
    t.instrumentType = v[4] == QLatin1String("FX") ? QStringLiteral("FUTIDX") : QStringLiteral("OPTIDX");
    t.symbol = v[3];
    t.expiryDate = *expiry;
    t.strikePrice = 0;
    t.optionType = t.userId = v[4];
    // Built from the instrument, symbol and expiry, which must therefore be set first.
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    t.buySell = buy ? QStringLiteral("1") : QStringLiteral("2");
    // The signed contracts too, or the next validation of the date would
    // make the quantity UNIT times the lot of nothing.
    t.units = contracts;
    t.quantity = contracts * 1000;
    t.tradePrice = t.netPrice = *price;
    t.bookType = t.bookTypeName = QStringLiteral("RL");
    t.marketType = QStringLiteral("01");
    t.openCloseFlag = QStringLiteral("OPEN");
    t.exchange = v[2].left(3);
    t.brokerage = 0;
    t.multiplier = 1;
    return std::optional<StagedTrade>(std::move(t));
}

void qajimp::read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) {
    files::Line line;
    if (!lines.next(line))
        return;
    readDatedLines(lines, line, context.params, writer, result,
                   [&](const QStringList& fields) { return readLine(fields, context.params); });
}

void qajimp::afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) {
    clientsOfAccounts(context.session, scope);
    result.message = ui::importDone(QStringLiteral("SUCCESSFULL IMPORTED"));
}

}  // namespace velto::trades
