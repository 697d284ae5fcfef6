#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace velto::reports::compliance {

struct TradeDetailRequest {
    QString exchange;
    QDate from, to;
    QString client;  // empty: every client
};

// A trade imported from the exchange's file, as the inspections ask for it:
// the fields of the grid and of the export files, in their order.
struct TradeDetail {
    QString orderTime, tradeTime;
    QDate tradeDate;
    QString orderNo, tradeNo, contractNo, code, name, contract;
    double bought = 0, sold = 0, net = 0;  // in lots
    QVariant marketRate, netRate, brokerage;
};

// The clients' imported trades of the exchange and days, by code, contract
// and time; the firm's own codes are never among them.
QList<TradeDetail> tradeDetails(const Session& s, const TradeDetailRequest& r);

// The fields as the grid shows them (the day as "dd-MM-yyyy") or as the
// export files write them (the day as "05-Dec-2026").
QStringList gridFields(const TradeDetail& t);
QStringList fileFields(const TradeDetail& t);

// "TradeDetailReport.csv" or ".txt": the heading line and a line per trade,
// a field holding a comma or a quote quoted; written whole or not at all.
// Returns why nothing was written (a letter outside the file's code page,
// by client and field); empty when the file was.
QString writeTradeDetailFile(const QString& path, const QList<TradeDetail>& trades);

}  // namespace velto::reports::compliance
