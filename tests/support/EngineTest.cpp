/*
 * Opens the connection from the already constructed `database` member, then makes the owner
 * through that connection.
 */
#include "EngineTest.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::test {

EngineTest::EngineTest() : connection_(database.connect()) { db().dialect().createOwner(db(), owner()); }

QString EngineTest::table(const QString& name) { return db::qualified(owner(), name); }

}  // namespace velto::test
