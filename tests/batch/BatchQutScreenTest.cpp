/*
 * Drives the batch window through its boxes and handlers, with recording engines in place of the
 * real steps, so what is checked is what the window proposes and which steps it starts. The one
 * test goes as a user would: the date makes the file names, the plan is read from the boxes, then
 * two runs are started, of which the second must be turned away. Each block builds on the boxes
 * the earlier ones left, so their order matters.
 */
#include "BatchFakes.h"
#include "BatchFilesFolder.h"
#include "TestDatabase.h"
#include "batch/BatchDayFiles.h"
#include "batch/BatchSettings.h"
#include "batch/screens/Batch_qut.h"
#include "platform/files/FileNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace velto;
using namespace velto::batch;
using batch::fakes::RecordingEngines;

namespace {

class BatchQutScreenTest : public test::DatabaseTest {
protected:
    BatchQutScreenTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("BSE");
        session.applicationFolder = appFolder.path();
        // The member id goes into the row of BSE, the current exchange, and is then expected in
        // NSE's names too: X_TR02_67890_NSE_27032024.CSV.
        db().execute(QStringLiteral("UPDATE %1 SET NSETRDID = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                     {QStringLiteral("67890"), QStringLiteral("BSE")});
    }
    void SetUp() override {
        // Checked here and not in the constructor: a fatal assertion returns from its function,
        // which a constructor does not allow.
        ASSERT_TRUE(files.isValid() && appFolder.isValid()) << "set-up: a temporary folder could not be made";
    }
    test::BatchFilesFolder files;
    QTemporaryDir appFolder;
    RecordingEngines engines;
};

TEST_F(BatchQutScreenTest, ProposesTheEightFilesOnDiskAndRunsItsOwnChain) {
    BatchSettingsRow row;
    row.exchange = QStringLiteral("BSE");
    row.path = files.path();
    ASSERT_EQ(saveBatchSettings(session, row, std::nullopt), QString()) << "set-up: the batch settings were refused";
    // The stamp duty has no engine in this version: unticked, not stopped on.
    engines.missing = {StepKind::StampDuty};
    Batch_qut w(session, engines);
    EXPECT_EQ(w.windowTitle(), "Batch Processing");
    EXPECT_FALSE(w.findChild<QMenuBar*>()) << "no way to the settings from here";
    EXPECT_EQ(w.Command9->text(), "Select Trade File");
    w.Text1->setText(QStringLiteral("27-03-2024"));
    // Setting text from code moves no focus, so the handler is called by hand; it turns 27-03-2024
    // into the 27032024 of the folder and the file names.
    w.Text1_LostFocus();
    // Every step ticked by the window itself, whatever the settings say.
    for (QCheckBox* on : {w.Check12, w.Check1, w.Check17, w.Check2, w.Check18, w.Check9, w.Check3, w.Check6, w.Check14,
                          w.Check5, w.Check8, w.Check4})
        EXPECT_TRUE(on->isChecked()) << on->text().toStdString();
    EXPECT_FALSE(w.Check10->isChecked());
    EXPECT_FALSE(w.Check7->isChecked());
    const QString m = QStringLiteral("67890");
    const auto at = [&](const QString& name) {
        return files::joinPath(files.path(), {QStringLiteral("27032024"), name});
    };
    EXPECT_EQ((QStringList{w.Text14->text(), w.Text2->text(), w.Text17->text(), w.Text3->text(), w.Text18->text(),
                           w.Text12->text(), w.Text4->text(), w.Text13->text()}),
              (QStringList{at("CCRSett_prce_27032024.csv"), at("X_TR02_" + m + "_NSE_27032024.CSV"),
                           at("X_TR02_" + m + "_BSE_27032024.CSV"), at("X_CN01_NSE_27032024_1.CSV"),
                           at("X_CN01_BSE_27032024_1.CSV"), at("X_PS04_" + m + "_27032024.CSV"),
                           at("X_MG13_" + m + "_27032024.LIS"), at("X_SD02_" + m + "_27032024.LIS")}));
    EXPECT_EQ(w.Text5->text(), w.Text6->text()) << "the margins post with the MTM bills";

    const BatchPlan p = w.plan();
    EXPECT_EQ(p.variant, BatchVariant::Customer);
    EXPECT_TRUE(p.referenceRates && p.bseTrades && p.bseClosingPrices && !p.stampDuty);
    // The step is off for want of an engine, yet the plan still carries its file name.
    EXPECT_EQ(p.stampFile, w.Text13->text());

    // Delete Only with the three postings: nothing to read, the postings run.
    for (QCheckBox* box : {w.Check12, w.Check1, w.Check17, w.Check2, w.Check18, w.Check9, w.Check3, w.Check6})
        box->setChecked(false);
    w.Check7->setChecked(true);
    w.Text7->setText(QStringLiteral("26-03-2024"));
    w.Command4_Click();
    // Eight of the twelve boxes were cleared; Check14, Check5, Check8 and Check4 stay ticked, and
    // three engines are called.
    EXPECT_EQ(engines.called,
              (QList<StepKind>{StepKind::FuturesBills, StepKind::OptionBills, StepKind::MarginPosting}));
    EXPECT_EQ(engines.deleteOnlyHanded, (QList<bool>{true, true, true}));
    EXPECT_EQ(dialogs.last().text, "Successfully Completed Process");

    // A file a ticked import names must be there before anything runs.
    w.Check7->setChecked(false);
    w.Check2->setChecked(true);
    // The recorders add up over runs: without clearing them the first run's three calls would fail
    // the check below.
    engines.called.clear();
    dialogs.messages.clear();
    w.Command4_Click();
    // The postings are still ticked and need no file, but they do not run either: one absent file
    // holds back the whole chain.
    EXPECT_TRUE(engines.called.isEmpty());
    EXPECT_TRUE(dialogs.last().text.contains(QLatin1String("X_CN01_NSE_27032024_1.CSV")))
        << dialogs.last().text.toStdString();
}

}  // namespace
