/*
 * Drives the DEPDETAIL screen and the DepositoryParticipants service behind it against a test
 * database. Tests fill the boxes, click save, delete or lookup, and then check the DPMASTER rows
 * as well as the messages collected in dialogs. A participant is identified by code and exchange
 * together, and the screen works on the exchange chosen in its combo box, BSE at the start.
 * Because a save clears the boxes, the code has to be typed again before the participant can be
 * shown or deleted.
 */
#include "Modal.h"
#include "ScreenFixture.h"
#include "clients/DepositoryParticipants.h"
#include "clients/screens/AttachScreens.h"
#include "clients/screens/DEPDETAIL.h"
#include "clients/screens/dpclienthelp.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace velto;
using namespace velto::clients;

namespace {

class DepositoryParticipantsTest : public test::ScreenFixture {
protected:
    // Checks that attachScreens registers the screen under its name. The tests themselves use the
    // instance held in w and do not open one through windows.
    DepositoryParticipantsTest() {
        clients::attachScreens(windows);
        EXPECT_TRUE(windows.hasWindow(QStringLiteral("DEPDETAIL")));
    }
    // Sets code, name, one address line and phone, and leaves the exchange and Text4 as they are.
    // Since the phone defaults to an empty text, a call without one also clears a phone left from
    // before.
    void fill(const char* code, const char* name, const char* phone = "") {
        w->Text1->setText(QLatin1String(code));
        w->Text2->setText(QLatin1String(name));
        w->Text3->setText(QStringLiteral("1 MAIN ROAD"));
        w->Text6->setText(QLatin1String(phone));
    }
    // Needs the exchange as well as the code, since the same code may be stored once for each
    // exchange. The phone is read as text, so a lost leading zero would show.
    QString phoneOf(const char* code, const char* exchange) {
        return db()
            .scalar("SELECT PHNOS FROM " + table(tables::DPMASTER) + " WHERE DPCODE = ? AND EXCHANGE = ?",
                    {QLatin1String(code), QLatin1String(exchange)})
            .toString();
    }

    // The initializer runs before the constructor's body, so the screen exists before
    // attachScreens is called. The session it takes belongs to the base class, which is built
    // earlier.
    std::unique_ptr<DEPDETAIL> w = std::make_unique<DEPDETAIL>(session);
};

TEST_F(DepositoryParticipantsTest, APhoneKeepsItsLeadingZeroAndAnEmptiedOneIsNull) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Depositry Partisipants Detail"));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("BSE"));
    fill("IN300001", "FIRST DP", "00223344");
    w->Command1->click();
    EXPECT_EQ(phoneOf("IN300001", "BSE"), QStringLiteral("00223344"));
    EXPECT_EQ(w->Text1->text(), QString()) << "a save clears the screen";

    // The save has emptied this box, so the code is typed again; showdata then loads the row for
    // it and the exchange in the combo box.
    w->Text1->setText(QStringLiteral("IN300001"));
    w->showdata();
    EXPECT_EQ(w->Text6->text(), QStringLiteral("00223344"));
    EXPECT_EQ(w->Text4->text(), QString()) << "an address line saved empty";
    EXPECT_EQ(count(tables::DPMASTER, "ADD2 IS NULL"), 1);
    w->Text6->clear();
    w->Command1->click();
    EXPECT_EQ(count(tables::DPMASTER, "PHNOS IS NULL"), 1) << "updated in place";
    EXPECT_EQ(count(tables::DPMASTER), 1);
    // The first save inserts and the second updates, yet both give the same message. The text is
    // compared exactly, including its two spaces.
    EXPECT_EQ(dialogs.texts(), (QStringList{"Depositry  Participants Successfully Updated",
                                            "Depositry  Participants Successfully Updated"}));
}

TEST_F(DepositoryParticipantsTest, SaveRefusesWhatTheColumnsCannotHold) {
    // The case that saves must stay last: the table is not emptied between cases, and each refused
    // case expects no row in it. A new refusal belongs above it.
    struct Case {
        const char* name;
        const char* phone;
        const char* message;  // empty: saved
    } cases[] = {
        {"", "123", "Depositry Name is Missing!"},
        {"A DP", "123456789", "Phone No. Must Be Of At Most 8 Digits"},
        {"A DP", "12A", "Phone No. Must Be Of At Most 8 Digits"},
        {"A DP", "12345678", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone);
        // Without this, last() could return the message of the case before and hide a save that
        // said nothing.
        dialogs.messages.clear();
        // Put past the box's own limits, as a paste or a caller could.
        w->Text6->setValidator(nullptr);
        w->Text6->setMaxLength(32);
        fill("IN300002", c.name, c.phone);
        w->Command1->click();
        EXPECT_EQ(dialogs.last().text, *c.message ? QLatin1String(c.message)
                                                  : QStringLiteral("Depositry  Participants Successfully Updated"));
        EXPECT_EQ(count(tables::DPMASTER), *c.message ? 0 : 1);
    }
    // The service checks the phone by itself too. Called without the screen, it throws on nine
    // digits where the screen shows a message.
    EXPECT_THROW(DepositoryParticipants(session).save({"IN300003", "X", {}, {}, {}, "123456789", "BSE"}),
                 std::invalid_argument);
}

TEST_F(DepositoryParticipantsTest, ACodeIsKeptPerExchangeAndDeletedThere) {
    // Saved through the service because the screen stands on BSE. This gives the code a row on MCX
    // that the screen must neither show nor delete.
    DepositoryParticipants(session).save({"IN300001", "MCX DP", {}, {}, {}, {}, "MCX"});
    w->Text1->setText(QStringLiteral("IN3"));
    // Called directly, since setText does not move the focus and the length check runs when the
    // box loses it.
    w->Text1_LostFocus();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("DP Code Must Be Of 8 Character Long"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Warning);
    // The code now has its full eight characters. The name typed next is a leftover that showdata
    // has to clear when it finds no row on BSE.
    w->Text1->setText(QStringLiteral("IN300001"));
    w->Text2->setText(QStringLiteral("LEFT OVER"));
    w->showdata();
    EXPECT_EQ(w->Text2->text(), QString()) << "the code is MCX's only: a new one on BSE";
    fill("IN300001", "BSE DP");
    w->Command1->click();
    EXPECT_EQ(count(tables::DPMASTER, "DPCODE = 'IN300001'"), 2);
    // The code is typed again after the save, and the delete then removes the BSE row alone.
    w->Text1->setText(QStringLiteral("IN300001"));
    w->Command2->click();
    EXPECT_EQ(count(tables::DPMASTER, "EXCHANGE = 'MCX'"), 1);
    EXPECT_EQ(count(tables::DPMASTER, "EXCHANGE = 'BSE'"), 0);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Deposity Participants Successfully Deleted"));
}

TEST_F(DepositoryParticipantsTest, TheLookupFiltersByNameAndAClosedOneLeavesTheScreen) {
    DepositoryParticipants dp(session);
    dp.save({"IN300001", "ALPHA DP", {}, {}, {}, "123", "BSE"});
    dp.save({"IN300002", "AL_BETA DP", {}, {}, {}, {}, "MCX"});
    dp.save({"IN300003", "GAMMA DP", {}, {}, {}, {}, "BSE"});
    struct Case {
        const char* exchange;
        const char* prefix;
        QStringList codes;
    } cases[] = {
        {"", "", {"IN300001", "IN300002", "IN300003"}},
        {"", "AL", {"IN300001", "IN300002"}},
        {"", "AL_", {"IN300002"}},  // an underscore is a letter, not a wildcard
        {"BSE", "AL", {"IN300001"}},
        {"", "al", {}},  // compared as typed
    };
    // An empty exchange means all exchanges and an empty prefix means all names. With both given
    // they apply together: BSE and AL leave IN300001, because AL_BETA DP is on MCX.
    for (const Case& c : cases) {
        QStringList codes;
        for (const Participant& p : dp.list(QLatin1String(c.exchange), QLatin1String(c.prefix)))
            codes << p.code;
        EXPECT_EQ(codes, c.codes) << c.exchange << " " << c.prefix;
    }

    {
        // The handler has to be in place before Command5 is clicked, since a modal dialog holds up
        // that click until it closes. The surrounding braces end this handler before the next one
        // is set up.
        auto lookup = test::onModal<dpclienthelp>([](dpclienthelp& help) {
            EXPECT_EQ(help.windowTitle(), QStringLiteral("DP Client Help"));
            help.Text1->setText(QStringLiteral("ALP"));
            ASSERT_EQ(help.grid()->text(1, dpclienthelp::NameColumn), QStringLiteral("ALPHA DP"));
            // A click on a row picks the participant, and the screen then shows its phone too, not
            // just the code and name.
            help.grid()->cellClicked(1, dpclienthelp::NameColumn);
        });
        w->Command5->click();
    }
    EXPECT_EQ(w->Text1->text(), QStringLiteral("IN300001"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("ALPHA DP"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("123"));
    {
        auto lookup = test::onModal<dpclienthelp>([](dpclienthelp& help) { help.cmdExit->click(); });
        w->Command5->click();
    }
    EXPECT_EQ(w->Text1->text(), QStringLiteral("IN300001")) << "no pick: the participant stays";
    EXPECT_EQ(w->Text2->text(), QStringLiteral("ALPHA DP"));
}

}  // namespace
