#include "TestDatabase.h"

using namespace velto;
using namespace velto::db;

namespace {

QString codeOfOpening(const DataSource& source, const QString& account, const QString& password) {
    try {
        Connection::open(source, account, password);
    } catch (const DbError& e) {
        EXPECT_FALSE(e.message().contains(password) && !password.isEmpty()) << "a password reached an error text";
        return e.code();
    }
    return QStringLiteral("connected");
}

TEST(Logon, RefusalsCarryTheCodesTheSelectionTests) {
    test::TestDatabase database;
    EXPECT_EQ(codeOfOpening(database.dataSource(), database.account(), database.password()),
              QStringLiteral("connected"));
    if (test::testEngine() == Engine::Sqlite) {
        DataSource missing = database.dataSource();
        missing.folder += QStringLiteral("-missing");
        EXPECT_EQ(codeOfOpening(missing, {}, {}), QLatin1String(ora::UnknownDataSource));
        return;
    }
    EXPECT_EQ(codeOfOpening(database.dataSource(), database.account(), QStringLiteral("wrong-password")),
              QLatin1String(ora::LogonDenied));
    EXPECT_EQ(codeOfOpening(database.dataSource(), QStringLiteral("nosuchuser"), QStringLiteral("x")),
              QLatin1String(ora::LogonDenied));
    DataSource unknown = database.dataSource();
    unknown.database += QStringLiteral("_missing");
    EXPECT_EQ(codeOfOpening(unknown, database.account(), database.password()),
              QLatin1String(ora::UnknownDataSource));
    DataSource down = database.dataSource();
    down.host = QStringLiteral("/nonexistent-socket-folder");
    EXPECT_EQ(codeOfOpening(down, database.account(), database.password()),
              QLatin1String(ora::ServiceNotStarted));
}

TEST(Logon, AClosedConnectionSaysSo) {
    test::TestDatabase database;
    auto c = database.connect();
    c->close();
    try {
        c->execute(QStringLiteral("SELECT 1"));
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.is(ora::NotConnected)) << e.what();
    }
}

}  // namespace
