#pragma once

#include "DeliveryAmounts.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::commodity {

// One physical delivery between the member and a client, entered by hand:
// the boxes of the delivery entry as the user left them. Codes and the bill
// number are trimmed wherever they are used.
struct ManualDeliveryRequest {
    DeliveryType type = DeliveryType::Received;
    QString exchange;
    QDate deliveryDate, expiryDate;
    QString billNo;
    QString contract;  // its COCONTRACTS name
    QString originalClient;
    QString client;
    QString clientName;  // narrates the goods line
    // Settled between two clients rather than through the exchange.
    bool clientToClient = false;
    QString otherClient;
    double quantity = 0, price = 0;
    QString quantityText;  // as typed, for the client's narration
    double premium = 0;
    QString premiumFlag;  // "Dr" or "Cr"
    double salesTax = 0;
    QString salesTaxFlag;
    QString salesTaxForm;  // " ", "CST" or "LST"
    bool serviceTaxApplied = false;
    QString serviceTaxFlag, brokerageFlag;  // the direction boxes before
};

// The contract of a delivery as the contract master has it, its multiplier
// read by multiplierOf.
struct DeliveryContract {
    QString symbol, instrumentType;
    double multiplier = 1;
};

// The amounts of a delivery, worked out from its boxes.
struct DeliveryFigures {
    std::optional<DeliveryContract> contract;  // none: the exchange lists no such contract
    double value = 0;
    double brokerage = 0;
    NetAmounts net;
};

struct ManualDeliveryResult : RunResult {
    double controlNo = 0, contraControlNo = 0;
    DeliveryFigures figures;
};

// The delivery entry's logic: amounts, the bill number it proposes, and the
// save of the delivery record, its stock lines, trades, delivery
// transactions, ledger lines and bills in one transaction.
class ManualDelivery {
public:
    explicit ManualDelivery(const Session& s) : s_(s) {}

    std::optional<DeliveryContract> contract(const QString& exchange, const QString& name) const;

    // The service tax of `brokerage` on the date at the exchange's rate, by
    // the client's service-tax method there.
    double serviceTax(const QDate& date, const QString& client, const QString& exchange, double brokerage) const;

    // The net amount of the boxes with the given value and brokerage: the
    // service tax by the client's method, then the signed sum.
    NetAmounts net(const ManualDeliveryRequest& r, double value, double brokerage) const;

    // Every amount worked out afresh from the contract master and the
    // slabs, as the save stores them.
    DeliveryFigures figures(const ManualDeliveryRequest& r) const;

    // The next bill number of the exchange and date: the highest bill
    // number of the deliveries entered by hand, read as a number, plus one.
    QString proposedBillNo(const QString& exchange, const QDate& date) const;

    // The control number of the delivery entered by hand under the bill
    // number on the date, if there is one.
    std::optional<double> savedControlNo(const QString& exchange, const QDate& date, const QString& billNo) const;

    // Saves the delivery, every amount recomputed first. Refused, with
    // nothing written, for an unknown contract, a bill number already used
    // on the date, or parameters that lack an account the posting needs.
    ManualDeliveryResult save(const ManualDeliveryRequest& r) const;

private:
    const Session& s_;
};

}  // namespace velto::commodity
