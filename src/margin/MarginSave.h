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
    QString extremeLoss;     // "Extreme Loss"
    QString initialMargin;   // "Initial Margin"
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
// row of another day is. Throws on failure, having changed nothing, and
// before anything when an amount cell of a row to be saved is no amount.
class MarginSave {
public:
    explicit MarginSave(const Session& s) : s_(s) {}
    MarginSaveResult run(const MarginSaveRequest& r);

private:
    const Session& s_;
};

}  // namespace velto::margin
