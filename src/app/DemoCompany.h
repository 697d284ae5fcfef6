#pragma once

#include <QDate>
#include <QString>

namespace velto::app {

// The demo company a new installation starts with: an embedded company in
// the application folder, listed in "dblist.dbl".
struct DemoAdministrator {
    QString userId;
    QString name;
    QString password;
};

bool demoCompanyExists(const QString& applicationFolder);
// Creates the demo company with its first administrator and lists it.
// Throws std::exception with a message for the user when it cannot.
void createDemoCompany(const QString& applicationFolder, const DemoAdministrator& admin, const QDate& today);

// First and last day of the Indian financial year (April to March) holding `day`.
QDate financialYearStart(const QDate& day);

// Adds a line to "dblist.dbl" in the application folder (created when missing).
void appendToDbList(const QString& applicationFolder, const QString& companyName, const QString& dataSource,
                    const QString& owner);

}  // namespace velto::app
