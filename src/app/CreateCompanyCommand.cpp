/*
 * Runs the command that creates a company: it turns the options into a NewCompany, reads the
 * administrator's password and hands both to createListedCompany. The exit code is 2 when a
 * required option is missing, 1 when the creation throws and 0 on success. The outcome is written
 * to standard error in each case.
 */
#include "CreateCompanyCommand.h"

#include "CommandLine.h"
#include "DemoCompany.h"
#include "NewCompany.h"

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
        NewCompany company;
        schema::CompanySetup& setup = company.setup;
        // Owner and user id are stored in capitals, so the case typed on the command line makes no
        // difference.
        setup.owner = parser.value(QStringLiteral("owner")).toUpper();
        setup.companyName = parser.value(QStringLiteral("company"));
        setup.adminUserId = parser.value(QStringLiteral("admin")).toUpper();
        setup.adminName = parser.value(QStringLiteral("admin-name"));
        // The year runs from 1 April to 31 March and holds today: a run in February gets the year
        // that began the April before, a run in May the one that began last month.
        setup.finYrFrom = financialYearStart(QDate::currentDate());
        setup.finYrTo = setup.finYrFrom.addYears(1).addDays(-1);
        company.dataSource = parser.value(QStringLiteral("data-source"));
        company.listName =
            parser.isSet(QStringLiteral("list-name")) ? parser.value(QStringLiteral("list-name")) : setup.companyName;
        // Asked only once the required options are known to be there, so nobody types a password
        // for a command that cannot start.
        setup.adminPassword = readPassword(QStringLiteral("Password of %1: ").arg(setup.adminUserId));
        err << createListedCompany(applicationFolder, company) << '\n';
        return 0;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
}

}  // namespace velto::app
