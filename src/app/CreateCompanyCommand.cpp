#include "CreateCompanyCommand.h"

#include "CommandLine.h"
#include "DeclaredSteps.h"
#include "DemoCompany.h"
#include "schema/upgrade/CompanyDatabase.h"
#include "shell/Credentials.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace velto::app {

int runCreateCompany(const QStringList& arguments, const QString& applicationFolder) {
    QTextStream err(stderr);
    QCommandLineParser parser;
    if (!readCommandLine(
            parser, arguments, {QStringLiteral("create-company"), QStringLiteral("Create a company database.")},
            {{QStringLiteral("data-source"), QStringLiteral("sqlite:<folder> or postgresql://..."),
              QStringLiteral("source")},
             {QStringLiteral("owner"), QStringLiteral("Schema owner."), QStringLiteral("owner")},
             {QStringLiteral("company"), QStringLiteral("Company name."), QStringLiteral("name")},
             {QStringLiteral("admin"), QStringLiteral("Administrator's user id."), QStringLiteral("id")},
             {QStringLiteral("admin-name"), QStringLiteral("Administrator's name."), QStringLiteral("name")},
             {QStringLiteral("list-name"), QStringLiteral("Name in the database list."), QStringLiteral("name")}},
            {"data-source", "owner", "company", "admin"}))
        return 2;
    try {
        schema::CompanySetup setup;
        setup.owner = parser.value(QStringLiteral("owner")).toUpper();
        setup.companyName = parser.value(QStringLiteral("company"));
        setup.adminUserId = parser.value(QStringLiteral("admin")).toUpper();
        setup.adminName = parser.value(QStringLiteral("admin-name"));
        setup.finYrFrom = financialYearStart(QDate::currentDate());
        setup.finYrTo = setup.finYrFrom.addYears(1).addDays(-1);
        setup.adminPassword = readPassword(QStringLiteral("Password of %1: ").arg(setup.adminUserId));
        const QString sourceText = parser.value(QStringLiteral("data-source"));
        const auto source = db::DataSource::parse(sourceText, applicationFolder);
        if (source.engine == db::Engine::Sqlite) {
            schema::createSqliteCompany(source.folder, setup, declaredSteps());
        } else {
            // The application account of that server's section, and nothing
            // else: no section, no password but PostgreSQL's own password file.
            const shell::Credentials credentials = shell::Credentials::load();
            const shell::ServerCredentials* server = credentials.forServer(source);
            const auto account = server ? shell::credentialSet(*server, 1) : shell::CredentialSet{};
            auto connection =
                db::Connection::open(shell::connectionSource(source, server), account.account, account.password);
            schema::createCompany(*connection, setup, declaredSteps());
        }
        const QString listName = parser.isSet(QStringLiteral("list-name")) ? parser.value(QStringLiteral("list-name"))
                                                                           : setup.companyName;
        appendToDbList(applicationFolder, listName, sourceText, setup.owner);
        err << "Company " << setup.companyName << " created.\n";
        return 0;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
}

}  // namespace velto::app
