#include "TestDatabase.h"
#include "TestPaths.h"

#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/db/ReadOnly.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>
#include <cstdlib>
#include <latch>
#include <stdexcept>
#include <thread>

namespace velto::test {

namespace {

std::atomic<int> databaseCounter{0};

// The test server as a site's is set up: the application account, which owns
// the company databases and may make neither databases nor roles, and the
// administrative account, which makes and drops the databases and makes the
// query builder's roles.
struct PostgresServer {
    db::DataSource maintenance;
    QString account, password;
    QString administrator, administratorPassword;
};

const PostgresServer& postgresServer() {
    static const PostgresServer server = [] {
        const QString uri = qEnvironmentVariable("VELTO_TEST_PG");
        if (uri.isEmpty())
            throw std::runtime_error(
                "VELTO_TEST_PG is not set: the PostgreSQL suite needs a server "
                "(scripts/test starts one)");
        PostgresServer s;
        // The account travels beside the data source, never inside it.
        s.maintenance = db::DataSource::parse(QUrl(uri).toString(QUrl::RemoveUserInfo), QString());
        s.account = QUrl(uri).userName();
        s.password = qEnvironmentVariable("VELTO_TEST_PG_PASSWORD");
        s.administrator = qEnvironmentVariable("VELTO_TEST_PG_ADMIN");
        s.administratorPassword = qEnvironmentVariable("VELTO_TEST_PG_ADMIN_PASSWORD");
        if (s.administrator.isEmpty())
            throw std::runtime_error(
                "VELTO_TEST_PG_ADMIN is not set: the PostgreSQL suite needs the server's administrative "
                "account (scripts/pg-private.sh start prints it)");
        return s;
    }();
    return server;
}

QString postgresUri(const QString& database) {
    QUrl url(qEnvironmentVariable("VELTO_TEST_PG"));
    url.setUserInfo(QString());
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

std::unique_ptr<db::Connection> maintenanceConnection() {
    const auto& server = postgresServer();
    return db::Connection::open(server.maintenance, server.administrator, server.administratorPassword);
}

// A program started by hand, not by CTest, makes its own template through
// the suite's set-up program, the one that links every subsystem's declared
// steps: the test programs link only what they test.
void makeTemplate(db::Engine engine, const QString& place) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELTO_TEST_ENGINE"),
                       engine == db::Engine::Postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"));
    environment.insert(QStringLiteral("VELTO_TEST_TEMPLATE"), place);
    QProcess setUp;
    setUp.setProcessEnvironment(environment);
    setUp.start(builtProgram(QStringLiteral("test_templates")), {QStringLiteral("make")});
    if (!setUp.waitForFinished(-1) || setUp.exitStatus() != QProcess::NormalExit || setUp.exitCode() != 0)
        throw std::runtime_error(("the template company could not be made: " +
                                  QString::fromLocal8Bit(setUp.readAllStandardError()) + setUp.errorString())
                                     .toStdString());
}

// FORCE ends the sessions on the database, but not a CREATE DATABASE that is
// still copying it as its template in a test that has not quite finished: the
// server then refuses the drop for a moment. Try again before giving up.
void dropPostgresDatabase(const QString& name) {
    constexpr int kAttempts = 10;
    for (int attempt = 1;; ++attempt) {
        try {
            maintenanceConnection()->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
            return;
        } catch (const std::exception&) {
            if (attempt == kAttempts)
                throw;
            QThread::msleep(500);
        }
    }
}

// The company every test copies: the run's own (made once per run and engine
// by the suite's set-up, named by $VELTO_TEST_TEMPLATE), else one this
// process makes on first use and drops at its end.
class Templates {
public:
    void drop() {
        if (!postgresTemplate_.isEmpty() && !shared()) {
            try {
                dropPostgresDatabase(postgresTemplate_);
            } catch (const std::exception&) {
            }
            postgresTemplate_.clear();
        }
        sqliteFolder_.reset();
    }

    QString sqliteFolder() {
        if (shared())
            return QDir(sharedTemplate()).filePath(QStringLiteral("company"));
        if (!sqliteFolder_) {
            sqliteFolder_ = std::make_unique<QTemporaryDir>();
            makeTemplate(db::Engine::Sqlite, sqliteFolder_->path());
        }
        return sqliteFolder_->filePath(QStringLiteral("company"));
    }

    const QString& postgresTemplate() {
        if (postgresTemplate_.isEmpty()) {
            if (shared()) {
                postgresTemplate_ = sharedTemplate();
            } else {
                const QString name = QStringLiteral("velto_tpl_%1").arg(QCoreApplication::applicationPid());
                makeTemplate(db::Engine::Postgres, name);
                postgresTemplate_ = name;
            }
        }
        return postgresTemplate_;
    }

private:
    static bool shared() { return !sharedTemplate().isEmpty(); }

    std::unique_ptr<QTemporaryDir> sqliteFolder_;
    QString postgresTemplate_;
};

Templates& templates() {
    static Templates t;
    return t;
}

}  // namespace

void dropTemplates() { templates().drop(); }

QString sharedTemplate() { return qEnvironmentVariable("VELTO_TEST_TEMPLATE"); }

std::unique_ptr<db::Connection> newPostgresDatabase(const QString& name) {
    auto admin = maintenanceConnection();
    const auto& server = postgresServer();
    admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    admin->execute(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(name, server.account));
    return db::Connection::open(db::DataSource::parse(postgresUri(name), QString()), server.account, server.password);
}

void dropSharedTemplate() {
    if (testEngine() == db::Engine::Postgres)
        dropPostgresDatabase(sharedTemplate());
    else
        QDir(sharedTemplate()).removeRecursively();
}

bool isNearNow(const QDateTime& when) {
    constexpr qint64 kLoadedMachineSecs = 60;
    return when.isValid() && std::llabs(when.secsTo(QDateTime::currentDateTime())) <= kLoadedMachineSecs;
}

db::Engine testEngine() {
    const QString engine = qEnvironmentVariable("VELTO_TEST_ENGINE");
    // CTest runs the suites it found no database in once, without an engine.
    // One that reaches for a company all the same would pass on SQLite and
    // never be run on PostgreSQL: it fails instead, naming the way out.
    if (engine == QLatin1String("none"))
        throw std::logic_error(
            "this suite opens a company database, but tests/CMakeLists.txt found no database test in its "
            "sources: name its fixture there so that it runs on both engines");
    return engine == QLatin1String("postgres") ? db::Engine::Postgres : db::Engine::Sqlite;
}

const char* engineName() { return testEngine() == db::Engine::Postgres ? "postgres" : "sqlite"; }

upgrade::CompanySetup testCompany() {
    upgrade::CompanySetup s;
    s.owner = QStringLiteral("VELTOTEST");
    s.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
    s.address = {QStringLiteral("1 Test Street"), QStringLiteral("Fort"), QStringLiteral("Mumbai"),
                 QStringLiteral("Maharashtra")};
    s.finYrFrom = QDate(2024, 4, 1);
    s.finYrTo = QDate(2025, 3, 31);
    s.adminUserId = QStringLiteral("ADMIN");
    s.adminName = QStringLiteral("Administrator");
    s.adminPassword = QStringLiteral("SECRET1");
    return s;
}

TestDatabase::TestDatabase() {
    if (testEngine() == db::Engine::Sqlite) {
        folder_ = std::make_unique<QTemporaryDir>();
        const QString source = templates().sqliteFolder();
        const QString target = folder_->filePath(QStringLiteral("company"));
        QDir().mkpath(target);
        for (const QString& file : QDir(source).entryList(QDir::Files))
            if (!QFile::copy(QDir(source).filePath(file), QDir(target).filePath(file)))
                throw std::runtime_error("cannot copy the template company");
        dataSourceText_ = QStringLiteral("sqlite:") + target;
        return;
    }
    const auto& server = postgresServer();
    account_ = server.account;
    password_ = server.password;
    databaseName_ = QStringLiteral("velto_t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++databaseCounter);
    const QString templateName = templates().postgresTemplate();
    maintenanceConnection()->execute(
        QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 OWNER %3").arg(databaseName_, templateName, server.account));
    dataSourceText_ = postgresUri(databaseName_);
}

TestDatabase::~TestDatabase() {
    if (databaseName_.isEmpty())
        return;
    try {
        maintenanceConnection()->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(databaseName_));
    } catch (const std::exception&) {
    }
}

db::DataSource TestDatabase::dataSource() const { return db::DataSource::parse(dataSourceText_, QString()); }

std::unique_ptr<db::Connection> connectTo(const QString& dataSourceText) {
    const auto source = db::DataSource::parse(dataSourceText, QString());
    auto c = source.engine == db::Engine::Sqlite
                 ? db::Connection::open(source, {}, {})
                 : db::Connection::open(source, postgresServer().account, postgresServer().password);
    c->dialect().ownerExists(*c, testCompany().owner);
    return c;
}

std::unique_ptr<db::Connection> TestDatabase::connect() const { return connectTo(dataSourceText_); }

std::unique_ptr<db::Connection> administrativeConnection(const QString& dataSourceText) {
    const auto& server = postgresServer();
    return db::Connection::open(db::DataSource::parse(dataSourceText, QString()), server.administrator,
                                server.administratorPassword);
}

std::unique_ptr<db::Connection> TestDatabase::administrative() const {
    return administrativeConnection(dataSourceText_);
}

QueryRoleDropped::~QueryRoleDropped() {
    try {
        const QString role = db::queryRole(owner_);
        auto admin = database_.administrative();
        admin->execute(QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA %1 FROM %2").arg(owner_, role));
        admin->execute(QStringLiteral("REVOKE ALL ON SCHEMA %1 FROM %2").arg(owner_, role));
        // Its log-ons first, by their names: the suite's support knows not
        // how many the builder keeps.
        QStringList logOns;
        for (db::Query q = admin->query(QStringLiteral("SELECT rolname FROM pg_roles WHERE rolname LIKE ? ESCAPE '!'"),
                                        {role + QStringLiteral("!_%")});
             q.next();)
            logOns << db::checkedIdentifier(q.text(0), QStringLiteral("role"));
        for (const QString& logOn : logOns)
            admin->execute(QStringLiteral("DROP ROLE %1").arg(logOn));
        admin->execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    } catch (const std::exception&) {
        // A role left behind names a test's owner, which no other test takes.
    }
}

QString TestDatabase::administrator() const { return postgresServer().administrator; }

QString TestDatabase::administratorPassword() const { return postgresServer().administratorPassword; }

void atOnce(const TestDatabase& database, const QString& owner, int programs,
            const std::function<void(Session&, int)>& work) {
    std::latch ready(programs);
    std::vector<std::thread> threads;
    for (int i = 0; i < programs; ++i)
        threads.emplace_back([&, i] {
            // A program that cannot connect fails its test by name and still
            // reaches the barrier, so that the others are released and the
            // rest of the test program runs on.
            Session s;
            try {
                s.con3 = database.connect();
                s.user = owner;
                s.vars.accUser = owner;
            } catch (const std::exception& e) {
                ADD_FAILURE() << "program " << i << " of " << programs << " could not connect: " << e.what();
            }
            ready.arrive_and_wait();
            if (!s.con3)
                return;
            try {
                work(s, i);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "program " << i << " of " << programs << ": " << e.what();
            } catch (...) {
                ADD_FAILURE() << "program " << i << " of " << programs << " ended by an exception of no known kind";
            }
        });
    for (auto& t : threads)
        t.join();
}

DatabaseTest::DatabaseTest() {
    session.con3 = database.connect();
    session.user = testCompany().owner;
    session.comdb = database.dataSourceText();
    session.dbuser = database.account();
    session.dbpwd = database.password();
    session.vars.accUser = session.user;
}

QString DatabaseTest::table(const QString& name) const {
    const QByteArray latin = name.toLatin1();
    return session.table(schema::Table{latin.constData(), schema::ownerOf(name)});
}

db::Connection& DatabaseTest::kitConnection() {
    if (session.con3)
        return *session.con3;
    if (!own_)
        own_ = database.connect();
    return *own_;
}

QStringList DatabaseTest::rows(const QString& sql, const db::Params& params) {
    QStringList out;
    auto q = kitConnection().query(sql, params);
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.columnCount(); ++i)
            cells << (q.isNull(i) ? QStringLiteral("~") : q.text(i));
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QVariant DatabaseTest::value(const QString& sql, const db::Params& params) {
    return kitConnection().scalar(sql, params);
}

qint64 DatabaseTest::count(const QString& name, const QString& where, const db::Params& params) {
    return countIn(table(name), where, params);
}

qint64 DatabaseTest::count(const schema::Table& t, const QString& where, const db::Params& params) {
    return countIn(table(t), where, params);
}

qint64 DatabaseTest::countIn(const QString& qualifiedTable, const QString& where, const db::Params& params) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(qualifiedTable);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return kitConnection().scalar(sql, params).toLongLong();
}

void DatabaseTest::insert(const QString& name, const Values& values) { insertInto(table(name), values); }

void DatabaseTest::seed(const DataCase& c) {
    for (const auto& row : c.seedRows())
        insert(row.table, row.values);
}

void DatabaseTest::insert(const schema::Table& t, const Values& values) { insertInto(table(t), values); }

void DatabaseTest::withoutSettingsKey() {
    const QString owner = session.owner(tables::CUPARTYMST_FIXES);
    if (db().dialect().indexExists(db(), owner, QLatin1String(kSettingsKey)))
        db().dialect().dropIndex(db(), owner, QLatin1String(kSettingsKey));
}

void DatabaseTest::twinSettingsRow(const QString& party, const QString& exchange) {
    withoutSettingsKey();
    const QString settings = table(tables::CUPARTYMST_FIXES);
    db().execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %1 WHERE PARTY_CD = ? AND EXCHANGE = ?").arg(settings),
                 {party, exchange});
}

void DatabaseTest::insertInto(const QString& qualifiedTable, const Values& values) {
    QStringList columns, marks;
    db::Params params;
    for (const auto& [column, v] : values) {
        columns << db::sqlIdentifier(column, QStringLiteral("column"));
        marks << QStringLiteral("?");
        params.add(v);
    }
    kitConnection().execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(qualifiedTable, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
        params);
}

}  // namespace velto::test
