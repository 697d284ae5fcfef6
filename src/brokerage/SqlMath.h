#pragma once

#include "platform/db/Dialect.h"

namespace velto::brokerage {

// Decimal arithmetic in the brokerage statements, spelled by the dialect:
// values are taken as decimals before they are compared or divided, and
// rounded half away from zero as the database rounds.
class SqlMath {
public:
    explicit SqlMath(const db::Dialect& d) : d_(d) {}
    QString dec(const QString& expr) const { return d_.decimalSql(QLatin1Char('(') + expr + QLatin1Char(')')); }
    QString round(const QString& expr, int places) const { return d_.roundSql(expr, places); }
    QString round(const QString& expr, const QString& places) const { return d_.roundSql(expr, places); }

private:
    const db::Dialect& d_;
};

}  // namespace velto::brokerage
