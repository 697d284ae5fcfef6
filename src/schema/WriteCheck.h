#pragma once

#include "Step.h"

namespace velto::schema {

// A rule held on the values written from now on, while rows stored before
// still break it and wait for somebody to correct them: an insert, or an
// update that changes `column`, whose row breaks `condition` (written as a
// check's, each column as %1COLUMN, passing where it is unknown) fails as
// ora::CheckViolated; the rows as they are stored, and an update that leaves
// `column` as it is, pass. A server's constraint, even one made NOT VALID,
// checks every row an update reaches, and would refuse any change to a row
// that waits for its correction: both engines hold it by triggers.
bool writeCheckExists(Context& ctx, Owner owner, const QString& table, const QString& check);
void addWriteCheck(Context& ctx, Owner owner, const QString& table, const QString& check, const QString& condition,
                   const QString& column);
// The rule of that name, where the table holds it.
void dropWriteCheck(Context& ctx, Owner owner, const QString& table, const QString& check);

}  // namespace velto::schema
