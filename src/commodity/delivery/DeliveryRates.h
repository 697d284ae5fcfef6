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

// What the simple rate decides: the brokerage box's direction, and the
// brokerage unless the client's method leaves the box as it is.
struct SimpleBrokerage {
    std::optional<QString> brokerageFlag;  // none: the box keeps its direction
    std::optional<double> brokerage;       // none: the box keeps its amount
};

// The delivery brokerage of the clients' delivery slabs (CUBROKSLAB type "DL").
class DeliveryRates {
public:
    explicit DeliveryRates(const Session& s) : s_(s) {}

    // The brokerage of a delivery, to the paisa: quantity x rate x the
    // contract's multiplier, the rate from the first of the client's "Unit"
    // and "Value" slabs of the contract's symbol, his slab of every symbol,
    // "COMMON"'s of the symbol and "COMMON"'s of every symbol that is valid on
    // the date. 0 without quantity or price, or for a contract the exchange
    // does not list.
    double Bcaldl(const DeliveryRateRequest& r) const;

    // The simple rate a unit, unrounded: the price's FIXEDBROK per cent, at
    // least FIXMIN, of the client's undated delivery slab on the exchange,
    // else of the exchange's default row ("ZZZZZZ", of any slab type); 0
    // without either. The MCX delivery grid's rate.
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
