/*
 * Holds the value rules readers share.
 */
#include "StagedValues.h"

namespace velto::trades {

// Empty text passes as empty; a sign or decimal point fails, so "-5" and "1.5" are refused.
files::Parsed<QString> tradeNumberText(const QString& text) {
    const QString number = files::trimmedText(text);
    for (const QChar c : number)
        if (!c.isDigit())
            return files::Failure{QStringLiteral("\"%1\" is no number").arg(number)};
    return number;
}

// Overwrites these fields, so a reader's own values must be set afterwards.
void setStagedConstants(StagedTrade& t, const QString& exchange) {
    t.bookType = t.bookTypeName = QStringLiteral("RL");
    t.marketType = QStringLiteral("01");
    t.openCloseFlag = QStringLiteral("OPEN");
    t.brokerageFlag = QStringLiteral("NN");
    t.brokerage = 0;
    t.exchange = exchange;
}

}  // namespace velto::trades
