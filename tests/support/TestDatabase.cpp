#include "TestDatabase.h"

#include "app/DeclaredSteps.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>
#include <latch>
#include <thread>
#include <stdexcept>

namespace velto::test {

namespace {

std::atomic<int> databaseCounter{0};

struct PostgresServer {
    db::DataSource maintenance;
    QString account, password;
};

const PostgresServer& postgresServer() {
    static const PostgresServer server = [] {
        const QString uri = qEnvironmentVariable("VELTO_TEST_PG");
        if (uri.isEmpty())
            throw std::runtime_error("VELTO_TEST_PG is not set: the PostgreSQL suite needs a server "
                                     "(scripts/test starts one)");
        PostgresServer s;
        // The account travels beside the data source, never inside it.
        s.maintenance = db::DataSource::parse(QUrl(uri).toString(QUrl::RemoveUserInfo), QString());
        s.account = QUrl(uri).userName();
        s.password = qEnvironmentVariable("VELTO_TEST_PG_PASSWORD");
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
    return db::Connection::open(server.maintenance, server.account, server.password);
}

// One template per test process, built once: every test copies it.
class Templates {
public:
    void drop() {
        if (!postgresTemplate_.isEmpty()) {
            try {
                maintenanceConnection()->execute(
                    QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(postgresTemplate_));
            } catch (const std::exception&) {
            }
            postgresTemplate_.clear();
        }
        sqliteFolder_.reset();
    }

    const QString& sqliteFolder() {
        if (!sqliteFolder_) {
            sqliteFolder_ = std::make_unique<QTemporaryDir>();
            schema::createSqliteCompany(sqliteFolder_->filePath(QStringLiteral("company")), testCompany(), app::declaredSteps());
        }
        return sqliteFolderPath_ = sqliteFolder_->filePath(QStringLiteral("company"));
    }

    const QString& postgresTemplate() {
        if (postgresTemplate_.isEmpty()) {
            const QString name = QStringLiteral("velto_tpl_%1").arg(QCoreApplication::applicationPid());
            auto admin = maintenanceConnection();
            admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
            admin->execute(QStringLiteral("CREATE DATABASE %1").arg(name));
            {
                const auto& server = postgresServer();
                auto c = db::Connection::open(db::DataSource::parse(postgresUri(name), QString()), server.account,
                                              server.password);
                schema::createCompany(*c, testCompany(), app::declaredSteps());
            }
            postgresTemplate_ = name;
        }
        return postgresTemplate_;
    }

private:
    std::unique_ptr<QTemporaryDir> sqliteFolder_;
    QString sqliteFolderPath_;
    QString postgresTemplate_;
};

Templates& templates() {
    static Templates t;
    return t;
}

}  // namespace

void dropTemplates() { templates().drop(); }

db::Engine testEngine() {
    return qEnvironmentVariable("VELTO_TEST_ENGINE") == QLatin1String("postgres") ? db::Engine::Postgres
                                                                                   : db::Engine::Sqlite;
}

const char* engineName() { return testEngine() == db::Engine::Postgres ? "postgres" : "sqlite"; }

schema::CompanySetup testCompany() {
    schema::CompanySetup s;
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
    maintenanceConnection()->execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(databaseName_, templateName));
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

void atOnce(const TestDatabase& database, const QString& owner, int programs,
            const std::function<void(Session&, int)>& work) {
    std::latch ready(programs);
    std::vector<std::thread> threads;
    for (int i = 0; i < programs; ++i)
        threads.emplace_back([&, i] {
            Session s;
            s.con3 = database.connect();
            s.user = owner;
            s.vars.accUser = owner;
            ready.arrive_and_wait();
            try {
                work(s, i);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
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

}  // namespace velto::test
