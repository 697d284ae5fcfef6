/*
 * Operates the brokerage master windows as a clerk would and checks the messages they show and the
 * rows they leave in the database. It covers the slab master, its password prompt, the
 * call-and-trade master and the slab copy window. Tests fill the widgets, then click a button or
 * call the handler directly, and compare the latest recorded dialog with the expected one.
 * Questions take their answers from a queue, so an answer must be pushed before the action that
 * asks. Saving clears the entry boxes, which is why a code is typed and loaded again before the
 * next step.
 */
#include "GridCells.h"
#include "Modal.h"
#include "SlabFixture.h"
#include "brokerage/BrokeragePassword.h"
#include "brokerage/screens/AttachScreens.h"
#include "brokerage/screens/Brok_Pwd.h"
#include "brokerage/screens/Cal_trdmst.h"
#include "brokerage/screens/Slab_BrokCopy.h"
#include "brokerage/screens/brokslab.h"
#include "common/PasswordHash.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velto;
using namespace velto::brokerage;

namespace {

class BrokerageMasterScreens : public test::SlabTest {
protected:
    // AB01 is the only party added here, so codes such as ZZ99 and TPL1 belong to no client.
    void SetUp() override { party("AB01", "First Client"); }
    void expectLast(const char* title, const char* text, ui::Icon icon = ui::Icon::Information) {
        // In a helper a failed ASSERT leaves only the helper, and the calling test carries on. The
        // check is still needed, because the lines below read the last message. Only that newest
        // message is compared, so earlier ones go unnoticed.
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.last().title, QString::fromLatin1(title));
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(text));
        EXPECT_EQ(dialogs.last().icon, icon);
    }
    // The client's shown slab after the code box is left.
    static void client(brokslab& w, const char* code) {
        // Setting the text in code moves no focus, so the handler that looks up the client and
        // loads its slab is called by hand.
        w.Text1->setText(QString::fromLatin1(code));
        w.Text1_LostFocus();
    }
};

TEST_F(BrokerageMasterScreens, TheMasterSavesChangesStartsARangeAndDeletesAfterConfirmation) {
    brokslab w(session, nullptr);
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.Combo4->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(w.Combo1->count(), 3) << "no C/F";
    EXPECT_EQ(w.Combo3->currentText(), QStringLiteral("AllTyp"));
    EXPECT_EQ(w.Combo5->currentText(), QStringLiteral("01-01-2000-31-12-2050"));
    EXPECT_EQ(w.Combo6->currentText(), QStringLiteral("Value"));

    client(w, "AB01");
    EXPECT_EQ(w.Text2->text(), QStringLiteral("First Client"));
    w.Text4->setText(QStringLiteral("0.02"));
    w.Command6->click();
    expectLast("Confirm", "Brokerage Successfully Added");
    EXPECT_TRUE(w.Text1->text().isEmpty()) << "back to idle";
    // The last field is empty for a client's own slab; a row saved for a slab id carries SLAB
    // there. The dates are the default range, which the test never typed.
    EXPECT_EQ(slabsOf(QStringLiteral("AB01")), QStringList{"NN|AllTyp||01-01-2000|31-12-2050|0.02|"});

    client(w, "AB01");
    EXPECT_EQ(w.Text4->text(), QStringLiteral("0.02"));
    EXPECT_TRUE(w.Label33->text().startsWith(QLatin1String("AB01 Code UPDATE by ADMIN on ")));
    EXPECT_TRUE(w.Label33->text().endsWith(QLatin1String(") ")));
    // Only the combo changes here and no handler is called, so the label has to follow the combo's
    // own signal.
    w.Combo6->setCurrentText(QStringLiteral("Unit"));
    EXPECT_EQ(w.Label7->text(), QStringLiteral("Lot"));
    w.Text5->setText(QStringLiteral("20"));
    w.Command6->click();
    expectLast("Confirm", "Brokerage Successfully Updated");

    // A new range from the latest one; the earlier row ends the day before.
    client(w, "AB01");
    w.Command7->click();
    EXPECT_TRUE(w.Text9->isEnabled());
    // The proposed start is the database server's date, not the workstation's, so the two clocks
    // may differ without affecting it.
    EXPECT_EQ(w.Text9->text(), day(db().serverDate()));
    EXPECT_EQ(w.Text8->text(), QStringLiteral("31-12-2050"));
    w.Text9->setText(QStringLiteral("15-04-2024"));
    w.Text4->setText(QStringLiteral("1,250.50"));  // a lot's brokerage, grouped as staff type it
    w.Command6->click();
    expectLast("Confirm", "Brokerage Successfully Added");
    // A start of 15-04-2024 closes the earlier row on 14-04-2024, leaving neither gap nor overlap.
    // The earlier row keeps its rate of 0.02, and "1,250.50" is stored as 1250.5.
    EXPECT_EQ(slabsOf(QStringLiteral("AB01")),
              (QStringList{"NN|AllTyp||01-01-2000|14-04-2024|0.02|", "NN|AllTyp||15-04-2024|31-12-2050|1250.5|"}));

    client(w, "AB01");
    EXPECT_EQ(w.Combo5->count(), 2);
    EXPECT_EQ(w.Combo5->currentText(), QStringLiteral("15-04-2024-31-12-2050")) << "the latest is shown";
    // Index 0 is the older range. A new range may only follow the latest one, so Command7 refuses
    // here and leaves the start box empty.
    w.Combo5->setCurrentIndex(0);
    w.Combo5_Click();
    EXPECT_EQ(w.Text4->text(), QStringLiteral("0.02"));
    w.Command7->click();
    expectLast("Error", "Latest Date Range Must Be Selected");
    EXPECT_TRUE(w.Text9->text().isEmpty());

    // The answer is queued first because the question is asked while the click is still running.
    // After No, both rows must remain.
    dialogs.answers.push_back(ui::Answer::No);
    w.Command5->click();
    expectLast("Confirm", "Are You Sure", ui::Icon::Question);
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(count(tables::CUBROKSLAB), 2);
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command5->click();
    expectLast("Message", "Brokerage Details Successfully Deleted");
    // The older range was the one on screen, so it is the one deleted. The remaining row still
    // starts on 15-04-2024 and is not stretched back over the freed dates.
    EXPECT_EQ(slabsOf(QStringLiteral("AB01")), QStringList{"NN|AllTyp||15-04-2024|31-12-2050|1250.5|"})
        << "only the shown range goes";
}

TEST_F(BrokerageMasterScreens, EveryRefusalOfTheSaveWritesNothing) {
    slab(QStringLiteral("AB01"), "AllTyp", QDate(2023, 4, 1), QDate(2050, 12, 31), 0.02);
    // Each case spoils one part of a form that is otherwise ready to save, so the message can be
    // traced to that part alone.
    struct Case {
        const char* name;
        std::function<void(brokslab&)> fill;
        const char* title;
        const char* text;
        ui::Icon icon;
    };
    // The stored slab starts on 01-04-2023, so a new start on that day or on 15-03-2023 is
    // refused; it must be later. Numbers must be valid as a whole: "0.03abc" is not cut down to
    // 0.03, and "1,5" is neither a decimal nor a proper grouping.
    const Case cases[] = {
        {"no exchange", [](brokslab& w) { w.Combo4->setCurrentIndex(-1); }, "Validate", "Exchange is Missing!",
         ui::Icon::Information},
        {"no code", [](brokslab& w) { w.Text1->clear(); }, "Validate", "Client Code is Missing!",
         ui::Icon::Information},
        {"no rate", [](brokslab& w) { w.Text4->clear(); }, "Validate", "Fixed Brokerage is Missing!",
         ui::Icon::Information},
        {"new start on the chosen start", [](brokslab& w) { w.Text9->setText(QStringLiteral("01-04-2023")); },
         "Validate", "Invalid Date Entered!", ui::Icon::Information},
        {"new start before it", [](brokslab& w) { w.Text9->setText(QStringLiteral("15-03-2023")); }, "Validate",
         "Invalid Date Entered!", ui::Icon::Information},
        {"new start without its end",
         [](brokslab& w) {
             w.Text9->setText(QStringLiteral("15-04-2024"));
             w.Text8->clear();
         },
         "Validate", "Invalid Date Entered!", ui::Icon::Information},
        {"new end without its start", [](brokslab& w) { w.Text9->clear(); }, "Validate", "Invalid Date Entered!",
         ui::Icon::Information},
        {"no client", [](brokslab& w) { w.Text1->setText(QStringLiteral("ZZ99")); }, "Error", "Invalid Client Code",
         ui::Icon::Critical},
        {"a word for a minimum", [](brokslab& w) { w.Text5->setText(QStringLiteral("abc")); }, "Validate",
         "Invalid value!", ui::Icon::Information},
        {"a word for a lower-tier rate", [](brokslab& w) { w.Text11->setText(QStringLiteral("1,5")); }, "Validate",
         "Invalid value!", ui::Icon::Information},
        {"digits and a word", [](brokslab& w) { w.Text4->setText(QStringLiteral("0.03abc")); }, "Validate",
         "Invalid value!", ui::Icon::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case keeps a spoilt field from carrying over into the next one.
        brokslab w(session, nullptr);
        client(w, "AB01");
        w.Text4->setText(QStringLiteral("0.03"));
        w.Text8->setText(QStringLiteral("31-12-2050"));
        w.Text9->setText(QStringLiteral("15-04-2024"));
        // The spoiling step runs last; before the lines above, its change would be overwritten by
        // the valid values.
        c.fill(w);
        w.Command6_Click();
        expectLast(c.title, c.text, c.icon);
    }
    // The old slab must still end on 31-12-2050. An end of 14-04-2024 would mean a refused save
    // had already closed it. The log table must be empty too, so a refusal may not leave a trace
    // there either.
    EXPECT_EQ(slabsOf(QStringLiteral("AB01")), QStringList{"NN|AllTyp||01-04-2023|31-12-2050|0.02|"});
    EXPECT_EQ(count(tables::CUBROKSLAB_LOG), 0);
}

TEST_F(BrokerageMasterScreens, OwnersAndSlabTypes) {
    brokslab w(session, nullptr);
    // The third option fixes the code to COMMON and locks the box; going back to the first must
    // both empty and unlock it, or COMMON would remain as a client code.
    w.Option3_Click();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("COMMON"));
    EXPECT_FALSE(w.Text1->isEnabled());
    w.Option1_Click();
    EXPECT_TRUE(w.Text1->text().isEmpty());
    EXPECT_TRUE(w.Text1->isEnabled());

    // The same type is chosen twice in a row, because filling the side list again without clearing
    // it would give two "Both Side" entries instead of one.
    for (int i = 0; i < 2; ++i) {
        w.Combo1->setCurrentIndex(2);
        w.Combo1_Click();
    }
    EXPECT_EQ(w.Combo2->count(), 1);
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("Both Side"));
    EXPECT_FALSE(w.Text7->isHidden());
    // Returning to the first type must undo what the third one showed, so the extra box is hidden
    // and the side list disabled.
    w.Combo1->setCurrentIndex(0);
    w.Combo1_Click();
    EXPECT_TRUE(w.Text7->isHidden());
    EXPECT_FALSE(w.Combo2->isEnabled());

    // A slab id needs no client; its rows are marked.
    w.Option2->setChecked(true);
    w.Text1->setText(QStringLiteral("TPL1"));
    w.Text1_LostFocus();
    // TPL1 is no client, yet leaving the box raises no message, because the slab id option is
    // checked.
    EXPECT_TRUE(dialogs.messages.empty());
    w.Text4->setText(QStringLiteral("0.01"));
    w.Command6_Click();
    EXPECT_EQ(slabsOf(QStringLiteral("TPL1")), QStringList{"NN|AllTyp||01-01-2000|31-12-2050|0.01|SLAB"});

    // Under "Client Id" an unknown code is refused on leaving the box.
    client(w, "ZZ99");
    // The test does not select the client option again after saving the slab id. The refusal
    // therefore also shows that the save put the form back to client entry.
    expectLast("Error", "Invalid Client Code", ui::Icon::Critical);
}

TEST_F(BrokerageMasterScreens, TheDuplicateGridAndTheClientMastersPreset) {
    slab(QStringLiteral("AB01"), "FUTCUR", QDate(2000, 1, 1), QDate(2050, 12, 31), 0.02);
    // This row differs from the one above only in having a symbol. The grid is expected to list
    // AB01 once for the pair, not once per row.
    slab(QStringLiteral("AB01"), "FUTCUR", QDate(2000, 1, 1), QDate(2050, 12, 31), 0.02, "USDINR");
    ScreenRegistry registry;
    attachScreens(registry);
    // The screens are attached first and the registry is then bound to the session, both before
    // the first window is shown.
    registry.bind(session, nullptr, nullptr);
    QWidget* window = registry.show(
        QStringLiteral("brokslab"),
        {{QStringLiteral("client"), QStringLiteral("AB01")}, {QStringLiteral("name"), QStringLiteral("First Client")}},
        Modality::Modeless);
    // The registry returns a plain QWidget, so the cast also checks that the name opened the right
    // class; the ASSERT stops the test before a null pointer is used.
    auto* w = dynamic_cast<brokslab*>(window);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("AB01"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("First Client"));
    EXPECT_EQ(test::gridColumn(w->duplicates, 2), QStringList{"AB01"});
    EXPECT_TRUE(registry.hasWindow(QStringLiteral("Brok_Pwd")));
    w->close();
}

TEST_F(BrokerageMasterScreens, ThePasswordPromptOpensTheMasterOnlyOnTheExactPassword) {
    // The lowest permitted iteration count keeps hashing cheap, as the password is hashed for real
    // in this test.
    setPasswordHashIterations(kLeastPasswordHashIterations);
    Brok_Pwd prompt(session, nullptr);
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Brokerage Pwd Master"));
    EXPECT_EQ(prompt.txtPassword->echoMode(), QLineEdit::Password);
    // No password has been set by this test yet, and in that state any entry must be refused, not
    // let through.
    prompt.txtPassword->setText(QStringLiteral("anything"));
    prompt.cmdOk->click();
    expectLast(ui::applicationTitle().toLatin1().constData(), "Invalid Password", ui::Icon::None);
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::Ok);

    setBrokeragePassword(session, QStringLiteral("Slab$Key"));
    // Only the case of two letters differs from the stored "Slab$Key". The refusal brings the
    // message count to two.
    prompt.txtPassword->setText(QStringLiteral("slab$key"));
    prompt.cmdOk->click();
    EXPECT_EQ(dialogs.messages.size(), 2u);

    bool opened = false;
    {
        // The watcher has to be in place before the click, since a modal window holds up the click
        // until it closes. The inner block ends the watch before the results are checked.
        auto watch = test::onModal<brokslab>([&](brokslab& w) {
            opened = true;
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Brokerage Master"));
        });
        prompt.txtPassword->setText(QStringLiteral("Slab$Key"));
        prompt.cmdOk->click();
    }
    EXPECT_TRUE(opened);
    // Still two messages: the right password opens the master without any further dialog.
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(BrokerageMasterScreens, TheCallAndTradeMasterRefusesAndChains) {
    Cal_trdmst w(session);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Combo2->count(), 3);
    w.Text1->setText(QStringLiteral("CT100"));
    // Focusing the range box fills it for the code typed above. With nothing stored for CT100 it
    // offers the full default range.
    w.Combo5_GotFocus();
    EXPECT_EQ(w.Combo5->currentText(), QStringLiteral("01-01-2000-31-12-2050"));

    struct Case {
        const char* name;
        const char* amount;
        const char* newFrom;
        const char* newTo;
        const char* text;
    };
    // NUMBER(14,4) leaves ten digits before the decimal point. 12345678901 has eleven, and
    // 1,23,45,67,89,012 is a valid grouping but has twelve, so both are too large. "1,5000" fails
    // on its form, with four digits after the comma. 31-02-2024 fails because that February ends
    // on the 29th.
    const Case cases[] = {
        {"no amount", "", "", "", "Amt is Missing!"},
        {"a word", "abc", "", "", "Invalid value!"},
        {"more than NUMBER(14,4) holds", "12345678901", "", "", "Invalid value!"},
        {"more than it holds, grouped", "1,23,45,67,89,012", "", "", "Invalid value!"},
        {"a grouping that is none", "1,5000", "", "", "Invalid value!"},
        {"a new end without its start", "20", "", "31-12-2050", "Invalid Date Entered!"},
        {"a new start on the shown start", "20", "01-01-2000", "31-12-2050", "Invalid Date Entered!"},
        {"a new start that is no date", "20", "31-02-2024", "31-12-2050", "Invalid Date Entered!"},
    };
    // One window serves all cases and CT100 is typed only once, so a refused save must leave the
    // code in place; otherwise later cases would stop at a different message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Text2->setText(QString::fromLatin1(c.amount));
        w.Text9->setText(QString::fromLatin1(c.newFrom));
        w.Text8->setText(QString::fromLatin1(c.newTo));
        w.Command5_Click();
        expectLast("Validate", c.text);
    }
    EXPECT_EQ(count(tables::CALL_TRADE_MST), 0);

    // The last case left an impossible start date in the box, which would have this save refused
    // as well.
    w.Text9->clear();
    w.Text8->clear();
    w.Text2->setText(QStringLiteral("1,020"));
    w.Combo2->setCurrentText(QStringLiteral("Call & Trade Charges"));
    w.Command5_Click();
    expectLast("Confirm", "Brokerage Successfully Added");
    EXPECT_TRUE(w.Text1->text().isEmpty());

    w.Text1->setText(QStringLiteral("CT100"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("1020")) << "saved as typed, not as 1";
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("Call & Trade Charges"));
    // Starts a new range from the one just loaded. The test types only the new start and then
    // saves without entering the amount again.
    w.Command7_Click();
    w.Text9->setText(QStringLiteral("15-04-2024"));
    w.Command5_Click();
    expectLast("Confirm", "Successfully Added");
    w.Text1->setText(QStringLiteral("CT100"));
    w.Combo5_GotFocus();
    EXPECT_EQ(w.Combo5->count(), 2);
    // With two ranges stored, index 0 is not the latest, so it cannot be the base for another
    // range.
    w.Combo5->setCurrentIndex(0);
    w.Command7_Click();
    expectLast("Error", "Latest Date Range Must Be Selected");

    // Without a code the delete is refused before any question, so no answer is queued for it.
    w.Text1->clear();
    w.Command4_Click();
    expectLast("Error", "Ctcl Id is Missing", ui::Icon::Critical);
    w.Text1->setText(QStringLiteral("CT100"));
    // Typing the code alone loads no ranges; this call does, and the delete then acts on the range
    // shown. One of the two rows must survive.
    w.Combo5_GotFocus();
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command4_Click();
    expectLast("Message", "Brokerage Details Successfully Deleted");
    EXPECT_EQ(count(tables::CALL_TRADE_MST), 1);

    // The range shown here, already removed by another workstation.
    w.Text1->setText(QStringLiteral("CT100"));
    w.Combo5_GotFocus();
    // The row goes behind the window's back while its range is still on screen. The user is asked
    // as usual, but the delete then finds nothing, says so and clears the form instead of
    // reporting success.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CALL_TRADE_MST)));
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command4_Click();
    expectLast("Message", "No Brokerage Details Found to Delete");
    EXPECT_TRUE(w.Text1->text().isEmpty());
}

TEST_F(BrokerageMasterScreens, TheSlabCopyWindow) {
    slab(QStringLiteral("TPL1"), "FUTCUR", QDate(2021, 1, 1), QDate(2050, 12, 31), 0.02, nullptr, "NN", "SLAB");
    slab(QStringLiteral("TPL1"), "OPTCUR", QDate(2021, 1, 1), QDate(2050, 12, 31), 0.04, nullptr, "NN", "SLAB");
    Slab_BrokCopy w(session);
    // Two marked rows share the code TPL1, yet the list offers it once, so it holds codes and not
    // single slabs.
    EXPECT_EQ(w.Combo1->count(), 1);
    w.Combo1->setCurrentText(QStringLiteral("TPL1"));
    w.Combo1_LostFocus();
    w.Combo2->setCurrentText(QStringLiteral("TPL1"));
    w.Combo2_LostFocus();
    EXPECT_EQ(test::gridColumn(w.Grid1, 1), (QStringList{"TPL1", "NSE", "TPL1", "NSE"}));

    // Copying with no target is refused first. An unknown target is then caught as soon as its box
    // is left, before the copy button is used.
    w.Command3_Click();
    expectLast("Validate", "Code is Missing!");
    w.Text2->setText(QStringLiteral("ZZ99"));
    w.Text2_LostFocus();
    expectLast("Validate", "Invalid Client Code!");
    w.Text2->setText(QStringLiteral("AB01"));
    w.Command3_Click();
    expectLast("Message", "Brokerage Successfully Copied");
    EXPECT_TRUE(w.Text2->text().isEmpty());
    // Both instruments, FUTCUR and OPTCUR, must reach AB01; a count of one would mean only part of
    // the slab id was copied.
    EXPECT_EQ(slabsOf(QStringLiteral("AB01")).size(), 2);
}

}  // namespace
