#include "TestDatabase.h"
#include "common/PasswordHash.h"
#include "upgrade/CompanyDatabase.h"
#include "upgrade/DeclaredSteps.h"
#include "utilities/QueryBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

using namespace velto;

// The company a fresh test database holds, with every subsystem's tables, at
// the place $VELTO_TEST_TEMPLATE names.
void makeSharedTemplate() {
    const QString place = test::sharedTemplate();
    if (place.isEmpty())
        throw std::runtime_error("VELTO_TEST_TEMPLATE names no template");
    if (test::testEngine() == db::Engine::Postgres) {
        const std::unique_ptr<db::Connection> c = test::newPostgresDatabase(place);
        upgrade::createCompany(*c, test::testCompany(), upgrade::declaredSteps());
        // As a site's company creation does, with the administrative account.
        const utilities::QueryLogOn logOn = utilities::provideQueryLogOn(
            *c, test::testCompany().owner, [&] { return test::administrativeConnection(c->dataSource().text); },
            utilities::kDefaultQueryTimeLimit);
        if (!logOn.ready)
            throw std::runtime_error(logOn.note.toStdString());
        return;
    }
    QDir(place).removeRecursively();
    upgrade::createSqliteCompany(QDir(place).filePath(QStringLiteral("company")), test::testCompany(),
                                 upgrade::declaredSteps());
}

}  // namespace

// The suite's set-up and clean-up: makes or drops the company that every test
// of the run copies, on the engine of $VELTO_TEST_ENGINE at the place
// $VELTO_TEST_TEMPLATE names.
//     test_templates make|drop
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    velto::setPasswordHashIterations(velto::kLeastPasswordHashIterations);
    const QStringList arguments = QCoreApplication::arguments();
    const QString command = arguments.value(1);
    try {
        if (command == QLatin1String("make"))
            makeSharedTemplate();
        else if (command == QLatin1String("drop"))
            velto::test::dropSharedTemplate();
        else
            throw std::invalid_argument("usage: test_templates make|drop");
    } catch (const std::exception& e) {
        QTextStream(stderr) << e.what() << '\n';
        return 1;
    }
    return 0;
}
