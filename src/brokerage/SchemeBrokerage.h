#pragma once

#include "CheckList.h"
#include "common/Session.h"

#include <QDate>

namespace velto::brokerage {

// One run of the scheme brokerage over a range of trade dates of one
// exchange, for every client on a scheme or for one.
struct SchemeRequest {
    QString exchange;
    QDate from, to;
    QString client;  // empty: every client
};

struct SchemeResult {
    // Why the lot pass did not run ("Contracts Missing in Contracts Master!
    // Import Contract Master" or "Lot Size not Defined for Some Contracts!")
    // and the title it is shown under; empty when it ran.
    QString lotRefusal, lotRefusalTitle;
    int lotTrades = 0;      // trades given lot brokerage
    int orders = 0;         // orders given order brokerage
    int chargedOrders = 0;  // orders charged for call-and-trade
    // The clients whose trades of the range still lack brokerage.
    CheckList checkList;
    bool unpriced = false;  // the check list has rows

    bool lotCalculated() const { return lotRefusal.isEmpty(); }
};

// The scheme brokerage: clients on the scheme "LOT" pay the ad-hoc charge
// master's amount per lot traded, clients on "OB" pay per order the lower or
// the higher of its fixed amount and its rate amount, and orders placed
// through a call-and-trade terminal pay its charge when the exchange posts no
// such charges to an account of their own; a client on "Ignore" keeps none
// of it (IgnoredBrokerage.h). One transaction; an error leaves every trade as
// it was. Posted trades are never written.
class SchemeBrokerage {
public:
    explicit SchemeBrokerage(Session& session) : s_(session) {}

    // Before the transaction: the work table of the order pass and the
    // disabled trigger COMTRN_BROK.
    void prepare();
    SchemeResult run(const SchemeRequest& request);

private:
    QString lotRefusal(const SchemeRequest& r, QString& title);
    int lotPass(const SchemeRequest& r);
    int orderPass(const SchemeRequest& r);
    int callTradePass(const SchemeRequest& r);
    // The net price of the trades that `priced` picks (alias T) moved by the
    // brokerage a pass has just written them.
    void moveNetPrices(const QString& priced, const db::Params& params);
    CheckList checkList(const SchemeRequest& r) const;

    Session& s_;
};

}  // namespace velto::brokerage
