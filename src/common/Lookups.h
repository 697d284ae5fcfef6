#pragma once

#include "Session.h"

namespace velto {

// Look-ups of masters by code. Codes are compared exactly (case and blanks
// count). Where a look-up below "fails", it throws the database layer's
// ORA-01403 (no row) or ORA-01405 (NULL value) for the caller's handler.

// The client's name; empty when there is no such client; fails on a NULL name.
QString GetPartyName(const Session& s, const QString& partyCode);
// The client's branch, relationship manager and account group: empty when
// NULL; they fail for a client that does not exist.
QString GetPartyBranch(const Session& s, const QString& partyCode);
QString GetPartyRm(const Session& s, const QString& partyCode);
QString GetPartyGroup(const Session& s, const QString& partyCode);
// The GST state of a client (only one with a state code) or of a branch, or
// else the company's default of the "NSE" parameter row. Empty when there is
// no such client or branch or no "NSE" row; fails when both are NULL.
QString GetPartyGstState(const Session& s, const QString& partyCode);
QString GetBranchGstState(const Session& s, const QString& branchCode);

bool PartyExists(const Session& s, const QString& partyCode);
// The exchange comes first.
bool PartyFixesExists(const Session& s, const QString& exchange, const QString& partyCode);
bool BranchExists(const Session& s, const QString& branchCode);
bool StateExists(const Session& s, const QString& stateCode);

}  // namespace velto
