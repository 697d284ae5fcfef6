#pragma once

#include "Session.h"

namespace velto {

// The journal of the client tables and the user activity log. The database
// learns who works in a session from the session context that the log-in
// sets; every change of CUPARTYMST and CUPARTYMST_FIXES is journalled with
// that user, and a change made outside the program with "SQL".

// The attribute of the session context that names the application user.
inline constexpr const char* kContextUser = "USER_NAME";
// Further attributes: the machine and the program of the session.
inline constexpr const char* kContextMachine = "MACHINE";
inline constexpr const char* kContextProgram = "PROGRAM";
// The program name the journal records for this program's sessions.
inline constexpr const char* kProgramName = "velto";

// Creates the session context of the schema owner where the engine needs one.
void CreateContextPackage(const Session& s);
// Sets an attribute of the session context for the rest of the session.
void SetSessionContext(const Session& s, const QString& name, const QString& value);

// Creates the journal tables and the sequence LOGSERIAL when missing and
// (re)builds the journal triggers of the client tables from their present
// columns. May run any number of times.
void SetupAuditLog(const Session& s);
// The same for `owner` on a connection of its own: a new company has its
// journal from the start.
void setupAuditLog(db::Connection& c, const QString& owner);

// Rows a set-based change writes, journalled as the client tables' own
// journal writes a row: a MASTER_LOG header per row and, for each column
// whose text changes, a MASTER_LOG_DETAIL row with its old and new text.
struct RowJournal {
    QString action;     // "I", "U" or "D"
    QString tableName;  // the table as the journal names it
    // " FROM ... WHERE ..." over the rows journalled, and its values; the
    // expressions below are written over its aliases.
    QString rowsSql;
    db::Params params;
    QString clientSql;  // the row's client
    // Each column journalled, with the expressions of its old and new value
    // (an empty old value for an insert, an empty new one for a delete).
    struct Column {
        QString name, oldSql, newSql;
    };
    QList<Column> columns;
};
// Before the transaction: the session's work table of the journal, with
// room for the old and new text of up to `columns` columns of a row; a
// journal of more columns fails inside the caller's transaction.
void prepareRowJournal(const Session& s, qsizetype columns = 1);
// Inside the caller's transaction, in a fixed number of statements whatever
// the rows; the user, machine and program come from the session context.
void JournalRows(const Session& s, const RowJournal& journal);
// Runs `change`, one statement that changes the rows `journal` describes in
// the table the journal names, after JournalRows has journalled them; the
// table's own row journal stands aside for that statement, so that a
// day-sized change is journalled in a fixed number of statements and each
// row once. Inside the caller's transaction, the session's work table
// prepared; returns the rows changed.
int ChangeJournalled(const Session& s, const RowJournal& journal, const QString& change, const db::Params& params);

// Writes one USER_ACTIVITY_LOG row (topic up to 200, description up to 500
// characters) with the session context's user, machine and program. It runs
// inside the caller's open transaction, if any, and never commits it.
void WriteActivityLog(const Session& s, const QString& topic, const QString& description);
// As WriteActivityLog, for a user and machine the session has not taken on
// (a log-in that failed).
void WriteActivityLogOf(const Session& s, const QString& user, const QString& machine, const QString& topic,
                        const QString& description);

}  // namespace velto
