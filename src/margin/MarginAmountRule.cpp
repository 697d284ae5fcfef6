/*
 * Turns the screen's choices into a list of signed columns once; amount() and sql() both walk that
 * list, so the figure computed in memory and the one computed by the database follow the same
 * rule.
 */
#include "MarginAmountRule.h"

namespace velto::margin {

MarginAmountRule MarginAmountRule::of(bool excludeSpecial, bool excludeNbp, bool includeMtmLoss, bool qutav) {
    const std::pair<QString, int> margin{QStringLiteral("MARGIN"), 1}, special{QStringLiteral("SPLMGN1"), -1},
        premium{QStringLiteral("NET_BUY_PREMIUM"), -1}, mtmLoss{QStringLiteral("MTMLOSS"), -1};
    MarginAmountRule rule;
    // One bit per box: special margin 4, premium 2, MTM loss 1. Special margin with MTM loss makes
    // 5 and lands in the default, so margin 1000, special 100, premium 50 and loss 30 give 820.
    const int boxes = (excludeSpecial ? 4 : 0) + (excludeNbp ? 2 : 0) + (includeMtmLoss ? 1 : 0);
    switch (boxes) {
    case 0:
        rule.terms_ = qutav ? QList<std::pair<QString, int>>{{QStringLiteral("TOTALMGN"), 1}}
                            : QList<std::pair<QString, int>>{margin, mtmLoss};
        break;
    case 2:
        rule.terms_ = {margin, premium, mtmLoss};
        break;
    case 4:
        rule.terms_ = {margin, special, mtmLoss};
        break;
    case 1:
        rule.terms_ = {margin};
        break;
    default:
        rule.terms_ = {margin, special, premium, mtmLoss};
    }
    return rule;
}

double MarginAmountRule::amount(const std::map<QString, double>& row) const {
    double total = 0;
    for (const auto& [column, sign] : terms_) {
        const auto found = row.find(column);
        total += sign * (found == row.end() ? 0 : found->second);
    }
    return total;
}

// The first term is written without its sign, so each rule has to start with a positive column.
QString MarginAmountRule::sql(const QString& alias) const {
    QString out;
    for (const auto& [column, sign] : terms_)
        out += QStringLiteral("%1COALESCE(%2.%3, 0)")
                   .arg(out.isEmpty() ? QString()
                        : sign < 0    ? QStringLiteral(" - ")
                                      : QStringLiteral(" + "),
                        alias, column);
    return out;
}

}  // namespace velto::margin
