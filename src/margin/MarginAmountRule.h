#pragma once

#include <QList>
#include <QString>

#include <map>

namespace velto::margin {

// The margin a daily posting debits, from the three boxes of the screen and
// the firm: "Include MTM Loss" counts only with both exclusions off, and
// every other combination takes all three deductions.
class MarginAmountRule {
public:
    static MarginAmountRule of(bool excludeSpecialMargin, bool excludeNetBuyPremium, bool includeMtmLoss, bool qutav);

    // The amount of one margin row; a column missing from `row` counts as 0.
    double amount(const std::map<QString, double>& row) const;
    // The same as SQL over the row alias `alias`, missing values as 0.
    QString sql(const QString& alias) const;

private:
    QList<std::pair<QString, int>> terms_;  // column and sign
};

}  // namespace velto::margin
