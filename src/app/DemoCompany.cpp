#include "DemoCompany.h"

#include "NewCompany.h"

namespace velto::app {

namespace {
const QString kDemoSource = QStringLiteral("sqlite:demo");
const QString kDemoOwner = QStringLiteral("VELTODEMO");
const QString kDemoListName = QStringLiteral("Velto Demo Company");
}  // namespace

bool demoCompanyExists(const QString& applicationFolder) {
    return companyReady(applicationFolder, kDemoSource, kDemoOwner);
}

QDate financialYearStart(const QDate& day) {
    return QDate(day.month() >= 4 ? day.year() : day.year() - 1, 4, 1);
}

NewCompany demoCompany(const DemoAdministrator& admin, const QDate& today) {
    NewCompany demo;
    demo.listName = kDemoListName;
    demo.dataSource = kDemoSource;
    schema::CompanySetup& setup = demo.setup;
    setup.owner = kDemoOwner;
    setup.companyName = QStringLiteral("VELTO DEMO CURRENCY BROKING LTD");
    setup.address = {QStringLiteral("1 Dalal Street"), QStringLiteral("Fort"), QStringLiteral("Mumbai 400001"),
                     QStringLiteral("Maharashtra")};
    setup.finYrFrom = financialYearStart(today);
    setup.finYrTo = setup.finYrFrom.addYears(1).addDays(-1);
    setup.adminUserId = admin.userId;
    setup.adminName = admin.name;
    setup.adminPassword = admin.password;
    return demo;
}

QString createDemoCompany(const QString& applicationFolder, const DemoAdministrator& admin, const QDate& today) {
    return createListedCompany(applicationFolder, demoCompany(admin, today));
}

}  // namespace velto::app
