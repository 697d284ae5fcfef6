#include "TestDatabase.h"
#include "common/PasswordHash.h"

#include <QCoreApplication>
#include <QTextStream>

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
            velto::test::makeSharedTemplate();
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
