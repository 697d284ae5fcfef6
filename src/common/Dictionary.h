#pragma once

#include "Session.h"

namespace velto {

// Whether the schema holds an object, so that code can create what a later
// version added before it uses it. Names are compared without regard to case
// on both engines.
//
// Sibling databases behind a link are reached as other owners of the same
// installation (schemas of the same server, files of the same folder); a link
// name is checked as an identifier and otherwise only names the sibling.

bool TableExists(const Session& s, const QString& table);
bool TableExistsForOwner(const Session& s, const QString& table, const QString& owner);
bool ColumnExists(const Session& s, const QString& table, const QString& column);
bool ColumnExistsSysadm(const Session& s, const QString& table, const QString& column);
bool ColumnExistsSystem(const Session& s, const QString& table, const QString& column);
bool ColumnExistsAtLink(const Session& s, const QString& table, const QString& column, const QString& link,
                        const QString& owner);
bool IndexExists(const Session& s, const QString& index, const QString& owner);
// A trigger on a table of the session's owner, whoever owns the trigger.
bool TriggerExists(const Session& s, const QString& trigger);
bool ProcedureExists(const Session& s, const QString& procedure);

// The new-billing-system flag of the separate NSE database: its PARA table's
// NEWBILLSYS of the first row, "N" when there is no such column, no row or NULL.
QString GetNewBillSysFlag(const Session& s, const QString& link, const QString& owner);

}  // namespace velto
