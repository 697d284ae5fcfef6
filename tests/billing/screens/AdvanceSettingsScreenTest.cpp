/*
 * Checks that the advance brokerage settings survive a save, both in a newly opened window and in
 * the narrations that AdvanceNarrations reads for itself. The settings are a single row: the
 * window shows defaults while there is none, and saving replaces the row instead of adding one. A
 * second test covers the clearing of the narration boxes.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "billing/advance/AdvanceScheme.h"
#include "billing/screens/Advbrokmst_fixes.h"

#include <QComboBox>
#include <QLineEdit>

using namespace velto;
using namespace velto::billing;

namespace {

class AdvanceSettingsScreenTest : public test::DatabaseTest {
protected:
    test::ScriptedDialogs dialogs;
};

TEST_F(AdvanceSettingsScreenTest, SavedOnceAndShownAgainWithTheSubGroup) {
    {
        // The inner block destroys this window before the next one is built, so what the second
        // window shows must come from the table.
        Advbrokmst_fixes screen(session);
        EXPECT_EQ(screen.Combo1->currentText(), QStringLiteral("DAILY"));
        EXPECT_EQ(screen.Combo2->currentText(), QStringLiteral("3-JV Only-Main Vs Link A/c[JV]"));
        EXPECT_EQ(AdvanceNarrations::read(session).renewalCredit, QStringLiteral("AMOUNT TRANSFER"))
            << "no row: the renewal narrations' default";
        screen.Text1->setText(QStringLiteral("Sundry Debtors/Creditors"));
        screen.Text5->setText(QStringLiteral("Advance Accounts"));
        screen.Text2->setText(QStringLiteral("BROK RECEIVED"));
        screen.Text6->setText(QString());
        // The index counts from 0, so 1 picks the entry that begins with "2-", and 2 is what the
        // row holds as VOUCHERTYPE.
        screen.Combo2->setCurrentIndex(1);
        screen.Combo4->setCurrentText(QStringLiteral("N"));
        screen.Command1_Click();
        // The second save is deliberate: had it inserted again, the count below would be 2.
        screen.Command1_Click();
    }
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Advance Master Saved Successfully"));
    EXPECT_EQ(count(tables::ADVANCEBROK_FIXES), 1) << "the save replaces the row";
    EXPECT_EQ(rows(QStringLiteral("SELECT RECORDTYPE, VOUCHERTYPE, AUTORENEW, JVCREDITNARR, GROUPLEVEL1 FROM %1")
                       .arg(table(tables::ADVANCEBROK_FIXES))),
              QStringList{"1|2|N|~|Advance Accounts"});
    Advbrokmst_fixes again(session);
    EXPECT_EQ(again.Text5->text(), QStringLiteral("Advance Accounts"));
    EXPECT_EQ(again.Combo2->currentText(), QStringLiteral("2-Advance Brokerage Link A/c[BRV]"));
    EXPECT_EQ(AdvanceNarrations::read(session).transferCredit, QStringLiteral("BROK RECEIVED"));
    // Still the default, although a row now exists: JVCREDITNARR was saved without a text, and a
    // missing narration does not read back as a blank one.
    EXPECT_EQ(AdvanceNarrations::read(session).renewalCredit, QStringLiteral("AMOUNT TRANSFER"));
}

// Refresh empties every narration box, the journal's two among them: a
// save after it kept the old JV narrations the clerk saw cleared elsewhere.
TEST_F(AdvanceSettingsScreenTest, RefreshEmptiesEveryNarration) {
    Advbrokmst_fixes screen(session);
    // Each box is filled first, because a box that was empty from the start would prove nothing
    // about ref().
    for (QLineEdit* box : {screen.Text2, screen.Text3, screen.Text4, screen.Text6, screen.Text7})
        box->setText(QStringLiteral("OLD NARRATION"));
    screen.ref();
    for (QLineEdit* box : {screen.Text2, screen.Text3, screen.Text4, screen.Text6, screen.Text7})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
}

}  // namespace
