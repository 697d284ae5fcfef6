#include "FreshDatabase.h"

#include "platform/db/Dialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace velto::test {

namespace {

std::atomic<int> databaseCounter{0};

// The test server as a site's is set up: the application account, which owns
// the databases and may make neither databases nor roles, and the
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

}  // namespace

db::Engine testEngine() {
    const QString engine = qEnvironmentVariable("VELTO_TEST_ENGINE");
    // CTest runs the suites it found no database in once, without an engine.
    // One that reaches for a database all the same would pass on SQLite and
    // never be run on PostgreSQL: it fails instead, naming the way out.
    if (engine == QLatin1String("none"))
        throw std::logic_error(
            "this suite opens a database, but tests/CMakeLists.txt found no database test in its "
            "sources: name its fixture there so that it runs on both engines");
    return engine == QLatin1String("postgres") ? db::Engine::Postgres : db::Engine::Sqlite;
}

const char* engineName() { return testEngine() == db::Engine::Postgres ? "postgres" : "sqlite"; }

bool isNearNow(const QDateTime& when) {
    constexpr qint64 kLoadedMachineSecs = 60;
    return when.isValid() && std::llabs(when.secsTo(QDateTime::currentDateTime())) <= kLoadedMachineSecs;
}

QString testOwner() { return QStringLiteral("VELTOTEST"); }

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

std::unique_ptr<db::Connection> newPostgresDatabase(const QString& name) {
    auto admin = maintenanceConnection();
    const auto& server = postgresServer();
    admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    admin->execute(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(name, server.account));
    return db::Connection::open(db::DataSource::parse(postgresUri(name), QString()), server.account, server.password);
}

std::unique_ptr<db::Connection> connectTo(const QString& dataSourceText) {
    const auto source = db::DataSource::parse(dataSourceText, QString());
    auto c = source.engine == db::Engine::Sqlite
                 ? db::Connection::open(source, {}, {})
                 : db::Connection::open(source, postgresServer().account, postgresServer().password);
    c->dialect().ownerExists(*c, testOwner());
    return c;
}

std::unique_ptr<db::Connection> administrativeConnection(const QString& dataSourceText) {
    const auto& server = postgresServer();
    return db::Connection::open(db::DataSource::parse(dataSourceText, QString()), server.administrator,
                                server.administratorPassword);
}

FreshDatabase::FreshDatabase(const QString& copied) {
    if (testEngine() == db::Engine::Sqlite) {
        folder_ = std::make_unique<QTemporaryDir>();
        const QString target = folder_->filePath(QStringLiteral("company"));
        QDir().mkpath(target);
        if (!copied.isEmpty())
            for (const QString& file : QDir(copied).entryList(QDir::Files))
                if (!QFile::copy(QDir(copied).filePath(file), QDir(target).filePath(file)))
                    throw std::runtime_error("cannot copy the template database");
        dataSourceText_ = QStringLiteral("sqlite:") + target;
        return;
    }
    const auto& server = postgresServer();
    account_ = server.account;
    password_ = server.password;
    databaseName_ = QStringLiteral("velto_t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++databaseCounter);
    const QString copy = copied.isEmpty() ? QString() : QStringLiteral(" TEMPLATE %1").arg(copied);
    maintenanceConnection()->execute(
        QStringLiteral("CREATE DATABASE %1%2 OWNER %3").arg(databaseName_, copy, server.account));
    dataSourceText_ = postgresUri(databaseName_);
}

FreshDatabase::~FreshDatabase() {
    if (databaseName_.isEmpty())
        return;
    try {
        dropPostgresDatabase(databaseName_);
    } catch (const std::exception&) {
    }
}

db::DataSource FreshDatabase::dataSource() const { return db::DataSource::parse(dataSourceText_, QString()); }

std::unique_ptr<db::Connection> FreshDatabase::connect() const { return connectTo(dataSourceText_); }

std::unique_ptr<db::Connection> FreshDatabase::administrative() const {
    return administrativeConnection(dataSourceText_);
}

QString FreshDatabase::administrator() const { return postgresServer().administrator; }

QString FreshDatabase::administratorPassword() const { return postgresServer().administratorPassword; }

}  // namespace velto::test
