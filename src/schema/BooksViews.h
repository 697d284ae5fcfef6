#pragma once

#include "Step.h"

// The read-only views through which every reader names the books: the
// engine refuses a write through them, so that only the door into the books
// (LedgerJournal), which names the tables themselves, writes a row.
namespace velto::schema {

// Makes or mends each book's view where it is missing, lacks a column of its
// table (a server expands the view's columns when it is made) or takes a
// write: after every step on the books' columns.
QList<Step> booksViewSteps();

// Runs `change` of the columns of `table` under `owner`; where that is a
// book whose view is there, the view is taken down first (a server refuses
// to change a column a view reads; an embedded database, to rebuild a table
// one names) and made anew after.
void changingColumns(Context& ctx, Owner owner, const QString& table, const std::function<void()>& change);

}  // namespace velto::schema
