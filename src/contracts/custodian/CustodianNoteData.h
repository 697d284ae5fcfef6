#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace velto::contracts::custodian {

// A trade line of a custodian note: the charge rows of one contract, option
// type, strike and side of the client's day with equal GST amounts.
struct CustodianLine {
    QString contName, optionType, buySale;
    QVariant strike;
    double quantity = 0;         // signed: bought plus, sold minus
    std::optional<double> rate;  // none when the rows' quantities add up to 0
    QVariant brokerage, serviceTax;
    double transaction = 0, sebi = 0, stamp = 0, transactionTax = 0;
    double cgst = 0, sgst = 0, igst = 0, utt = 0;  // with the levies' GST for a client who does not include it
    double brokCgst = 0, brokSgst = 0, brokIgst = 0, brokUtt = 0;
    double debit = 0;  // what the rows charge the client

    // "USDINR25AUG2023CE-CE-82.5"
    QString secName() const;
    // 0 less quantity times rate: a purchase negative, a sale positive.
    double total() const;
};

// The client's charge rows of the day summed, for the day-wide note.
struct CustodianDaySums {
    double serviceTax = 0, transactionTax = 0, brokerage = 0, cgst = 0, sgst = 0, igst = 0, utt = 0;
    double transaction = 0, sebi = 0, stamp = 0, debit = 0;
};

struct CustodianNote {
    QString client;
    QString contractNo;  // empty on a day-wide note
    QDate day;
    QString exchange;
    QVariantMap party;   // CUPARTYMST's columns, by name in capitals; empty when the client is not in it
    QVariantMap office;  // the dealing office (BRANCHMST's ADD1 to ADD4, PHNOS, FAX)
    QString shortCode;   // the client's code on the exchange, else his own
    QList<CustodianLine> lines;
    CustodianDaySums sums;
    std::optional<double> ledgerStamp;  // the stamp-duty ledger lines of the day, when there are any
};

}  // namespace velto::contracts::custodian
