#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QVariant>

// MCX's margin percentages per contract ("Margin Manual Entry(MCX)"), which
// the commodity daily margin report applies.
namespace velto::margin {

struct McxMarginPercent {
    QString symbol;
    QDate expiry;
    QVariant exposure, longMargin, shortMargin;  // null where none was typed yet
};

// The contracts expiring on or after `asOn`, by symbol and expiry: first the
// exchange's traded contracts not yet kept are added without percentages,
// in one statement; `zeroOnly` lists those without an exposure margin.
QList<McxMarginPercent> showMcxMarginPercentages(const Session& s, const QString& exchange, const QDate& asOn,
                                                 bool zeroOnly);

// A grid row as typed: each percentage is the number its text begins with,
// 0 for none, as older versions read the cells.
struct McxMarginCells {
    QString symbol;
    QDate expiry;
    QString exposure, longMargin, shortMargin;
};

// Every row written in one transaction, by one UPDATE over a work table of
// the session; older versions wrote each row on its own and a failure left
// the grid half saved.
void updateMcxMarginPercentages(const Session& s, const QList<McxMarginCells>& rows);

}  // namespace velto::margin
