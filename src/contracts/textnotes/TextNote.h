#pragma once

#include "contracts/ContractNoteData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace velto::contracts {

// One trade of a firm's text note, with what its lines print and sum.
struct TextTrade {
    NoteTrade key;  // the HTML note's contract name, order time and serial: the order within a note
    QString orderNo, orderTime, tradeNo, tradeTime;  // empty when NULL
    QString securityName;                            // as the trade book holds it
    double quantity = 0;                             // signed units: above 0 bought
    double price = 0;                                // the quoted rate
    double total = 0;  // minus the signed rupee value, as the bill reckons it: sales positive
    double brokerage = 0;
    double serviceTax = 0;  // on the brokerage, at the rate of the note's day
    double lot = 1;         // the contract's market lot

    bool bought() const { return quantity > 0; }
    double value() const { return total < 0 ? -total : total; }
    // What the client gets for it (paying for a purchase: negative).
    double net() const { return total - brokerage - serviceTax; }
};

// The sums of the client's bills of the note's day and exchange that a
// layout prints; 0 where no bill holds one.
struct TextNoteBills {
    double brokerage = 0, serviceTax = 0, stamp = 0, transactionCharge = 0, transactionTax = 0, net = 0;
    double stampTax = 0;  // the service tax on the stamp duty and other charges
};

// The compliance officer some layouts print in every header.
struct ComplianceOfficer {
    QString name, email, contactNo;
};

// One note: a client's register row of one day with everything its lines print.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is clang's, in the copy it writes for the arrays
struct TextNote {
    QString client;
    QDate day;
    QString contNo;  // empty for a register row without a number
    QString name, address[4], itaxNo;
    QString branchAddress[4];   // of the dealing office
    QString actualCode;         // the short code at the exchange, else the client code
    ComplianceOfficer officer;  // of the exchange
    TextNoteBills bills;
    QList<TextTrade> trades;
};

}  // namespace velto::contracts
