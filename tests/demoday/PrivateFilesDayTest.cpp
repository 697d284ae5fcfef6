#include "DemoBillsTest.h"
#include "SigningKit.h"
#include "SmtpPeer.h"
#include "TestFiles.h"
#include "UnattendedBatch.h"
#include "contracts/textnotes/TextNoteRun.h"
#include "mail/DispatchRun.h"
#include "platform/reports/ReportSite.h"

#include <QDirIterator>

// A whole demo day as the site runs it, and every file it leaves: the
// batch's trade, price and margin imports with their logs, bills, notes and
// report, its locks; the margin upload file and the clients' statements;
// the text notes' page file; the day's notes mailed signed, with their
// signed copies. None of them is readable by anyone but its user.
namespace velto::test {
namespace {

class PrivateFilesDayTest : public DemoBillsTest {
protected:
    PrivateFilesDayTest() : peer(SmtpPeer::Mode::StartTls, true) {
        session.applicationFolder = folder.filePath(QStringLiteral("app"));
        QDir().mkpath(session.applicationFolder);
        report::setSite({session.applicationFolder, folder.filePath(QStringLiteral("print")),
                         QDir(session.applicationFolder).filePath(QStringLiteral("print.bat")),
                         folder.filePath(QStringLiteral("exports"))});
        const mail::SmtpAccount a = peer.account(mail::Security::StartTls);
        insert(tables::MSGSETUP,
               {{"SMTPHOST", a.host}, {"SMTPUSER", a.user}, {"SMTPPWD", a.password}, {"SMTPPORT", a.port}});
        db().execute(QStringLiteral("UPDATE %1 SET CERTMAILID = ?").arg(table(tables::CUPARA)),
                     {QStringLiteral("certs@broker.test")});
        qputenv("VELTO_SMTP_CA_FILE", a.caFile.toLocal8Bit());
    }
    ~PrivateFilesDayTest() override {
        qunsetenv("VELTO_SMTP_CA_FILE");
        report::setSite({});
    }

    // The files below `root` that anyone but their user may read or write,
    // with their modes; `walked` counts the files looked at.
    static QStringList openToOthers(const QString& root, const QString& leftOut, int& walked) {
        QStringList open;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!leftOut.isEmpty() && file.startsWith(leftOut + QLatin1Char('/')))
                continue;
            ++walked;
            if (const int mode = fileMode(file); mode & 077)
                open << QStringLiteral("%1 %2").arg(QString::number(mode, 8), QDir(root).relativeFilePath(file));
        }
        return open;
    }

    SigningKit kit;
    SmtpPeer peer;
};

TEST_F(PrivateFilesDayTest, NoFileOfTheDayIsReadableByOthers) {
    const demo::DemoDay day(21, kTrades);
    // The exchange's files of the day, as they came: the test's own, not
    // the program's.
    const QString given = folder.filePath(day.day().toString(Qt::ISODate));
    const demo::DayFiles files = day.writeFiles(given);
    const QString work = folder.filePath(QStringLiteral("work"));
    demo::DayRoad road(session, day, files, work);
    ASSERT_EQ(road.importMasters().outcome, velto::Outcome::Done);

    settleBatch(session, folder.filePath(QStringLiteral("batch")));
    const batch::BatchPlan plan = road.batchPlan();
    ASSERT_TRUE(QDir().mkpath(plan.htmlFolder));
    const Ran ran = runUnattended(session, plan, work);
    ASSERT_EQ(ran.status, batch::RunStatus::Completed) << ran.report.toStdString();
    ASSERT_EQ(road.marginFiles().outcome, velto::Outcome::Done);

    contracts::NoteReportRequest notes;
    notes.from = notes.to = day.day();
    notes.exchange = QStringLiteral("NSE");
    const contracts::TextNoteResult printed = contracts::TextNoteRun(session).run({QStringLiteral("YIBU"), notes});
    ASSERT_EQ(printed.outcome, velto::Outcome::Done) << printed.message.text.toStdString();

    // The day's notes mailed, each signed.
    const QString noteFolder =
        QDir(demo::DayRoad::notesFolder(work)).filePath(day.day().toString(QStringLiteral("ddMMyyyy")));
    mail::DispatchRequest r;
    for (const QFileInfo& note : QDir(noteFolder).entryInfoList({QStringLiteral("CUCN_*.html")}, QDir::Files))
        r.items.push_back({note.fileName().section(QLatin1Char('_'), 1, 1), note.filePath(), {}});
    ASSERT_FALSE(r.items.empty());
    r.signingEntry = kit.identity().entry;
    r.certificatesFolder = kit.folder();
    r.type = QStringLiteral("CONTRACT_NOTE");
    r.date = day.day();
    r.dataFolder = noteFolder;
    r.exchange = QStringLiteral("NSE");
    r.transport = mail::Transport::Smtp;
    r.userId = QStringLiteral("Admin");
    const mail::DispatchResult mailed =
        mail::runDispatch(session, r, {[](const ui::Message&) { return true; }, {}, {}});
    ASSERT_FALSE(mailed.refusal) << mailed.refusal->text.toStdString();
    EXPECT_GT(mailed.sent, 0);

    int walked = 0;
    EXPECT_EQ(openToOthers(folder.path(), given, walked), QStringList());
    if (db().engine() == db::Engine::Sqlite) {
        EXPECT_EQ(openToOthers(db().dataSource().folder, {}, walked), QStringList()) << "the company's own files";
    }
    // What the day leaves, every kind of it looked at.
    QStringList kinds;
    QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        kinds << it.next();
    for (const char* kind : {"/CUCN_", "_SIGNATURE.HTML", "_SIGN.p7s", "/report.txt", "/batchlog/", "MGN_"})
        EXPECT_TRUE(std::any_of(kinds.cbegin(), kinds.cend(),
                                [&](const QString& file) { return file.contains(QLatin1String(kind)); }))
            << kind << " among " << kinds.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(walked, 20);
}

}  // namespace
}  // namespace velto::test
