/*
 * Checks the state master screen, its look-up and the import of the city list. StatemstTest files
 * GST states first, then types into the screen, saves or deletes, and compares the message shown
 * with the rows stored. StateImportTest writes small CSV files into a temporary folder and imports
 * them through the screen or by a direct call. Answers, file choices and handlers for modal
 * windows are queued before the click that needs them, because that click runs the whole dialogue
 * before it returns.
 */
#include "GridCells.h"
#include "MastersFixture.h"
#include "TestFiles.h"
#include "common/screens/Statehlp.h"
#include "masters/CityStateImport.h"
#include "masters/screens/StateImport.h"
#include "masters/screens/Statemst.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;
using masters::StateImport;
using masters::Statemst;

namespace {

class StatemstTest : public test::MastersTest {
protected:
    // Filed out of code order on purpose, so that the check on the combo's order means something.
    // Sorted by code, the indexes the tests use are 0 for 07, 1 for 24 and 2 for 27.
    void SetUp() override {
        gstState("27", "MAHARASHTRA", "N");
        gstState("07", "DELHI", "Y");
        gstState("24", "GUJARAT", "N");
    }
    void gstState(const char* code, const char* name, const char* ut) {
        db().execute(QStringLiteral("INSERT INTO %1 (CODE, NAME, UT) VALUES (?, ?, ?)").arg(table("GSTSTATEMST")),
                     {QString::fromLatin1(code), QString::fromLatin1(name), QString::fromLatin1(ut)});
    }
    // Writes the row directly, past the checks of the screen. The stateId is the code of a GST
    // state, such as 27, unlike the index that fill() takes.
    void state(const char* code, const char* name, const char* ut, const char* stateId) {
        db().execute(
            QStringLiteral("INSERT INTO %1 (CODE, NAME, UT, STATEID) VALUES (?, ?, ?, ?)").arg(table("STATEMST")),
            {QString::fromLatin1(code), QString::fromLatin1(name), QString::fromLatin1(ut),
             QString::fromLatin1(stateId)});
    }
    // Each row comes back as its columns joined by "|", with "~" for NULL. Sorting here makes the
    // comparison independent of the order in which the rows were stored.
    QStringList states() {
        QStringList list =
            rows(QStringLiteral("SELECT CODE, NAME, UT, STATEID, STATE_GSTIN FROM %1").arg(table("STATEMST")));
        list.sort();
        return list;
    }
    // The stateId is an index into the combo, not a GST code: 2 selects 27-MAHARASHTRA and -1
    // selects nothing. The GSTIN box is left as it is.
    static void fill(Statemst& w, const char* code, const char* name, const char* ut, int stateId = -1) {
        w.txtCode->setText(QString::fromLatin1(code));
        w.txtName->setText(QString::fromLatin1(name));
        w.cboUT->setCurrentText(QString::fromLatin1(ut));
        w.cboStateId->setCurrentIndex(stateId);
    }
};

TEST_F(StatemstTest, SavesNewAndChangedStatesWithTheirGstStateCode) {
    Statemst w(session);
    EXPECT_EQ(w.cboStateId->count(), 3);
    EXPECT_EQ(w.cboStateId->itemText(0), QStringLiteral("07-DELHI")) << "listed by code";
    EXPECT_EQ(w.txtGstin->maxLength(), 15);

    // Each entry leaves out one required field, so its message can come from that field alone.
    const struct {
        const char* code;
        const char* name;
        const char* title;
        const char* message;
    } refused[] = {{"", "X", "Validate", "Enter the State Code"}, {"MH", "", "Validate", "Enter the State Name"}};
    for (const auto& r : refused) {
        fill(w, r.code, r.name, "N");
        w.cmdSave->click();
        EXPECT_EQ(dialogs.last().title, QString::fromLatin1(r.title));
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(r.message));
    }
    // Both refusals came before anything was written.
    EXPECT_EQ(states(), QStringList{});

    fill(w, "MH", "MAHARASHTRA", "N", 2);
    w.txtGstin->setText(QStringLiteral("27AAACT1234F1Z5"));
    // This save goes through the action and the later ones through the button, so both ways in are
    // covered.
    w.actSave->trigger();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Inserted"));
    // A save readies the screen for the next state: no code, UT back to N and no GST state
    // selected.
    EXPECT_EQ(w.txtCode->text(), QString());
    EXPECT_EQ(w.cboUT->currentText(), QStringLiteral("N"));
    EXPECT_EQ(w.cboStateId->currentIndex(), -1);

    // A GST state is optional: DL is saved with none selected and its STATEID is stored as NULL,
    // the first "~" in its row.
    fill(w, "DL", "DELHI", "Y");
    w.cmdSave->click();
    // MH is on file by now, so the same button updates instead of inserting. fill() types no GSTIN
    // for this save and the row ends with "~" in STATE_GSTIN.
    fill(w, "MH", "MAHARASHTRA STATE", "N", 2);
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Updated"));
    EXPECT_EQ(states(), (QStringList{"DL|DELHI|Y|~|~", "MH|MAHARASHTRA STATE|N|27|~"}));

    // Loading a state: its fields; a state whose GST state code is unknown shows none.
    db().execute(QStringLiteral("UPDATE %1 SET UT = NULL, STATEID = '99' WHERE CODE = 'MH'").arg(table("STATEMST")));
    w.txtCode->setText(QStringLiteral("MH"));
    // Called directly because setText() does not move the focus, so the loading of the state would
    // not start by itself.
    w.txtCode_LostFocus();
    EXPECT_EQ(w.txtName->text(), QStringLiteral("MAHARASHTRA STATE"));
    // UT was set to NULL above, and a missing flag is shown as N.
    EXPECT_EQ(w.cboUT->currentText(), QStringLiteral("N"));
    // 99 is not among the three GST states, so no entry can be selected.
    EXPECT_EQ(w.cboStateId->currentIndex(), -1);
    w.txtCode->setText(QStringLiteral("XX"));
    w.txtCode_LostFocus();
    EXPECT_EQ(w.txtName->text(), QString()) << "an unknown code only empties the name";
}

TEST_F(StatemstTest, AGstStateCodeOrNameBelongsToOneStateOnly) {
    state("MH", "MAHARASHTRA", "N", "27");
    Statemst w(session);
    // The first case takes a GST code in use under a new name and the second a name in use without
    // a GST code, so each message has one cause. The third shows that a state does not clash with
    // itself. In the fourth, index 1 is 24, which is still free.
    const struct {
        const char* code;
        const char* name;
        int stateId;
        const char* message;
    } cases[] = {
        {"MA", "MAHA", 2, "State ID 27 is already given to State MH"},
        {"MA", "MAHARASHTRA", -1, "State Name MAHARASHTRA already belongs to State MH"},
        {"MH", "MAHARASHTRA", 2, "Successfully Updated"},  // the state itself
        {"GJ", "GUJARAT", 1, "Successfully Inserted"},
    };
    for (const auto& c : cases) {
        fill(w, c.code, c.name, "N", c.stateId);
        w.cmdSave->click();
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(c.message)) << c.code;
    }
    // MA is absent, so neither refused save left a row behind.
    EXPECT_EQ(states(), (QStringList{"GJ|GUJARAT|N|24|~", "MH|MAHARASHTRA|N|27|~"}));
}

TEST_F(StatemstTest, AStateInUseIsNotDeleted) {
    // One state for each outcome: MH will be carried by a client, GJ by a tax rate, and DL by
    // nothing, so it can go.
    state("MH", "MAHARASHTRA", "N", "27");
    state("GJ", "GUJARAT", "N", "24");
    state("DL", "DELHI", "Y", "07");
    db().execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, STATECODE) VALUES ('C1', 'A Client', 'MH')")
                     .arg(table("CUPARTYMST")));
    // A tax rate points at a state through CLIENTCD when its CODETYPE is STATE.
    db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, TAXTYPE, CLIENTCD, CODETYPE) VALUES ('NSE', 'STAMP', 'GJ', "
                                "'STATE')")
                     .arg(table("TAXMASTER")));
    Statemst w(session);
    const struct {
        const char* code;
        const char* message;
    } refused[] = {
        {"MH", "State Code MH is given to Clients! It cannot be deleted."},
        {"GJ", "State Code GJ has rates in the Tax Master! It cannot be deleted."},
    };
    // No answer is queued for these clicks, unlike for the deletes below; the last message is the
    // refusal itself.
    for (const auto& r : refused) {
        w.txtCode->setText(QString::fromLatin1(r.code));
        w.cmdDelete->click();
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(r.message));
    }

    dialogs.messages.clear();
    w.txtCode->clear();
    w.cmdDelete->click();
    EXPECT_TRUE(dialogs.messages.empty()) << "an empty code does nothing";

    w.txtCode->setText(QStringLiteral("DL"));
    // The answer has to be queued before the click, as the question is asked while the click is
    // being handled. After a No the question stays the last message, so nothing was reported as
    // deleted.
    dialogs.answers.push_back(ui::Answer::No);
    w.cmdDelete->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Are U Sure to delete the State"));
    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Deleted"));
    // Three states were filed and only DL has gone.
    EXPECT_EQ(states().size(), 2);

    // A confirmed delete of an unknown code reports that nothing was found instead of claiming
    // success.
    w.txtCode->setText(QStringLiteral("ZZ"));
    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("State Code not Found! Nothing Deleted."));
}

TEST_F(StatemstTest, TheStateLookUpSearchesByNameAndPicksOnlyOnAClick) {
    state("MH", "MAHARASHTRA", "N", "27");
    state("MP", "MADHYA PRADESH", "N", "23");
    state("DL", "DELHI", "Y", "07");
    {
        Statehlp help(session);
        // By name the order is DELHI, MADHYA PRADESH, MAHARASHTRA, hence DL, MP, MH; by code MH
        // would come before MP.
        EXPECT_EQ(test::gridColumn(help.grid(), Statehlp::CodeColumn), (QStringList{"DL", "MP", "MH"})) << "by name";
        // Typed in lower case to show that the search ignores case: "ma" keeps the two names that
        // begin with MA.
        QTest::keyClicks(help.txtSearch, QStringLiteral("ma"));
        EXPECT_EQ(test::gridColumn(help.grid(), Statehlp::CodeColumn), (QStringList{"MP", "MH"}));
        // A percent sign is searched for as a plain character. Taken as a wildcard it would list
        // all three states.
        help.txtSearch->setText(QStringLiteral("%"));
        EXPECT_EQ(test::gridColumn(help.grid(), Statehlp::CodeColumn), QStringList{});
        help.txtSearch->clear();
        // Row 1 is the first state, DL, as the values picked below show. The search is cleared
        // first so that DL is listed again.
        help.grid()->cellClicked(1, Statehlp::NameColumn);
        EXPECT_FALSE(help.picked()) << "only the pick column picks";
        help.grid()->cellClicked(1, Statehlp::PickColumn);
        EXPECT_TRUE(help.picked());
        EXPECT_EQ(help.v_client, QStringLiteral("DL"));
        EXPECT_EQ(help.v_Ut, QStringLiteral("Y"));
        EXPECT_EQ(help.V_STATEID, QStringLiteral("07"));
    }
    {
        Statehlp help(session);
        // Leaving with Escape picks nothing: the code stays empty and the UT flag keeps its
        // starting value, N.
        QTest::keyClick(&help, Qt::Key_Escape);
        EXPECT_FALSE(help.picked());
        EXPECT_EQ(help.v_client, QString());
        EXPECT_EQ(help.v_Ut, QStringLiteral("N"));
    }

    Statemst w(session);
    w.txtCode->setText(QStringLiteral("GJ"));
    {
        // The watch must exist before the click, since the click opens a modal window and returns
        // only when that is closed. The block keeps the watch alive just for this one look-up.
        auto lookup = test::onModal<Statehlp>([](Statehlp& help) { help.cmdClose->click(); });
        w.cmdHelp->click();
    }
    EXPECT_EQ(w.txtCode->text(), QStringLiteral("GJ")) << "a closed look-up leaves the code";
    {
        auto lookup = test::onModal<Statehlp>([](Statehlp& help) {
            EXPECT_EQ(help.txtSearch->text(), QString());
            // "MAH" leaves MAHARASHTRA alone in the list, so row 1 is now MH.
            help.txtSearch->setText(QStringLiteral("MAH"));
            help.grid()->cellClicked(1, Statehlp::PickColumn);
        });
        w.cmdHelp->click();
    }
    EXPECT_EQ(w.txtCode->text(), QStringLiteral("MH"));
    EXPECT_EQ(w.txtName->text(), QStringLiteral("MAHARASHTRA")) << "the picked state is loaded";
    // Picking fills more than the code box: the stored STATEID 27 is turned back into its entry in
    // the combo.
    EXPECT_EQ(w.cboStateId->currentText(), QStringLiteral("27-MAHARASHTRA"));
}

class StateImportTest : public test::MastersTest {
protected:
    // Returns the full path, ready for import() or the file dialog. Tests pass different names
    // when they want separate files.
    QString file(const QByteArray& content, const char* name = "cities.csv") {
        const QString path = folder.filePath(QString::fromLatin1(name));
        test::write(path, content);
        return path;
    }
    // Ordered by CODE as text, so digits come before letters and a row whose code is VIRAR is
    // listed last.
    QStringList cities() {
        return rows(QStringLiteral("SELECT STATE, CITY, CODE FROM %1 ORDER BY CODE").arg(table("CITYSTATE")));
    }
    // Runs the import without the screen and returns its outcome, which lets a test tell a refused
    // file from a failed one.
    RunResult import(const QString& path) {
        masters::CityStateImportRequest request;
        request.path = path;
        return masters::importCityStateFile(session, request);
    }

    QTemporaryDir folder;
};

TEST_F(StateImportTest, ReplacesTheCityListPassingOverBlankLines) {
    StateImport w(session);
    // The path is queued for the file dialog that the Browse button opens.
    dialogs.files.push_back(
        file("STATE,CITY,CODE\r\n"
             "MAHARASHTRA,MUMBAI,400,extra\r\n"
             "MAHARASHTRA,VASAI,VIRAR,401\r\n"  // a comma in a city shifts the code
             "GUJARAT,PORT'S TOWN,380\r\n"
             "\r\n"
             "  \r\n"
             "KERALA,KOCHI,682\r\n"));
    w.cmdBrowse->click();
    w.cmdImport->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Import"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Imported the File"));
    // Four lines hold a city; the heading and the two blank lines are not counted.
    EXPECT_EQ(w.txtRecords->text(), QStringLiteral("4"));
    // A fourth field is dropped, so "extra" is gone. In the VASAI line VIRAR is the third field,
    // so it becomes the code and 401 is lost. The apostrophe in PORT'S is removed.
    EXPECT_EQ(cities(), (QStringList{"GUJARAT|PORTS TOWN|380", "MAHARASHTRA|MUMBAI|400", "KERALA|KOCHI|682",
                                     "MAHARASHTRA|VASAI|VIRAR"}))
        << "the cities after the blank lines too";

    // This file ends its lines with a bare line feed, where the first used carriage return and
    // line feed; both are read.
    EXPECT_EQ(import(file("STATE,CITY,CODE\nKERALA,KOCHI,682\n", "second.csv")).outcome, Outcome::Done);
    EXPECT_EQ(cities(), QStringList{"KERALA|KOCHI|682"}) << "a second file replaces the first";

    // Older companies lack the table until the first import.
    db().execute(QStringLiteral("DROP TABLE %1").arg(table("CITYSTATE")));
    // The import creates the missing table itself, so it must not count on finding one to empty.
    EXPECT_EQ(import(file("STATE,CITY,CODE\nGOA,PANAJI,403\n", "third.csv")).outcome, Outcome::Done);
    EXPECT_EQ(cities(), QStringList{"GOA|PANAJI|403"});
}

TEST_F(StateImportTest, AFaultyFileLeavesTheListAsItWas) {
    // The row that every faulty file must leave in place. The heading is just "H", so its words
    // are not checked.
    ASSERT_EQ(import(file("H\nGOA,PANAJI,403\n")).outcome, Outcome::Done);
    const struct {
        QByteArray content;
        QString message;
    } cases[] = {
        {"H\nGOA,PANAJI,403\nGOA,MARGAO\n", "Line 3: 3 fields needed, 2 found"},
        {"H\nGOA,PANAJI,403\n\nGOA,MARGAO\n", "Line 4: 3 fields needed, 2 found"},
        {"H\n\n", "holds no city; the city list is unchanged."},
        {"H\nGOA,PANAJI,4030000\n", "Line 2: CODE: \"4030000\" is longer than 6 characters"},
        {"H\n", "holds no city; the city list is unchanged."},
        {"", "holds no city; the city list is unchanged."},
    };
    for (const auto& c : cases) {
        const RunResult result = import(file(c.content, "faulty.csv"));
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.message.toStdString();
        // The message opens with the full path, so the user can tell which file was turned down.
        EXPECT_TRUE(result.message.text.startsWith(folder.filePath(QStringLiteral("faulty.csv"))));
        EXPECT_TRUE(result.message.text.contains(c.message)) << result.message.text.toStdString();
        EXPECT_EQ(cities(), QStringList{"GOA|PANAJI|403"});
    }
    const RunResult missing = import(folder.filePath(QStringLiteral("none.csv")));
    // A file that cannot be read is Failed with a critical message, whereas one with unusable
    // content is Refused. Both leave the list alone.
    EXPECT_EQ(missing.outcome, Outcome::Failed);
    EXPECT_EQ(missing.message.title, QStringLiteral("Error"));
    EXPECT_EQ(missing.message.icon, ui::Icon::Critical);
    EXPECT_EQ(cities(), QStringList{"GOA|PANAJI|403"});
}

}  // namespace
