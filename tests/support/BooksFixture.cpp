/*
 * Reaches the writable table behind a books' entry and has the session name it.
 */
#include "BooksFixture.h"

namespace velto::test {

const schema::Table& booksTable(const schema::BooksTable& books) { return books.writable(); }

QString booksTable(const Session& s, const schema::BooksTable& books) { return s.table(booksTable(books)); }

}  // namespace velto::test
