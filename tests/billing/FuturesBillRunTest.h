#pragma once

#include "BillingTest.h"
#include "billing/FuturesBillRun.h"

namespace velto::test {

// A futures bill run's day: NSE on Wednesday 05-06-2024 after Tuesday's
// carried positions, with the exchange's accounts set and one client.
class FuturesBillRunTest : public BillingTest {
protected:
    FuturesBillRunTest();

    QDate previous{2024, 6, 4};
    QDate expiry{2024, 6, 26};

    // A client of the day's state and head-office branch, with his settings.
    void member(const QString& code, const Values& settings = {});
    QString contract(const QString& symbol = QStringLiteral("USDINR"), const QDate& expiresOn = {}) const;
    // A futures trade of the client (multiplier 1), its contract named as
    // the trade book names it.
    void futures(const QString& client, double qty, double price, double brok = 0,
                 const QString& status = QStringLiteral("11"), const QDate& on = {},
                 const QString& symbol = QStringLiteral("USDINR"), const QDate& expiresOn = {},
                 std::optional<double> refPrice = {});
    // The contract's closing price of a day (today by default).
    void closing(double price, const QString& symbol = QStringLiteral("USDINR"), const QDate& expiresOn = {},
                 const QDate& on = {});

    billing::BillRunRequest request(billing::BillType type = billing::BillType::DlyMtm) const;
    billing::BillRunResult post(const billing::BillRunRequest& r);
    billing::BillRunResult post() { return post(request()); }

    // "PARTY_CD|DEBIT|CREDIT|BILLNO|NARR" per ledger line of the bill runs, in that order.
    QStringList ledger();
    // "CLIENTCODE|DEBIT|CREDIT|BILLNO|NARR" per stock-ledger line of the bills.
    QStringList stock();
    // Rows of every table a run writes, to see that a refused run changed nothing.
    QString footprint();
    // The day's ordinary trades made one offline order of every client, at
    // 25 an order of the exchange's call-and-trade master ("CLTR").
    void offlineOrders();

    billing::BillRunAnswers answers;
};

}  // namespace velto::test
