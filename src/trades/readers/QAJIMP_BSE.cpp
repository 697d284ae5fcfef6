/*
 * Reads a customer's comma-separated trade file line by line, without the bulk loader, and stages
 * each line as a future. read looks up the contract lots once and passes every line to readLine,
 * which checks the fields before it fills a trade. After staging, the accounts' clients are filled
 * in and the closing message is set.
 */
#include "CustomerFiles.h"

#include "masters/ContractName.h"
#include "platform/dialogs/ImportDone.h"

#include <QRegularExpression>

namespace velto::trades {

namespace {

// "DD/MM/YY", the year in this century.
files::Parsed<QDate> shortDate(const QString& text) {
    // Takes two-digit years only: "5/3/24" becomes "5/3/2024", while "5/3/2024" does not match and
    // fails.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}/\\d{1,2}/)(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return files::Failure{QStringLiteral("\"%1\" is no date (DD/MM/YY)").arg(text)};
    return files::readDate(QString(m.captured(1) + QStringLiteral("20") + m.captured(2)), files::DateForm::DdMmYyyy);
}

}  // namespace

files::Parsed<std::optional<StagedTrade>> QAJIMP_BSE::readLine(const QStringList& fields, const ImportParams& params,
                                                               const QHash<QString, double>& lots) {
    if (fields.size() < 10)
        return tooFewFields(fields, 10);
    // Only the first ten fields are kept, trimmed; further ones are ignored.
    QStringList v;
    for (const QString& field : fields.mid(0, 10))
        v << files::trimmedText(field);
    const files::Parsed<QDate> day = shortDate(v[0]);
    if (!day)
        return badField(0, day.reason());
    // Tested before the remaining fields, so a line of another day is not judged by them.
    if (*day != params.tradeDate)
        return otherDayLine(*day);
    // The screen's exchange names the day's table; a line of another
    // exchange would lie outside every scope of that table's exchange.
    if (v[2] != params.exchange)
        return badField(2, QStringLiteral("a trade of %1 in an import of %2").arg(v[2], params.exchange));
    // A leading digit is required because whatever does not start with "1" is staged as a sale
    // below. The empty test guards the access to the first character.
    if (v[4].isEmpty() || !v[4][0].isDigit())
        return badField(4, QStringLiteral("\"%1\" is no side (1 buy, another digit sell)").arg(v[4]));
    const files::Parsed<double> contracts = files::strictNumber(v[5]);
    if (!contracts)
        return badField(5, contracts.reason());
    const files::Parsed<double> price = files::strictNumber(v[7]);
    if (!price)
        return badField(7, price.reason());
    const files::Parsed<QDate> expiry = shortDate(v[9]);
    if (!expiry)
        return badField(9, expiry.reason());

    StagedTrade t;
    const bool buy = v[4].startsWith(QLatin1Char('1'));
    t.tradeDate = *day;
    t.orgClientId = t.userId = v[3];
    // Every trade gets the number "1", so trades of this file cannot be told apart by trade
    // number.
    t.tradeNo = QStringLiteral("1");
    t.tradeStatus = QStringLiteral("11");
    t.instrumentType = v[8];
    t.symbol = v[6];
    t.expiryDate = *expiry;
    t.strikePrice = 0;
    t.optionType = QStringLiteral("FX");
    // Set before quantity, since the lots are looked up by this name.
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    t.buySell = v[4];
    // units holds signed contracts and quantity multiplies them by the lot, 1000 for a contract
    // not in `lots`. A sale of 3 gives units -3 and quantity -3000.
    t.units = buy ? *contracts : -*contracts;
    // The contract's own lot: a yen pair's is a hundred times a dollar's.
    t.quantity = *t.units * lots.value(t.securityName, 1000);
    t.tradePrice = t.netPrice = *price;
    t.bookType = t.bookTypeName = QStringLiteral("RL");
    t.marketType = QStringLiteral("01");
    t.openCloseFlag = QStringLiteral("OPEN");
    t.exchange = v[2];
    t.brokerage = 0;
    t.multiplier = 1;
    return std::optional<StagedTrade>(std::move(t));
}

void QAJIMP_BSE::read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) {
    files::Line line;
    // An empty file ends here, before the lots are looked up, and leaves result as it was.
    if (!lines.next(line))
        return;
    const QHash<QString, double> lots = contractLots(context.session, context.params.exchange);
    readDatedLines(lines, line, context.params, writer, result,
                   [&](const QStringList& fields) { return readLine(fields, context.params, lots); });
}

void QAJIMP_BSE::afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) {
    clientsOfAccounts(context.session, scope);
    result.message = ui::importDone(QStringLiteral("SUCCESSFULL IMPORTED"));
}

}  // namespace velto::trades
