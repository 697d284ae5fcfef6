#pragma once

#include "TradeScope.h"
#include "common/Session.h"
#include "schema/Tables.h"

namespace velto::brokerage {

// One trade of a same-day group as the matching sees it.
struct GroupTrade {
    qint64 rowId = 0;
    qint64 quantity = 0;  // signed: a buy is positive
};

// What the matching decides for one row of a group: its flag, its new
// quantity when it straddles the matched quantity, and the remainder that a
// new row of its own takes.
struct MatchedTrade {
    qint64 rowId = 0;
    QString flag;          // "SD" or "NN"
    qint64 quantity = 0;   // the row's quantity after the match
    qint64 remainder = 0;  // 0: not split
};

// The same-day flags of one group (a client's trades of one contract, option
// type, strike and day), rows in serial order: the quantity bought and sold
// within the day is "SD", the rest "NN"; the one row that straddles the
// matched quantity keeps the part that completes it and its remainder goes
// to a new row. Every row starts from "NN", so a rerun after the trades
// changed never keeps a stale "SD". `sideFlag` "S" marks only the buys when
// both sides are equal.
QList<MatchedTrade> matchGroup(const QList<GroupTrade>& trades, const QString& sideFlag = QStringLiteral("B"));

// The matching of every group of the pass's clients in scope: the day's
// unposted trades, close-outs, exercises and assignments among them (a
// posted trade, or a position brought or carried forward, counts in neither
// total and keeps its quantity and flag): flags and quantities written in
// one statement, the remainders inserted in one, each a copy of its trade
// but for its serial, row identity, quantity, lots ("UNIT", from the
// contract's lot, as the shortened row's), flag "NN" and BROKRECAL "Y". A
// generated trade beyond the matched quantity keeps its flag, and one split
// shares its brokerage with its remainder by quantity. `groups` is the
// condition on alias T that picks the clients and instrument types; inside
// the caller's transaction.
//
// The custodial book is matched alike; its trades keep the brokerage the
// import priced them with, so every split shares it by quantity there.
struct SameDayBook {
    schema::Table table = tables::CUTRNMAST;
    bool sharesEveryBrokerage = false;
};

class SameDayMatcher {
public:
    SameDayMatcher(Session& s, const TradeScope& scope, SameDayBook book = {}) : s_(s), scope_(scope), book_(book) {}
    void run(const QString& groups, const db::Params& groupParams);

private:
    Session& s_;
    const TradeScope& scope_;
    SameDayBook book_;
};

}  // namespace velto::brokerage
