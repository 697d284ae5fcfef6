/*
 * Gives tests company databases copied from a template, on SQLite or PostgreSQL, and the helpers
 * that fill, read and alter them. The template is the shared one the environment names, or one
 * that a separate program makes when it is first needed; TestDatabase passes its place to
 * FreshDatabase, and DatabaseTest opens a session on the result. The general row helpers go
 * through kitConnection() and so still work after a test has given its session's connection away,
 * while the settings helpers use db() and need that connection in place.
 */
#include "TestDatabase.h"
#include "TestPaths.h"

#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/db/ReadOnly.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <latch>
#include <stdexcept>
#include <thread>

namespace velto::test {

namespace {

// A program started by hand, not by CTest, makes its own template through
// the suite's set-up program, the one that links every subsystem's declared
// steps: the test programs link only what they test.
void makeTemplate(db::Engine engine, const QString& place) {
    // The child gets a copy of this process's environment with the engine and the place set on
    // top, so it builds for the values passed here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELTO_TEST_ENGINE"),
                       engine == db::Engine::Postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"));
    environment.insert(QStringLiteral("VELTO_TEST_TEMPLATE"), place);
    QProcess setUp;
    setUp.setProcessEnvironment(environment);
    setUp.start(builtProgram(QStringLiteral("test_templates")), {QStringLiteral("make")});
    // -1 waits without a time limit. The wait also returns false when the program could not be
    // started; standard error is empty then, and errorString() tells the reason.
    if (!setUp.waitForFinished(-1) || setUp.exitStatus() != QProcess::NormalExit || setUp.exitCode() != 0)
        throw std::runtime_error(("the template company could not be made: " +
                                  QString::fromLocal8Bit(setUp.readAllStandardError()) + setUp.errorString())
                                     .toStdString());
}

// The company every test copies: the run's own (made once per run and engine
// by the suite's set-up, named by $VELTO_TEST_TEMPLATE), else one this
// process makes on first use and drops at its end.
class Templates {
public:
    // A shared template belongs to the whole run and is left alone here. A failed drop is ignored
    // and the name is cleared either way, so a second call finds nothing to do.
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
            // The set-up program makes "company" inside this folder, the same layout as in a
            // shared place, so both branches return the same kind of path.
            makeTemplate(db::Engine::Sqlite, sqliteFolder_->path());
        }
        return sqliteFolder_->filePath(QStringLiteral("company"));
    }

    const QString& postgresTemplate() {
        if (postgresTemplate_.isEmpty()) {
            if (shared()) {
                postgresTemplate_ = sharedTemplate();
            } else {
                // The process id keeps programs that run side by side apart: process 4711 makes
                // velto_tpl_4711. The name is remembered only once makeTemplate() has returned, so
                // after a failure the next call tries again.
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

// One object for the process, made on the first call.
Templates& templates() {
    static Templates t;
    return t;
}

}  // namespace

void dropTemplates() { templates().drop(); }

QString sharedTemplate() { return qEnvironmentVariable("VELTO_TEST_TEMPLATE"); }

void dropSharedTemplate() {
    if (testEngine() == db::Engine::Postgres)
        dropPostgresDatabase(sharedTemplate());
    else
        QDir(sharedTemplate()).removeRecursively();
}

// The template is made from these same values, so DatabaseTest can set its session's owner without
// reading it from the database.
schema::CompanySetup testCompany() {
    schema::CompanySetup s;
    s.owner = testOwner();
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

// The base class receives a folder for SQLite and a database name for PostgreSQL. Asking for it
// makes the template if need be, so the first test of a program run on its own bears that cost.
TestDatabase::TestDatabase()
    : FreshDatabase(testEngine() == db::Engine::Sqlite ? templates().sqliteFolder() : templates().postgresTemplate()) {}

// PostgreSQL refuses to drop a role that still holds privileges, so the grants on the tables and
// the schema are revoked first. Nothing may be thrown out of here, since an exception that leaves
// a destructor ends the program.
QueryRoleDropped::~QueryRoleDropped() {
    try {
        const QString role = db::queryRole(owner_);
        auto admin = database_.administrative();
        admin->execute(QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA %1 FROM %2").arg(owner_, role));
        admin->execute(QStringLiteral("REVOKE ALL ON SCHEMA %1 FROM %2").arg(owner_, role));
        // Its log-ons first, by their names: the suite's support knows not
        // how many the builder keeps.
        QStringList logOns;
        // A bare underscore in LIKE matches any character, so the one after the role is escaped:
        // for a role "q" the pattern "q!_%" takes "q_1" but not "qx1". The names are gathered
        // first so that the query is over before the drops run on the same connection.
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

void atOnce(const TestDatabase& database, const QString& owner, int programs,
            const std::function<void(Session&, int)>& work) {
    // Counts one arrival for each thread: with three programs, none goes on until the third has
    // arrived, connected or not.
    std::latch ready(programs);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while the threads run. The rest
    // is captured by reference, which holds because all threads are joined before this function
    // returns.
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
            // Connecting, which takes varying time, is over for all before any work begins, so the
            // work itself overlaps.
            ready.arrive_and_wait();
            if (!s.con3)
                return;
            // An exception that left the thread's function would end the whole test program, so
            // each kind becomes a test failure instead.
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

// The class declares `database` before `session`, so it exists when this body connects and is
// destroyed only after the session.
DatabaseTest::DatabaseTest() {
    session.con3 = database.connect();
    session.user = testCompany().owner;
    session.comdb = database.dataSourceText();
    session.dbuser = database.account();
    session.dbpwd = database.password();
    session.vars.accUser = session.user;
}

QString DatabaseTest::table(const QString& name) const {
    // The table description takes a bare pointer into these bytes, so they need a name that lives
    // until session.table() has returned.
    const QByteArray latin = name.toLatin1();
    return session.table(schema::Table{latin.constData(), schema::ownerOf(name)});
}

// The second connection is opened once and kept for the life of the test. It does not see what a
// window has changed on the session's former connection but not yet committed.
db::Connection& DatabaseTest::kitConnection() {
    if (session.con3)
        return *session.con3;
    if (!own_)
        own_ = database.connect();
    return *own_;
}

QStringList DatabaseTest::rows(const QString& sql, const db::Params& params) {
    return rowsOf(kitConnection(), sql, params);
}

QVariant DatabaseTest::value(const QString& sql, const db::Params& params) {
    return kitConnection().scalar(sql, params);
}

qint64 DatabaseTest::count(const QString& name, const QString& where, const db::Params& params) {
    return countOf(kitConnection(), table(name), where, params);
}

qint64 DatabaseTest::count(const schema::Table& t, const QString& where, const db::Params& params) {
    return countOf(kitConnection(), table(t), where, params);
}

void DatabaseTest::insert(const QString& name, const Values& values) {
    insertRow(kitConnection(), table(name), values);
}

void DatabaseTest::seed(const DataCase& c) {
    for (const auto& row : c.seedRows())
        insert(row.table, row.values);
}

void DatabaseTest::insert(const schema::Table& t, const Values& values) {
    insertRow(kitConnection(), table(t), values);
}

void DatabaseTest::withoutSettingsKey() {
    const QString owner = session.owner(tables::CUPARTYMST_FIXES);
    // Looking first lets this be called again when the key is already gone, as twinSettingsRow()
    // may do.
    if (db().dialect().indexExists(db(), owner, QLatin1String(kSettingsKey)))
        db().dialect().dropIndex(db(), owner, QLatin1String(kSettingsKey));
}

void DatabaseTest::twinSettingsRow(const QString& party, const QString& exchange) {
    withoutSettingsKey();
    const QString settings = table(tables::CUPARTYMST_FIXES);
    // Copies every row that matches, so repeated calls double them: one row becomes two, then
    // four. With no matching row nothing is inserted and no error is raised.
    db().execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %1 WHERE PARTY_CD = ? AND EXCHANGE = ?").arg(settings),
                 {party, exchange});
}

}  // namespace velto::test
