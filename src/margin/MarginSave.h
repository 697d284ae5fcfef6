#pragma once

#include "MarginRows.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::margin {

// One row of the edit grid as Save reads it: the texts of its cells.
struct MarginEdit {
    QString actualCode;      // "File Code"
    QString clientCode;      // "Client Id": a row without one is not saved
    QString margin;          // "Total Margin"
    QString firstPart;       // "Extreme Loss", or MCX-SX's "Regular Margin"
    QString secondPart;      // "Initial Margin", or MCX-SX's "Special Margin"
    QString deposit;         // "Deposit Margin"
    QString securityCredit;  // "Security A/c"
    QString key;             // "Row Id": empty for a row typed in
};

struct MarginSaveRequest {
    QDate marginDate;
    QString exchange;
    QString fileType;
    bool interestFutures = false;      // which table Save writes
    bool depositIsMargin = false;      // every deposit of the file type becomes its margin; the grid is not saved
    bool depositIsMarginPlus = false;  // every deposit of the day becomes its margin + 1500, to the thousand
    bool cushionSkipsNonDepositRows = false;  // ... but for the MG16 and MG17 rows
    MarginParts parts = MarginParts::ExtremeLossAndInitial;
    // The day and exchange the grid was last shown for; not set: never shown.
    QDate shownDate;
    QString shownExchange;
    QList<MarginEdit> rows;
    QList<MarginRowKey> deletions;  // stored rows removed from the grid
};

struct MarginSaveResult {
    int updated = 0, inserted = 0, deleted = 0;
};

// Saves the grid of the margin edit window, all of it or nothing: the deposit
// options, the rows, the removed rows, in one transaction. Amounts are read
// as amount boxes read them ("1,500", "1,50,000.50"); a blank cell is 0. A
// row or a removal whose id belongs to the other table is left alone, as a
// row of another day is. Throws on failure, having changed nothing: before
// anything when an amount cell of a row to be saved is no amount or the grid
// shows another day, and after the writes when a client of the day would
// hold a second row of the file type.
class MarginSave {
public:
    explicit MarginSave(const Session& s) : s_(s) {}
    MarginSaveResult run(const MarginSaveRequest& r);

    // Why the grid must be shown again before it is saved: its rows are
    // another day's or exchange's, which a Save would update nowhere and
    // insert under the new day.
    static QString shownDayRefusal(const MarginSaveRequest& r);

private:
    const Session& s_;
};

}  // namespace velto::margin
