#pragma once

#include "common/Session.h"
#include "schema/Tables.h"

// The books' own tables, for the rows a test lays down or takes away as its
// fixture: readers, the code under test among them, name the books' views,
// which take no write.
namespace velto::test {

// const schema::Table& booksTable(const schema::BooksTable& books): declared
// beside the books, whose table it answers.

// OWNER.TABLE of the books' own table, under the owner the session gives it.
QString booksTable(const Session& s, const schema::BooksTable& books);

}  // namespace velto::test
