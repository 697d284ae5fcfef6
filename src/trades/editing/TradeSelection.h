#pragma once

#include "TradeEditLine.h"
#include "common/Session.h"

namespace velto::trades {

enum class TradeSide { All, Buy, Sale };

// The filters of a trade editor's Show/Add.
struct TradeFilter {
    QString contract;        // exact contract name
    QString instrumentType;  // "Index"
    QString client;
    QString userId;
    TradeSide side = TradeSide::All;
    bool nullClients = false;                       // "Show Null Client Codes": only trades without a client
    bool clearingMember = false;                    // "Show CM A/c Transactions": the clearing member's own trades too
    QString tradePrice;                             // empty: any price
    bool priceAtLeast = false;                      // the price is a floor rather than the price
    QString searchField = QStringLiteral("None");   // "TradeNo", "Qty", "TradePrice", "OrderNo", "UserId", ...
    QString searchValue;                            // an empty value finds nothing unless the field is "None"
    QString order = QStringLiteral("Symbol-Time");  // "Symbol-ExpiryDate", "Trade Time"
    // After transfer only.
    bool custodian = false;  // the custodial trade book
    QString ctclId;          // leading characters of the CTCL id
    QString optionType;
    QDate expiry;
    QString expiryMonth;  // "MAR"
};

// Lists the trades of one exchange and day that an editor may still change:
// the waiting rows of the day's table (before transfer) or the trade book's
// rows (after it), unposted and of a contract the exchange lists, with their
// clients' names; one statement.
class TradeSelection {
public:
    static const QStringList& searchFields();
    static const QStringList& orders();

    static TradeListing dayTrades(const Session& s, const QString& exchange, const QDate& date,
                                  const TradeFilter& filter);
    static TradeListing bookTrades(const Session& s, const QString& exchange, const QDate& date,
                                   const TradeFilter& filter);

private:
    static TradeListing select(const Session& s, TradeListing listing, const TradeFilter& filter);
};

}  // namespace velto::trades
