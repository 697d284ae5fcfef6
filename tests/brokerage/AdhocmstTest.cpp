/*
 * Drives the brokerage charge screen by setting its fields and calling its event handlers, then
 * reads the FIXBROKMAST table and the recorded dialogs to see what a save or delete did. A charge
 * belongs to a client or to the common code ZZZZZZ, and to a type, a date range and a calculation
 * method. Choosing the client and type loads the ranges and the grid, so the tests do that before
 * they enter an amount. The handlers are called directly where setting a widget's value from code
 * would not raise the event.
 */
#include "TestDatabase.h"
#include "brokerage/screens/Adhocmst.h"
#include "platform/grids/Grid.h"
#include "schema/Tables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace velto;
using namespace velto::test;
using brokerage::Adhocmst;

namespace {

// The part before the dash is the code stored as BROKTYPE, so this choice is saved as LOT and the
// next one as OB.
const QString kLot = QStringLiteral("LOT - F & O Lot-wise Brokerage");
const QString kOrder = QStringLiteral("OB - Order-wise Brokerage");

class AdhocmstTest : public DatabaseTest {
protected:
    AdhocmstTest() {
        insert(tables::CUPARTYMST, {{"PAR_CODE", QStringLiteral("CL001")}, {"PAR_NAME", QStringLiteral("Client One")}});
    }
    // Setting the text alone loads nothing; it is the lost-focus handler that fills the range list
    // and the grid for the type.
    void choose(Adhocmst& w, const QString& type) {
        w.cboType->setCurrentText(type);
        w.cboType_LostFocus();
    }
    void save(Adhocmst& w, const QString& amount) {
        // Row 1 is the first row of data, as row 0 holds the headings.
        w.fpSpread1->setText(1, Adhocmst::Amount, amount);
        w.cmdSave_Click();
    }
    // Writes a charge straight to the table, so a test can start from ranges the screen did not
    // create.
    void stored(const QString& client, const QDate& from, const QDate& to, const QString& type, double amount,
                const QString& calculation = QStringLiteral("Value")) {
        insert(tables::FIXBROKMAST, {{"CLIENTCD", client},
                                     {"BROKTYPE", type},
                                     {"DATEFR", from},
                                     {"DATETO", to},
                                     {"FIXAMT", amount},
                                     {"CALC_TYPE", calculation}});
    }
    QStringList charges() {
        // Sorted by start date, so the slabs of one client and type come out in time order and can
        // be addressed by position.
        return rows(
            QStringLiteral("SELECT CLIENTCD, BROKTYPE, DATEFR, DATETO, FIXAMT, FIXPER, CATG, UNLIMITFLAG, CALC_TYPE "
                           "FROM %1 ORDER BY DATEFR")
                .arg(table(tables::FIXBROKMAST)));
    }
};

// Starts from an empty table, where the screen has to offer a range and a turnover slab of its
// own.
TEST_F(AdhocmstTest, ACommonChargeWithoutRowsTakesTheDefaultRangeAndASecondSaveUpdatesIt) {
    Adhocmst w(session);
    EXPECT_TRUE(w.optCommon->isChecked());
    EXPECT_EQ(w.txtClient->text(), QStringLiteral("ZZZZZZ"));
    EXPECT_FALSE(w.txtClient->isEnabled());
    EXPECT_EQ(w.cboUnlimited->currentText(), QStringLiteral("N"));
    choose(w, kLot);
    EXPECT_EQ(w.cboRange->currentText(), QStringLiteral("01-01-2000-31-12-2050"));
    EXPECT_EQ(w.fpSpread1->text(1, Adhocmst::TurnoverFrom), QStringLiteral("1"));
    EXPECT_EQ(w.fpSpread1->text(1, Adhocmst::TurnoverTo), QStringLiteral("99999999999.99"));
    EXPECT_EQ(w.fpSpread1->text(1, Adhocmst::Category), QStringLiteral("Lower"));
    // A width of 0 is how the grid hides a column; lot-wise charges have no use for the rates.
    EXPECT_EQ(w.fpSpread1->colWidth(Adhocmst::FuturesRate), 0);

    save(w, QStringLiteral(""));  // no amount: nothing, silently
    EXPECT_TRUE(dialogs.messages.empty());
    // The first save inserts and the second finds the same client, type and range, so it updates.
    // That leaves one row, with 60 in place of 50.
    save(w, QStringLiteral("50"));
    save(w, QStringLiteral("60"));
    EXPECT_EQ(dialogs.texts(), QStringList({"Brokerage Successfully Added", "Brokerage Successfully Updated"}));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirm"));
    const QStringList all = charges();
    ASSERT_EQ(all.size(), 1);
    EXPECT_TRUE(all[0].startsWith(QStringLiteral("ZZZZZZ|LOT|2000-01-01")));
    EXPECT_TRUE(all[0].endsWith(QStringLiteral("|60|0|Lower|N|Value"))) << all[0].toStdString();
}

// A new slab may only follow the latest range. Saving it shortens that range to end the day
// before, so the ranges neither overlap nor leave a gap.
TEST_F(AdhocmstTest, NewSlabClosesTheLatestRangeTheDayBeforeAndTheListMovesOn) {
    stored(QStringLiteral("CL001"), QDate(2019, 1, 1), QDate(2020, 3, 31), QStringLiteral("LOT"), 30);
    stored(QStringLiteral("CL001"), QDate(2020, 4, 1), QDate(2050, 12, 31), QStringLiteral("LOT"), 40);
    Adhocmst w(session);
    w.optClient->click();
    EXPECT_TRUE(w.txtClient->isEnabled());
    EXPECT_TRUE(w.txtClient->text().isEmpty());
    w.txtClient->setText(QStringLiteral("CL001"));
    w.txtClient_LostFocus();
    EXPECT_EQ(w.txtName->text(), QStringLiteral("Client One"));
    choose(w, kLot);
    // Of the two stored ranges the later one is chosen on loading, and its amount of 40 is the one
    // shown.
    EXPECT_EQ(w.cboRange->currentText(), QStringLiteral("01-04-2020-31-12-2050"));
    EXPECT_EQ(w.fpSpread1->text(1, Adhocmst::Amount), QStringLiteral("40"));

    // Index 0 is the older range, ended on 31 March 2020. A slab started from it would run into
    // the range after it, so the new date boxes stay closed.
    w.cboRange->setCurrentIndex(0);
    w.cboRange_Click();
    w.cmdNewSlab_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Latest Date Range Must Be Selected"});
    EXPECT_FALSE(w.txtNewFrom->isEnabled());

    w.cboRange->setCurrentIndex(1);
    w.cboRange_Click();
    w.cmdNewSlab_Click();
    EXPECT_TRUE(w.txtNewFrom->isEnabled());
    // The end is filled in from the range being split, so only the start has to be typed.
    EXPECT_EQ(w.txtNewTo->text(), QStringLiteral("31-12-2050"));
    // Each entry is typed into the open boxes and then saved, as the screen checks again at that
    // moment and does not rely on the check made by the New Slab button.
    struct Refused {
        const char* from;
        const char* to;
        int range;
        const char* message;
    } refused[] = {
        {"01-04-2020", "31-12-2050", 1, "Invalid Date Entered!"},               // not after the selected start
        {"", "31-12-2050", 1, "Invalid Date Entered!"},                         // the start emptied
        {"15-06-2021", "31-12-2050", 0, "Latest Date Range Must Be Selected"},  // another range picked since
    };
    for (const Refused& r : refused) {
        dialogs.messages.clear();
        w.txtNewFrom->setText(QString::fromLatin1(r.from));
        w.txtNewTo->setText(QString::fromLatin1(r.to));
        // Only the index is set and no handler is called, so the refusal shows that the save looks
        // at the range selected now.
        w.cboRange->setCurrentIndex(r.range);
        save(w, QStringLiteral("45"));
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromLatin1(r.message)}) << r.from;
    }
    // Three refused saves have neither added a row nor shortened the latest range.
    EXPECT_EQ(charges().size(), 2);

    dialogs.messages.clear();
    w.cboRange->setCurrentIndex(1);
    // Eight digits without dashes are accepted and read as day, month and year: 15 June 2021.
    w.txtNewFrom->setText(QStringLiteral("15062021"));
    save(w, QStringLiteral("45"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Brokerage Successfully Added"});
    const QStringList all = charges();
    ASSERT_EQ(all.size(), 3);
    // The range that ran to 2050 now ends on 14 June 2021, the day before the new one starts, and
    // the new one takes over its old end.
    EXPECT_TRUE(all[1].startsWith(QStringLiteral("CL001|LOT|2020-04-01 00:00:00|2021-06-14"))) << all[1].toStdString();
    EXPECT_TRUE(all[2].startsWith(QStringLiteral("CL001|LOT|2021-06-15 00:00:00|2050-12-31"))) << all[2].toStdString();
    EXPECT_EQ(w.cboRange->currentText(), QStringLiteral("15-06-2021-31-12-2050"));
    EXPECT_TRUE(w.txtNewFrom->text().isEmpty());
    EXPECT_TRUE(w.txtNewTo->text().isEmpty());
}

// Order-wise charges can be kept by Value and by Unit. The two are separate rows even when client,
// type and dates are the same, so switching the method must not show or change the other one's
// amount.
TEST_F(AdhocmstTest, OrderWiseChargesShowTheirRateColumnsAndKeepUnitRowsApart) {
    stored(QStringLiteral("ZZZZZZ"), QDate(2000, 1, 1), QDate(2050, 12, 31), QStringLiteral("OB"), 20);
    Adhocmst w(session);
    choose(w, kOrder);
    EXPECT_GT(w.fpSpread1->colWidth(Adhocmst::FuturesRate), 0);
    EXPECT_GT(w.fpSpread1->colWidth(Adhocmst::Category), 0);
    EXPECT_FALSE(w.cboCalc->isHidden());
    EXPECT_EQ(w.fpSpread1->text(1, Adhocmst::Amount), QStringLiteral("20"));
    w.cboCalc->setCurrentText(QStringLiteral("Unit"));
    w.cboCalc_Click();
    EXPECT_EQ(w.fpSpread1->text(0, Adhocmst::FuturesRate), QStringLiteral("FUT Lot %"));
    EXPECT_EQ(w.fpSpread1->text(0, Adhocmst::OptionsRate), QStringLiteral("OPT Lot %"));
    EXPECT_TRUE(w.fpSpread1->text(1, Adhocmst::Amount).isEmpty());  // the "Value" row is not the "Unit" one
    // Text that only begins with a number must be refused whole; reading it as 20 would store a
    // rate nobody typed.
    w.fpSpread1->setText(1, Adhocmst::FuturesRate, QStringLiteral("20abc"));
    w.fpSpread1->setText(1, Adhocmst::Category, QStringLiteral("Higher"));
    // Taken before the bad save, to show that the good amount entered beside the bad rate was not
    // written either.
    const QStringList before = charges();
    save(w, QStringLiteral("100"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Invalid value!"))
        << "a rate is never saved as its leading digits";
    EXPECT_EQ(charges(), before);
    w.fpSpread1->setText(1, Adhocmst::FuturesRate, QStringLiteral("20"));
    // A comma that groups thousands properly is accepted, and 1,100 is stored as 1100.
    save(w, QStringLiteral("1,100"));
    EXPECT_EQ(charges().last(),
              QStringLiteral("ZZZZZZ|OB|2000-01-01 00:00:00|2050-12-31 00:00:00|1100|20|Higher|N|Unit"));

    // Leaving the order-wise type also puts the method back to Value, so a hidden Unit choice
    // cannot carry over into the next save.
    choose(w, kLot);  // any other type hides them again
    EXPECT_EQ(w.fpSpread1->colWidth(Adhocmst::FuturesRate), 0);
    EXPECT_TRUE(w.cboCalc->isHidden());
    EXPECT_EQ(w.cboCalc->currentText(), QStringLiteral("Value"));
}

TEST_F(AdhocmstTest, SavesAndDeletesAreRefusedOrConfirmedWithTheirOwnTexts) {
    stored(QStringLiteral("ZZZZZZ"), QDate(2000, 1, 1), QDate(2050, 12, 31), QStringLiteral("LOT"), 20);
    Adhocmst w(session);
    // No type has been chosen yet, and that is reported although the amount is valid.
    save(w, QStringLiteral("10"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Scheme/Adhoc is Missing!"});
    choose(w, kLot);
    // The middle one has a comma that does not split off three digits, so it is refused where
    // 1,100 would pass.
    for (const char* typed : {"ten", "1,5000", "12abc"}) {
        save(w, QString::fromLatin1(typed));
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Invalid value!")) << typed;
    }
    // Counting from 0, field 4 of a charges() row is FIXAMT.
    EXPECT_EQ(charges().last().split(QLatin1Char('|')).value(4), QStringLiteral("20")) << "FIXAMT unchanged";

    dialogs.messages.clear();
    // The answers are used up in order by the questions asked. The first delete takes the No and
    // keeps the row, and the second takes a Yes and removes it. The third stops at the missing
    // client code without asking, so the last Yes is left for the fourth.
    dialogs.answers = {ui::Answer::No, ui::Answer::Yes, ui::Answer::Yes};
    w.cmdDelete_Click();
    EXPECT_EQ(charges().size(), 1);
    w.cmdDelete_Click();
    EXPECT_TRUE(charges().isEmpty());
    EXPECT_EQ(w.cboUnlimited->currentText(), QStringLiteral("Y"));  // the screen refreshed
    w.cmdDelete_Click();                                            // the common code is gone with the refresh
    // Puts the common code back after the refresh. The type has to be chosen again as well before
    // a delete gets as far as its question.
    w.optCommon_Click();
    choose(w, kLot);
    // Confirmed like the others, but with no row left to remove it ends in a message of its own
    // and not in a report of success.
    w.cmdDelete_Click();
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Are You Sure", "Are You Sure", "Brokerage Details Successfully Deleted",
                           "Client Code is Missing", "Are You Sure", "No Brokerage Details Found to Delete"}));
    // Switching to a single client empties the code box, so this save has no client to book the
    // charge to.
    w.optClient_Click();
    save(w, QStringLiteral("10"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Client Code is Missing!"));
}

}  // namespace
