/*
 * Cuts a flat list of values into rows by counting columns and feeds them to one TableWriter; an
 * exception on the way skips finish(), so the writer's destructor abandons the load.
 */
#include "RowWrites.h"

#include <stdexcept>

namespace velto::loader {

void writeRows(db::Connection& c, const TableName& table, const QStringList& columns, const db::Params& values) {
    const auto& items = values.items();
    // Emptiness is tested first, as the remainder would divide by zero.
    if (columns.isEmpty() || qsizetype(items.size()) % columns.size() != 0)
        throw std::invalid_argument("writeRows takes whole rows of positional values");
    if (items.empty())
        return;
    TableWriter out(c, table, columns);
    qsizetype column = 0;
    for (const auto& [name, value] : items) {
        out.value(value);
        if (++column == columns.size()) {
            out.endRow();
            column = 0;
        }
    }
    out.finish();
}

}  // namespace velto::loader
