/*
 * Works the closing-price import window as a user would: choose exchange, date, kind and file,
 * press F9, then read the message, the flag IMPFLAG and the price table. The fields depend on each
 * other, since a change of exchange resets the kinds on offer and may propose a new path. Answers
 * and file choices are queued in dialogs before the click that uses them, and the messages shown
 * are read back from it afterwards.
 */
#include "PriceFiles.h"
#include "masters/screens/clos_imp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace velto;
using namespace velto::test;
using masters::clos_imp;

namespace {

class clos_impTest : public PriceTest {
protected:
    // NCDEX joins the session's exchanges, which makes up the five the combo box lists. MCX is
    // given an import folder, so its proposed path can be told from those of exchanges without
    // one, which start with a bare "/".
    void SetUp() override {
        session.exchanges << QStringLiteral("NCDEX");
        db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ? WHERE EXCHANGE = 'MCX'").arg(table(tables::CUPARA)),
                     {QStringLiteral("/imports/mcx")});
    }
    // The tests that type, press keys or move the focus need an active window, because shortcuts
    // and focus changes depend on it. A failed ASSERT leaves only this helper, not the test that
    // called it.
    static void showActive(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The enabled kinds in the frame's order, the selected one marked "*".
    static QString kinds(const clos_imp& w) {
        // A kind that is selected but disabled is listed as well, marked "(off)": "*MS/BC(off)"
        // means that the selection rests on a kind the exchange does not offer.
        QStringList out;
        for (const QRadioButton* o :
             {w.Option1, w.Option2, w.Option3, w.Option4, w.Option5, w.Option6, w.Option7, w.Option8})
            if (o->isEnabled() || o->isChecked())
                out << (o->isChecked() ? QStringLiteral("*") : QString()) + o->text() +
                           (o->isEnabled() ? QString() : QStringLiteral("(off)"));
        return out.join(u' ');
    }
    // The order matters. The exchange comes first, as changing it selects a kind and may fill in a
    // path; the path comes last, so that no proposed name replaces it. The kind is a pointer to
    // member, so a caller can name the button without touching the window.
    void proceed(clos_imp& w, const char* exchange, QRadioButton* clos_imp::*kind, const QString& path) {
        w.Combo1->setCurrentText(QString::fromLatin1(exchange));
        w.Text4->setText(QStringLiteral("26-03-2012"));
        (w.*kind)->setChecked(true);
        w.Text2->setText(path);
        QTest::keyClick(&w, Qt::Key_F9);
    }
};

TEST_F(clos_impTest, OpensOnTheMainWindowsExchangeAndToday) {
    clos_imp w(session);
    showActive(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Closing Price Import"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    // Includes the NCDEX added in SetUp.
    EXPECT_EQ(w.Combo1->count(), 5);
    EXPECT_EQ(w.Text4->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(kinds(w), QStringLiteral("PS03/PS04 *CN File MD CSV(FUT) CSV(OPT)"));
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_FALSE(w.IMPFLAG);
    EXPECT_EQ(w.Command2->text(), QStringLiteral("Proceed(F9)"));
    EXPECT_EQ(w.m_proceed->shortcut(), QKeySequence(Qt::Key_F9));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// Each exchange gets its full row of kinds, whatever was chosen before.
TEST_F(clos_impTest, KindsFollowTheExchangeInAnyOrder) {
    clos_imp w(session);
    // The window opens on NSE, so the first step is already a change. USE and NSE are each reached
    // from two different exchanges, which would reveal a kind left enabled by the one before.
    // NCDEX keeps MS/BC selected but disabled.
    const struct {
        const char* exchange;
        const char* kinds;
    } steps[] = {
        {"BSE", "*MS/BC SETT"},
        {"USE", "*MS/BC CP"},
        {"NSE", "PS03/PS04 *CN File MD CSV(FUT) CSV(OPT)"},
        {"MCX", "*MS/BC"},
        {"NCDEX", "*MS/BC(off)"},
        {"USE", "*MS/BC CP"},
        {"BSE", "*MS/BC SETT"},
        {"NSE", "PS03/PS04 *CN File MD CSV(FUT) CSV(OPT)"},
    };
    for (const auto& step : steps) {
        w.Combo1->setCurrentText(QString::fromLatin1(step.exchange));
        EXPECT_EQ(kinds(w), QString::fromLatin1(step.kinds)) << step.exchange;
    }
    // The company's default NSE kind: "P" the position file; another value keeps the choice.
    db().execute(QStringLiteral("UPDATE %1 SET DEFCLOSPRICETYPE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {QStringLiteral("P")});
    // The default kind is read when the exchange changes. Choosing NSE while it is already chosen
    // would signal nothing, hence the detour through BSE.
    w.Combo1->setCurrentText(QStringLiteral("BSE"));
    w.Combo1->setCurrentText(QStringLiteral("NSE"));
    EXPECT_EQ(kinds(w), QStringLiteral("*PS03/PS04 CN File MD CSV(FUT) CSV(OPT)"));
    db().execute(QStringLiteral("UPDATE %1 SET DEFCLOSPRICETYPE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {QStringLiteral("X")});
    w.Combo1->setCurrentText(QStringLiteral("USE"));
    w.Combo1->setCurrentText(QStringLiteral("NSE"));
    // USE had MS/BC selected. The value "X" selects nothing, so that choice stays although NSE has
    // it disabled.
    EXPECT_EQ(kinds(w), QStringLiteral("*MS/BC(off) PS03/PS04 CN File MD CSV(FUT) CSV(OPT)"));
}

TEST_F(clos_impTest, DefaultNamesAndTheFileDialog) {
    clos_imp w(session);
    showActive(w);
    w.Combo1->setCurrentText(QStringLiteral("MCX"));
    w.Text4->setFocus();
    w.Text4->selectAll();
    QTest::keyClicks(w.Text4, QStringLiteral("050312"));
    // Leaving the date field is what turns 050312 into 05-03-2012 and proposes the path.
    w.Text2->setFocus();
    EXPECT_EQ(w.Text4->text(), QStringLiteral("05-03-2012"));
    // MCX writes the date year first, 20120305, after its folder; the names of NCDEX and NSE below
    // have it day first, 05032012.
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/imports/mcx/BC20120305.CSV"));
    w.Combo1->setCurrentText(QStringLiteral("NCDEX"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/NCDEX_CN01_05032012.CSV"));
    w.Combo1->setCurrentText(QStringLiteral("NSE"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/X_CN01_05032012_1.CSV")) << "NSE's CN file, in no folder";
    w.Combo1->setCurrentText(QStringLiteral("BSE"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/X_CN01_05032012_1.CSV")) << "BSE has no default name";

    // An empty choice must leave the path as it was.
    dialogs.files.push_back(QString());  // cancelled
    w.Command1->click();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/X_CN01_05032012_1.CSV"));
    dialogs.files.push_back(QStringLiteral("/data/CN.csv"));
    w.Command1->click();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/data/CN.csv"));
}

// F9 imports; the re-import question answered No changes nothing, Yes
// imports again; a refusal sets the flag, which stays set.
TEST_F(clos_impTest, ProceedAsksBeforeReplacingAndKeepsItsFlag) {
    // The expiry is one the fixture put into the contract master; NSE's file prices only contracts
    // found there.
    const QString cnFile = file(QStringLiteral("CN.csv"), {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.25")});
    const QString mcxFile = file(QStringLiteral("BC.csv"), {mcx("FUTCUR", "USDINR", "26MAR2012", "", "", "51.25")});
    // The same contract at 51.3 instead of 51.25, so the table shows whether the second file was
    // taken in.
    const QString mcxAgain = file(QStringLiteral("BC2.csv"), {mcx("FUTCUR", "USDINR", "26MAR2012", "", "", "51.3")});
    clos_imp w(session);
    showActive(w);
    proceed(w, "NSE", &clos_imp::Option4, cnFile);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Closing Price Successfully Imported"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("1"));
    proceed(w, "MCX", &clos_imp::Option1, mcxFile);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Successfully Imported"));
    // As every import tells that it took its file in.
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
    const QStringList imported = prices();

    dialogs.answers.push_back(ui::Answer::No);
    // Counted before F9, so the check below proves that the question was the only message: after a
    // No, no success is reported.
    const std::size_t before = dialogs.messages.size();
    proceed(w, "MCX", &clos_imp::Option1, mcxAgain);
    ASSERT_EQ(dialogs.messages.size(), before + 1);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Rates Already Imported! Want to Reimport?"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirm"));
    EXPECT_EQ(prices(), imported);

    dialogs.answers.push_back(ui::Answer::Yes);
    proceed(w, "MCX", &clos_imp::Option1, mcxAgain);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Successfully Imported"));
    // One row at the new price. The flag is still down after this, so a declined import does not
    // count as a refusal.
    EXPECT_EQ(count(tables::CUDAILYPRICE, QStringLiteral("EXCHANGE = 'MCX' AND CLOSPRICE = 51.3")), 1);
    EXPECT_FALSE(w.IMPFLAG);

    // The path names a file that was never written.
    proceed(w, "BSE", &clos_imp::Option8, folder.filePath(QStringLiteral("none.csv")));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Missing or Invalid File!"));
    EXPECT_TRUE(w.IMPFLAG);
    proceed(w, "NSE", &clos_imp::Option4, cnFile);
    EXPECT_TRUE(w.IMPFLAG) << "never set back";
}

TEST_F(clos_impTest, ALockedDayIsRefused) {
    // The lock date lies after the trade date: a lock on the 31st also closes the 26th.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {QDate(2012, 3, 31)});
    const QString cnFile = file(QStringLiteral("CN.csv"), {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.25")});
    clos_imp w(session);
    w.Text4->setText(QStringLiteral("26-03-2012"));
    w.Text2->setText(cnFile);
    // Called directly because the window is never shown, so F9 would have no active window to work
    // in. The kind is the CN file, selected when the window opens on NSE.
    w.Command2_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Critical);
    // A locked day raises the flag just as a missing file does.
    EXPECT_TRUE(w.IMPFLAG);
    EXPECT_EQ(count(tables::CUDAILYPRICE), 0);
}

}  // namespace
