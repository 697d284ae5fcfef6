#pragma once

#include "DemoBillsTest.h"
#include "HledgerBooks.h"
#include "billing/clearing/ChargePosting.h"

#include <optional>

namespace velto::test {

// The demo company's books against an independent double-entry engine: a
// week of generated days posted through every road the program has into
// its books (the daily batch, the posting windows, a range posting) and
// what the demo's data allows beside them (account heads with opening
// balances, released vouchers, margin postings, the month's clearing
// charges, an interest cycle); then every ledger and stock-ledger row read
// by hledger, whose check, trial balance, balance sheet and income
// statement must be the program's own, account by account, to the paisa.
class BooksPeer : public DemoBillsTest {
protected:
    // The company of the demo days from `firstDay` on.
    explicit BooksPeer(const QDate& firstDay);

    // Four days from the first on: the first through the daily batch, the
    // second (the month's expiry) step by step as the posting windows take
    // it, the other two billed by a range posting over their week; on
    // the last, the account heads, the vouchers, the month's clearing
    // charges and its interest.
    void postWeek();

    // hledger's books and the program's, account by account, and the books
    // against the bills, vouchers and account master they came from; each
    // difference names the account and both figures.
    void expectBooksAgree();
    QStringList disagreements();

    QString work() const { return folder.filePath(QStringLiteral("work")); }
    // The posting of the period's clearing charges against "CLGCHG", as
    // shown on its last day; none when they cannot be shown.
    std::optional<billing::clearing::ChargePostingRequest> clearingPosting(const QDate& from, const QDate& to);

    const QList<QDate> days;

private:
    void batchDay(const demo::DemoDay& day);
    void windowsDay(const demo::DemoDay& day);
    void rangeWeek(const QList<QDate>& billed, const QDate& from, const QDate& to);
    void headsAndVouchers(const QDate& day);
    void clearingCharges(const QDate& from, const QDate& to);
    void interestCycle(const QDate& from, const QDate& to);
};

}  // namespace velto::test
