/*
 * Finds a table's owner by scanning the ledger tables' names.
 */
#include "Tables.h"

namespace velto::schema {

Owner ownerOf(const QString& name, Owner otherwise) {
    for (const Table& table : tables::kLedgerTables)
        if (name.compare(QLatin1String(table.name), Qt::CaseInsensitive) == 0)
            return table.owner;
    // Even DBMAST, catalogued under System, gets `otherwise`: only kLedgerTables is searched.
    return otherwise;
}

}  // namespace velto::schema
