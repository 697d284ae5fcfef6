#include "DemoCompany.h"

#include "NewCompany.h"
#include "batch/BatchDayFiles.h"
#include "batch/BatchSettings.h"
#include "demo/CompanyMasters.h"
#include "demo/DayRoad.h"
#include "demo/DemoBatch.h"
#include "demo/DemoCompany.h"
#include "mail/SigningFolder.h"
#include "platform/mail/Signing.h"
#include "schema/Tables.h"
#include "shell/ListedCompany.h"
#include "shell/StartUp.h"
#include "upgrade/DeclaredSteps.h"

#include <QDir>
#include <QFile>

namespace velto::app {

namespace {
const QString kDemoSource = QStringLiteral("sqlite:demo");
const QString kDemoOwner = QStringLiteral("VELTODEMO");
const QString kDemoListName = QStringLiteral("Velto Demo Company");
constexpr quint32 kSeed = 2012;
constexpr qint64 kTradesADay = 2000;
constexpr int kDays = 3;

const QString kNse = QStringLiteral("NSE");

// The line printer's cheque layout for the demo's bank account, unless the
// site keeps one already: the date top right, the payee, the amount in words
// and in figures, on a cheque of the banks' common size.
void writeChequeLayout(const QString& applicationFolder) {
    QFile file(QDir(applicationFolder).filePath(QStringLiteral("CHEQUE.SET")));
    if (file.exists() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    file.write("HDFCCLG{\r\nBL002\r\nSP110\r\nDT\r\nBL002\r\nSP012\r\nNA\r\nLF\r\nSP010\r\nWO\r\n}\r\n");
}

// A signing identity of the demo's own in the site's certificates folder, so
// that the mail screen lists a "Digital Id" from the first day; the firm's
// certificate mail address is set to its address unless the company has one.
QString makeDemoSigningIdentity(const Session& s, const QString& applicationFolder) {
    const QString email = QStringLiteral("certificates@velto-demo.test");
    const QString folder = mail::certificatesFolder(applicationFolder);
    if (const QString why = mail::makeTrialIdentity(folder, QStringLiteral("velto-demo.p12"),
                                                    QStringLiteral("Velto Demo Signing (test only)"), email, 3650);
        !why.isEmpty())
        return QStringLiteral(" Its test signing certificate could not be made: %1").arg(why);
    s.db().execute(QStringLiteral("UPDATE %1 SET CERTMAILID = ? WHERE CERTMAILID IS NULL").arg(s.table(tables::CUPARA)),
                   {email});
    return QStringLiteral(" Its test signing certificate is %1.")
        .arg(QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("velto-demo.p12"))));
}

// The days' files, the company's parties and masters, and the first day
// through the road. A company that already has its parties (a creation
// finished later) gets only what it lacks: the road books nothing twice.
QString fillDemoCompany(const QString& applicationFolder, const DemoAdministrator& admin) {
    Session s;
    shell::connectListedCompany(s, applicationFolder, kDemoListName);
    shell::runStartUp(s, upgrade::declaredSteps());
    s.vars.loginUserId = admin.userId.toUpper();
    s.vars.batchMode = true;
    const QDir files(demoFilesFolder(applicationFolder));
    const QList<QDate> days = demo::tradingDays(kDays, demo::DemoDay::kFirstDay);
    QList<demo::DayFiles> written;
    for (const QDate& day : days) {
        const demo::DemoDay demoDay(kSeed, kTradesADay, day);
        written << demoDay.writeFiles(batch::dayFolder(files.path(), kNse, day));
        // The commodity desk's day, for its "Daily Trade Import".
        demoDay.writeCommodityFile(batch::dayFolder(files.path(), QStringLiteral("MCX"), day));
    }
    const demo::DemoDay first(kSeed, kTradesADay, days.first());
    if (!s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE PAR_CODE = ?").arg(s.table(tables::CUPARTYMST)),
                       {demo::DemoDay::kProCode}))
        demo::seedCompany(s, first);
    demo::setImportFolder(s, files.path());
    writeChequeLayout(applicationFolder);
    const QString signing = makeDemoSigningIdentity(s, applicationFolder);
    if (!batch::readBatchSettings(s, kNse))
        if (const QString refused = batch::saveBatchSettings(s, demo::demoBatchSettings(files.path()), std::nullopt);
            !refused.isEmpty())
            return QStringLiteral("Its batch settings could not be saved: %1").arg(refused);
    const QString work = files.filePath(QStringLiteral("work"));
    const QString stopped = demo::DayRoad(s, first, written.first(), work).run();
    if (!stopped.isEmpty())
        return QStringLiteral("The first demo day could not be taken in: %1").arg(stopped);
    const QString day = days.first().toString(QStringLiteral("ddMMyyyy"));
    return QStringLiteral(
               "Its trading days' files are in %1; the first day, %2, is imported, its brokerage "
               "calculated and its bills posted. Its contract notes are in %3 and its margin statements in %4.")
               .arg(QDir::toNativeSeparators(files.path()), days.first().toString(QStringLiteral("dd-MM-yyyy")),
                    QDir::toNativeSeparators(QDir(demo::DayRoad::notesFolder(work)).filePath(day)),
                    QDir::toNativeSeparators(QDir(demo::DayRoad::marginFolder(work)).filePath(day))) +
           signing;
}

}  // namespace

bool demoCompanyExists(const QString& applicationFolder) {
    return companyReady(applicationFolder, kDemoSource, kDemoOwner);
}

QDate financialYearStart(const QDate& day) { return QDate(day.month() >= 4 ? day.year() : day.year() - 1, 4, 1); }

QString demoFilesFolder(const QString& applicationFolder) {
    return QDir(applicationFolder).filePath(QStringLiteral("demo/files"));
}

NewCompany demoCompany(const DemoAdministrator& admin) {
    NewCompany demo;
    demo.listName = kDemoListName;
    demo.dataSource = kDemoSource;
    schema::CompanySetup& setup = demo.setup;
    setup.owner = kDemoOwner;
    setup.companyName = QString::fromLatin1(shell::kDemoCompanyName);
    setup.address = {QStringLiteral("1 Dalal Street"), QStringLiteral("Fort"), QStringLiteral("Mumbai 400001"),
                     QStringLiteral("Maharashtra")};
    setup.finYrFrom = financialYearStart(demo::DemoDay::kFirstDay);
    setup.finYrTo = setup.finYrFrom.addYears(1).addDays(-1);
    setup.adminUserId = admin.userId;
    setup.adminName = admin.name;
    setup.adminPassword = admin.password;
    return demo;
}

QString createDemoCompany(const QString& applicationFolder, const DemoAdministrator& admin) {
    const QString made = createListedCompany(applicationFolder, demoCompany(admin));
    return made + u' ' + fillDemoCompany(applicationFolder, admin);
}

}  // namespace velto::app
