#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <functional>

// The clients' open positions in exchange-traded currency derivatives as
// the front-office systems load them: one grouped query per export over the
// trade book, each layout's grouping and exclusions given as data.
namespace velto::utilities::frontoffice {

// Which code stands for the client on a line.
enum class ClientKey {
    Code,         // the client code
    ShortOrCode,  // the exchange's short code, else the client code
    Short,        // the exchange's short code, empty when it has none
    Remarks,      // the client master's remarks (clients sharing them share a line)
};

// What a layout groups by and which trades it leaves out.
struct PositionGrouping {
    ClientKey client = ClientKey::Code;
    bool needsSettings = true;      // the client has settings on the trade's exchange
    bool needsLot = false;          // the contract has a market lot
    bool byContractName = false;    // the contract name is a field
    bool byClosingPrice = false;    // the closing price is part of the key
    bool byOrgClient = false;       // the client id of the exchange's trade file
    bool byGroup = false;           // the front-office group code and administrator
    bool hyqAdministrator = false;  // "HYQ", not "HO", for a client without one
    bool byDealer = false;          // the front-office dealer id ("TEST" when none)
    bool byLot = false;             // the market lot is part of the key
    bool excludesOwnClearingCode = true;
    bool needsGroupAdmin = false;  // only clients whose master names a group administrator
    QStringList excludedCodes;     // client codes never written
    // The sums a layout's line reads besides the quantity; the position's
    // other sums stay 0 or null. Each is a product summed over every trade.
    bool sumsTradeValue = false;       // Position::tradeValue
    bool sumsMultipliedValue = false;  // Position::tradeValueWithMultiplier
    bool sumsClosingValue = false;     // Position::value
};

struct PositionRequest {
    QString exchange;  // empty: every exchange
    QDate asOn;
    QDate priceDate;                               // the closing prices' date
    bool custodian = false;                        // the custodial clients' trade book
    QStringList onlyGroupClients, ignoredClients;  // empty: no such condition
};

// One open position: a group of trades whose net quantity is not 0.
struct Position {
    QString client, instrumentType, symbol, optionType, contractName, exchange, orgClientId;
    QString groupCode, groupAdmin, dealer;
    QDate expiry;
    QVariant strike;        // null when the trades have none
    QVariant closingPrice;  // null without a closing price for the day
    QVariant lot;           // null without a market lot
    double quantity = 0;    // net, signed
    // The sums below are read only where the grouping asks for them.
    double tradeValue = 0;  // sum of quantity x trade price
    double tradeValueWithMultiplier = 0;
    QVariant value;  // sum of quantity x closing price x multiplier; null without a price

    double lots() const { return lot.isNull() || lot.toDouble() == 0 ? 0 : quantity / lot.toDouble(); }
    double buyLots() const { return quantity > 0 ? lots() : 0; }
    double sellLots() const { return quantity < 0 ? -lots() : 0; }
    // The value of the position's own side is empty without a closing price;
    // the other side shows 0.
    QString buyValue() const;
    QString sellValue() const;
};

// Reads the open positions of `request` grouped as `grouping` says, one
// streamed query; `each` hears every position in the engine's order.
// Returns how many there were.
qint64 readPositions(const Session& s, const PositionRequest& request, const PositionGrouping& grouping,
                     const std::function<void(const Position&)>& each);

// Number and date texts of the layouts.
QString number(double value);
QString number(const QVariant& value);                                                 // empty for null
QString ddMonYyyy(const QDate& date, const QString& separator = QStringLiteral("-"));  // 31-MAR-2011
QString ddMonYy(const QDate& date);                                                    // 31-MAR-11

}  // namespace velto::utilities::frontoffice
