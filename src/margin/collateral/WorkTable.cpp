#include "WorkTable.h"

#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::margin {

void freshWorkTable(db::Connection& c, const QString& name, const QString& columns) {
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(db::sqlIdentifier(name)));
    c.dialect().createTempTable(c, name, db::parseColumnList(columns));
}

}  // namespace velto::margin
