/*
 * Looks after the session work tables the bill steps share, and guards the order of their use. The
 * tables are made before the run's transaction begins; the steps that fill them and write bills
 * then call requireTransaction, which insists on the opposite state.
 */
#include "WorkTables.h"

#include "platform/db/Dialect.h"

#include <stdexcept>

namespace velto::billing {

void prepareWorkTable(const Session& s, const WorkTable& t) {
    db::Connection& c = s.db();
    // Thrown before anything is made, so a call in the wrong place changes no table.
    if (c.inTransaction())
        throw std::logic_error("the bills' work tables are made before the run's transaction");
    c.dialect().ensureIndexedTempTable(c, QLatin1String(t.name), db::parseColumnList(QLatin1String(t.columns)),
                                       QLatin1String(t.key));
}

void prepareWorkTables(Session& s) {
    for (const WorkTable& t : kWorkTables)
        prepareWorkTable(s, t);
}

void emptyWorkTable(const Session& s, const WorkTable& table) {
    s.db().dialect().emptyWorkTable(s.db(), QLatin1String(table.name));
}

// Takes a brief sample of each table named; a books table is first resolved to its actual table
// through BooksUpkeep.
void refreshDayStatistics(const Session& s, std::initializer_list<schema::Table> written,
                          std::initializer_list<schema::BooksTable> books) {
    db::Connection& c = s.db();
    for (const schema::Table& table : written)
        c.dialect().refreshStatistics(c, s.owner(table), table.text(), db::Dialect::Sample::Brief);
    for (const schema::BooksTable& book : books)
        c.dialect().refreshStatistics(c, s.owner(book), schema::BooksUpkeep::table(book).text(),
                                      db::Dialect::Sample::Brief);
}

void requireTransaction(const Session& s, const char* step) {
    if (!s.db().inTransaction())
        throw std::logic_error(std::string(step) + " writes bills inside the bill run's transaction only");
}

}  // namespace velto::billing
