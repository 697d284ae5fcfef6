#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <optional>

namespace velto::billing::expenses {

// A client's expense types over date ranges (EXPENSES_SCHEDULE): the
// monthly posting charges every row whose range holds its date.

// The range a row typed in starts with, and the end of every new range.
inline const QDate kScheduleStart{2000, 1, 1};
inline const QDate kScheduleEnd{2050, 12, 31};

// One row of the schedule grid as typed; `rowId` empty for a row never saved.
struct ScheduleRow {
    bool marked = false;  // "X": deleted by the next save
    QString client;
    QString expType;
    QString expNo;             // the type's number
    QString dateFrom, dateTo;  // "dd-mm-yyyy"
    QString charges;
    QString staxFlag;
    std::optional<qint64> rowId;
};

// What a type brings to a row when it is chosen in its cell: the master's
// number, the whole range, its amount and tax flag; none for a type the
// master does not hold.
std::optional<ScheduleRow> typeDefaults(const Session& s, const QString& expType);

// Saves the grid in one transaction: a marked row is deleted, a stored row
// is updated by its own identity (its type, number, charge and flag; its
// dates stay), a new row is added. Older versions updated every row of the
// client in the row's range, so a second type overwrote the first. Throws
// std::invalid_argument, saving nothing, for a date or amount its column
// cannot take.
void saveSchedule(const Session& s, const QList<ScheduleRow>& rows);

// The stored rows, a client's alone when one is given.
QList<ScheduleRow> scheduleRows(const Session& s, const QString& client);

// A client's ranges as the range list shows them ("01-01-2000-31-12-2050"),
// one per row; the whole range alone when he has none.
QStringList scheduleRanges(const Session& s, const QString& client);

// Whether a new range may follow `range`: only the client's latest may be
// closed ("Latest Date Range Must Be Selected" otherwise).
bool isLatestRange(const Session& s, const QString& client, const QString& range);

// Opens a new range from `newFrom` to the end of the schedule: every row of
// the client in `range` is copied into it (charge 0 when `flag` is "Y", its
// own otherwise; the flag `flag`) and ends the day before, in one
// transaction. Answers the refusal to show, empty when done.
QString openRange(const Session& s, const QString& client, const QString& range, const QString& newFrom,
                  const QString& flag);

}  // namespace velto::billing::expenses
