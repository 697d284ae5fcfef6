#pragma once

#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::masters {

// The brokerage and charge schemes of a client by date range (SCHEMEMST),
// with a change-log row per scheme for every save (SCHEMEMST_LOG).

// A date range of a client: the day a scheme starts and the day it ends.
struct SchemeRange {
    QDate from, to;
    // "dd-mm-yyyy-dd-mm-yyyy", as the range list shows it.
    QString text() const;
    bool operator==(const SchemeRange&) const = default;
};

// The range of a client without schemes: 01-01-2000 to 31-12-2050, the end
// of every open range.
SchemeRange openRange();

// The seven schemes, in their fixed order: code and description.
const QList<std::pair<QString, QString>>& schemeList();
// The schedules as shown; each is stored as its first letter.
const QStringList& scheduleTexts();
// The shown text of a stored schedule; an empty one is monthly.
QString scheduleText(const QString& stored);

// The client's distinct ranges, earliest start first.
QList<SchemeRange> schemeRanges(const Session& s, const QString& client);
// The schemes of one of the client's ranges, with their stored schedules.
QHash<QString, QString> schemesOf(const Session& s, const QString& client, const SchemeRange& range);
// The latest end of the client's ranges; none when he has none.
std::optional<QDate> latestSchemeEnd(const Session& s, const QString& client);

// One scheme of the grid: ticked or not, with its shown schedule.
struct SchemeChoice {
    QString scheme;
    bool ticked = false;
    QString schedule;
};

// A save of the grid: for the selected range, or, with a new range, from
// the new range's start on.
struct SchemeSave {
    QString client;
    SchemeRange selected;
    std::optional<SchemeRange> newRange;
    QList<SchemeChoice> choices;  // the seven, in order
    QString userId, machineIp;
};

// Saves in one transaction with the change log. For the selected range its
// rows become the ticked schemes. For a new range each ticked scheme's row of
// the selected range ends the day before the new start and a row of the new
// range follows; unticked schemes keep their rows.
void saveSchemes(const Session& s, const SchemeSave& save);

// Deletes the selected range's schemes in one transaction, logged as a deletion.
int deleteSchemeRange(const Session& s, const SchemeSave& save);

// The change log: a row per scheme ("ADD" ticked, "DEL" not) under the range
// saved, the user, machine and the server's date and time. With a deletion
// marker only the first scheme is logged, its status "DELETE" when the log is
// of the selected range.
void SCHEME_LOG(const Session& s, const SchemeSave& save, const QString& marker);

}  // namespace velto::masters
