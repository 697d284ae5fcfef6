/*
 * Follows a client through the master's save, show, change and delete, and compares the stored
 * rows as well as the screen. A save writes the client with his companions, settings, postings and
 * log copies, then clears the screen, so his code has to be left again before he can be changed or
 * deleted. Other tests stop the save at one check after another, merge settings rows that exist
 * twice, and grey the commands by the user's menu rights. Query results are compared as text, with
 * a bar between columns and a tilde where a row holds no value.
 */
#include "ScreenFixture.h"
#include "common/SettingsRows.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace velto;
using clients::PartymstNew;

namespace {

using PartymstNewTest = test::ScreenFixture;

TEST_F(PartymstNewTest, ANewClientTypedOnBseIsSavedShownChangedAndDeletedOnlyWithoutEntries) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Client Detail"));
    EXPECT_EQ(text(*w, "Text21"), QStringLiteral("C")) << "no code yet";
    // The blanks around the code are dropped when the box is left, so the companion codes become
    // CAB01 and DAB01 with no gap inside. The code is unknown, hence Check1 at 1.
    leaveCode(*w, QStringLiteral(" AB01 "));
    EXPECT_EQ(text(*w, "Text1"), QStringLiteral("AB01"));
    EXPECT_EQ(text(*w, "Check1"), QStringLiteral("1"));
    EXPECT_EQ(text(*w, "Combo6"), QStringLiteral("BSE"));
    EXPECT_EQ(text(*w, "Text21"), QStringLiteral("CAB01"));
    EXPECT_EQ(text(*w, "Text22"), QStringLiteral("DAB01"));
    // Each value leads to rows checked below: the branch to an opening charge, the 500 to an
    // opening balance entry, and the account number to a bank detail row.
    type(*w, {{"Text2", "CLIENT AB01"},
              {"Text12", "BR1"},
              {"Text9", "500"},
              {"bankacno1", "12345"},
              {"Bankname1", "STATE BANK"}});
    w->Command2->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Client Details Saved Successfully"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
    EXPECT_EQ(text(*w, "Text1"), QString()) << "refreshed for the next client";
    EXPECT_EQ(text(*w, "Text2"), QString());

    // One save stores three clients. The companions take the code with C or D in front and the
    // name with SM- or DM- in front.
    EXPECT_EQ(rows("SELECT PAR_CODE, PAR_NAME FROM " + table(tables::CUPARTYMST) + " WHERE PAR_CODE LIKE '%AB01'"),
              (QStringList{"AB01|CLIENT AB01", "CAB01|SM-CLIENT AB01", "DAB01|DM-CLIENT AB01"}));
    // The client gets a settings row for each of four exchanges, but the balance goes only to BSE,
    // the one on screen. The companions get a row for BSE alone, with a balance of 0.
    EXPECT_EQ(rows("SELECT PARTY_CD, EXCHANGE, OPBAL FROM " + table(tables::CUPARTYMST_FIXES) +
                   " ORDER BY PARTY_CD, EXCHANGE"),
              (QStringList{"AB01|BSE|500", "AB01|MCX|~", "AB01|NSE|~", "AB01|USE|~", "CAB01|BSE|0", "DAB01|BSE|0"}));
    EXPECT_EQ(count(tables::CLIENT_LIST, "CODE = 'AB01'"), 1);
    EXPECT_EQ(count(tables::BANKDETAILS, "CLIENTCODE = 'AB01' AND BANKACNO = '12345'"), 1);
    // The charge of 250 is posted twice, as a debit to the client and a credit to OPNCHG, so it
    // balances. The opening balance is a single credit of 500. The two voucher rows share one
    // control number.
    EXPECT_EQ(
        rows("SELECT PARTY_CD, NARR, DEBIT, CREDIT FROM " + table(tables::PARTYTRN) + " ORDER BY NARR, PARTY_CD"),
        (QStringList{"AB01|A/c Opening Charges|250|0", "OPNCHG|A/c Opening Charges|0|250", "AB01|Op.Balance|0|500"}));
    EXPECT_EQ(count(tables::VOUFILE), 2);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT CONTROLNO) FROM " + table(tables::VOUFILE)).toInt(), 1);
    // One log row each means that the companions and the three other exchanges are not logged.
    EXPECT_EQ(rows("SELECT STATUS FROM " + table(tables::CUPARTYMST_LOG)), QStringList{"ADD"});
    EXPECT_EQ(rows("SELECT EXCHANGE, STATUS FROM " + table(tables::CUPARTYMST_FIXES_LOG)), QStringList{"BSE|ADD"});
    EXPECT_EQ(rows("SELECT CODE, STATUS FROM " + table(tables::CUPARTYMST_STATUS)), QStringList{"AB01|ADD"});

    // Leaving the code shows him, with who added him.
    leaveCode(*w, QStringLiteral("AB01"));
    EXPECT_EQ(text(*w, "Check1"), QStringLiteral("0"));
    EXPECT_EQ(text(*w, "Text2"), QStringLiteral("CLIENT AB01"));
    EXPECT_EQ(text(*w, "Text9"), QStringLiteral("500"));
    const QString today = db().serverDate().toString(QStringLiteral("dd-MM-yyyy"));
    // The text is compared only up to the bracket after the date.
    EXPECT_TRUE(w->Label67->text().startsWith(QStringLiteral("AB01 Code ADD by ADMIN on ") + today + "("))
        << w->Label67->text().toStdString();

    // A change writes "CHANGE" copies.
    type(*w, {{"Text2", "RENAMED AB01"}});
    w->Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Client Details Saved Successfully"));
    EXPECT_EQ(count(tables::CUPARTYMST_LOG, "STATUS = 'CHANGE' AND PAR_NAME = 'RENAMED AB01'"), 1);
    EXPECT_EQ(count(tables::CUPARTYMST_FIXES_LOG, "STATUS = 'CHANGE' AND EXCHANGE = 'BSE'"), 1);
    leaveCode(*w, QStringLiteral("AB01"));
    EXPECT_TRUE(w->Label67->text().startsWith(QStringLiteral("AB01 Code CHANGE by ADMIN"))) << "the later save";

    // The delete refuses a client with trades, then one with ledger entries
    // (his opening charge), the screen as it was.
    insert(tables::CUTRNMAST, {{"CLIENTCODE", "AB01"}, {"EXCHANGE", "BSE"}});
    w->Command4->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Transactions Exists for this client!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
    db().execute("DELETE FROM " + table(tables::CUTRNMAST));
    w->Command4->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Financial Entries Exists for this client!"));
    EXPECT_EQ(text(*w, "Text2"), QStringLiteral("RENAMED AB01"));
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'AB01'"), 1);

    // A client of the head office, which charges nothing, goes with his
    // companions and opening balance; the screen starts a new client.
    leaveCode(*w, QStringLiteral("HO01"));
    type(*w, {{"Text2", "HEAD OFFICE CLIENT"}, {"Text9", "100"}});
    w->Command2->click();
    leaveCode(*w, QStringLiteral("HO01"));
    w->Command4->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Client Details Removed Successfully"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE LIKE '%HO01'"), 0);
    EXPECT_EQ(count(tables::PARTYTRN, "PARTY_CD = 'HO01'"), 0);
    EXPECT_EQ(text(*w, "Text1"), QString());
    EXPECT_EQ(text(*w, "Check1"), QStringLiteral("1"));
}

// Older data holds some clients' settings twice. Shown such a client, the
// master asks to merge his rows into the one his figures read, and deletes
// nothing without a yes; the last twins merged, the key comes on.
TEST_F(PartymstNewTest, TwinSettingsRowsAreMergedOnlyWithTheUsersWord) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C7"}, {"PAR_NAME", "CLIENT C7"}});
    // The key must be off before the inserts, as it would not let the second row for the same
    // client and exchange in.
    withoutSettingsKey();  // as older versions left the company
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C7"}, {"EXCHANGE", "BSE"}, {"OPBAL", 100}, {"STAXMETHOD", "Pay"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C7"}, {"EXCHANGE", "BSE"}, {"OPBAL", 200}});
    // The question names the columns that differ: 100 against 200 in OPBAL, and Pay against no
    // value in STAXMETHOD.
    const QString question = QStringLiteral(
        "Client C7 holds 2 settings rows for BSE, differing in OPBAL, STAXMETHOD.\n\nMerge them into "
        "the one row his figures are read from (each setting the greater of the rows' values)? The "
        "other rows are deleted.");
    const auto stored = [&] {
        return rows("SELECT OPBAL, STAXMETHOD FROM " + table(tables::CUPARTYMST_FIXES) +
                    " WHERE PARTY_CD = 'C7' ORDER BY OPBAL");
    };
    auto w = open();
    dialogs.answers.push_back(ui::Answer::No);
    leaveCode(*w, QStringLiteral("C7"));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, question);
    EXPECT_EQ(stored(), (QStringList{"100|Pay", "200|~"})) << "nothing deleted on a no";
    EXPECT_EQ(text(*w, "Text9"), QStringLiteral("200")) << "shown as his figures read him";

    // Shown again, he is asked about again, since the No left both rows. The merge takes the
    // greater value column by column: 200 from the second row and Pay from the first, because a
    // set value wins over a missing one. No twins are left, so the key can hold.
    dialogs.answers.push_back(ui::Answer::Yes);
    leaveCode(*w, QStringLiteral("C7"));
    EXPECT_EQ(stored(), QStringList{"200|Pay"});
    EXPECT_TRUE(settingsKeyHolds(session));
    // The number of messages is kept because the last message would still be the old question and
    // could not show that nothing new was asked.
    const size_t shown = dialogs.messages.size();
    leaveCode(*w, QStringLiteral("C7"));
    EXPECT_EQ(dialogs.messages.size(), shown) << "one row: nothing to ask";
}

TEST_F(PartymstNewTest, ARefusedSaveIsShownWithItsFocusAndLeavesTheScreenAsItWas) {
    auto w = open();
    w->show();
    // Another client already has the PAN that is typed further down.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "ZZ01"}, {"PAR_NAME", "OTHER"}, {"ITAXNO", "ABCPE1234F"}});
    leaveCode(*w, QStringLiteral("AB01"));
    w->Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Client Name is Mandatory"));
    EXPECT_EQ(w->focusWidget(), w->fields.field(QStringLiteral("Text2")));

    // With the name filled the save gets as far as the amount, which is refused. The box lies on
    // another tab, and that tab has to come forward or the focus would sit on a box out of sight.
    type(*w, {{"Text2", "CLIENT AB01"}, {"Text9", "1,50,00"}});
    w->Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Opening Balance!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(w->SSTab1->currentIndex(), 1) << "the box's tab comes forward";
    EXPECT_EQ(w->focusWidget(), w->fields.field(QStringLiteral("Text9")));

    type(*w, {{"Text9", "0"}, {"Text25", "ABCPE1234F"}});
    // A PAN held twice is a question and not a refusal. No stops the save, puts the focus on the
    // PAN and stores nothing.
    dialogs.answers.push_back(ui::Answer::No);
    w->Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Specified PAN No Already Entered for Client: ZZ01"));
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(w->focusWidget(), w->fields.field(QStringLiteral("Text25")));
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'AB01'"), 0);
    EXPECT_EQ(text(*w, "Text2"), QStringLiteral("CLIENT AB01")) << "nothing typed is lost";

    // Without the add right the save is refused, not merely offered.
    insert(tables::CUMNUFILE, {{"MNUNAME", "Client Master"}, {"USERID", "ADMIN"}, {"SECTYPE", "01011"}});
    // Yes would let the shared PAN pass, so what stops this save is the missing right.
    dialogs.answers.push_back(ui::Answer::Yes);
    w->Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("You are not Authorised to Add Clients!"));
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'AB01'"), 0);
}

TEST_F(PartymstNewTest, TheMenuRightsOfTheUserGreyTheCommands) {
    // Without something to open, the brokerage item would be grey in every case and its column
    // would prove nothing.
    standIn("brokslab");
    struct Case {
        const char* menu;
        const char* sectype;
        bool save, remove, brokerage;
    };
    // The last case has no row for the client master. Save and delete then stay enabled, but the
    // brokerage item is greyed, even though each digit of the other menu's row is 1.
    const Case cases[] = {
        {"Client Master", "01100", true, false, true},
        {"Client Master", "01000", false, false, true},
        {"Client Master", "01011", true, true, true},
        {"Bank Master", "11111", true, true, false},
    };
    for (const Case& c : cases) {
        // The row of the case before has to go, or two sets of rights would apply at once. The new
        // one is stored before the screen opens. The user's name is in small letters here and in
        // capitals in the test above, and both are found.
        db().execute("DELETE FROM " + table(tables::CUMNUFILE));
        insert(tables::CUMNUFILE, {{"MNUNAME", c.menu}, {"USERID", "admin"}, {"SECTYPE", c.sectype}});
        auto w = open();
        EXPECT_EQ(w->Command2->isEnabled(), c.save) << c.sectype;
        EXPECT_EQ(w->mnuSave->isEnabled(), c.save) << c.sectype;
        EXPECT_EQ(w->Command4->isEnabled(), c.remove) << c.sectype;
        EXPECT_EQ(w->mnuDelete->isEnabled(), c.remove) << c.sectype;
        EXPECT_EQ(w->m_brokslab->isEnabled(), c.brokerage) << c.sectype;
    }
}

}  // namespace
