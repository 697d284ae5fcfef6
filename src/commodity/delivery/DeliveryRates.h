#pragma once

#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::commodity {

// A delivery as the delivery entry holds it when its brokerage is worked out.
struct DeliveryRateRequest {
    QString client, exchange;
    QString contract;  // its COCONTRACTS name
    QDate date;
    std::optional<double> quantity, price;  // none: the box is empty
};

// What an NCDEX allocation's brokerage is worked from, besides the account,
// the day and the exchange.
struct DeliveryBrokerageInputs {
    QString symbol;
    QString contractName;  // finds the market lot in the contract master
    double multiplier = 0;
    double quantity = 0;  // signed
    double price = 0;
};

// What the simple rate decides: the brokerage box's direction, and the
// brokerage unless the client's method leaves the box as it is.
struct SimpleBrokerage {
    std::optional<QString> brokerageFlag;  // none: the box keeps its direction
    std::optional<double> brokerage;       // none: the box keeps its amount
};

// The delivery brokerage of the delivery slabs (CUBROKSLAB type "DL"), for
// every desk that delivers goods.
class DeliveryRates {
public:
    explicit DeliveryRates(const Session& s) : s_(s) {}

    // The brokerage of a delivery entered by hand, to the paisa: quantity x
    // rate x the contract's multiplier, the rate from the first of the
    // delivery levels with a slab valid on the date; a "Unit" slab's rate is
    // FIXEDBROK a lot. 0 without quantity or price, for a contract the
    // exchange does not list, and for a client whose brokerage method on the
    // exchange is "Ignore".
    double Bcaldl(const DeliveryRateRequest& r) const;

    // The brokerage of an NCDEX allocation to `account` on `day`, to the
    // paisa: the allocation's levels, its "Unit" rate FIXEDBROK x the units
    // / lot a unit, as the allocation desk has always charged. No contract
    // (lot 0) gives 0.
    double allocationBrokerage(const QString& account, const QDate& day, const QString& exchange,
                               const DeliveryBrokerageInputs& in) const;

    // The simple rate in per cent of the price that the allocation screen
    // proposes: FIXEDBROK of the client's undated delivery slab on the
    // exchange, else of the exchange's default row ("ZZZZZZ", of any slab
    // type); 0 without either.
    double proposedRate(const QString& client, const QString& exchange) const;

    // The simple rate a unit, unrounded: the price's FIXEDBROK per cent of
    // that slab, at least its FIXMIN. The MCX delivery grid's rate.
    double unitRate(const QString& client, const QString& exchange, double price) const;

    // The simple rate's brokerage: quantity x `slabClient`'s unit rate x
    // multiplier; the direction from `client`'s brokerage method there
    // ("Ignore" leaves the brokerage as it is).
    SimpleBrokerage brokcal(const QString& slabClient, const QString& client, const QString& exchange, double price,
                            double quantity, double multiplier) const;

private:
    const Session& s_;
};

}  // namespace velto::commodity
