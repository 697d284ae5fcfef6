#include "EmptyCompany.h"

#include "platform/db/Dialect.h"
#include "schema/Tables.h"
#include "upgrade/CompanyDatabase.h"
#include "upgrade/DeclaredSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace velto::bench {

namespace {

const int kDropAttempts = 60;

}  // namespace

EmptyCompany::EmptyCompany(const QString& engine, const QString& owner, const QDate& finYrFrom) {
    schema::CompanySetup setup;
    setup.owner = owner;
    setup.companyName = QStringLiteral("BENCH CURRENCY BROKING LTD");
    setup.finYrFrom = finYrFrom;
    setup.finYrTo = finYrFrom.addYears(1).addDays(-1);
    setup.adminUserId = QStringLiteral("ADMIN");
    setup.adminName = QStringLiteral("Administrator");
    setup.adminPassword = QStringLiteral("bench-only");
    if (engine == QLatin1String("sqlite")) {
        companyFolder_ = place(QStringLiteral("company"));
        upgrade::createSqliteCompany(companyFolder_, setup, upgrade::declaredSteps());
        db::DataSource source;
        source.engine = db::Engine::Sqlite;
        source.folder = companyFolder_;
        source.text = QStringLiteral("sqlite:") + companyFolder_;
        session_.con3 = db::Connection::open(source, {}, {});
    } else {
        // The account travels beside the data source, never inside it.
        QUrl url(qEnvironmentVariable("VELTO_BENCH_PG"));
        const QString account = url.userName();
        const QString password = qEnvironmentVariable("VELTO_BENCH_PG_PASSWORD");
        url.setUserInfo(QString());
        // The administrative account makes and drops the database, which the
        // application account owns, as on a site's server.
        maintenance_ = db::Connection::open(db::DataSource::parse(url.toString(), {}),
                                            qEnvironmentVariable("VELTO_BENCH_PG_ADMIN"),
                                            qEnvironmentVariable("VELTO_BENCH_PG_ADMIN_PASSWORD"));
        static std::atomic<int> made{0};
        name_ = QStringLiteral("velto_bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(made++);
        maintenance_->execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_));
        maintenance_->execute(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(name_, account));
        url.setPath(QLatin1Char('/') + name_);
        server_ = {url.toString(), account, password};
        session_.con3 = db::Connection::open(db::DataSource::parse(url.toString(), {}), account, password);
        upgrade::createCompany(*session_.con3, setup, upgrade::declaredSteps());
    }
    // An embedded company attaches its owner when first asked for it.
    session_.con3->dialect().ownerExists(*session_.con3, owner);
    session_.user = owner;
    session_.vars.accUser = owner;
    session_.vars.loginUserId = QStringLiteral("ADMIN");
}

QString EmptyCompany::ownerFile(const QString& owner) const {
    return companyFolder_.isEmpty() ? QString() : QDir(companyFolder_).filePath(owner + QStringLiteral(".db"));
}

EmptyCompany::~EmptyCompany() {
    session_.con3.reset();
    if (!maintenance_)
        return;
    // The server may not yet have ended the session just closed (a day's
    // temporary tables and a checkpoint take it a while): the bench's own
    // database goes whatever is still attached to it, and a bench that
    // cannot drop it says so rather than losing its figures.
    for (int attempt = 1;; ++attempt) {
        try {
            maintenance_->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
            return;
        } catch (const db::DbError& e) {
            if (attempt == kDropAttempts) {
                std::fprintf(stderr, "database %s left behind: %s\n", qPrintable(name_), qPrintable(e.message()));
                return;
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }
}

void registerSibling(Session& s, const QString& exchange, const QString& link, const QString& owner) {
    db::Connection& c = s.db();
    const db::Dialect& dialect = c.dialect();
    dialect.createOwner(c, QStringLiteral("SYSTEM"));
    if (!dialect.tableExists(c, QStringLiteral("SYSTEM"), QStringLiteral("DBMAST")))
        dialect.createTable(c, QStringLiteral("SYSTEM"), QStringLiteral("DBMAST"),
                            db::parseColumnList(QStringLiteral("(EXCHANGE VARCHAR2(10), SEP_DB VARCHAR2(1), "
                                                               "LINKNAME VARCHAR2(30), DBUSER VARCHAR2(30))")));
    c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, SEP_DB, LINKNAME, DBUSER) VALUES (?, ?, ?, ?)")
                  .arg(s.table(tables::DBMAST)),
              {exchange, QStringLiteral("Y"), link, owner});
    s.siblings = SiblingDatabases::read(s);
}

}  // namespace velto::bench
