#include "DriverHandles.h"

#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

namespace velto::db {

namespace {

// The pointer a handle holds when the driver names it `type`.
template <typename T>
T* pointerIn(const QVariant& handle, const char* type) {
    return qstrcmp(handle.typeName(), type) == 0 ? *static_cast<T* const*>(handle.constData()) : nullptr;
}

QVariant resultHandle(const QSqlQuery& query) { return query.result() ? query.result()->handle() : QVariant(); }

}  // namespace

sqlite3* sqliteConnection(const QVariant& driverHandle) { return pointerIn<sqlite3>(driverHandle, "sqlite3*"); }

sqlite3_stmt* sqliteStatement(const QSqlQuery& query) {
    return pointerIn<sqlite3_stmt>(resultHandle(query), "sqlite3_stmt*");
}

pg_conn* postgresConnection(const QVariant& driverHandle) { return pointerIn<pg_conn>(driverHandle, "pg_conn*"); }

const pg_result* postgresResult(const QSqlQuery& query) {
    const QVariant handle = resultHandle(query);
    // Qt versions name the type by the struct or by libpq's typedef of it.
    if (const pg_result* result = pointerIn<pg_result>(handle, "pg_result*"))
        return result;
    return pointerIn<pg_result>(handle, "PGresult*");
}

}  // namespace velto::db
