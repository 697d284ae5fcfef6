#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::billing {

// One bill of one client as the ledger's bill lines name it.
struct ClientBill {
    QString exchange;
    QDate day;
    QString billNo;  // its first six letters are the bill type
    QString client;
};

// A trade of the bill with its values: the purchase or sale value at the
// reference rate to the paisa (the brokerage inside it for the "Pay" and
// "Charge" methods), and its turnover (none for a brought- or
// carried-forward row, nor at the price of an exercise or assignment).
struct ClientBillTrade {
    QString contract;
    QString optionType;
    double multiplier = 0, qty = 0, price = 0, brokerage = 0;
    double purchase = 0, sale = 0;
    QString status;
    double buyTurnover = 0, saleTurnover = 0;
};

// The bill's amounts from its CUBILL row (0 where empty or without a row),
// the names of its charges, and the totals of the client's trades of the
// day and class, whatever bill they are on, their values to four decimals.
struct ClientBillAmounts {
    double brokerage = 0, nsetax = 0, stax = 0, stamp = 0, staxTurn = 0, staxStamp = 0;
    double tax1 = 0, staxTax1 = 0, tax2 = 0, staxTax2 = 0, tax3 = 0, staxTax3 = 0, tax4 = 0;
    double sbc = 0, kkc = 0, cgst = 0, sgst = 0, igst = 0, utt = 0, net = 0;
    QString tax1Name, tax2Name, tax3Name, tax4Name, stampName;
    double buyTurnover = 0, saleTurnover = 0, buyValue = 0, saleValue = 0;
};

// The window's caption of a bill number; empty for a type that has none
// of its own (MTMEDY: the ledger gives it).
QString clientBillCaption(const QString& billNo);

// The account whose trades a bill of `client` holds: the exchange's own
// clearing-member id for its clearing bank, else the client.
QString billedAccount(const Session& s, const QString& exchange, const QString& client);

// The bill's trades in contract order, of its bill type's class: options
// told by "OPT%", as the list always took them.
QList<ClientBillTrade> clientBillTrades(const Session& s, const ClientBill& bill);

// The bill's amounts and the day's totals: options told by "OPTCUR%", as
// the totals always took them.
ClientBillAmounts clientBillAmounts(const Session& s, const ClientBill& bill);

}  // namespace velto::billing
