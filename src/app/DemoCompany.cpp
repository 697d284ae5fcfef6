#include "DeclaredSteps.h"
#include "DemoCompany.h"

#include "schema/upgrade/CompanyDatabase.h"
#include "shell/DbListFile.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace velto::app {

namespace {
const QString kDemoFolder = QStringLiteral("demo");
const QString kDemoOwner = QStringLiteral("VELTODEMO");
const QString kDemoListName = QStringLiteral("Velto Demo Company");
}  // namespace

bool demoCompanyExists(const QString& applicationFolder) {
    return QFile::exists(QDir(applicationFolder).filePath(kDemoFolder + QLatin1Char('/') + kDemoOwner +
                                                          QStringLiteral(".db")));
}

QDate financialYearStart(const QDate& day) {
    return QDate(day.month() >= 4 ? day.year() : day.year() - 1, 4, 1);
}

void appendToDbList(const QString& applicationFolder, const QString& companyName, const QString& dataSource,
                    const QString& owner) {
    QFile file(QDir(applicationFolder).filePath(QString::fromLatin1(shell::kDbListFileName)));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()).toStdString());
    QByteArray line = (companyName + QLatin1Char('|') + dataSource + QLatin1Char('|') + owner).toUtf8() + "\r\n";
    if (file.size() > 0) {
        file.seek(file.size() - 1);
        if (file.read(1) != "\n")
            line.prepend("\r\n");
    }
    if (file.write(line) != line.size())
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()).toStdString());
}

void createDemoCompany(const QString& applicationFolder, const DemoAdministrator& admin, const QDate& today) {
    schema::CompanySetup setup;
    setup.owner = kDemoOwner;
    setup.companyName = QStringLiteral("VELTO DEMO CURRENCY BROKING LTD");
    setup.address = {QStringLiteral("1 Dalal Street"), QStringLiteral("Fort"), QStringLiteral("Mumbai 400001"),
                     QStringLiteral("Maharashtra")};
    setup.finYrFrom = financialYearStart(today);
    setup.finYrTo = setup.finYrFrom.addYears(1).addDays(-1);
    setup.adminUserId = admin.userId;
    setup.adminName = admin.name;
    setup.adminPassword = admin.password;
    schema::createSqliteCompany(QDir(applicationFolder).filePath(kDemoFolder), setup, declaredSteps());
    appendToDbList(applicationFolder, kDemoListName, QStringLiteral("sqlite:") + kDemoFolder, kDemoOwner);
}

}  // namespace velto::app
