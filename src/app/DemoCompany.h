#pragma once

#include "NewCompany.h"

#include <QDate>
#include <QString>

namespace velto::app {

// The demo company a new installation starts with: an embedded company in
// the folder "demo" of the application folder, listed in "dblist.dbl", with
// generated trading days to work on.
struct DemoAdministrator {
    QString userId;
    QString name;
    QString password;
};

// Whether the demo company is listed and was made to the end.
bool demoCompanyExists(const QString& applicationFolder);
// The demo company with `admin` as its first administrator, in the financial
// year of its trading days.
NewCompany demoCompany(const DemoAdministrator& admin);
// Makes the demo company (or finishes or lists it, see createListedCompany),
// writes its trading days' files into demoFilesFolder (one folder a day,
// named by its date as yyyy-mm-dd), opens its clients and masters and takes
// the first day through the road a working day takes (contract master,
// closing prices, reference rates, trades, brokerage), so that a newcomer
// finds work in it. Answers what was done. Throws std::exception with a
// message for the user.
QString createDemoCompany(const QString& applicationFolder, const DemoAdministrator& admin);
// "demo/files" of the application folder.
QString demoFilesFolder(const QString& applicationFolder);

// First and last day of the Indian financial year (April to March) holding `day`.
QDate financialYearStart(const QDate& day);

}  // namespace velto::app
