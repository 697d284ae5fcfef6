#include "BatchFakes.h"
#include "BatchFilesFolder.h"
#include "FtpPeer.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "batch/BatchDayFiles.h"
#include "batch/BatchSettings.h"
#include "batch/screens/Batch_Process.h"
#include "platform/files/FileNames.h"
#include "platform/secrets/Secrets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

using namespace velto;
using namespace velto::batch;
using batch::fakes::RecordingEngines;
using test::gzipped;

namespace {

const QDate kDay(2024, 3, 27);  // an ordinary Wednesday

class BatchProcessScreenTest : public test::DatabaseTest {
protected:
    BatchProcessScreenTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.companyName = QStringLiteral("Kaveri Forex Services");
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
        session.applicationFolder = appFolder.path();
        db().execute(QStringLiteral("UPDATE %1 SET NSETRDID = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                     {QStringLiteral("12345"), QStringLiteral("NSE")});
    }
    void SetUp() override {
        ASSERT_TRUE(keys.isValid() && files.isValid() && appFolder.isValid())
            << "set-up: a temporary folder could not be made";
        ASSERT_TRUE(qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit()));
    }
    ~BatchProcessScreenTest() override { qunsetenv("VELTO_SITE_KEY"); }

    // NSE's settings: trades, closing prices and brokerage ticked; its
    // files under `files`.
    void settings(const QString& ftpHost = {}) {
        BatchSettingsRow row;
        row.exchange = QStringLiteral("NSE");
        row.importTrades = row.importClosing = row.brokerage = true;
        row.path = files.path();
        row.memberId = QStringLiteral("12345");
        row.ftpHost = ftpHost;
        row.ftpUser = test::FtpPeer::user();
        row.htmlPath = files.path();
        ASSERT_EQ(saveBatchSettings(session, row, test::FtpPeer::password()), QString())
            << "set-up: the batch settings were refused";
    }
    static void enterDate(Batch_Process& w, const QString& text) {
        w.Text1->setText(text);
        w.Text1_LostFocus();
    }

    QTemporaryDir keys, appFolder;
    test::BatchFilesFolder files;
    RecordingEngines engines;
};

TEST_F(BatchProcessScreenTest, OpensOnTheDaysProposalAndKeepsTheUsersOwnSwitches) {
    ASSERT_NO_FATAL_FAILURE(settings());
    Batch_Process w(session, engines);
    EXPECT_EQ(w.windowTitle(), "Daily Batch Processing");
    EXPECT_EQ(w.Combo1->currentText(), "NSE");
    EXPECT_EQ(w.Combo2->currentText(), "ACTUAL");
    EXPECT_EQ(w.Combo4->currentText(), "MG13");
    EXPECT_EQ(w.Label13->text(), "Trade File Status");
    w.Check15->setChecked(true);
    w.Check7->setChecked(true);
    enterDate(w, QStringLiteral("27032024"));
    EXPECT_EQ(w.Text1->text(), "27-03-2024");
    // The settings' switches; the two the user decides kept.
    for (QCheckBox* on : {w.Check1, w.Check2, w.Check6, w.Check15, w.Check7})
        EXPECT_TRUE(on->isChecked()) << on->text().toStdString();
    for (QCheckBox* off :
         {w.Check9, w.Check3, w.Check5, w.Check8, w.Check4, w.Check10, w.Check12, w.Check13, w.Check14, w.Check16})
        EXPECT_FALSE(off->isChecked()) << off->text().toStdString();
    const QString member = QStringLiteral("12345");
    EXPECT_EQ(w.Text2->text(),
              files::joinPath(files.path(), {"NSE", "27032024", "FINAL_X_27032024_" + member + ".txt"}));
    EXPECT_EQ(w.Text3->text(), files::joinPath(files.path(), {"NSE", "27032024", "X_CN01_27032024_1.CSV"}));
    EXPECT_EQ(w.Text6->text(), "27-03-2024") << "no MTM days: the day posts itself";
    EXPECT_EQ(w.Text10->text(), "26-03-2024");
    EXPECT_EQ(w.Text13->text(), "27-03-2024");
    EXPECT_EQ(w.Text15->text(), "27-03-2024");
    EXPECT_TRUE(w.Text7->text().isEmpty()) << "no earlier margin day";

    // BSE names nothing: the boxes keep what they hold; a refused date keeps it all.
    w.Combo1->setCurrentText(QStringLiteral("BSE"));
    w.Combo1_Click();
    EXPECT_TRUE(w.Text2->text().endsWith(QStringLiteral(".txt")));
    const QString shown = w.Text2->text();
    enterDate(w, QStringLiteral("31022024"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Invalid Date"});
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(w.Text2->text(), shown);
    EXPECT_EQ(w.Text6->text(), "27-03-2024");
}

TEST_F(BatchProcessScreenTest, EveryControlShowsAndGivesBackItsOwnPartOfThePlan) {
    Batch_Process w(session, engines);
    // Each switch alone: a crossed wire shows as a second switch set.
    const std::pair<const char*, bool BatchPlan::*> switches[] = {
        {"trades", &BatchPlan::trades},           {"closing", &BatchPlan::closingPrices},
        {"positions", &BatchPlan::positions},     {"margins", &BatchPlan::margins},
        {"brokerage", &BatchPlan::brokerage},     {"scheme", &BatchPlan::schemeBrokerage},
        {"futures", &BatchPlan::futuresBills},    {"options", &BatchPlan::optionBills},
        {"numbers", &BatchPlan::contractNumbers}, {"margin posting", &BatchPlan::marginPosting},
        {"html", &BatchPlan::htmlNotes},          {"advance", &BatchPlan::advanceBrokerage},
        {"option mtm", &BatchPlan::optionMtm},    {"delete only", &BatchPlan::deleteOnly},
        {"new bill", &BatchPlan::newBillSystem},
    };
    for (const auto& [name, member] : switches) {
        BatchPlan p;
        p.exchange = QStringLiteral("NSE");
        p.date = kDay;
        p.*member = true;
        w.showPlan(p);
        const BatchPlan back = w.plan();
        for (const auto& [other, otherMember] : switches)
            EXPECT_EQ(back.*otherMember, member == otherMember) << name << " shown, " << other << " read";
    }
    BatchPlan p;
    p.exchange = QStringLiteral("BSE");
    p.date = kDay;
    p.tradeBasis = QStringLiteral("Short Name");
    p.marginBasis = QStringLiteral("SHORT");
    p.marginFileType = QStringLiteral("RS13");
    p.tradeFile = QStringLiteral("t");
    p.closingFile = QStringLiteral("c");
    p.positionFile = QStringLiteral("p");
    p.marginFile = QStringLiteral("m");
    p.htmlFolder = QStringLiteral("h");
    p.billPostingDate = QDate(2024, 3, 28);
    p.previousDay = QDate(2024, 3, 26);
    p.optionPostingDate = QDate(2024, 3, 29);
    p.marginPostingDate = QDate(2024, 4, 1);
    p.reversalDate = QDate(2024, 3, 25);
    p.lastContractNoteDate = QDate(2024, 3, 22);
    w.showPlan(p);
    const BatchPlan back = w.plan();
    EXPECT_EQ(back.exchange, "BSE");
    EXPECT_EQ(back.date, kDay);
    EXPECT_EQ(back.variant, BatchVariant::Standard);
    EXPECT_EQ(back.startedBy, StartedBy::Menu);
    EXPECT_EQ(back.userId, "ADMIN");
    EXPECT_EQ((QStringList{back.tradeBasis, back.marginBasis, back.marginFileType, back.tradeFile, back.closingFile,
                           back.positionFile, back.marginFile, back.htmlFolder}),
              (QStringList{"Short Name", "SHORT", "RS13", "t", "c", "p", "m", "h"}));
    EXPECT_EQ((QList<QDate>{back.billPostingDate, back.previousDay, back.optionPostingDate, back.marginPostingDate,
                            back.reversalDate, back.lastContractNoteDate}),
              (QList<QDate>{p.billPostingDate, p.previousDay, p.optionPostingDate, p.marginPostingDate, p.reversalDate,
                            p.lastContractNoteDate}));
}

TEST_F(BatchProcessScreenTest, StartRunsTheChainShownAndEndsWithItsReport) {
    Batch_Process w(session, engines);
    w.Text1->clear();
    w.Command4_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Trade Date is Missing"});
    EXPECT_TRUE(engines.called.isEmpty());

    // BSE downloads nothing; the postings alone.
    BatchPlan p = w.plan();
    p.exchange = QStringLiteral("BSE");
    p.date = kDay;
    p.trades = p.closingPrices = p.positions = p.margins = p.schemeBrokerage = p.optionBills = p.contractNumbers =
        p.marginPosting = p.htmlNotes = false;
    p.brokerage = p.futuresBills = true;
    p.billPostingDate = QDate(2024, 3, 28);
    p.previousDay = QDate(2024, 3, 26);
    w.showPlan(p);
    dialogs.messages.clear();
    w.Command4_Click();
    EXPECT_EQ(engines.called, (QList<StepKind>{StepKind::Brokerage, StepKind::FuturesBills}));
    EXPECT_EQ(w.Text8->text(), "Bill Posting of Expiry Billing") << "the last step looked at";
    ASSERT_EQ(dialogs.texts(), QStringList{"Successfully Completed Process"});
    EXPECT_EQ(dialogs.last().title, "Message");
    EXPECT_TRUE(w.txtReport->isVisibleTo(&w));
    EXPECT_TRUE(w.txtReport->toPlainText().contains(QLatin1String("Brokerage Calculating")))
        << w.txtReport->toPlainText().toStdString();

    // A refusal stops the run there, and says so.
    engines.called.clear();
    engines.outcomes[StepKind::Brokerage] = StepOutcome::of(Outcome::Refused, QStringLiteral("Locked Date"));
    dialogs.messages.clear();
    w.Command4_Click();
    EXPECT_EQ(engines.called, QList<StepKind>{StepKind::Brokerage});
    EXPECT_EQ(dialogs.last().text, "Batch stopped at Brokerage Calculating: Locked Date");
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Critical);
}

TEST_F(BatchProcessScreenTest, FetchesTheTickedFilesThenImportsWhatCameDown) {
    struct Case {
        const char* company;
        int successes;  // "Success!" after each unpacking
    };
    for (const Case& c : {Case{"Kaveri Forex Services", 2}, Case{"YKU Securities", 0}}) {
        session.vars.companyName = QString::fromLatin1(c.company);
        test::FtpPeer peer;
        ASSERT_NO_FATAL_FAILURE(settings(QStringLiteral("127.0.0.1:%1").arg(peer.account().port)));
        const QString m = QStringLiteral("12345");
        peer.serve(QStringLiteral("/cdsftp/x%1/Onlinebackup/FINAL_X_27032024_%1.txt.gz").arg(m), gzipped("trades\n"));
        peer.serve(QStringLiteral("/cdscommon/MarketReports/X_CN01_27032024_1.CSV.gz"), gzipped("prices\n"));
        Batch_Process w(session, engines);
        enterDate(w, QStringLiteral("27-03-2024"));
        w.Check6->setChecked(false);
        dialogs.messages.clear();
        engines.called.clear();
        w.Command4_Click();
        EXPECT_EQ(engines.called, (QList<StepKind>{StepKind::Trades, StepKind::ClosingPrices})) << c.company;
        EXPECT_EQ(dialogs.texts().count(QStringLiteral("Success!")), c.successes) << c.company;
        EXPECT_EQ(dialogs.last().text, "Successfully Completed Process");
        const QString day = dayFolder(files.path(), QStringLiteral("NSE"), kDay);
        EXPECT_EQ(w.Text2->text(), files::joinPath(day, {"FINAL_X_27032024_" + m + ".txt"}));
        EXPECT_EQ(test::read(w.Text3->text()), "prices\n");
        EXPECT_EQ(w.LocalPath, w.Text2->text() + QStringLiteral(".gz"));
        EXPECT_EQ(w.RemotePath, "/cdscommon/MarketReports/X_CN01_27032024_1.CSV.gz");
        EXPECT_EQ(w.Label12->text(), "Closing File Downloading");
        EXPECT_EQ(w.LblStatus->text(), "Response Completed");
        EXPECT_EQ(w.LblStillExecuting->text(), "Execution Completed");

        // One kind on its own; a kind it does not know fetches nothing.
        w.getfile(QStringLiteral("Trades"));
        EXPECT_EQ(w.RemotePath, "/cdscommon/MarketReports/X_CN01_27032024_1.CSV.gz");
        QFile::remove(w.Text2->text());
        w.getfile(QStringLiteral("TradeFile"));
        EXPECT_EQ(test::read(w.Text2->text()), "trades\n");
        EXPECT_EQ(w.RemotePath, QStringLiteral("/cdsftp/x%1/Onlinebackup/FINAL_X_27032024_%1.txt.gz").arg(m));

        // Unpacking on its own, beside the download.
        QFile::remove(w.Text2->text());
        dialogs.messages.clear();
        w.Unzip_Click(w.LocalPath, QString());
        EXPECT_EQ(test::read(w.Text2->text()), "trades\n");
        EXPECT_EQ(dialogs.texts().count(QStringLiteral("Success!")), c.successes / 2) << c.company;
    }
}

TEST_F(BatchProcessScreenTest, ExitWhileAFileTravelsCancelsTheRunAndClosesTheWindow) {
    test::FtpPeer peer(test::FtpPeer::Options{QStringLiteral("X_CN01_27032024_1.CSV.gz"), 0});
    ASSERT_NO_FATAL_FAILURE(settings(QStringLiteral("127.0.0.1:%1").arg(peer.account().port)));
    peer.serve(QStringLiteral("/cdscommon/MarketReports/X_CN01_27032024_1.CSV.gz"), gzipped("prices\n"));
    Batch_Process w(session, engines);
    enterDate(w, QStringLiteral("27-03-2024"));
    w.Check1->setChecked(false);
    w.Check6->setChecked(false);
    w.show();
    // The user presses Exit once the file is on its way.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
        if (w.LblStillExecuting->text() == QLatin1String("Still Executing")) {
            watch.stop();
            w.Command5->click();
        }
    });
    watch.start(50);
    w.Command4_Click();
    EXPECT_TRUE(engines.called.isEmpty());
    EXPECT_EQ(dialogs.last().text, "Batch cancelled at Closing File Downloading");
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(QFile::exists(
        files::joinPath(dayFolder(files.path(), QStringLiteral("NSE"), kDay), {"X_CN01_27032024_1.CSV"})));
}

}  // namespace
