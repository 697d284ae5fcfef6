#pragma once

#include "BillingTest.h"
#include "billing/advance/AdvancePostingRun.h"

namespace velto::test {

// A scheme of the advance brokerage, as the scheme master saves it.
struct TestScheme {
    QString client;
    QDate start, end;
    double amount = 10000;
    QString renewType{};  // empty: no renewal
    int period = 3;
    QString type = QStringLiteral("M");
    QDate preClosure{};
    QString autoRenew{};  // empty: "Y" when a renewal type is given
};

// Clients under advance brokerage schemes of NSE, their link accounts
// ("L" and the client code) and GST of 9 + 9 per cent in state 27, the
// firm's default dealing state.
class AdvancePostingTest : public BillingTest {
protected:
    AdvancePostingTest();

    // The client (in `state`, none when empty) with his link account.
    void schemeClient(const QString& code, const QString& state = QStringLiteral("27"));
    void scheme(const TestScheme& t, const QString& ofExchange = {});
    // A ledger line of the client's link account (paid in: credit).
    void linkLine(const QString& client, double credit, const QDate& on, const QString& ofExchange = {},
                  double debit = 0);
    void brokerage(const QString& client, double brok, const QDate& on);

    billing::AdvancePostingResult post(const QDate& on, billing::AdvanceBasis basis = billing::AdvanceBasis::TradeDate,
                                       bool deleteOnly = false, const QDate& held = {});

    // The day's lines of the books: account, debit, credit, TRN_FLAG, SBILLNO.
    QStringList dayLines(const QString& where, const db::Params& params = {});
    // The schemes of a client: start, end, former end, JV number and date.
    QStringList schemes(const QString& client);
    // The whole of the advance postings (ledger, vouchers, schemes and the
    // marker), numbers aside, to compare two states of the books.
    QStringList books();
};

}  // namespace velto::test
