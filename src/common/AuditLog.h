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

// Writes one USER_ACTIVITY_LOG row (topic up to 200, description up to 500
// characters) with the session context's user, machine and program. It runs
// inside the caller's open transaction, if any, and never commits it.
void WriteActivityLog(const Session& s, const QString& topic, const QString& description);

}  // namespace velto
