#pragma once

#include "NewCompany.h"

#include <QDate>
#include <QString>

namespace velto::app {

// The demo company a new installation starts with: an embedded company in
// the folder "demo" of the application folder, listed in "dblist.dbl".
struct DemoAdministrator {
    QString userId;
    QString name;
    QString password;
};

// Whether the demo company is listed and was made to the end.
bool demoCompanyExists(const QString& applicationFolder);
// The demo company with `admin` as its first administrator.
NewCompany demoCompany(const DemoAdministrator& admin, const QDate& today);
// Makes the demo company (or finishes or lists it, see createListedCompany)
// and answers what was done. Throws std::exception with a message for the user.
QString createDemoCompany(const QString& applicationFolder, const DemoAdministrator& admin, const QDate& today);

// First and last day of the Indian financial year (April to March) holding `day`.
QDate financialYearStart(const QDate& day);

}  // namespace velto::app
