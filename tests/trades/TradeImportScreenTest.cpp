/*
 * Drives the trade import window against a database fixture, and checks apart from it the rule
 * that proposes a trade file. A screen test builds the window on the fixture's session, fills its
 * fields, and starts a run by slot, button or menu. It then reads the recorded dialogs, the
 * window's two flags and the rows left in the database. The answer to a question has to be queued
 * before the run that asks it, because the run asks while it is still going. The batch flag lives
 * in the session that the window shares, so setting it changes the later runs of the same test.
 */
#include "GridCells.h"
#include "TradeFixture.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/db/Dialect.h"
#include "platform/grids/Grid.h"
#include "trades/DayTable.h"
#include "trades/ImportDefaults.h"
#include "trades/screens/FrmFAndOTradeImport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace velto::test {
namespace {

using trades::FileType;
using trades::FrmFAndOTradeImport;

// The trade import as a new user meets it: NSE's parameters give the pro
// account, the broker code, the member id and the folder of the exchange's
// files; the main window is on NSE.
class TradeImportScreenTest : public TradeFixture {
protected:
    TradeImportScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                             QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("NSE");
        // Only NSE's row is given a folder here, so a test can switch the exchange to see the
        // window without one.
        db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                     {QStringLiteral("/imports/nse")});
    }
    // The window on the test's trade date with `file` chosen.
    void onTheDay(FrmFAndOTradeImport& w, const QString& file) {
        // The order matters: leaving the date puts the exchange's defaults back, the proposed file
        // among them, so the test's own file goes in last. Set earlier, it would be overwritten.
        w.Text1->setText(QStringLiteral("26-03-2012"));
        w.Text1_LostFocus();
        w.TxtFileName->setText(file);
    }
    // Counts the rows of NSE's table for the fixture's day. The table may not exist, and a missing
    // one counts as 0 instead of failing the query.
    qint64 staged() {
        const QString day = trades::tradeDayTable(QStringLiteral("NSE"), kDay);
        return db().dialect().tableExists(db(), owner(), day) ? DatabaseTest::count(day) : 0;
    }
    // Counts the currency contract master, which an import kept with OK adds to and a cancelled
    // one must leave as it was.
    qint64 contracts() { return DatabaseTest::count(tables::CUCONTRACTS); }
};

TEST_F(TradeImportScreenTest, OpensWithTheExchangesDefaults) {
    // The 'S' written here shows up below as "Short Name" in Combo2. It has to be in the database
    // before the window is built, since the defaults are checked straight after.
    db().execute(
        QStringLiteral("UPDATE %1 SET DEFTRADEIMPORTBASIS = 'S' WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    session.vars.batchMode = true;  // left on by whatever ran before
    FrmFAndOTradeImport w(session, trades::ImportPricing::none());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Trade Import"));
    EXPECT_FALSE(session.vars.batchMode) << "a run the user starts asks";
    EXPECT_FALSE(w.ImportFlag);
    EXPECT_FALSE(w.IMPFLAG);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Combo1->count(), 4);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(w.Text1->text(), today.toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("Short Name"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("PRO01"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("BROKER"));
    EXPECT_EQ(w.Label8->text(), QStringLiteral("Party BROKER"));
    EXPECT_EQ(w.Text6->text(), QStringLiteral("12345"));
    // The proposed name joins the folder, the date as ddMMyyyy and the member id of Text6, so it
    // changes with the day the test runs.
    EXPECT_EQ(w.TxtFileName->text(),
              QStringLiteral("/imports/nse/X_%1_12345.TXT").arg(today.toString(QStringLiteral("ddMMyyyy"))));
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.Option1->text(), QStringLiteral("FTP File"));
    EXPECT_EQ(w.Option8->text(), QStringLiteral("Position  File(EX/AS) Trades"));
    EXPECT_EQ(w.Option26->text(), QStringLiteral("NCL"));
    EXPECT_TRUE(w.Check3->isChecked());
    EXPECT_TRUE(w.Check5->isChecked());
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_FALSE(w.Check6->isChecked());
    EXPECT_TRUE(w.Frame2->isHidden());
    EXPECT_EQ(w.Text8->text(), QStringLiteral("1"));
    // The countdown is in seconds: the 1 minute in Text8 gives 60. It is set although the timer is
    // not yet running.
    EXPECT_EQ(w.countdown(), 60);
    EXPECT_FALSE(w.TradeTimer->isActive());
    EXPECT_EQ(w.mnuImport->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_FALSE(w.mnuUserId->isEnabled()) << "the user-id maintenance is not in this version";
    EXPECT_FALSE(w.mnuTmOpenClose->isEnabled());
    EXPECT_TRUE(w.mnuDuplicates->isEnabled());
    EXPECT_TRUE(w.mnuActivePassive->isEnabled());
    EXPECT_TRUE(w.mnuTradeIgnore->isEnabled());
    EXPECT_TRUE(dialogs.messages.empty());

    // Leaving the date reloads the exchange's defaults, typed codes too.
    w.Text2->setText(QStringLiteral("CL001"));
    // A date typed without separators is accepted and rewritten when the field is left: 26032012
    // becomes 26-03-2012.
    w.Text1->setText(QStringLiteral("26032012"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("26-03-2012"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("PRO01"));
    EXPECT_EQ(w.TxtFileName->text(), QStringLiteral("/imports/nse/X_26032012_12345.TXT"));
    // MCX has no folder set: no file is proposed, and its files are not read by the speedy import.
    w.Combo1->setCurrentText(QStringLiteral("MCX"));
    EXPECT_TRUE(w.TxtFileName->text().isEmpty());
    EXPECT_FALSE(w.Check3->isChecked());
    EXPECT_TRUE(w.Text2->text().isEmpty());
    w.Option9->setChecked(true);
    EXPECT_TRUE(w.Check3->isChecked()) << "TR01 files are read by the speedy import";
    w.Combo1->setCurrentText(QStringLiteral("NSE"));
    // Choosing Option18 reveals Frame2, which was hidden at opening, and makes fileType() answer
    // AdminNotis without any run.
    w.Option18->setChecked(true);
    EXPECT_FALSE(w.Frame2->isHidden());
    EXPECT_EQ(w.fileType(), FileType::AdminNotis);

    // The window opened by the menu is non-modal, so the import stays usable beside it. The ASSERT
    // stops the test before a null window is dereferenced.
    w.mnuTradeIgnore->trigger();
    ASSERT_TRUE(w.tradeIgnoreWindow());
    EXPECT_TRUE(w.tradeIgnoreWindow()->isVisible());
    EXPECT_EQ(w.tradeIgnoreWindow()->windowModality(), Qt::NonModal);
    w.tradeIgnoreWindow()->close();

    // The user-id item follows the registry handed to the window. With "cruser" attached it is
    // enabled, while the first window, built without a registry, has it disabled. Attaching that
    // one screen does not enable the open/close item.
    ScreenRegistry registry;
    registry.attach(QStringLiteral("cruser"), [](Session&) { return new QWidget; });
    FrmFAndOTradeImport attached(session, trades::ImportPricing::none(), &registry);
    EXPECT_TRUE(attached.mnuUserId->isEnabled()) << "once the program has it";
    EXPECT_FALSE(attached.mnuTmOpenClose->isEnabled());
}

// One row of the table below. An empty `file` is not the same as none: BSE without a folder is
// proposed an empty name, while BSE with a folder is proposed nothing at all.
struct FileCase {
    const char* exchange;
    FileType type;
    const char* folder;
    bool fixedFolders;
    std::optional<const char*> file;  // nothing: the name stays as the user gave it
};

TEST(TradeImportDefaults, TheProposedTradeFile) {
    // The folder is joined with the separator it already uses: a trailing slash is not doubled,
    // and D:\TRADES goes on with a backslash. The date is ddMMyyyy in the X_ names but yyyyMMdd in
    // MCX's Trd name. With fixed folders the exchange's own folder is ignored, so /imports/nse
    // gives a path under O:\DATAFILES\NSE-CDS, and an empty folder no longer matters.
    const FileCase cases[] = {
        {"NSE", FileType::FtpFile, "/imports/nse", false, "/imports/nse/X_26032012_12345.TXT"},
        {"USE", FileType::FtpFile, "/imports/use/", false, "/imports/use/X_26032012_12345.TXT"},
        {"NSE", FileType::FtpFile, "D:\\TRADES", false, "D:\\TRADES\\X_26032012_12345.TXT"},
        {"MCX", FileType::FtpFile, "/imports/mcx", false, "/imports/mcx/Trd20120326.Csv"},
        {"MCX", FileType::Tr01, "/imports/mcx", false, "/imports/mcx/TradeCD.txt"},
        {"NSE", FileType::NotisFile, "/imports/nse", false, std::nullopt},
        {"BSE", FileType::FtpFile, "/imports/bse", false, std::nullopt},
        {"BSE", FileType::FtpFile, "", false, ""},
        {"NSE", FileType::FtpFile, "/imports/nse", true, "O:\\DATAFILES\\NSE-CDS\\X_26032012_12345.TXT"},
        {"BSE", FileType::FtpFile, "", true, "O:\\DATAFILES\\BSE-CDS\\X_26032012_12345.TXT"},
        {"USE", FileType::FtpFile, "", true, "O:\\DATAFILES\\USE-SX\\X_26032012_12345.TXT"},
        {"MCX", FileType::FtpFile, "", true, "O:\\DATAFILES\\MCX-SX\\Trd20120326.Csv"},
        {"MCX", FileType::Greek, "", true, "O:\\DATAFILES\\MCX-SX\\TradeCD.txt"},
        {"NSE", FileType::Greek, "", true, std::nullopt},
    };
    for (const FileCase& c : cases) {
        // Only the fixed-folder switch is varied; the other variants keep their defaults, so a
        // difference between rows cannot come from them.
        trades::FirmVariants firm;
        firm.fixedFolders = c.fixedFolders;
        const std::optional<QString> file =
            trades::defaultTradeFile(QLatin1String(c.folder), QLatin1String(c.exchange), c.type, QDate(2012, 3, 26),
                                     QStringLiteral("12345"), firm);
        // Both sides must agree on having a value before either is dereferenced. A mismatch ends
        // the test here, so the check of `file` below covers `c.file` as well.
        ASSERT_EQ(file.has_value(), c.file.has_value()) << c.exchange << " " << c.folder;
        if (file) {
            EXPECT_EQ(*file, QLatin1String(*c.file));
        }
    }
    // The second argument is the same in all three calls, so the first one decides here: XUPENDRA
    // FX gets the fixed folders and XUPITER FX does not, though it does get the speedy MCX
    // variant.
    EXPECT_TRUE(trades::FirmVariants::of(QStringLiteral("XUPENDRA FX"), QStringLiteral("XUP")).fixedFolders);
    EXPECT_FALSE(trades::FirmVariants::of(QStringLiteral("XUPITER FX"), QStringLiteral("XUP")).fixedFolders);
    EXPECT_TRUE(trades::FirmVariants::of(QStringLiteral("XUPITER FX"), QStringLiteral("XUP")).speedyMcx);
}

// The day's file where the exchange's folder holds it: in its sub-folder of
// the day, under either of NSE's names, whatever their case.
TEST(TradeImportDefaults, TheDaysFileWhereItLies) {
    const QTemporaryDir root;
    const QString day = root.filePath(QStringLiteral("26032012"));
    ASSERT_TRUE(QDir().mkpath(day));
    // Opening for writing is enough to create an empty file, and the temporary QFile closes it at
    // the end of the statement. A failed ASSERT leaves only this lambda, but it still marks the
    // test as failed.
    const auto lay = [](const QString& path) {
        ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly)) << path.toStdString();
    };
    lay(day + QStringLiteral("/FINAL_X_26032012_12345.txt"));
    lay(root.filePath(QStringLiteral("trd20120326.csv")));
    const auto proposed = [&](const char* exchange) {
        return trades::defaultTradeFile(root.path(), QLatin1String(exchange), FileType::FtpFile, QDate(2012, 3, 26),
                                        QStringLiteral("12345"), {});
    };
    // A file found on disk is returned as it is spelled there: NSE's with its FINAL_ prefix and
    // lower-case ending from the day's sub-folder, MCX's in lower case from the root. USE does not
    // take the FINAL_ file and falls back to the name built in the root.
    EXPECT_EQ(proposed("NSE"), day + QStringLiteral("/FINAL_X_26032012_12345.txt"));
    EXPECT_EQ(proposed("MCX"), root.filePath(QStringLiteral("trd20120326.csv")));
    EXPECT_EQ(proposed("USE"), root.filePath(QStringLiteral("X_26032012_12345.TXT")));
}

TEST_F(TradeImportScreenTest, TheRequestIsWhatTheFieldsSay) {
    FrmFAndOTradeImport w(session, trades::ImportPricing::none());
    // The exchange goes first, because changing it reloads codes, file and boxes and would wipe
    // what was set before. The file type comes before the boxes for a like reason: choosing one
    // can tick Check3 by itself.
    w.Combo1->setCurrentText(QStringLiteral("BSE"));
    w.Text1->setText(QStringLiteral("26-03-2012"));
    w.Combo2->setCurrentText(QStringLiteral("Actual Code"));
    w.Option22->setChecked(true);
    w.TxtFileName->setText(QStringLiteral("/data/ncl.txt"));
    w.Text2->setText(QStringLiteral("PRO02"));
    w.Text3->setText(QStringLiteral("BROKER2"));
    w.Text6->setText(QStringLiteral("777"));
    w.Text7->setText(QStringLiteral("CL001, CL002"));
    // At opening Check3 and Check5 are ticked and Check1 and Check6 are not. These four are set
    // the other way round, so a box that request() failed to read would show.
    w.Check1->setChecked(true);
    w.Check2->setChecked(true);
    w.Check3->setChecked(false);
    w.Check5->setChecked(false);
    w.Check6->setChecked(true);
    const trades::ImportParams p = w.request();
    EXPECT_EQ(p.exchange, QStringLiteral("BSE"));
    EXPECT_EQ(p.tradeDate, kDay);
    EXPECT_EQ(p.basis, trades::ImportBasis::ActualCode);
    EXPECT_EQ(p.fileType, FileType::NclTr02);
    EXPECT_EQ(p.path, QStringLiteral("/data/ncl.txt"));
    EXPECT_EQ(p.proCode, QStringLiteral("PRO02"));
    EXPECT_EQ(p.brokerCode, QStringLiteral("BROKER2"));
    EXPECT_EQ(p.memberId, QStringLiteral("777"));
    // The codes pass through as one string, the blank after the comma included; request() does not
    // split them.
    EXPECT_EQ(p.custodianCodes, QStringLiteral("CL001, CL002"));
    EXPECT_TRUE(p.calculateBrokerage);
    EXPECT_TRUE(p.userIdWiseTransfer);
    EXPECT_FALSE(p.speedy);
    EXPECT_FALSE(p.ignoreSpread);
    EXPECT_TRUE(p.jov);
    EXPECT_FALSE(p.batchMode);
    // The same window answers differently once the session's flag is up, so request() reads the
    // flag at each call and not once when the window is built.
    session.vars.batchMode = true;
    EXPECT_TRUE(w.request().batchMode) << "a driver's unattended run";
}

TEST_F(TradeImportScreenTest, RefusesMissingAndUnknownCodesAndALockedDate) {
    FrmFAndOTradeImport w(session, trades::ImportPricing::none());
    // The file holds a trade for a client the other tests import, so a refusal can only come from
    // the code or the lock that a case spoils.
    const QString file = writeFile({trade(1, QStringLiteral("CL001"))});
    const struct {
        const char* name;
        std::function<void()> set;
        const char* text;
        ui::Icon icon;
    } cases[] = {
        {"no pro code", [&] { w.Text2->clear(); }, "Pro A/c Code is Missing!", ui::Icon::Information},
        {"no broker code", [&] { w.Text3->clear(); }, "Exchange Code is Missing!", ui::Icon::Information},
        {"unknown broker code", [&] { w.Text3->setText(QStringLiteral("NOBODY")); }, "Invalid Exchange/Broker Code!",
         ui::Icon::Information},
        {"unknown pro code", [&] { w.Text2->setText(QStringLiteral("NOBODY")); }, "Invalid Client Code!",
         ui::Icon::Information},
        {"a locked date",
         [&] {
             // The lock stays in the database, whereas onTheDay undoes what the other cases do to
             // the fields. This case therefore has to come last, or the lock would still stand for
             // those after it.
             db().execute(
                 QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {kDay});
         },
         "Data is Locked for this date! Contact ADMIN to Release Lock ", ui::Icon::Critical},
    };
    for (const auto& c : cases) {
        // Each round first restores good fields, then spoils one thing, and clears the messages
        // last, so that the single message counted below is the run's own.
        onTheDay(w, file);
        c.set();
        dialogs.messages.clear();
        w.Command3_Click();
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate")) << c.name;
        EXPECT_EQ(dialogs.last().text, QLatin1String(c.text)) << c.name;
        EXPECT_EQ(dialogs.last().icon, c.icon) << c.name;
        // A refused run ends with IMPFLAG up and ImportFlag down; a run cancelled at its question
        // ends the other way round.
        EXPECT_TRUE(w.IMPFLAG) << c.name;
        EXPECT_FALSE(w.ImportFlag) << c.name;
        EXPECT_EQ(bookRows(), 0) << c.name;
        // A refusal must not leave a transaction open behind its message, or the next round's
        // changes would fall into it.
        EXPECT_FALSE(db().inTransaction());
    }

    // Leaving a code box with a code the client master lacks.
    for (QLineEdit* box : {w.Text2, w.Text3}) {
        box->setText(QStringLiteral("NOBODY"));
        // Setting the text moves no focus, so the handler that belongs to the box is called by
        // hand.
        box == w.Text2 ? w.Text2_LostFocus() : w.Text3_LostFocus();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Client Code!"));
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    }
    // The count taken here shows that a known code is accepted without a message, unlike the two
    // unknown ones above.
    const size_t shown = dialogs.messages.size();
    w.Text3->setText(QStringLiteral("CL002"));
    w.Text3_LostFocus();
    EXPECT_EQ(w.Label8->text(), QStringLiteral("Party CL002"));
    EXPECT_EQ(dialogs.messages.size(), shown);
}

TEST_F(TradeImportScreenTest, ImportsTheNseFileOnOkAndLeavesNothingOnCancel) {
    FrmFAndOTradeImport w(session, trades::ImportPricing::none());
    onTheDay(w, writeFile({trade(1, QStringLiteral("CL001")), trade(2, QStringLiteral("CL002"), false, 3)}));
    dialogs.answers.push_back(ui::Answer::Cancel);
    w.Command3->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Confirm"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Trade Imported Successfully"));
    EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Question) << "a question, though worded as a notice";
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trade Import is Cancelled!"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
    // ImportFlag does not mean that trades were kept: it is up here with the book empty, and
    // equally after OK below.
    EXPECT_TRUE(w.ImportFlag);
    EXPECT_FALSE(w.IMPFLAG);
    // Cancel takes back the whole run and not just the book: the day's rows and the new contract
    // go too.
    EXPECT_EQ(bookRows(), 0);
    EXPECT_EQ(staged(), 0);
    EXPECT_EQ(contracts(), 0);

    dialogs.messages.clear();
    dialogs.answers.push_back(ui::Answer::Ok);
    // The menu item starts the same import as the button. Nothing is left of the cancelled run, so
    // both trades count as new.
    w.mnuImport->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u) << "only the question";
    EXPECT_EQ(w.Text4->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Text5->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.ImportFlag);
    EXPECT_FALSE(w.IMPFLAG);
    EXPECT_EQ(bookRows(), 4) << "each trade and its mirror";
    // The two trades add one contract between them, not one each.
    EXPECT_EQ(contracts(), 1);

    // The same file is run again. The counters swap, from 2 and 0 to 0 and 2, because both trades
    // are already in the book; the run still asks, so it needs an answer queued.
    dialogs.answers.push_back(ui::Answer::Ok);
    w.Command3_Click();
    EXPECT_EQ(w.Text4->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Text5->text(), QStringLiteral("2"));
    EXPECT_EQ(bookRows(), 4) << "nothing twice";
}

TEST_F(TradeImportScreenTest, StagedTradesWaitOnlyWhenTheUserSaysSo) {
    FrmFAndOTradeImport w(session, trades::ImportPricing::none());
    // One unknown client among two trades holds both back: CL001's trade is good, yet the book
    // stays empty.
    onTheDay(w, writeFile({trade(1, QStringLiteral("NOBODY")), trade(2, QStringLiteral("CL001"))}));
    // Cancel goes first, so that the checks after the loop see what OK left behind.
    for (const ui::Answer answer : {ui::Answer::Cancel, ui::Answer::Ok}) {
        dialogs.messages.clear();
        dialogs.answers.push_back(answer);
        w.Command3_Click();
        // Cancel may bring a further notice, hence only a lower bound here; after the OK round the
        // count must be exactly two.
        ASSERT_GE(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Validate"));
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Blank Client Code Exist! Transfer is Cancelled"));
        EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Confirm"));
        EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("Trades Staged, NOT Transferred! Save the staged trades?"));
        EXPECT_EQ(dialogs.messages[1].buttons, ui::Buttons::OkCancel);
        EXPECT_EQ(gridColumn(w.Grid1, 1), QStringList{"NOBODY"});
        EXPECT_FALSE(w.IMPFLAG);
        EXPECT_EQ(bookRows(), 0) << "the transfer was cancelled";
    }
    EXPECT_EQ(dialogs.messages.size(), 2u) << "kept: nothing more to say";
    EXPECT_EQ(staged(), 2) << "the staged trades wait for a later transfer";

    // A driver's unattended run keeps them too, and flags it.
    session.vars.batchMode = true;
    dialogs.messages.clear();
    // The grid still shows NOBODY from the last round. Cutting it down first proves that the name
    // read below was listed by the unattended run.
    w.Grid1->setRows(1);
    w.Command3_Click();
    EXPECT_TRUE(dialogs.messages.empty());
    // With no dialog to tell of the held-back trades, the raised flag is the sign; the attended
    // rounds above left it down.
    EXPECT_TRUE(w.IMPFLAG);
    EXPECT_EQ(gridColumn(w.Grid1, 1), QStringList{"NOBODY"});
}

// The timer driven by hand, one call a second.
TEST_F(TradeImportScreenTest, TheTimerReimportsUnattendedEveryMinutesSet) {
    FrmFAndOTradeImport w(session, trades::ImportPricing::none());
    w.Option18->setChecked(true);
    // Zero lies just below the accepted range of 1 to 1440 minutes, the upper end being a full
    // day.
    w.Text8->setText(QStringLiteral("0"));
    w.Command7->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Minutes Set must be a number of minutes from 1 to 1440!"));
    EXPECT_FALSE(w.TradeTimer->isActive()) << "older versions started and never imported";
    w.Command4->click();
    EXPECT_EQ(dialogs.messages.size(), 2u) << "nor does Start run";

    w.Text8->setText(QStringLiteral("2"));
    dialogs.messages.clear();
    w.Command7->click();
    EXPECT_TRUE(w.TradeTimer->isActive());
    // The flag goes up as soon as the timing starts, before a run has taken place.
    EXPECT_TRUE(w.ImportFlag);
    EXPECT_FALSE(session.vars.batchMode) << "only while a timed run runs";
    EXPECT_EQ(w.Label13->text(), QStringLiteral("Next Import will start in: 60")) << "from the set-up's minute";
    // Another file type is chosen on purpose, so that Option18 found ticked after the run can only
    // be the timed run's doing.
    w.Option1->setChecked(true);
    // The countdown starts at 60, so 59 calls bring it to 1 without a run, and the next call
    // starts the import.
    for (int i = 0; i < 59; ++i)
        w.TradeTimer_Timer();
    EXPECT_EQ(w.Label13->text(), QStringLiteral("Next Import will start in: 1"));
    EXPECT_TRUE(dialogs.messages.empty());
    w.TradeTimer_Timer();
    EXPECT_TRUE(w.Option18->isChecked()) << "the Admin NOTIS file";
    ASSERT_EQ(dialogs.messages.size(), 1u) << "its run";
    EXPECT_TRUE(dialogs.last().text.contains(QLatin1String("No such file"))) << "the feed, its file missing";
    // A run that fails still puts the batch flag back and starts the next wait, now from the 2
    // minutes set: 2 x 60 = 120.
    EXPECT_FALSE(session.vars.batchMode);
    EXPECT_EQ(w.Label13->text(), QStringLiteral("Next Import will start in: 120"));

    w.Command6->click();
    EXPECT_EQ(w.Command6->text(), QStringLiteral("Resume"));
    EXPECT_FALSE(w.TradeTimer->isActive());
    // 200 calls are more than the 120 left, so a handler that went on counting while paused would
    // have started a run and added a message.
    for (int i = 0; i < 200; ++i)
        w.TradeTimer_Timer();
    EXPECT_EQ(dialogs.messages.size(), 1u) << "paused";
    w.Command6->click();
    EXPECT_EQ(w.Command6->text(), QStringLiteral("Pause"));
    EXPECT_TRUE(w.TradeTimer->isActive());
    EXPECT_EQ(w.countdown(), 120);

    // "Start" runs at once, asking as the user's runs do, then goes on timed.
    w.Command4->click();
    // One message more without a timer call in between: the run came from the button itself, and
    // the timer goes on afterwards.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(w.TradeTimer->isActive());
}

}  // namespace
}  // namespace velto::test
