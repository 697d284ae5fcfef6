/*
 * Covers three screens that deal with GST: the state master with its look-up, the plain list of
 * state codes, and the tax flags kept per exchange. The tests fill the widgets, press the buttons
 * or shortcuts, then compare the dialogs and the stored rows. Leaving the code field or changing
 * the exchange loads stored values back into the screen, so several steps depend on what an
 * earlier save wrote.
 */
#include "GridCells.h"
#include "MastersFixture.h"
#include "common/screens/GstStateHelp.h"
#include "masters/screens/GSTSTATEMST.h"
#include "masters/screens/GSTStatecode.h"
#include "masters/screens/Tax_Detail.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;
using masters::GSTSTATEMST;
using masters::Tax_Detail;

namespace {

class GstStateTest : public test::MastersTest {
protected:
    // Gives each row as one string with its fields joined by a bar. The order by code keeps the
    // result the same on any engine.
    QStringList gstStates() {
        return rows(
            QStringLiteral("SELECT CODE, NAME, UT, STATE_GSTIN FROM %1 ORDER BY CODE").arg(table("GSTSTATEMST")));
    }
};

TEST_F(GstStateTest, OneRowPerCodeKeptWhole) {
    GSTSTATEMST w(session);
    EXPECT_EQ(w.cboUT->currentText(), QStringLiteral("N"));
    EXPECT_EQ(w.txtName->maxLength(), 25);
    w.show();
    w.activateWindow();
    // Shortcuts reach only the active window, so without this wait the F9 below could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // With a name present and the code blank, the complaint can only be about the code.
    w.txtName->setText(QStringLiteral("X"));
    QTest::keyClick(w.txtName, Qt::Key_F9);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("State Code is Missing"));
    w.txtCode->setText(QStringLiteral("35"));
    w.txtName->clear();
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("State Name is Missing"));

    // Exactly 25 characters, the field's limit; a shorter limit would cut the text and fail the
    // comparison after reloading.
    const QString andaman = QStringLiteral("ANDAMAN & NICOBAR ISLANDS");
    w.txtName->setText(andaman);
    w.cboUT->setCurrentText(QStringLiteral("Y"));
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("State Master Saved Successfully"));
    EXPECT_EQ(w.txtCode->text(), QString());
    EXPECT_EQ(w.cboUT->currentText(), QStringLiteral("N"));

    w.txtCode->setText(QStringLiteral("35"));
    // Setting text in code moves no focus, so the handler that loads the state is called by hand.
    w.txtCode_LostFocus();
    EXPECT_EQ(w.txtName->text(), andaman) << "the full 25 characters";
    EXPECT_EQ(w.txtGstin->text(), QString());
    EXPECT_EQ(w.cboUT->currentText(), QStringLiteral("Y"));
    w.txtGstin->setText(QStringLiteral("35ABCDE1234F1Z5"));
    w.cmdSave->click();
    // The same code was saved twice, first without and then with a GSTIN. One row shows that the
    // second save updated the first.
    EXPECT_EQ(gstStates(), QStringList{"35|" + andaman + "|Y|35ABCDE1234F1Z5"});

    // Refresh keeps the GSTIN; an unknown code empties the name and GSTIN, not the flag.
    w.txtCode->setText(QStringLiteral("35"));
    w.txtGstin->setText(QStringLiteral("KEPT"));
    w.actRefresh->trigger();
    EXPECT_EQ(w.txtCode->text(), QString());
    EXPECT_EQ(w.txtGstin->text(), QStringLiteral("KEPT"));
    // Y differs from the N of a fresh screen, so the last check can tell a kept flag from a reset
    // one.
    w.cboUT->setCurrentText(QStringLiteral("Y"));
    w.txtName->setText(QStringLiteral("OLD"));
    w.txtCode->setText(QStringLiteral("99"));
    w.txtCode_LostFocus();
    EXPECT_EQ(w.txtName->text(), QString());
    EXPECT_EQ(w.txtGstin->text(), QString());
    EXPECT_EQ(w.cboUT->currentText(), QStringLiteral("Y"));
}

TEST_F(GstStateTest, TheLookUpListsGstStatesAndACancelLeavesTheFields) {
    // Inserted with 27 first, so the look-up's 07, 27 shows that it sorts by code.
    db().execute(
        QStringLiteral("INSERT INTO %1 (CODE, NAME, UT) VALUES ('27', 'MAHARASHTRA', 'N'), ('07', 'DELHI', 'Y')")
            .arg(table("GSTSTATEMST")));
    GSTSTATEMST w(session);
    w.txtCode->setText(QStringLiteral("24"));
    {
        // The handler must be in place before the click, because the click does not return until
        // the modal look-up has closed.
        auto lookup = test::onModal<GstStateHelp>([](GstStateHelp& help) {
            EXPECT_EQ(test::gridColumn(help.grid(), GstStateHelp::CodeColumn), (QStringList{"07", "27"}));
            QTest::keyClick(&help, Qt::Key_Escape);
        });
        w.cmdHelp->click();
    }
    EXPECT_EQ(w.txtCode->text(), QStringLiteral("24"));

    {
        auto lookup = test::onModal<GstStateHelp>(
            [](GstStateHelp& help) { help.grid()->cellClicked(1, GstStateHelp::PickColumn); });
        w.cmdHelp->click();
    }
    EXPECT_EQ(w.txtCode->text(), QStringLiteral("07"));
    EXPECT_EQ(w.txtName->text(), QStringLiteral("DELHI"));
    EXPECT_EQ(w.cboUT->currentText(), QStringLiteral("Y"));
}

TEST_F(GstStateTest, ThePostingsListShowsTheCodesItIsGiven) {
    masters::GSTStatecode list;
    EXPECT_EQ(list.windowTitle(), QStringLiteral("GST State"));
    for (const char* code : {"C1", "C2", "C3"})
        list.addRow(QString::fromLatin1(code));
    // The state is the optional second argument and lands in column 2; the three rows added
    // without it stay blank there.
    list.addRow(QStringLiteral("C4"), QStringLiteral("27"));
    EXPECT_EQ(test::gridColumn(list.fpSpread1, 1), (QStringList{"C1", "C2", "C3", "C4"}));
    EXPECT_EQ(test::gridColumn(list.fpSpread1, 2), (QStringList{"", "", "", "27"}));
}

TEST_F(GstStateTest, TaxDetailLoadsTheFlagOfTheExchangeShown) {
    Tax_Detail w(session);
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.cboTaxType->currentText(), QStringLiteral("STAMP"));
    EXPECT_EQ(w.cboTaxType->count(), 8);
    EXPECT_EQ(w.cboGst->currentText(), QStringLiteral("N")) << "no row reads N";
    EXPECT_EQ(w.mnuSave->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(w.mnuRefresh->shortcut(), QKeySequence(Qt::Key_F2));

    w.cboGst->setCurrentText(QStringLiteral("Y"));
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Tax Detail Saved Successfully"));
    // Saving the same pair again must overwrite: the list further down has NSE and STAMP once.
    w.cmdSave->click();

    // Another exchange shows its own flag, so its save writes what it shows.
    w.cboExchange->setCurrentText(QStringLiteral("BSE"));
    // Y was on screen a moment ago. Falling back to N shows that the flag was read again for BSE,
    // and the save that follows writes that N.
    EXPECT_EQ(w.cboGst->currentText(), QStringLiteral("N"));
    w.mnuSave->trigger();
    w.cboTaxType->setCurrentText(QStringLiteral("TRXNTAX"));
    w.cboGst->setCurrentText(QStringLiteral("Y"));
    w.cmdSave->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, TAXTYPE, GST FROM %1 ORDER BY EXCHANGE, TAXTYPE")
                       .arg(table("TAX_DETAIL"))),
              (QStringList{"BSE|STAMP|N", "BSE|TRXNTAX|Y", "NSE|STAMP|Y"}));

    w.cmdRefresh->click();
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.cboTaxType->currentText(), QStringLiteral("STAMP"));
    // The refresh returns to NSE and STAMP and loads the stored Y, not the default N.
    EXPECT_EQ(w.cboGst->currentText(), QStringLiteral("Y"));
}

}  // namespace
