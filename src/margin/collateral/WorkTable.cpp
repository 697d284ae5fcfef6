#include "WorkTable.h"

#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::margin {

void freshWorkTable(db::Connection& c, const QString& name, const QString& columns) {
    c.dialect().replaceTempTable(c, name, db::parseColumnList(columns));
}

}  // namespace velto::margin
