/*
 * Drives the tmmaster window through its widgets against a test database, then checks both what
 * the window shows and what the tables hold. The left panel writes TMMASTER, the middle one
 * TM_CUST and the right one CP_TMMST, and each grid shows what its panel's table holds. Every test
 * builds its own window over the fixture's session, where C1 and C2 are set up beforehand as
 * clients. The fixture's dialogs record each message and take their answers from a queue, so an
 * answer has to be pushed before the click that asks for it.
 */
#include "GridCells.h"
#include "MastersFixture.h"
#include "common/Dictionary.h"
#include "common/screens/clienthelp.h"
#include "masters/screens/tmmaster.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velto;
using masters::tmmaster;

namespace {

class tmmasterTest : public test::MastersTest {
protected:
    void SetUp() override {
        party("C1", "First Client");
        party("C2", "Second Client");
    }
    // The rows of the three tables, sorted.
    QStringList tm() {
        // A row comes back as its cells joined by "|", with "~" for a cell that has no value: a
        // mapping saved without a UCC reads "T1|C1|NSE|~".
        return sorted(QStringLiteral("SELECT TMID, CLIENTID, EXCHANGE, UCC FROM %1").arg(table("TMMASTER")));
    }
    QStringList cp() {
        return sorted(QStringLiteral("SELECT CPCODE, CLIENTID, EXCHANGE FROM %1").arg(table("TM_CUST")));
    }
    QStringList pairs() {
        // Each mode fills two of the three code columns and leaves the third empty, so the column
        // order here decides where "~" appears in the expected rows.
        return sorted(
            QStringLiteral("SELECT RECORDFLAG, EXCHANGE, TMID, UCC, CP_CODE, CLIENTCD FROM %1").arg(table("CP_TMMST")));
    }
    // The order is plain string order, and expected lists must follow it: "T1|C1|NSE|U1" comes
    // before "T1|C1|NSE|~" because "U" sorts before "~".
    QStringList sorted(const QString& sql) {
        QStringList list = rows(sql);
        list.sort();
        return list;
    }
    // Setting texts from code moves no focus, so no LostFocus handler runs here; tests that need
    // one call it themselves. An empty exchange blanks the box only if it is editable or lists an
    // empty entry, as setCurrentText otherwise ignores a text it cannot find.
    static void fillLeft(tmmaster& w, const char* exchange, const char* tmId, const char* ucc, const char* client) {
        w.Combo1->setCurrentText(QString::fromLatin1(exchange));
        w.txtTMID->setText(QString::fromLatin1(tmId));
        w.Text1->setText(QString::fromLatin1(ucc));
        w.txtClientCode->setText(QString::fromLatin1(client));
    }
};

TEST_F(tmmasterTest, OpeningMakesTheCodeTablesAnOlderCompanyLacks) {
    // The tables have to be gone before the window is built, since its constructor is what creates
    // them. The check avoids dropping a table that is not there, which would be an SQL error.
    for (const char* name : {"TM_CUST", "CP_TMMST"})
        if (TableExists(session, QString::fromLatin1(name)))
            db().execute(QStringLiteral("DROP TABLE %1").arg(table(name)));
    tmmaster w(session);
    EXPECT_TRUE(TableExists(session, QStringLiteral("TM_CUST")));
    EXPECT_TRUE(TableExists(session, QStringLiteral("CP_TMMST")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TM Master"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Combo1->itemText(w.Combo1->count() - 1), QStringLiteral("NSE")) << "the list ends with NSE";
    EXPECT_EQ(w.Combo2->count(), 5);
    EXPECT_EQ(w.Combo3->count(), 4);
    EXPECT_EQ(w.txtTMID->maxLength(), 10);
    EXPECT_EQ(w.Text10->maxLength(), 5) << "a TM id of the pairs takes five characters";
    // The mode changes what the two code fields mean: the first now takes a CP code of 16
    // characters, and the five-character TM id moves to the second.
    w.Option2->click();
    EXPECT_EQ(w.Label16->text(), QStringLiteral("CPCODE"));
    EXPECT_EQ(w.Text10->maxLength(), 16);
    EXPECT_EQ(w.Text11->maxLength(), 5);
}

// Each case spoils one field and leaves the others good, so exactly one message may come. A TM id
// of a single space counts as missing.
TEST_F(tmmasterTest, LeftSaveChecksEachFieldInTurn) {
    const struct {
        const char* exchange;
        const char* tmId;
        const char* client;
        const char* message;
    } cases[] = {
        {"NSE", " ", "C1", "TMID is Mandatory."},
        {"NSE", "T1", "", "Client Code is Mandatory."},
        {"", "T1", "C1", "Exchange is Mandatory."},
        {"NSE", "T1", "C9", "Invalid Party Code"},
    };
    tmmaster w(session);
    for (const auto& c : cases) {
        // The whole list of messages is compared below, so one left from the previous case would
        // fail this one.
        dialogs.messages.clear();
        fillLeft(w, c.exchange, c.tmId, "", c.client);
        w.cmdSave1->click();
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromLatin1(c.message)}) << c.message;
        EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
        EXPECT_EQ(w.txtTMID->text(), QString::fromLatin1(c.tmId)) << "a refused save keeps the fields";
    }
    EXPECT_EQ(tm(), QStringList{});
}

TEST_F(tmmasterTest, LeftMappingsAreOneRowPerTmClientExchangeAndUcc) {
    tmmaster w(session);
    // Five saves leave four rows, because the second repeats the first. TM id, client, exchange
    // and UCC together make the key, and an empty UCC is a value of its own in it.
    const char* saves[][4] = {
        {"NSE", "T1", "U1", "C1"}, {"NSE", "T1", "U1", "C1"},  // the same again
        {"NSE", "T1", "", "C1"},                               // the member as a whole: a row of its own, U1 stays
        {"NSE", "T1", "", "C2"},                               // another client
        {"BSE", "T1", "", "C1"},
    };
    for (const auto& s : saves) {
        fillLeft(w, s[0], s[1], s[2], s[3]);
        // The click on save does not look the name up, so a text is put here to make its clearing
        // visible.
        w.TxtName->setText(QStringLiteral("shown"));
        w.cmdSave1->click();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Updated Successfully"));
        EXPECT_EQ(w.txtTMID->text(), QString());
        EXPECT_EQ(w.txtClientCode->text(), QString());
        EXPECT_EQ(w.TxtName->text(), QString());
        EXPECT_EQ(w.Text1->text(), QString::fromLatin1(s[2])) << "the UCC stays";
    }
    EXPECT_EQ(tm(), (QStringList{"T1|C1|BSE|~", "T1|C1|NSE|U1", "T1|C1|NSE|~", "T1|C2|NSE|~"}));
    EXPECT_EQ(test::gridColumn(w.Grid1, 1).size(), 4);

    // An old row without an exchange shows as NFO.
    db().execute(QStringLiteral("INSERT INTO %1 (TMID, CLIENTID) VALUES ('T9', 'C1')").arg(table("TMMASTER")));
    // The row above went straight into the table, behind the window's back. Saving a mapping that
    // already exists adds nothing but makes the grid load again.
    fillLeft(w, "NSE", "T1", "", "C1");
    w.cmdSave1->click();
    EXPECT_TRUE(test::gridColumn(w.Grid1, 3).contains(QStringLiteral("NFO")));

    // Leaving the TM id brings its first client of the exchange.
    w.txtClientCode->clear();
    w.txtTMID->setText(QStringLiteral("T1"));
    w.Combo1->setCurrentText(QStringLiteral("BSE"));
    // The look-up uses the exchange as well as the TM id, so both are set first. On BSE, T1 has
    // only C1, and the client field was emptied so that the code can only come from the table.
    w.txtTMID_LostFocus();
    EXPECT_EQ(w.txtClientCode->text(), QStringLiteral("C1"));
}

TEST_F(tmmasterTest, LeftDeleteAsksAndRemovesEveryUccOfTheMapping) {
    tmmaster w(session);
    // Three rows for T1 and C1, differing only in UCC, and one for C2 below make the four that the
    // refused delete must leave.
    for (const char* ucc : {"U1", "U2", ""}) {
        fillLeft(w, "NSE", "T1", ucc, "C1");
        w.cmdSave1->click();
    }
    fillLeft(w, "NSE", "T1", "", "C2");
    w.cmdSave1->click();

    fillLeft(w, "NSE", "T1", "", "C1");
    dialogs.answers.push_back(ui::Answer::No);
    w.cmdDelete1->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirmation"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Are you sure to delete?"));
    EXPECT_EQ(tm().size(), 4);

    // The fields are not filled again: answering No left them as they were. With the UCC field
    // empty, the delete takes the U1, U2 and "~" rows of C1 together and leaves C2's.
    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Record Deleted Successfully."));
    EXPECT_EQ(tm(), QStringList{"T1|C2|NSE|~"});
    EXPECT_EQ(w.txtTMID->text(), QString());

    // T1 and C2 are mapped on NSE only, so the exchange is part of what a delete matches. The
    // question still comes before the search, hence the queued Yes.
    fillLeft(w, "BSE", "T1", "", "C2");
    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No Record Found to Delete."));
    EXPECT_EQ(w.txtTMID->text(), QStringLiteral("T1")) << "nothing deleted: the fields stay to be corrected";
    EXPECT_EQ(tm(), QStringList{"T1|C2|NSE|~"});
}

TEST_F(tmmasterTest, MiddlePanelMapsCpCodes) {
    tmmaster w(session);
    // The cases run in order on one window. The last three save CP1 for C1 twice and for C2 once,
    // which makes two rows: here too another client adds a row instead of replacing one.
    const struct {
        const char* exchange;
        const char* cp;
        const char* client;
        const char* message;
    } cases[] = {
        {"NSE", "", "C1", "CP Code is Mandatory."},   {"NSE", "CP1", "", "Client Code is Mandatory."},
        {"", "CP1", "C1", "Exchange is Mandatory."},  {"NSE", "CP1", "ZZ", "Invalid Party Code"},
        {"NSE", "CP1", "C1", "Updated Successfully"}, {"NSE", "CP1", "C1", "Updated Successfully"},
        {"NSE", "CP1", "C2", "Updated Successfully"},
    };
    for (const auto& c : cases) {
        w.Combo2->setCurrentText(QString::fromLatin1(c.exchange));
        w.Text2->setText(QString::fromLatin1(c.cp));
        w.Text4->setText(QString::fromLatin1(c.client));
        w.cmdSave2->click();
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(c.message));
    }
    EXPECT_EQ(cp(), (QStringList{"CP1|C1|NSE", "CP1|C2|NSE"}));
    EXPECT_EQ(test::gridColumn(w.Grid2, 2), (QStringList{"C1", "C2"}));

    // Row 0 is the heading, so row 2 is the second mapping, C2's. The delete that follows works on
    // the fields this click loaded.
    w.Grid2_Click(2, 1);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("CP1"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("C2"));
    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Record Deleted Successfully."));
    EXPECT_EQ(cp(), QStringList{"CP1|C1|NSE"});

    // Only C1's row is left for CP1, so the client brought back on leaving the field can be no
    // other.
    w.Text2->setText(QStringLiteral("CP1"));
    w.Text4->clear();
    w.Text2_LostFocus();
    EXPECT_EQ(w.Text4->text(), QStringLiteral("C1"));
}

TEST_F(tmmasterTest, LeavingAClientCodeNamesOrRefusesIt) {
    tmmaster w(session);
    w.txtClientCode->setText(QStringLiteral("C1"));
    w.txtClientCode_LostFocus();
    EXPECT_EQ(w.TxtName->text(), QStringLiteral("First Client"));
    w.txtClientCode->setText(QStringLiteral("NOPE"));
    w.txtClientCode_LostFocus();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Party Code"));
    EXPECT_EQ(w.TxtName->text(), QString());

    // The messages so far belong to the left panel; they are cleared so that the check for none at
    // the end speaks of the right panel alone.
    dialogs.messages.clear();
    w.Text9->setText(QStringLiteral("C2"));
    w.Text9_LostFocus();
    EXPECT_EQ(w.Text12->text(), QStringLiteral("Second Client"));
    w.Text9->setText(QStringLiteral("NOPE"));
    w.Text9_LostFocus();
    EXPECT_EQ(w.Text12->text(), QStringLiteral("Second Client")) << "the right panel refuses nothing on leaving";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(tmmasterTest, PairsAreKeptByModeAndExchange) {
    tmmaster w(session);
    // The mode is clicked before the codes are set because it changes the fields' length limits,
    // and a QLineEdit cuts its text to the limit in force.
    const auto save = [&](QRadioButton* mode, const char* first, const char* second, const char* client) {
        mode->click();
        w.Combo3->setCurrentText(QStringLiteral("NSE"));
        w.Text10->setText(QString::fromLatin1(first));
        w.Text11->setText(QString::fromLatin1(second));
        w.Text9->setText(QString::fromLatin1(client));
        w.cmdSave3->click();
        return dialogs.last().text;
    };
    EXPECT_EQ(save(w.Option1, "", "U1", "C1"), QStringLiteral("TM/CPCODE is Mandatory."));
    EXPECT_EQ(save(w.Option1, "X", "", "C1"), QStringLiteral("UCC/TM is Mandatory."));
    EXPECT_EQ(save(w.Option1, "X", "Y", ""), QStringLiteral("Client Code is Mandatory."));
    EXPECT_EQ(save(w.Option1, "X", "Y", "BAD"), QStringLiteral("Invalid Party Code"));
    // The same two texts make separate rows by mode: here X is the CP code and Y the TM id, while
    // in the next save X is the TM id and Y the UCC.
    EXPECT_EQ(save(w.Option2, "X", "Y", "C1"), QStringLiteral("Updated Successfully"));
    EXPECT_EQ(save(w.Option1, "X", "Y", "C1"), QStringLiteral("Updated Successfully"));
    EXPECT_EQ(save(w.Option3, "CP7", "U7", "C1"), QStringLiteral("Updated Successfully"));
    // A pair has one client. Saving CP7 and U7 again for C2 replaces C1, unlike the other two
    // panels, where it would add a row.
    EXPECT_EQ(save(w.Option3, "CP7", "U7", "C2"), QStringLiteral("Updated Successfully"));
    EXPECT_EQ(pairs(), (QStringList{"CPTM|NSE|Y|~|X|C1", "CPUCC|NSE|~|U7|CP7|C2", "TMUCC|NSE|X|Y|~|C1"}));
    EXPECT_EQ(test::gridColumn(w.Grid3, 5).size(), 3);

    // A click loads the row as the mode reads it; CP+UCC loads its own two codes.
    w.Option3->click();
    // The index counts from the first data row, while a click counts the heading as row 0, hence
    // the 1 added.
    const int cpUcc = static_cast<int>(test::gridColumn(w.Grid3, 2).indexOf(QStringLiteral("CP7"))) + 1;
    w.Grid3_Click(cpUcc, 1);
    EXPECT_EQ(w.Text10->text(), QStringLiteral("CP7"));
    EXPECT_EQ(w.Text11->text(), QStringLiteral("U7"));
    EXPECT_EQ(w.Text12->text(), QStringLiteral("Second Client"));

    // A delete with a client removes the pair only when it is that client's.
    w.Option1->click();
    w.Text10->setText(QStringLiteral("X"));
    w.Text11->setText(QStringLiteral("Y"));
    w.Text9->setText(QStringLiteral("C2"));
    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No Record Found to Delete."));
    // Without a client the pair goes whoever owns it, but only in the chosen mode: the CPTM row
    // with the same X and Y stays.
    w.Text9->clear();
    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Record Deleted Successfully."));
    EXPECT_EQ(pairs(), (QStringList{"CPTM|NSE|Y|~|X|C1", "CPUCC|NSE|~|U7|CP7|C2"}));

    const struct {
        QRadioButton* mode;
        const char* message;
    } missing[] = {
        {w.Option1, "TM Id is Mandatory."}, {w.Option2, "CP Code is Mandatory."}, {w.Option3, "CP Code is Mandatory."}};
    // The second code is filled so that only the first is missing. No answer is queued, as the
    // refusal comes before any question, and its wording follows the mode.
    for (const auto& m : missing) {
        m.mode->click();
        w.Text10->clear();
        w.Text11->setText(QStringLiteral("Z"));
        w.cmdDelete3->click();
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(m.message));
    }
}

TEST_F(tmmasterTest, ClientLookupFillsAPanelOnlyOnAPick) {
    tmmaster w(session);
    w.txtClientCode->setText(QStringLiteral("C1"));
    w.TxtName->setText(QStringLiteral("First Client"));
    {
        // The handler is set up before the click, because a modal look-up keeps the click from
        // returning until it is closed.
        auto lookup = test::onModal<clienthelp>([](clienthelp& help) { help.cmdClose->click(); });
        w.cmdHelp1->click();
    }
    EXPECT_EQ(w.txtClientCode->text(), QStringLiteral("C1")) << "a closed look-up leaves the fields";
    EXPECT_EQ(w.TxtName->text(), QStringLiteral("First Client"));

    {
        // The search ignores case: "SECOND" finds "Second Client". The current cell is set before
        // the click handler is called, since the pick is taken from it.
        auto lookup = test::onModal<clienthelp>([](clienthelp& help) {
            help.txtSearch->setText(QStringLiteral("SECOND"));
            help.DataGrid1->setCurrent(1, clienthelp::PickColumn);
            help.DataGrid1_Click();
        });
        w.cmdHelp3->click();
    }
    EXPECT_EQ(w.Text9->text(), QStringLiteral("C2"));
    EXPECT_EQ(w.Text12->text(), QStringLiteral("Second Client"));
}

}  // namespace
