#pragma once

#include <QString>
#include <QtGlobal>

namespace velto::db {
class Dialect;
}

// How the ledger is added up, once for every report and balance: stored
// amounts carry two decimals, so each is taken as whole paise before it is
// summed. A sum of doubles drifts on SQLite where Oracle-era databases summed
// exact decimals; a sum of paise is exact on both engines.
namespace velto {

// An amount in whole paise: running balances and totals.
struct Paise {
    qint64 value = 0;

    static Paise fromAmount(double amount);
    double amount() const { return double(value) / 100.0; }
    // "1234.50", "-0.75": the amount with two decimals, no separators.
    QString text() const;

    Paise operator-() const { return {-value}; }
    Paise& operator+=(Paise o) {
        value += o.value;
        return *this;
    }
    Paise& operator-=(Paise o) {
        value -= o.value;
        return *this;
    }
    friend Paise operator+(Paise a, Paise b) { return {a.value + b.value}; }
    friend Paise operator-(Paise a, Paise b) { return {a.value - b.value}; }
    friend bool operator==(Paise a, Paise b) = default;
    friend auto operator<=>(Paise a, Paise b) = default;
    bool isZero() const { return value == 0; }
    Paise abs() const { return {value < 0 ? -value : value}; }
};

// SQL: an amount column (or expression) as whole paise, null as 0, rounded
// by the rule paise() rounds by in C++ (half away from zero on the decimal
// value), so that an amount SQLite stores a hair under its half paisa (a
// stored 1.005) counts as the program counts it, on both engines.
QString paiseSql(const db::Dialect& d, const QString& column);
// SQL: the sum of a paise expression, 0 over no rows.
QString sumPaiseSql(const QString& paiseExpression);
// SQL: CREDIT - DEBIT of the lines in paise, summed; `alias` prefixes the columns ("p").
QString balancePaiseSql(const db::Dialect& d, const QString& alias = {});

}  // namespace velto
