/*
 * Drives the satellite windows as a user would: a menu item or button of the client master opens a
 * modal window, a callback types into it and clicks, and the tables and message boxes are checked
 * once it has closed. The callback is registered before the window is triggered, because the
 * trigger returns only after the modal window is done. Lost-focus and leave-cell handlers are
 * called directly, since setting a text from code moves no focus. Messages gather over a whole
 * test, so their order is part of what is checked.
 */
#include "AuxiliaryFixture.h"
#include "clients/screens/ClientPersonalDetail.h"
#include "clients/screens/IntroMaster.h"
#include "clients/screens/NomineeDetail.h"
#include "clients/screens/acfixes.h"
#include "common/DateText.h"
#include "common/PasswordHash.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

using namespace velto;
using namespace velto::clients;

namespace {

class SatelliteScreensTest : public test::AuxiliaryFixture {
protected:
    // Days as both engines show them.
    QStringList dayRows(const QString& sql) {
        // A date column can come back with a midnight time behind it, and cutting that off lets
        // one expected text serve either way. replaceInStrings returns a reference to the
        // temporary list, so returning by value copies it out while it still lives.
        return rows(sql).replaceInStrings(QStringLiteral(" 00:00:00"), QString());
    }
    // The cast is unchecked, so ask only for columns shown in a line edit. The risk category is a
    // combo box and is reached through riskCategory() instead.
    static QLineEdit* box(const SatelliteForm& form, const char* column) {
        return static_cast<QLineEdit*>(form.field(QLatin1String(column)));
    }
};

TEST_F(SatelliteScreensTest, PersonalDetailShowsTheClientsRowAndSavesIntoItThenEmpties) {
    // AADHARNO is stored with blanks around it on purpose: the form shows it trimmed, and the save
    // below writes the trimmed text back. RISK_CATG is left NULL, so the combo has to open empty.
    insert(tables::PERSONAL_DETAIL, {{"CODE", "C1"}, {"VOTER_ID_NO", "V-77"}, {"AADHARNO", " 1234 "}});
    {
        auto watch = test::onModal<ClientPersonalDetail>([&](ClientPersonalDetail& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Personal Detail"));
            EXPECT_EQ(w.Text3->text(), QStringLiteral("C1"));
            EXPECT_FALSE(w.Text3->isEnabled());
            EXPECT_EQ(w.form.text(QStringLiteral("VOTER_ID_NO")), QStringLiteral("V-77"));
            EXPECT_EQ(w.form.text(QStringLiteral("AADHARNO")), QStringLiteral("1234"));
            EXPECT_EQ(w.riskCategory()->currentText(), QString()) << "a stored row without one";
            // Boxes take what their columns hold.
            EXPECT_EQ(box(w.form, "LEASE_REG_NO")->maxLength(), 30);
            EXPECT_EQ(box(w.form, "PASSPORT_PLACE")->maxLength(), 20);

            box(w.form, "PASSPORT_NO")->setText(QStringLiteral("P123"));
            // Typed day first; the row read at the end holds it as 2024-06-15.
            box(w.form, "PASSPORT_DATE_FROM")->setText(QStringLiteral("15-06-2024"));
            box(w.form, "DL_DATE_FROM")->setText(QStringLiteral("31-02-2024"));  // no day: NULL
            w.form.setText(QStringLiteral("BANK_AC_TYPE"), QStringLiteral("Saving"));
            // The blanks around the text test the trimming of a combo's value: the column ends up
            // with "Low Risk".
            w.riskCategory()->setCurrentText(QStringLiteral("  Low Risk "));
            w.cmdSave->click();
            EXPECT_EQ(dialogs.texts(), QStringList{"Details Successfully Saved"});
            EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
            // After a save the form empties itself, the client code included, but the account type
            // keeps its last choice.
            EXPECT_EQ(w.Text3->text(), QString());
            EXPECT_EQ(w.form.text(QStringLiteral("PASSPORT_NO")), QString());
            EXPECT_EQ(w.riskCategory()->currentText(), QString());
            EXPECT_EQ(w.form.text(QStringLiteral("BANK_AC_TYPE")), QStringLiteral("Saving"));
            // The code box was emptied by the first save, so this click finds no client. It shows
            // no message, and the count of messages stays at one.
            w.cmdSave->click();  // nothing without a code
            EXPECT_EQ(dialogs.messages.size(), 1u);
        });
        master->mnu_personal_detail->trigger();
    }
    // V-77 was loaded and not typed again, yet it survives, because the save writes back every box
    // as the form shows it. A box that failed to load would be stored as empty.
    EXPECT_EQ(dayRows("SELECT PASSPORT_NO, PASSPORT_DATE_FROM, DL_DATE_FROM, VOTER_ID_NO, BANK_AC_TYPE, RISK_CATG, "
                      "AADHARNO FROM " +
                      table(tables::PERSONAL_DETAIL) + " WHERE CODE = 'C1'"),
              (QStringList{"P123|2024-06-15|~|V-77|Saving|Low Risk|1234"}));
}

TEST_F(SatelliteScreensTest, NomineeDetailRefusesABadPanAndSavedTwiceKeepsOneRow) {
    // The second round opens on the row the first one stored, so its save has to update that row.
    // SECOND alone remains at the end.
    for (const char* nominee : {"FIRST", "SECOND"}) {
        auto watch = test::onModal<NomineeDetail>([&](NomineeDetail& w) {
            EXPECT_EQ(w.Text3->text(), QStringLiteral("C1"));
            EXPECT_EQ(box(w.form, "NOM_GUR_ADD3")->maxLength(), 10);
            QLineEdit* pan = box(w.form, "NOM_GUR_PANNO");
            // Four letters, four digits and a letter: one letter short of a PAN, which starts with
            // five. Leaving the box gives the first message of each round.
            pan->setText(QStringLiteral("abcd1234f"));
            w.panBox_LostFocus(pan);
            // This one passes without a message and is stored as typed, in small letters, as the
            // last query shows.
            pan->setText(QStringLiteral("abcde1234f"));  // small letters pass the test
            w.panBox_LostFocus(pan);
            box(w.form, "NOM_FNAME")->setText(QLatin1String(nominee));
            w.cmdSave->click();
        });
        master->m_nomineeD->trigger();
    }
    // Two messages from each round: the refusal of the short PAN, then the saved notice. The
    // accepted PAN adds none.
    EXPECT_EQ(dialogs.texts(), (QStringList{"Invalid PAN No!", "Details Successfully Saved", "Invalid PAN No!",
                                            "Details Successfully Saved"}));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Validate"));
    EXPECT_EQ(rows("SELECT CODE, NOM_FNAME, NOM_GUR_PANNO FROM " + table(tables::NOMINEE_DETAIL)),
              (QStringList{"C1|SECOND|abcde1234f"}));
}

TEST_F(SatelliteScreensTest, IntroMasterShowsTheExchangesRangesAndKeepsTypedExchangesApart) {
    insert(tables::INTROBROK, {{"CLIENTCD", "C1"},
                               {"DATEFR", QDate(2000, 1, 1)},
                               {"DATETO", QDate(2023, 12, 31)},
                               {"INTROPER", 10},
                               {"EXCHANGE", "BSE"}});
    insert(tables::INTROBROK, {{"CLIENTCD", "C1"},
                               {"DATEFR", QDate(2024, 1, 1)},
                               {"DATETO", QDate(2050, 12, 31)},
                               {"INTROPER", 12.5},
                               {"EXCHANGE", "BSE"}});
    {
        // The grid's ranges start at row 1, so rows 1 and 2 are the two BSE ranges inserted above,
        // in date order.
        auto watch = test::onModal<IntroMaster>([&](IntroMaster& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Intro Brok Master"));
            EXPECT_EQ(w.Text1->text(), QStringLiteral("C1"));
            EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("BSE"));
            EXPECT_EQ(w.gridRanges(),
                      (QList<IntroRange>{{"01-01-2000", "31-12-2023", "10"}, {"01-01-2024", "31-12-2050", "12.5"}}));
            // A range that ends before another begins is history and its end date is locked. Only
            // the running range, the one that ends on 31-12-2050, can have its end changed.
            EXPECT_TRUE(w.Grid1->cellReadOnly(1, IntroMaster::DateTo)) << "a closed range";
            EXPECT_FALSE(w.Grid1->cellReadOnly(2, IntroMaster::DateTo));

            // Closing the running range by its last day opens the next.
            bool cancel = false;
            // Typed without separators, the text is still taken as 30-06-2024. Leaving the cell
            // adds a range from the next day, 01-07-2024, to 31-12-2050 with an empty percentage.
            w.Grid1->setText(2, IntroMaster::DateTo, QStringLiteral("30062024"));
            w.Grid_LeaveCell(2, IntroMaster::DateTo, cancel);
            EXPECT_FALSE(cancel);
            EXPECT_EQ(w.gridRanges().last(), (IntroRange{"01-07-2024", "31-12-2050", ""}));
            // February has no 31st, so the handler sets cancel, which holds the user in the cell,
            // and shows "Invalid Date!". The flag is passed by reference and was false until here.
            w.Grid1->setText(3, IntroMaster::DateTo, QStringLiteral("31-02-2025"));
            w.Grid_LeaveCell(3, IntroMaster::DateTo, cancel);
            EXPECT_TRUE(cancel);
            // Puts a valid end date back, so the grid holds no bad date when the exchange is
            // changed next.
            w.Grid1->setText(3, IntroMaster::DateTo, QStringLiteral("31-12-2050"));

            // A typed exchange shows its own ranges before anything is saved.
            w.Combo1->setCurrentText(QStringLiteral("NSE"));
            w.Combo1_LostFocus();
            EXPECT_EQ(w.gridRanges(), (QList<IntroRange>{{"01-01-2000", "31-12-2050", ""}}));
            // Nothing is stored for NSE yet, so deleting answers "Record Not Found!". The default
            // range stays in the grid, ready to take the percentage typed next.
            w.cmdDelete->click();
            w.Grid1->setText(1, IntroMaster::IntroPercent, QStringLiteral("5"));
            w.cmdSave->click();
        });
        master->Command9->click();
    }
    // One message each from the bad date, the delete without a record and the save, in the order
    // they were caused.
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Invalid Date!", "Record Not Found!", "Intro Tax Master Saved Successfully"}));
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Validate"));
    // The BSE rows are as they were inserted. The split at 30-06-2024 lived in the grid alone and
    // went when the NSE ranges replaced it, so the save wrote just the NSE range.
    EXPECT_EQ(
        dayRows("SELECT EXCHANGE, DATEFR, DATETO, INTROPER FROM " + table(tables::INTROBROK) +
                " ORDER BY EXCHANGE, DATEFR"),
        (QStringList{"BSE|2000-01-01|2023-12-31|10", "BSE|2024-01-01|2050-12-31|12.5", "NSE|2000-01-01|2050-12-31|5"}));
}

TEST_F(SatelliteScreensTest, IntroMasterSavesOnlyUnderTheClientItsGridWasLoadedFor) {
    insert(tables::INTROBROK, {{"CLIENTCD", "C1"},
                               {"DATEFR", QDate(2000, 1, 1)},
                               {"DATETO", QDate(2050, 12, 31)},
                               {"INTROPER", 10},
                               {"EXCHANGE", "BSE"}});
    {
        auto watch = test::onModal<IntroMaster>([&](IntroMaster& w) {
            // Leaving the client box with another code shows that client's ranges.
            w.Text1->setText(QStringLiteral("C2"));
            w.Text1_LostFocus();
            EXPECT_EQ(w.gridRanges(), (QList<IntroRange>{{"01-01-2000", "31-12-2050", ""}}));
            // The percentage belongs to C2 now, whose ranges were loaded when the box was left.
            w.Grid1->setText(1, IntroMaster::IntroPercent, QStringLiteral("7"));
            w.cmdSave->click();
            // A code typed over and saved from the box (F9) before it is left
            // writes nothing under the typed code.
            w.Text1->setText(QStringLiteral("C3"));
            // The box shows C3, but no lost focus has run, so the grid still holds C2's ranges.
            // The save goes by the client the grid was loaded for and changes C2 from 7 to 8.
            w.Grid1->setText(1, IntroMaster::IntroPercent, QStringLiteral("8"));
            w.cmdSave->click();
        });
        master->Command9->click();
    }
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Intro Tax Master Saved Successfully", "Intro Tax Master Saved Successfully"}));
    // C1 keeps its 10, and no row for C3 exists although the second save reported success.
    EXPECT_EQ(rows("SELECT CLIENTCD, INTROPER FROM " + table(tables::INTROBROK) + " ORDER BY CLIENTCD"),
              (QStringList{"C1|10", "C2|8"}));
}

TEST_F(SatelliteScreensTest, AccountFixesOpenSaveOnlyToAnAdministratorTypingHisOwnPassword) {
    setPasswordHashIterations(kLeastPasswordHashIterations);
    // Gives the administrator's row a password the test knows. The window checks the typed text
    // against a stored hash, so the plain text must not be put in the column.
    db().execute("UPDATE " + table(tables::USERFILE) + " SET PASSWRD1 = ? WHERE USERID = 'ADMIN'",
                 {hashPassword("Secret1")});
    session.vars.userLevel = QStringLiteral("00");
    {
        auto watch = test::onModal<acfixes>([&](acfixes& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Account Fixes"));
            EXPECT_FALSE(w.cmdSave->isEnabled());
            // The check runs on each change of the text, without a button. A correct beginning of
            // the password is not enough to enable saving.
            w.txtPassword->setText(QStringLiteral("Secret"));
            EXPECT_FALSE(w.cmdSave->isEnabled());
            w.txtPassword->setText(QStringLiteral("Secret1"));
            EXPECT_TRUE(w.cmdSave->isEnabled());
            w.txtPassword->setText(QStringLiteral("Secret1x"));
            EXPECT_TRUE(w.cmdSave->isEnabled()) << "once opened it stays open";
            w.list(QStringLiteral("Stamp Duty Applied"))->setCurrentText(QStringLiteral("P"));
            w.list(QStringLiteral("Cash Margin Code"))->setCurrentText(QStringLiteral("N"));
            w.cmdSave->click();
            // Unlike the personal detail form, this window keeps showing its values after a save.
            EXPECT_EQ(w.list(QStringLiteral("Stamp Duty Applied"))->currentText(), QStringLiteral("P"));
        });
        master->m_acfixes->trigger();
    }
    EXPECT_EQ(dialogs.texts(), QStringList{"Account Fixes Successfully Updated"});
    const auto fixes = AccountFixes::read(session);
    ASSERT_TRUE(fixes);
    EXPECT_EQ(fixes->stampDtApp, QStringLiteral("P"));
    EXPECT_EQ(fixes->cmAccount, QStringLiteral("N"));

    // Same user and same password as before; just the level changes. The right password alone must
    // leave the save button disabled.
    session.vars.userLevel = QStringLiteral("01");
    auto watch = test::onModal<acfixes>([&](acfixes& w) {
        w.txtPassword->setText(QStringLiteral("Secret1"));
        EXPECT_FALSE(w.cmdSave->isEnabled()) << "not an administrator";
    });
    master->m_acfixes->trigger();
}

}  // namespace
