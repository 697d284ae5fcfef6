/*
 * Checks, makes and lists a company, and answers whether a listed one is complete. Creation runs
 * in a fixed order: refusals, a test that the list can be written, the database work, the query
 * log-on on a server, and the list entry last. An exception on the way therefore leaves the
 * company unlisted, and a repeated run can pick it up. SQLite companies are files in a folder and
 * skip the connection and the log-on; other engines go through one server connection.
 */
#include "NewCompany.h"

#include "CompanyList.h"
#include "platform/db/Dialect.h"
#include "shell/Credentials.h"
#include "upgrade/CompanyDatabase.h"
#include "upgrade/DeclaredSteps.h"
#include "utilities/security/PasswordPolicy.h"
#include "utilities/security/UserAccounts.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace velto::app {

namespace {

// A connection to the database the data source names, with the accounts of
// that server's section of the credentials file in turn, as the program logs
// on; no section, no password but PostgreSQL's own password file.
std::unique_ptr<db::Connection> connect(const db::DataSource& source) {
    return shell::logOnInTurn(source, shell::Credentials::load());
}

}  // namespace

utilities::AdministrativeLogOn administrativeLogOn(const db::DataSource& source) {
    // The source is captured by value, so the returned function does not depend on the caller's
    // object; the credentials file is read when the function is called, not here.
    return [source] { return shell::administrativeLogOn(source, shell::Credentials::load()); };
}

QString newCompanyRefusal(const NewCompany& company) {
    const schema::CompanySetup& setup = company.setup;
    // All the checks run while the list is built, and the first text that isn't empty is returned,
    // so the order sets which problem the person sees first. A blank id or an empty password skips
    // its own rule and is left to the entries that follow.
    for (const QString& refusal :
         {setup.adminUserId.trimmed().isEmpty() ? QString() : utilities::userIdRefusal(setup.adminUserId),
          setup.adminPassword.isEmpty() ? QString() : utilities::passwordPolicyRefusal(setup.adminPassword),
          schema::setupRefusal(setup),
          listFieldRefusal(QStringLiteral("The company's name in the list"), company.listName),
          listFieldRefusal(QStringLiteral("The data source"), company.dataSource)})
        if (!refusal.isEmpty())
            return refusal;
    if (company.listName.trimmed().isEmpty())
        return QStringLiteral("The company needs a name in the list.");
    return {};
}

QString createListedCompany(const QString& applicationFolder, const NewCompany& company) {
    if (const QString refusal = newCompanyRefusal(company); !refusal.isEmpty())
        throw std::invalid_argument(refusal.toStdString());
    requireWritableList(applicationFolder);
    const db::DataSource source = db::DataSource::parse(company.dataSource, applicationFolder);
    const QString owner = company.setup.owner.toUpper();
    QString done;
    // A null server stands for SQLite from here on: it selects the folder-based creation below and
    // skips the query log-on.
    std::unique_ptr<db::Connection> server = source.engine == db::Engine::Sqlite ? nullptr : connect(source);
    try {
        const upgrade::Creation creation =
            server ? upgrade::createCompany(*server, company.setup, upgrade::declaredSteps())
                   : upgrade::createSqliteCompany(source.folder, company.setup, upgrade::declaredSteps());
        done = creation == upgrade::Creation::Finished
                   ? QStringLiteral("An earlier creation of %1 had stopped part-way: it has been finished.")
                   : QStringLiteral("Company %1 created.");
    } catch (const upgrade::CompanyExists&) {
        // A company that exists and is listed is a real duplicate, so the exception goes on to the
        // caller. One that exists unlisted falls through to be listed at the end.
        if (isListed(applicationFolder, company.dataSource, owner))
            throw;
        // Made, then stopped before it was listed: its first administrator is
        // the one given then.
        done = QStringLiteral(
            "%1 had been made but was missing from the company list; it has been listed now, "
            "with the administrator it was made with.");
    }
    // Each of the three texts above carries one %1, filled here with the company's name.
    done = done.arg(company.setup.companyName);
    if (server)
        if (const QString logOn = utilities::provideQueryLogOn(*server, owner, administrativeLogOn(source),
                                                               utilities::queryTimeLimit(applicationFolder))
                                      .note;
            !logOn.isEmpty())
            done += QLatin1Char('\n') + logOn;
    listCompany(applicationFolder, company.listName, company.dataSource, owner);
    return done;
}

bool companyReady(const QString& applicationFolder, const QString& dataSource, const QString& owner) {
    if (!isListed(applicationFolder, dataSource, owner))
        return false;
    const db::DataSource source = db::DataSource::parse(dataSource, applicationFolder);
    // SQLite's usual way of opening creates a missing file, so the file is looked for first. Owner
    // "demo" is looked for as "DEMO.db" in the source's folder.
    if (source.engine == db::Engine::Sqlite &&
        !QFile::exists(QDir(source.folder).filePath(owner.toUpper() + QStringLiteral(".db"))))
        return false;
    auto c = source.engine == db::Engine::Sqlite ? db::Connection::open(source, {}, {}) : connect(source);
    return c->dialect().ownerExists(*c, owner) && upgrade::companyCompleted(*c, owner);
}

}  // namespace velto::app
