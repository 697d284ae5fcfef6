#pragma once

#include "TestDatabase.h"
#include "billing/BillSetup.h"

#include <initializer_list>
#include <optional>

namespace velto::test {

// One row of the trade book, with what a bill's tests vary.
struct TestTrade {
    QString client = QStringLiteral("C001");
    QString instrument = QStringLiteral("FUTCUR");
    QString symbol = QStringLiteral("USDINR");
    QDate expiry{};  // invalid: a month after the trade date
    double price = 83;
    double qty = 1;  // signed: purchases positive
    double multiplier = 1000;
    QString status = QStringLiteral("11");
    double brok = 0;
    std::optional<double> netPrice{};  // empty: the trade price
    std::optional<double> refPrice{};
    std::optional<double> strike{};
    QString exchNew{};
    QString apFlag{};
    int tradeNo = 0;     // 0: numbered in the order inserted
    QString contract{};  // SECURITYNAME
};

// A bill's tests: a trading day of NSE, clients with their exchange
// settings, trades and rate rows.
class BillingTest : public DatabaseTest {
protected:
    // Every exchange's service-tax rate on brokerage 0 (a company whose
    // rate is empty refuses its bills).
    BillingTest();

    QDate day{2024, 1, 5};
    QString exchange = QStringLiteral("NSE");

    // The client in the client master (state and branch) and his settings
    // on the exchange.
    void client(const QString& code, const Values& settings = {}, const QString& state = {},
                const QString& branch = {});
    void trade(const TestTrade& t);
    // A TAXMASTER row in force on `day` (or from `from` to `to`).
    void rate(const QString& taxType, const QString& code, const Values& columns, const QDate& from = {},
              const QDate& to = {});
    // Sets columns of the exchange's parameter row.
    void parameters(const Values& columns, const QString& ofExchange = {});
    // STAXMST: the rate of a tax type (an account or a GST type) over a range.
    void staxRate(const QString& taxType, double rate, const QDate& from, const QDate& to,
                  const QString& ofExchange = {});

    // The client's own normal "Value" slab of an instrument type, with its
    // per-cent rate on expiry and no minimum.
    void expirySlab(const QString& client, const QString& instrument, double optionExpiry);

    // A column of the client's bill of `day` as the bill builder leaves it
    // (none of the later steps), the exchange's switch for service tax on
    // the turnover tax as given; NULL as an invalid QVariant.
    QVariant built(const QString& client, billing::BillType type, const QString& column, bool staxOnTurnoverTax = true);
    billing::BillSetup setup() { return billing::BillSetup::load(session, day, exchange); }
    // A bill row of `day` as a builder leaves it, for the set-based steps to rewrite.
    void bill(const QString& client, billing::BillType type, const Values& columns = {});
    // A column of that bill; NULL as an invalid QVariant.
    QVariant billValue(const QString& client, billing::BillType type, const QString& column);
    // Runs `step` inside a transaction, committed.
    void inTransaction(const std::function<void()>& step);
    // Expects a server's planner to count every row each table holds, as a
    // fresh sample of it leaves them; an embedded engine keeps no counts.
    void expectCountedByThePlanner(std::initializer_list<schema::Table> tables);

private:
    int nextTradeNo_ = 1;
};

}  // namespace velto::test
