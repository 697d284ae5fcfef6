#pragma once

#include "DeliveryCharges.h"
#include "common/LedgerPosting.h"

#include <QDate>

namespace velto::commodity {

// An obligation as an allocation reads it.
struct Obligation {
    qint64 rowId = 0;
    QDate reportDate;
    QDate expiry;
    QString delvRecvNo;
    QString symbol;
    QString warehouse;
    QString isin;
    QString settlementType;
    QString settlementNo;
    double deliverQty = 0;
    double receiveQty = 0;
    double balance = 0;
    double price = 0;
    double multiplier = 0;
};

// The obligation of row `rowId`, only when it is an NCDEX obligation
// (record type "1"): a row id that names anything else is none.
std::optional<Obligation> obligationOf(const Session& s, qint64 rowId);

// The accounts an allocation posts to, from NCDEX's parameter row.
struct DeliveryAccounts {
    QString premium;        // PREMDISCOUNTCODE
    QString serviceTax;     // STAXCD
    QString localSalesTax;  // SALESTAXCONTROLACCOUNT_LST
    QString centralSalesTax;
    QString brokerage;       // BROKACCOUNT
    QString clearingMember;  // COMCMID, the member's own code
};
DeliveryAccounts deliveryAccounts(const Session& s);

// Everything one allocation writes, worked out before anything is.
struct Allocation {
    Obligation obligation;
    DeliveryDirection direction = DeliveryDirection::Delivered;
    QString client;  // trimmed
    QDate deliveryDate;
    QDate postingDate;  // the bill date: three working days after the delivery
    double quantity = 0;
    double salesTaxRate = 0;
    QString salesTaxForm;
    QString salesTaxType;
    double premiumPerUnit = 0;
    double brokerageRate = 0;
    QString ourRefNo;
    DeliveryCharges charges;
    DeliveryAccounts accounts;
    double ownBrokerage = 0;  // the clearing member's closing trade's
    double controlNo = 0;

    bool delivered() const { return direction == DeliveryDirection::Delivered; }
    // The closing trades are written only while the contract is alive.
    bool closesTrades() const { return deliveryDate <= obligation.expiry; }
    QString contractName() const;
};

// Why the allocation cannot be posted (an account the parameters lack for
// an amount it carries, no sales-tax type for a sales tax), or empty.
QString refusalOf(const Allocation& a);

// Writes the allocation row, its entry (staged in `journal`), closing
// trades, delivery transactions and bill, all under its control number.
void writeAllocation(const Session& s, LedgerJournal& journal, const Allocation& a);

// Removes every row that allocation `controlNo` wrote, its books through
// the door.
void removeAllocation(const Session& s, LedgerJournal& journal, double controlNo);

}  // namespace velto::commodity
