#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::billing {

// What a futures bill run looks at in the day's trades before it cancels
// anything: each check reads only and hands back what it found, so that the
// run decides, shows and rolls back in one place. In the run's order: blank
// codes, brokerage, closing rates, then the expiry reminder (daily run) or
// the open positions (expiry run). Given a client, the checks after the
// blank codes look at his trades alone, as a selective client's run bills.
namespace FuturesDataChecks {

inline const QString kBlankCodes = QStringLiteral("Blank Client Codes exist in Transacrions!");
inline const QString kBlankCodesOptions = QStringLiteral("Blank Client Codes exist in TransacTions!");
inline const QString kNoRatesForDay = QStringLiteral("Closing Rates Not Found For given Date!");
inline const QString kNoRatesFor = QStringLiteral("Closing Rates Not Found For:");
inline const QString kOpenPositions = QStringLiteral("Position Should be Zero for Expiry Billing!");
inline const QString kNoBrokerageReason = QStringLiteral("Brokerage Not Defined/Calculated");
inline const QString kExpiryReminder =
    QStringLiteral("Expiry Trades also Exists for this Date. Don't Forget Expiry Billing ");

// The refusal when a trade of the day has no client code; empty when none.
// The option run words it its own way.
QString blankClientCodes(Session& s, const QDate& tradeDate, const QString& exchange, BillType type = BillType::DlyMtm);

// The clients whose own trades of the day (generated trades aside: BF, CF,
// CL, and the EX and AS of an option expiry, whose close-out brokerage
// marks none of them recalculated) the brokerage computation has not
// priced, for the brokerage list. The exchange's own clearing-member code
// is left out only when it is set: an older installation without one
// checked nobody at all.
QStringList clientsWithoutBrokerage(Session& s, const QDate& tradeDate, const QString& exchange,
                                    const QString& client = {});

// The refusal when closing rates are missing: for a daily futures run every
// contract traded on the day (options too) needs its closing price, for an
// expiry run every symbol expiring on the day its expiry closing rate; a
// daily option run needs none. An option expiry also needs the price of
// every symbol of an open option position expiring on the day, which the
// option settlement checks over the positions it holds.
QString missingClosingRates(Session& s, const QDate& tradeDate, const QString& exchange, BillType type,
                            const QString& client = {});
// The contracts (daily) or expiring symbols (expiry) behind that refusal.
QStringList withoutClosingRate(Session& s, const QDate& tradeDate, const QString& exchange, BillType type,
                               const QString& client = {});
// The days from `from` to `to` on which some trade of the exchange has
// what withoutClosingRate would list for the day: a contract without its
// closing price, or a symbol expiring on the day without its expiry rate.
// One statement for the whole range.
QList<QDate> daysWithoutClosingRate(Session& s, const QString& exchange, const QDate& from, const QDate& to);
// The refusal for the contracts or symbols `missing`; empty when none. Five
// or more give the general message, fewer name the first.
QString closingRatesMessage(const QStringList& missing);

// Whether the day holds trades in contracts expiring on it: a daily run
// then reminds the user of the expiry bills.
bool expiryTradesOnDay(Session& s, const QDate& tradeDate, const QString& exchange, const QString& client = {});

// The refusal of an expiry run when a client's day nets to other than 0 in
// a future that does not expire on it; empty otherwise.
QString openNonExpiringPositions(Session& s, const QDate& tradeDate, const QString& exchange,
                                 const QString& client = {});

}  // namespace FuturesDataChecks

}  // namespace velto::billing
