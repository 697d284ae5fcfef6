/*
 * Builds a contract's name and derives its lot and multiplier from the symbol, ignoring blanks,
 * tabs and letter case in the texts given.
 */
#include "ContractNames.h"

#include "platform/files/Files.h"

namespace velto::trades {

namespace {
QString withoutBlanks(QString text) {
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    return text;
}
}  // namespace

QString contractName(const QString& instrumentType, const QString& symbol, const QDate& expiry) {
    return (withoutBlanks(instrumentType) + withoutBlanks(symbol) + files::writeDdMonYyyy(expiry)).toUpper();
}

// Blanks go before the cut to three letters, so " jpy inr" still gives "JPY" and {100000, 0.01}.
LotAndMultiplier lotAndMultiplierOf(const QString& symbol) {
    const QString head = withoutBlanks(symbol).left(3).toUpper();
    if (head == QLatin1String("JPY"))
        return {100000, 0.01};
    if (head == QLatin1String("USD") || head == QLatin1String("EUR") || head == QLatin1String("GBP"))
        return {1000, 1};
    return {2000, 1};
}

}  // namespace velto::trades
