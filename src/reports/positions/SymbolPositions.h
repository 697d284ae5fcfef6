#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// The commodity clients' net quantity in every expiry of one symbol, as a
// cross table: a row per client, a column per expiry in which someone holds
// a position, and the row's total. Carried positions ("BF", "CF") never count.
struct SymbolPositionRequest {
    QString exchange;
    QDate day;
    QString symbol;
    QString client;          // empty: every client
    bool forTheDay = false;  // the day's net trades, else the positions held on the day
};

struct SymbolPositionRow {
    QString client, symbol;
    QList<double> byExpiry;  // in the order of the table's expiries
    double total = 0;
};

struct SymbolPositionTable {
    QList<QDate> expiries;          // ascending
    QList<SymbolPositionRow> rows;  // by client
    // CLIENTCODE, SYMBOL, each expiry "dd-Mon-yyyy", TOTAL.
    QStringList headings() const;
};

// Two statements: the expiries with positions, then one grouped pass with a
// column per expiry, its date bound.
SymbolPositionTable symbolPositions(const Session& s, const SymbolPositionRequest& request);

}  // namespace velto::reports::positions
