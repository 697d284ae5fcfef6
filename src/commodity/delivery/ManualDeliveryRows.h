#pragma once

#include "ManualDelivery.h"
#include "common/LedgerPosting.h"

namespace velto::commodity {

// The accounts of the exchange's parameter row that a delivery posts to.
struct ManualDeliveryAccounts {
    QString clearingBank;     // COMCLGBANK
    QString clearingMember;   // COMCMID, the member's own code
    QString premium;          // PREMDISCOUNTCODE
    QString serviceTax;       // STAXCD
    QString localSalesTax;    // SALESTAXCONTROLACCOUNT_LST
    QString centralSalesTax;  // SALESTAXCONTROLACCOUNT_CST
    QString brokerage;        // BROKACCOUNT: brokerage charged
    QString brokeragePaid;    // COMBROKCODE: brokerage paid to the client
};

// Everything one delivery writes, worked out before anything is.
struct ManualDeliveryPosting {
    ManualDeliveryRequest request;  // codes and bill number trimmed
    DeliveryContract contract;
    DeliveryFigures figures;
    ManualDeliveryAccounts accounts;
    std::optional<QString> memberStaxMethod;  // the clearing member's, on the exchange
    bool brokerageCharged = true;             // the client's method charges it, else pays it
    QDate settlementDate;                     // three days on, past Sundays and holidays
    double controlNo = 0, contraControlNo = 0;

    bool received() const { return request.type == DeliveryType::Received; }
    // The other side of the goods: the other client, or the member's own code.
    QString contraParty() const { return request.clientToClient ? request.otherClient : accounts.clearingMember; }
    // The sales-tax control account of the form, empty for neither form.
    QString salesTaxAccount() const;
};

// The delivery record and the stock lines of the goods (staged in the journal).
void SAVEDATA(const Session& s, LedgerJournal& journal, const ManualDeliveryPosting& p);
// The closing trades and the delivery transactions of the client and the contra party.
void COtrnmast(const Session& s, const ManualDeliveryPosting& p);
// The ledger lines (staged in the journal) and the two delivery bills.
void PARTYENTRY(const Session& s, LedgerJournal& journal, const ManualDeliveryPosting& p);

// The entry key of the delivery's lines in the journal.
QString entryKey(const ManualDeliveryPosting& p);

}  // namespace velto::commodity
