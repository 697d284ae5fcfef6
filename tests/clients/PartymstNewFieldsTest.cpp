/*
 * Drives the client master screen through its controls and checks what its boxes, menus and
 * buttons show after each step. A test stores rows, sets session values where the firm matters,
 * opens the screen, then types, leaves a field or clicks, and reads the controls back by name.
 * Putting text in a box does not leave it, so the lost-focus handlers are called directly. Rows
 * must be in before the step that reads them, and an answer must be queued before the click that
 * asks for it. Messages pile up in the fixture, so a test looks at the last one or at how many
 * were added.
 */
#include "ScreenFixture.h"
#include "clients/screens/AttachScreens.h"
#include "platform/db/Dialect.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

using namespace velto;
using clients::PartymstNew;

namespace {

using PartymstNewFieldsTest = test::ScreenFixture;

TEST_F(PartymstNewFieldsTest, TheLoadAndRefreshPutTheFirmsDefaults) {
    // Set before the window opens, because the load and Refresh treat this setting differently:
    // Combo34 still reads N after the load and turns to Y after Command5. With INT_CAL left at N
    // the two could not be told apart.
    db().execute("UPDATE " + table(tables::ACFIXES) + " SET INT_CAL = 'Y'");
    auto w = open();
    EXPECT_EQ(text(*w, "Combo34"), QStringLiteral("N")) << "right after the load";
    // Text21 and Text22 hold a fixed letter followed by the client code, so without a code the
    // letter stands alone.
    EXPECT_EQ(text(*w, "Text21"), QStringLiteral("C")) << "no code yet";
    EXPECT_EQ(text(*w, "Text22"), QStringLiteral("D"));
    EXPECT_EQ(text(*w, "Text12"), QStringLiteral("HO"));
    EXPECT_EQ(text(*w, "Check1"), QStringLiteral("1"));
    EXPECT_EQ(w->Label67->text(), QString());
    const QComboBox* countries = w->fields.list(QStringLiteral("Combo27"));
    EXPECT_EQ(countries->count(), 258);
    // The list counts from 0 and its labels from 1, so index 257 carries number 258.
    EXPECT_EQ(countries->itemText(0), QStringLiteral("1-Afghanistan"));
    EXPECT_EQ(countries->itemText(257), QStringLiteral("258-Western Sahara"));
    EXPECT_EQ(text(*w, "Combo27"), QStringLiteral("85-India"));
    EXPECT_EQ(w->Grid1->text(13, 1), QStringLiteral("Cust. Telephone"));
    w->Command5->click();
    EXPECT_EQ(text(*w, "Combo34"), QStringLiteral("Y")) << "Refresh gives the firm's value";
    EXPECT_EQ(w->fields.box(QStringLiteral("Text1"))->maxLength(), 10) << "the client code's column";
}

TEST_F(PartymstNewFieldsTest, AFailingLoadIsReportedAndTheScreenDoesNotOpen) {
    clients::attachScreens(windows);
    // The load reads this table, so dropping it makes the load fail. The screens are attached
    // first because the show goes by name. The failure must give one message, a null result and no
    // window left registered under that name.
    db().dialect().dropTable(db(), owner(), QStringLiteral("ACFIXES"));
    EXPECT_EQ(windows.show(QStringLiteral("PartymstNew"), {}, Modality::Modeless), nullptr);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(windows.openWindow(QStringLiteral("PartymstNew")), nullptr);
}

TEST_F(PartymstNewFieldsTest, AShowNeverLeavesAnotherClientsOrExchangesFields) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "FIRST"}, {"OCCUPATION", "4"}});
    // Each setting gets a value that differs from what an unset box shows, so anything left over
    // from this client is noticed when the next one comes up.
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"},
                                      {"EXCHANGE", "BSE"},
                                      {"OPBAL", 900},
                                      {"DEALER", "D1"},
                                      {"MTMACCOUNTCODE", "MTM1"},
                                      {"MARGINACCOUNT", "SEC1"},
                                      {"INTROCODE", "IN1"},
                                      {"SHORTCODE", "S1"},
                                      {"BROKERAGEMETHOD", "Pay"}});
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C2"}, {"PAR_NAME", "SECOND"}});
    auto w = open();
    leaveCode(*w, QStringLiteral("C1"));
    EXPECT_EQ(text(*w, "Text9"), QStringLiteral("900"));
    EXPECT_EQ(text(*w, "Text23"), QStringLiteral("MTM1"));
    EXPECT_EQ(text(*w, "Combo24"), QStringLiteral("4-Business"));
    EXPECT_EQ(text(*w, "Combo3"), QStringLiteral("Pay"));

    // The second client has no settings on BSE: the firm's defaults, nothing of the first.
    leaveCode(*w, QStringLiteral("C2"));
    // Check1 reads 0 for a stored client and 1 for a new one. C2 counts as stored although he has
    // no settings row.
    EXPECT_EQ(text(*w, "Check1"), QStringLiteral("0"));
    for (const char* control : {"Text9", "Text20", "Text23", "Text28", "Text24", "Text19", "Text21", "Text22"})
        EXPECT_EQ(text(*w, control), QString()) << control;
    EXPECT_EQ(text(*w, "Combo3"), QStringLiteral("Charge"));
    EXPECT_EQ(text(*w, "Combo24"), QStringLiteral(" ")) << "the blank entry";

    // Another exchange of the first client, then Refresh.
    leaveCode(*w, QStringLiteral("C1"));
    // C1 has no row for NSE, so the opening balance of 900 must go, while his name stays because
    // it comes from the client row and not from the settings.
    w->fields.setText(QStringLiteral("Combo6"), QStringLiteral("NSE"));
    w->Combo6_LostFocus();
    EXPECT_EQ(text(*w, "Text9"), QString());
    EXPECT_EQ(text(*w, "Text2"), QStringLiteral("FIRST"));
    // Going back to BSE brings his settings on screen again, which gives the Refresh something to
    // clear. Refresh empties the accounts but keeps the exchange chosen.
    w->fields.setText(QStringLiteral("Combo6"), QStringLiteral("BSE"));
    w->Combo6_LostFocus();
    w->Command5->click();
    EXPECT_EQ(text(*w, "Text23"), QString()) << "Daily MTM A/c of no earlier client";
    EXPECT_EQ(text(*w, "Text28"), QString()) << "nor his Security A/c";
    EXPECT_EQ(text(*w, "Combo6"), QStringLiteral("BSE"));

    // A show that fails is reported and leaves a new client with an empty code.
    leaveCode(*w, QStringLiteral("C1"));
    // The table is dropped only now, with C1 on screen, so that the show of C2 fails while another
    // client's values fill the boxes. The checks then prove that neither C1's values nor half of
    // C2's remain.
    db().dialect().dropTable(db(), owner(), QStringLiteral("USER_ACTIVITY_LOG"));
    const auto before = dialogs.messages.size();
    leaveCode(*w, QStringLiteral("C2"));
    EXPECT_EQ(dialogs.messages.size(), before + 1) << "the error reported";
    EXPECT_EQ(text(*w, "Text1"), QString());
    EXPECT_EQ(text(*w, "Text2"), QString());
    EXPECT_EQ(text(*w, "Text9"), QString());
    EXPECT_EQ(text(*w, "Check1"), QStringLiteral("1"));
}

TEST_F(PartymstNewFieldsTest, TheFieldRightsOfTheUserOnLoadAndShow) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "WITH PAN"}, {"ITAXNO", "ABCPE1234F"}});
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C2"}, {"PAR_NAME", "WITHOUT PAN"}});
    // Returns the widget itself and not its text, since these checks are about enabled and hidden
    // states.
    const auto field = [](const PartymstNew& w, const char* control) { return w.fields.field(QLatin1String(control)); };
    {
        // Without a row the "COR" firms may not key opening balances.
        session.vars.compPrefix = QStringLiteral("COR");
        auto w = open();
        EXPECT_FALSE(field(*w, "Text9")->isEnabled());
        // The prefix counts when a screen is opened, so it is changed first and a second screen is
        // opened to see the opening balance become free.
        session.vars.compPrefix = QStringLiteral("QOX");
        EXPECT_TRUE(field(*open(), "Text9")->isEnabled());
    }
    // An F locks its field. For the PAN the lock depends on the client shown: C1's filled one is
    // closed, C2's empty one stays open. The opening balance is locked even before a code is
    // entered.
    insert(tables::CLNTSEC, {{"USERID", "admin"}, {"ITAXNO", "F"}, {"OPENBAL", "F"}, {"MOBILE", "F"}});
    auto w = open();
    EXPECT_FALSE(field(*w, "Text9")->isEnabled());
    leaveCode(*w, QStringLiteral("C1"));
    EXPECT_FALSE(field(*w, "Text25")->isEnabled()) << "a filled PAN";
    EXPECT_FALSE(field(*w, "MobileNos")->isEnabled());
    EXPECT_FALSE(field(*w, "MobileNos")->isHidden());
    leaveCode(*w, QStringLiteral("C2"));
    EXPECT_TRUE(field(*w, "Text25")->isEnabled()) << "an empty PAN can be keyed";
    // Refresh sets the boxes back for a new client, and it must not lift the locks on the opening
    // balance and the mobile number while doing so.
    w->Command5->click();
    EXPECT_TRUE(field(*w, "Text25")->isEnabled());
    EXPECT_FALSE(field(*w, "Text9")->isEnabled()) << "for as long as the screen is open";
    EXPECT_FALSE(field(*w, "MobileNos")->isEnabled());

    // The same rights row is still stored. What changes is the company's name, and the contact
    // field that was greyed but visible above is now hidden, so a new screen is opened under that
    // name.
    session.vars.companyName = QStringLiteral("CORAL SECURITIES");
    auto hiding = open();
    leaveCode(*hiding, QStringLiteral("C1"));
    EXPECT_TRUE(field(*hiding, "MobileNos")->isHidden()) << "that firm hides the contact fields";
}

TEST_F(PartymstNewFieldsTest, SatellitesOpenWithTheCodeOnScreenAndStayGreyedUntilAttached) {
    {
        auto w = open();
        for (QAction* item : {w->m_acfixes, w->m_brokslab, w->m_bankdetail, w->M_UCCEXPORT, w->mnu_personal_detail,
                              w->m_nomineeD, w->m_rmk, w->m_frmclientprofile, w->chrgmst, w->KCODE, w->MNUKCODE})
            EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
        for (QPushButton* button : {w->Command1, w->Command23, w->Command9, w->Command22})
            EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
        EXPECT_TRUE(w->Command8->isEnabled()) << "its own look-up";
    }
    for (const char* name :
         {"brokslab", "Brok_Pwd", "ClientPersonalDetail", "NomineeDetail", "bankacdetail", "IntroMaster", "LIVEEXCEL"})
        standIn(name);
    auto w = open();
    EXPECT_FALSE(w->MNUKCODE->isEnabled()) << "KYC opens nothing here";
    // What a click opens; a modal window is closed at once.
    const auto run = [&](const std::function<void()>& click, bool opens = true) {
        opened.clear();
        given.clear();
        std::optional<test::ModalWatch> closing;
        if (opens)
            closing.emplace([](QWidget* window) { return dynamic_cast<test::StandIn*>(window) != nullptr; },
                            [](QWidget*) {}, "StandIn", std::chrono::seconds(5), std::source_location::current());
        click();
        return opened;
    };
    const auto client = [&] { return given.value(QStringLiteral("client")).toString(); };

    // A new, unsaved client's code and name.
    leaveCode(*w, QStringLiteral("NEW1"));
    type(*w, {{"Text2", "NEW CLIENT"}});
    // This item is triggered without the helper, so the list is cleared by hand. For this company
    // the slab window opens without a modal watch to close it; the last case shows another company
    // where one is needed.
    opened.clear();
    w->m_brokslab->trigger();
    EXPECT_EQ(opened, QStringList{"brokslab"});
    EXPECT_EQ(client(), QStringLiteral("NEW1"));
    EXPECT_EQ(given.value(QStringLiteral("name")).toString(), QStringLiteral("NEW CLIENT"));

    EXPECT_EQ(run([&] { w->mnu_personal_detail->trigger(); }, false), QStringList{}) << "no address line";
    EXPECT_EQ(run([&] { w->Command9->click(); }), QStringList{"IntroMaster"});
    EXPECT_EQ(given.value(QStringLiteral("exchange")).toString(), QStringLiteral("BSE"));
    EXPECT_EQ(run([&] { w->bankacno1_Click(); }), QStringList{"bankacdetail"});
    EXPECT_EQ(client(), QStringLiteral("NEW1"));

    // Refresh empties the code, and then an address line is typed. That separates the two
    // conditions: personal details open with an address and an empty client, while the nominee and
    // bank windows stay shut without a code.
    w->Command5->click();
    type(*w, {{"Text3", "1 MAIN ROAD"}});
    EXPECT_EQ(run([&] { w->mnu_personal_detail->trigger(); }), QStringList{"ClientPersonalDetail"})
        << "the address decides, not the code";
    EXPECT_EQ(client(), QString());
    EXPECT_EQ(run([&] { w->m_nomineeD->trigger(); }, false), QStringList{}) << "no code";
    EXPECT_EQ(run([&] { w->bankacno1_Click(); }, false), QStringList{}) << "no code";

    // Prefix and company name change while the screen stays open, and the next click already goes
    // to the password window. The choice is therefore made at the click, and that window is passed
    // no parameters.
    session.vars.compPrefix = QStringLiteral("QOX");
    session.vars.companyName = QStringLiteral("QOX BROKING");
    EXPECT_EQ(run([&] { w->m_brokslab->trigger(); }), QStringList{"Brok_Pwd"}) << "behind its password";
    EXPECT_TRUE(given.isEmpty());
}

TEST_F(PartymstNewFieldsTest, LeavingAFieldChecksAndFillsWhatDependsOnIt) {
    insert(tables::STATEMST, {{"CODE", "MH"}, {"NAME", "MAHARASHTRA"}, {"STATEID", "27"}});
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "FIRST"}});
    insert(tables::CUPARTYMST_FIXES,
           {{"PARTY_CD", "C1"}, {"EXCHANGE", "BSE"}, {"CL_ENABLED", "Y"}, {"ACSTATUSDATE", QDate(2020, 1, 1)}});
    auto w = open();
    leaveCode(*w, QStringLiteral("AB01"));

    struct Pan {
        const char* pan;
        const char* type;
    };
    // The fourth letter decides: C gives Company, H gives HUF, P gives Individual. The order of
    // the cases matters, since F and the too short "ABC" must leave the HUF set just before them,
    // and the closing P shows that the type can still change.
    for (const Pan& c : {Pan{"ABCCE1234F", "Company"}, Pan{"ABCHE1234F", "HUF"}, Pan{"ABCFE1234F", "HUF"},
                         Pan{"ABC", "HUF"}, Pan{"ABCPE1234F", "Individual"}}) {
        type(*w, {{"Text25", c.pan}});
        w->Text25_LostFocus();
        EXPECT_EQ(text(*w, "UCICATG"), QLatin1String(c.type)) << c.pan << ": an other letter leaves the type";
    }

    // Text68 is emptied first, so that the 27 can only have come from the state's row. An unknown
    // code then clears both boxes, leaving no id of the earlier state behind.
    type(*w, {{"Stcode", "MH"}, {"Text68", ""}});
    w->Stcode_LostFocus();
    EXPECT_EQ(text(*w, "Text68"), QStringLiteral("27"));
    type(*w, {{"Stcode", "XX"}});
    w->Stcode_LostFocus();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("State Code is not Define in State Master"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Alert"));
    EXPECT_EQ(text(*w, "Stcode"), QString());
    EXPECT_EQ(text(*w, "Text68"), QString());

    // Dates are keyed as day, month, year without separators. Six digits are taken with a short
    // year, so 010124 becomes 01-01-2024, and eight digits with a full one.
    type(*w, {{"Text16", "010124"}, {"Text27", "16042024"}});
    w->dateBox_LostFocus(QStringLiteral("Text16"));
    w->dateBox_LostFocus(QStringLiteral("Text27"));
    EXPECT_EQ(text(*w, "Text16"), QStringLiteral("01-01-2024"));
    EXPECT_EQ(text(*w, "Text27"), QStringLiteral("16-04-2024"));
    // 31 February has the right number of digits but is no date, so it is reported and left
    // unformatted.
    type(*w, {{"Text30", "31022024"}});
    w->dateBox_LostFocus(QStringLiteral("Text30"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(text(*w, "Text30"), QStringLiteral("31022024")) << "kept for the user to mend";

    // The permanent address: copied at once while empty, else on a Yes.
    type(*w, {{"Text3", "LINE 1"}, {"Text4", "LINE 2"}});
    w->Command19->click();
    EXPECT_EQ(text(*w, "par_add11"), QStringLiteral("LINE 1"));
    EXPECT_EQ(text(*w, "par_add21"), QStringLiteral("LINE 2"));
    type(*w, {{"Text3", "NEW LINE"}});
    dialogs.answers.push_back(ui::Answer::No);
    w->Command19->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Do You Want to OverWrite Existing Address"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirm"));
    EXPECT_EQ(text(*w, "par_add11"), QStringLiteral("LINE 1"));
    dialogs.answers.push_back(ui::Answer::Yes);
    w->Command19->click();
    EXPECT_EQ(text(*w, "par_add11"), QStringLiteral("NEW LINE"));

    // A changed "Client Enable" stamps its date; an unchanged one does not.
    leaveCode(*w, QStringLiteral("C1"));
    EXPECT_EQ(text(*w, "ACSTATUSDATE"), QStringLiteral("01-01-2020"));
    w->Combo8_LostFocus();
    EXPECT_EQ(text(*w, "ACSTATUSDATE"), QStringLiteral("01-01-2020"));
    type(*w, {{"Combo8", "N"}});
    w->Combo8_LostFocus();
    EXPECT_EQ(text(*w, "ACSTATUSDATE"), db().serverDate().toString(QStringLiteral("dd-MM-yyyy")));
}

}  // namespace
