#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::commodity {

// The rate of delivery brokerage, in per cent of the value, that the
// allocation screen proposes for a client: his own delivery slab ("DL"),
// else the exchange's default row "ZZZZZZ" of whatever slab type, else 0.
double deliveryBrokerageRate(const Session& s, const QString& client, const QString& exchange);

// What the delivery brokerage of an account is worked from, besides the
// account, the day and the exchange.
struct DeliveryBrokerageInputs {
    QString symbol;
    QString contractName;  // finds the market lot in the contract master
    double multiplier = 0;
    double quantity = 0;  // signed
    double price = 0;
};

// The delivery brokerage of `account` on `day` from its "DL" slabs valid
// that day: the client's own by symbol ("Value", then "Unit"), his own for
// every symbol, the firm's "COMMON" row by symbol (only where the client has
// no row for every symbol) and for every symbol, a later find replacing an
// earlier one. A "Value" rate is a per cent of the price with its minimum
// per unit, a "Unit" rate is per lot; the amount is quantity x rate x
// multiplier, to paise. No contract (lot 0) gives 0.
double Bcaldl(const Session& s, const QString& account, const QDate& day, const QString& exchange,
              const DeliveryBrokerageInputs& in);

}  // namespace velto::commodity
