#pragma once

#include "common/LedgerAmounts.h"
#include "common/Session.h"

#include <QDate>
#include <QMap>
#include <QStringList>

// The company's books as an independent double-entry engine keeps them:
// every row of the ledger and of the stock ledger written as a journal of
// hledger (the Debian package), and hledger's own check and reports read
// back, account by account. hledger runs as a program of its own (QProcess).
namespace velto::test {

// One of hledger's reports: the amount of each account as hledger shows it
// (a balance sheet and an income statement in their normal sign, the
// balance report debit positive), by the account's name in the journal.
struct HledgerReport {
    QMap<QString, Paise> accounts;
    Paise net;        // the report's "Net:" line, or its total
    QString failure;  // what hledger said when it did not answer
};

// The journal puts each account where the company's chart has it, under
// one of hledger's account types: "assets:<line>:<code>" and
// "liabilities:<line>:<code>" for the balance sheet's lines ("Current
// Assets"; a client under "Sundry Debtors" or "Sundry Creditors" by the side
// of his balance), "revenues:Revenue:<code>" and
// "expenses:Expenditure:<code>" for the profit and loss, "unplaced:<group>:<code>"
// for an account outside the chart or missing from the account master; the
// one-sided kinds of entry (opening balances, the member's own stock
// mirror) take their other side from "equity:...".
class HledgerBooks {
public:
    // Writes the journal of the company's books into `path`: one
    // transaction per exchange, day and bill or voucher number (lines
    // without one by their control number), the stock ledger's lines under
    // its exchange's stock account.
    HledgerBooks(const Session& s, QString path);

    // The day of the last line.
    QDate lastDay() const { return lastDay_; }
    // The account's code: the last part of its name in the journal.
    static QString codeOf(const QString& account);

    // Empty when hledger reads the journal and finds every transaction
    // balanced; else its complaint, naming the transaction.
    QString check() const;
    // The trial balance: every account, debit positive.
    HledgerReport balances() const;
    // The balance sheet's lines ("assets:Current Assets").
    HledgerReport balanceSheetLines() const;
    // The income statement by account, with or without the opening balances.
    HledgerReport incomeStatement(bool openings) const;

private:
    HledgerReport report(const QStringList& arguments) const;

    QString path_;
    QDate lastDay_;
};

}  // namespace velto::test
