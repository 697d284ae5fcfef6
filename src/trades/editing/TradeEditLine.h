#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace velto::trades {

// One line of a trade editor's grid, its cells as text: as the listing
// loaded it, or as the user left it.
struct TradeEditLine {
    int line = 0;      // the grid's row number, named in messages
    qint64 rowId = 0;  // the row it was loaded from; 0 for a line typed in
    QString client, clientName, contract, optionType, strike, qty, openClose, flag, tradePrice, brok, netPrice;
    QString tradeNo, tradeTime, orderNo, orderTime, multiplier;
    QString userId, orgClientId;
    // After transfer: the trade's branch, relationship manager and GST state codes.
    QString branch, rm, stateCode, dealingState;
    QString ctclId;

    // Whether a save would write anything different from `loaded`: texts
    // compared as typed, numbers by their value.
    bool sameAs(const TradeEditLine& loaded) const;
};

// The trades a Show/Add listed, and where they came from: Save and Update
// work on this, never on what the exchange and date boxes hold later.
struct TradeListing {
    bool dayTable = true;  // the day's staging table; else the trade book
    QString table;         // OWNER.TABLE
    // The code columns (BRCODE, RM_CODE, CLIENT_STATECD, DEALING_STATECD) the
    // trade book has and the editor writes; none before transfer.
    QStringList codeColumns;
    QString exchange;
    QDate date;
    QList<TradeEditLine> lines;
    // Whether the table books cleared trades under the clearing house, the
    // trading exchange beside it (the trade book and the day's tables; the
    // custodial book keeps no such column).
    bool cleared = true;

    // The exchange a row of the table was traded on, over alias `a`: what
    // the listing's exchange is compared with.
    QString exchangeSql(const QString& a) const;

    // The line loaded from `rowId`, if the listing holds it.
    const TradeEditLine* loaded(qint64 rowId) const;
};

}  // namespace velto::trades
