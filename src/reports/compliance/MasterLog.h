#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace velto::reports::compliance {

// What the database's journal of the client tables is searched by; an
// empty table, column or action is "All".
struct MasterLogFilter {
    QDate from, to;
    QString table, column;
    QString action;  // "I", "U" or "D"
};

// The logged tables, ever.
QStringList masterLogTables(const Session& s);
// The changed columns of the range's headers of the action, of every table.
QStringList masterLogColumns(const Session& s, const MasterLogFilter& f);
// The headers: "Log Id", "Log User", "Log IP", "Log Action", "Log Date",
// "Log App", "Client Code", "Table Name"; by date and id.
QList<QStringList> masterLogHeaders(const Session& s, const MasterLogFilter& f);
// A header's changed columns: "Log Id", "Col Name", "Old Value", "New Value".
QList<QStringList> masterLogDetail(const Session& s, const QString& logId);
// The details of many headers at once, by header, for the activity tree.
QList<QStringList> masterLogDetails(const Session& s, const MasterLogFilter& f);

}  // namespace velto::reports::compliance
