/*
 * Presses the export buttons of the balance sheet, the profit and loss and the client ledger, then
 * checks the files left on disk. The fixture seeds the books and points the report site, which
 * outlives a single test, at a temporary folder before a window is built. Answers to file choosers
 * and questions are queued in `dialogs` ahead of the click; proposed paths and messages are read
 * back from the same object. The last case exports nothing and checks where the ledger opens
 * inside a small main window.
 */
#include "LedgerBook.h"
#include "TestFiles.h"
#include "WindowPlace.h"
#include "accounts/screens/AttachLedgerScreens.h"
#include "accounts/screens/ClFinLed_New.h"
#include "accounts/screens/StatementWindow.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>

namespace velto::test {
namespace {

// The final accounts' exports, and where the client ledger opens, with the
// site's folders in a folder of the test's own.
class ReportExportTest : public LedgerBook {
protected:
    ReportExportTest() {
        seedChart();
        session.exchanges = kExchanges;
        session.currentExchange = "NSE";
        session.applicationFolder = site.path();
        report::setSite({site.path(), site.filePath("print"), QString(), exports});
    }
    // The site is set for the whole program, so it is reset here, while the temporary folder it
    // names still exists.
    ~ReportExportTest() override { report::setSite({}); }

    // Export of a statement window as of the year's end, answering the file
    // chooser with `answer` ("" cancels); returns what the chooser proposed.
    QString exportStatement(accounts::StatementWindow& w, const QString& answer) {
        w.Text1->setText("31-03-2025");
        // Cleared so that value(0) below is this export's proposal and not an earlier one; it is
        // an empty string if no chooser opened.
        dialogs.chooserStarts.clear();
        dialogs.files.push_back(answer);
        w.Command3_Click();
        return dialogs.chooserStarts.value(0);
    }

    // Must stay declared before `exports`, whose initialiser takes its path from it. The `my
    // exports` folder itself is not created here.
    QTemporaryDir site;
    const QString exports = site.filePath("my exports");
};

TEST_F(ReportExportTest, EachStatementExportsToAFileOfItsOwnInTheUsersExportFolder) {
    accounts::BalSheet balance(session);
    const QString sheet = exportStatement(balance, QDir(exports).filePath("Balance Sheet 31-03-2025.txt"));
    EXPECT_EQ(sheet, QDir(exports).filePath("Balance Sheet 31-03-2025.txt")) << "the folder is made for it";
    EXPECT_EQ(dialogs.texts(), QStringList{"Report Exported Successfully!"});
    const QByteArray sheetText = read(sheet);
    ASSERT_FALSE(sheetText.isEmpty());

    // Exported after the balance sheet, the profit and loss used to replace it.
    accounts::ProfitLossAc profit(session);
    const QString statement = exportStatement(profit, QDir(exports).filePath("Profit Loss Statement 31-03-2025.txt"));
    EXPECT_EQ(statement, QDir(exports).filePath("Profit Loss Statement 31-03-2025.txt"))
        << "a caption's slash is no folder";
    EXPECT_EQ(read(sheet), sheetText);
    EXPECT_NE(read(statement), sheetText);
    EXPECT_FALSE(QFileInfo::exists(site.filePath("report.txt"))) << "nothing in the application folder";

    dialogs.messages.clear();
    // Lies beside the export folder, not in it, so the count of two at the end covers just the two
    // proposed files.
    const QString elsewhere = site.filePath("elsewhere.txt");
    exportStatement(profit, elsewhere);
    EXPECT_EQ(read(elsewhere), read(statement)) << "the name the user gives";
    dialogs.messages.clear();
    exportStatement(balance, QString());
    EXPECT_TRUE(dialogs.messages.empty()) << "cancelled: nothing written, nothing said";
    EXPECT_EQ(QDir(exports).entryList(QDir::Files).size(), 2);
}

TEST_F(ReportExportTest, TheClientLedgerExportsIntoTheExportFolderAndItsPdfUnderTheSameName) {
    ScreenRegistry windows;
    // The ledger needs a registry, but this case opens no window through it, so there is no main
    // window or area to bind.
    windows.bind(session, nullptr, nullptr);
    accounts::ClFinLed_New ledger(session, windows);
    EXPECT_EQ(ledger.Text13->text(), QDir(exports).filePath("Financial Ledger.txt"));
    // The account is handed over and shown first, so that the export has C001's ledger to write.
    ledger.take({{"Text1", "C001"}, {"show", true}});
    const QString text = QDir(exports).filePath("C001 ledger.txt");
    ledger.Text13->setText(text);
    ledger.Check4->setChecked(true);
    ledger.Command6_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Financial Ledger Exported Successfully!"});
    EXPECT_TRUE(read(QDir(exports).filePath("C001 ledger.pdf")).startsWith("%PDF"));
    EXPECT_FALSE(QFileInfo::exists(QDir(exports).filePath("report.pdf")));

    // The box's file is replaced only when the user says so.
    write(QDir(exports).filePath("C001 ledger.pdf"), "kept");
    // Emptied so that texts() holds the question alone: answering No must bring no success message
    // after it.
    dialogs.messages.clear();
    dialogs.answers.push_back(ui::Answer::No);
    ledger.Command6_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QDir::toNativeSeparators(QDir(exports).filePath("C001 ledger.pdf")) +
                                           " already exists.\nDo you want to replace it?"});
    EXPECT_EQ(read(QDir(exports).filePath("C001 ledger.pdf")), "kept");
    dialogs.answers.push_back(ui::Answer::Yes);
    ledger.Command6_Click();
    EXPECT_EQ(dialogs.texts().last(), "Financial Ledger Exported Successfully!");
    EXPECT_TRUE(read(QDir(exports).filePath("C001 ledger.pdf")).startsWith("%PDF"));
}

// The ledger is laid out 1100 wide: on a smaller screen it opened partly off it.
TEST_F(ReportExportTest, TheClientLedgerOpensWholeInsideASmallMainWindow) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.setGeometry(20, 20, 760, 540);
    // Shown before the ledger opens, so that the area has its real size when the window is placed.
    main.show();
    ScreenRegistry windows;
    // Makes the ledger known by name; without it show("ClFinLed_New") below would have nothing to
    // open.
    accounts::attachLedgerScreens(windows);
    windows.bind(session, &main, area);
    for (const Modality modality : {Modality::Child, Modality::Modeless}) {
        QWidget* ledger = windows.show("ClFinLed_New", {}, modality);
        ASSERT_NE(ledger, nullptr);
        EXPECT_TRUE(opensInside(*ledger, main, area));
        ledger->close();
        // No event loop runs in a test, so a deletion put off by close() has to be delivered by
        // hand. Otherwise the first ledger could still be there when the second mode opens its
        // own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace velto::test
