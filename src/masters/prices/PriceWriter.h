#pragma once

#include "PriceLine.h"
#include "PricePolicy.h"
#include "common/ColumnLimits.h"
#include "common/Session.h"

namespace velto::masters {

// The lock that two workstations changing the same exchange's prices of a
// day (an import, a save on "Closing Rate Entry") queue on.
QString closingPricesLock(const QString& exchange, const QDate& day);

// Writes one exchange's closing prices of a day, inside the import's
// transaction, as the layout's policy says.
class PriceWriter {
public:
    PriceWriter(const Session& s, QString exchange, QDate day, const PricePolicy& policy);

    // Why the line's values cannot be stored in their columns; empty when they can.
    QString misfit(const PriceLine& line) const;

    // The exchange's day has prices already.
    bool imported() const;
    // Removes the exchange's day as the policy clears it before a load.
    void clear();
    // "Delete Previous Import": the day's prices, and the commodity symbols' too where the layout says.
    void deleteDay(bool withSymbols);
    // One price; for a layout that replaces row by row, the row it supersedes goes first.
    void write(const PriceLine& line);
    // The symbols' prices of the day's expiries, and the copies into NSE.
    void finish(Session& s, const QString& companyName, const QList<std::pair<QString, double>>& lineSymbols);

private:
    QString prices() const;
    QString symbolTable() const;
    void copyIntoNse(const QString& from);

    const Session& s_;
    QString exchange_;
    QDate day_;
    PricePolicy policy_;
    ColumnLimits limits_;
    ColumnLimits symbolLimits_;
};

}  // namespace velto::masters
