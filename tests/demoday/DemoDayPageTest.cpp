#include "BillFigures.h"
#include "DemoBillsTest.h"
#include "PostingWindows.h"
#include "UnattendedBatch.h"
#include "batch/BatchDayFiles.h"
#include "billing/screens/OPTMTM_Post.h"
#include "common/DateText.h"
#include "contracts/screens/FrmCuContractNoteHtml.h"
#include "contracts/screens/contgen.h"
#include "demo/DemoBatch.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

// The manual's demo day taken in by hand, step by step in the page's order,
// and the daily batch on a twin company with the settings the demo ships:
// the same bills and contract notes.
namespace velto::test {
namespace {

class DemoDayPageTest : public DemoBillsTest {
protected:
    DemoDayPageTest() {
        twin.con3 = twinDatabase.connect();
        twin.user = session.user;
        twin.comdb = twinDatabase.dataSourceText();
        twin.dbuser = twinDatabase.account();
        twin.dbpwd = twinDatabase.password();
        twin.vars.accUser = twin.user;
        seedDemo(twin, demo::DemoDay::kFirstDay);
        for (Session* s : {&session, &twin}) {
            // As the log-in leaves them: the windows open on the company's exchanges.
            s->exchanges = {QStringLiteral("NSE")};
            s->currentExchange = QStringLiteral("NSE");
        }
        session.applicationFolder = folder.filePath(QStringLiteral("app"));
        twin.applicationFolder = folder.filePath(QStringLiteral("twin/app"));
        QDir().mkpath(session.applicationFolder);
        QDir().mkpath(twin.applicationFolder);
        const QString refused = batch::saveBatchSettings(twin, demo::demoBatchSettings(twinFiles()), std::nullopt);
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
    }

    // Both companies' first day, as the demo's creation takes it in.
    void SetUp() override {
        firstDay(session, folder.filePath(QStringLiteral("page")));
        firstDay(twin, folder.filePath(QStringLiteral("twin")));
    }

    // Where the twin's days lie, as the demo's under its files folder.
    QString twinFiles() const { return folder.filePath(QStringLiteral("twin/files")); }

    // The demo's first day, as its creation takes it in.
    void firstDay(Session& s, const QString& base) {
        const demo::DemoDay day(21, kTrades, demo::DemoDay::kFirstDay);
        demo::DayRoad road(s, day, day.writeFiles(base + QStringLiteral("/files")), base + QStringLiteral("/work"));
        ASSERT_EQ(road.importMasters().outcome, Outcome::Done);
        const QString stopped = road.run();
        ASSERT_TRUE(stopped.isEmpty()) << stopped.toStdString();
    }

    // "Generate HTML Contract Note(NSE)" for the day into `notes`.
    void writeNotes(const QDate& day, const QString& notes) {
        contracts::FrmCuContractNoteHtml window(session);
        window.DTPDate->setDate(day);
        window.DTPto->setDate(day);
        window.Text4->setText(notes);
        window.Command1_Click();
    }

    // The day's notes in `folder`, which may hold the day's files beside
    // them: file name -> bytes.
    static QMap<QString, QByteArray> notesIn(const QString& folder) {
        QMap<QString, QByteArray> out;
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files)) {
            QFile file(QDir(folder).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            out.insert(name, file.readAll());
        }
        return out;
    }

    // The day's bills and their lines; the option MTM, which is no bill, aside.
    static BillFigures bills(Session& s, const QDate& day) {
        BillFigures figures = billFigures(s, day);
        figures.removeIf([](const auto& figure) { return figure.key().startsWith(QLatin1String("OPTMTM/")); });
        return figures;
    }

    TestDatabase twinDatabase;
    Session twin;
    // The day the page takes in.
    const QDate date = demo::tradingDays(2, demo::DemoDay::kFirstDay).last();
    const demo::DemoDay nextDay{21, kTrades, date};
};

TEST_F(DemoDayPageTest, TheSecondDayByHandGivesTheBatchsBillsAndNotes) {
    const QString pageNotes = folder.filePath(QStringLiteral("page/notes"));

    // The page's steps, each as its window calls the engine.
    demo::DayRoad road(session, nextDay, nextDay.writeFiles(folder.filePath(QStringLiteral("page/day"))),
                       folder.filePath(QStringLiteral("page/work")));
    ASSERT_EQ(road.importContracts().outcome, Outcome::Done);       // "Contract Master Import"
    ASSERT_EQ(road.importReferenceRates().outcome, Outcome::Done);  // "Closing Rate Entry"
    ASSERT_EQ(road.importTrades().outcome, Outcome::Done);          // "Trade Import"
    ASSERT_EQ(road.importClosingPrices().outcome, Outcome::Done);   // "Closing Price Import"
    ASSERT_EQ(road.importMargin().outcome, Outcome::Done);          // "Margin File Import(MG13)"
    ASSERT_EQ(road.recalculateBrokerage().outcome, Outcome::Done);  // "Brokerage Recalculation"
    ASSERT_TRUE(road.schemeBrokerage().lotCalculated());            // its "Adhoc Brok Calculated"

    // Notes asked for before the bills are posted say so, and none is written.
    dialogs.answers.push_back(ui::Answer::No);
    writeNotes(date, pageNotes);
    ASSERT_FALSE(dialogs.messages.empty());
    const QString asked = dialogs.messages.front().text;
    for (const char* kind : {"Bill Posting(MTM+Expiry) (DLYMTM)", "Option Bill Posting (OPTDLY)"})
        EXPECT_TRUE(asked.contains(QLatin1String(kind))) << asked.toStdString();
    EXPECT_EQ(dialogs.last().text, "No contract note was written: post the bills first.");
    EXPECT_TRUE(notesIn(QDir(pageNotes).filePath(date.toString(QStringLiteral("ddMMyyyy")))).isEmpty());
    dialogs.messages.clear();

    postByTheWindows(session, date);  // "Bill Posting(MTM+Expiry)", then "Option Bill Posting"
    {
        contracts::contgen numbering(session);  // "Contract Note"
        numbering.Text1->setText(date.toString(QStringLiteral("dd-MM-yyyy")));
        numbering.Text4->setText(date.toString(QStringLiteral("dd-MM-yyyy")));
        numbering.Command2_Click();
    }
    ASSERT_EQ(road.postMargin().outcome, Outcome::Done);  // "Margin Posting"
    writeNotes(date, pageNotes);                          // "Generate HTML Contract Note(NSE)"
    for (const ui::Message& m : dialogs.messages)
        EXPECT_NE(m.icon, ui::Icon::Question) << m.text.toStdString();
    {
        // "Process" > "Option MTM Posting", which the demo's firm sees: the
        // open options' MTM of the day, the first day's reversed.
        billing::OPTMTM_Post mtm(session);
        mtm.Combo1->setCurrentText(QStringLiteral("NSE"));
        mtm.Combo1_LostFocus();
        mtm.Text1->setText(date.toString(QStringLiteral("dd-MM-yyyy")));
        mtm.Text1_LostFocus();
        EXPECT_EQ(readDateText(mtm.Text5->text()), demo::DemoDay::kFirstDay) << "the first day's is reversed";
        mtm.Command1_Click();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Option MTM Posted Successfully"));
    }

    // The twin takes the day in by the batch command, as the demo ships it.
    const QString twinDay = batch::dayFolder(twinFiles(), QStringLiteral("NSE"), date);
    demo::DayRoad batchRoad(twin, nextDay, nextDay.writeFiles(twinDay), folder.filePath(QStringLiteral("twin/work")));
    ASSERT_EQ(batchRoad.importMasters().outcome, Outcome::Done);
    const batch::FinishedRun ran = runAsTheCommand(twin, date);
    ASSERT_EQ(ran.status, batch::RunStatus::Completed) << ran.report.toStdString();

    // The same bills and the same option MTM in every client's ledger.
    const BillFigures byHand = billFigures(session, date);
    const BillFigures byBatch = billFigures(twin, date);
    EXPECT_GT(byBatch.size(), 100);
    EXPECT_GT(std::count_if(byBatch.keyBegin(), byBatch.keyEnd(),
                            [](const QString& key) { return key.startsWith(QLatin1String("OPTMTM/")); }),
              30);
    EXPECT_EQ(byHand.keys(), byBatch.keys());
    for (auto it = byBatch.cbegin(); it != byBatch.cend(); ++it)
        EXPECT_EQ(byHand.value(it.key()), it.value()) << it.key().toStdString();

    const QString dayFolder = date.toString(QStringLiteral("ddMMyyyy"));
    const QMap<QString, QByteArray> handNotes = notesIn(QDir(pageNotes).filePath(dayFolder));
    const QMap<QString, QByteArray> batchNotes = notesIn(twinDay);
    EXPECT_GT(batchNotes.size(), 30);
    EXPECT_EQ(handNotes.keys(), batchNotes.keys());
    for (auto it = batchNotes.cbegin(); it != batchNotes.cend(); ++it)
        EXPECT_EQ(handNotes.value(it.key()), it.value()) << it.key().toStdString();

    // Each note declares its code page, and a field of its head left empty
    // is left out with its label.
    static const QRegularExpression emptyField(QStringLiteral(R"(Verdana">[^<>]*: *</td>(?!<td)|Verdana"> *</td>)"));
    for (auto it = handNotes.cbegin(); it != handNotes.cend(); ++it) {
        const QString note = QString::fromLatin1(it.value());
        EXPECT_TRUE(note.left(400).contains(QLatin1String("charset=windows-1252"))) << it.key().toStdString();
        EXPECT_FALSE(note.contains(emptyField))
            << it.key().toStdString() << ": " << note.mid(note.indexOf(emptyField) - 80, 160).toStdString();
    }
}

// A re-run that ticks a pricing step the first run left out prices the
// billed day again and bills it anew: the day comes out as a first run of
// the demo's settings gives it, the per-lot scheme client's brokerage too.
TEST_F(DemoDayPageTest, ARerunThatAddsTheSchemeBrokeragePricesTheBilledDayAgain) {
    const auto takeIn = [&](Session& s, const QString& files, const batch::BatchSettingsRow& settings) {
        ASSERT_EQ(batch::saveBatchSettings(s, settings, std::nullopt), QString());
        const QString dayFolder = batch::dayFolder(files, QStringLiteral("NSE"), date);
        demo::DayRoad road(s, nextDay, nextDay.writeFiles(dayFolder), files + QStringLiteral("/work"));
        ASSERT_EQ(road.importMasters().outcome, Outcome::Done);
        const batch::FinishedRun ran = runAsTheCommand(s, date);
        ASSERT_EQ(ran.status, batch::RunStatus::Completed) << ran.report.toStdString();
    };
    const QString shipped = folder.filePath(QStringLiteral("page/files"));
    takeIn(session, shipped, demo::demoBatchSettings(shipped));
    batch::BatchSettingsRow withoutScheme = demo::demoBatchSettings(twinFiles());
    withoutScheme.schemeBrokerage = false;
    takeIn(twin, twinFiles(), withoutScheme);
    ASSERT_FALSE(HasFailure());
    const QString scheme = QStringLiteral("DLYEXP/C0006-2803|BROK");
    ASSERT_NE(bills(session, date).value(scheme), bills(twin, date).value(scheme)) << "the first run left it out";

    takeIn(twin, twinFiles(), demo::demoBatchSettings(twinFiles()));
    ASSERT_FALSE(HasFailure());
    const BillFigures first = bills(session, date), again = bills(twin, date);
    EXPECT_EQ(first.keys(), again.keys());
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_EQ(again.value(it.key()), it.value()) << it.key().toStdString();
    const QString notes = QStringLiteral("NSE/") + date.toString(QStringLiteral("ddMMyyyy"));
    EXPECT_EQ(notesIn(QDir(shipped).filePath(notes)), notesIn(QDir(twinFiles()).filePath(notes)));
}

}  // namespace
}  // namespace velto::test
