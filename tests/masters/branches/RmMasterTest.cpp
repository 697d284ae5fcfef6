/*
 * Tests the RM master window: saving and loading an RM, the checks on its input, the upgrade of an
 * older table and the export to a spreadsheet. The first test feeds a table of inputs through one
 * window and compares all stored rows after each save. The second starts from a narrower table,
 * opens the window to bring it up to date, and then reads the exported file back. File choices are
 * queued before the click that asks for them, and message boxes are read from the recorded
 * dialogs.
 */
#include "BranchFixture.h"
#include "GridCells.h"
#include "TestFiles.h"
#include "common/SchemaSteps.h"
#include "masters/branches/BranchSteps.h"
#include "masters/screens/branches/RMmst.h"
#include "platform/db/Dialect.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::masters;

namespace {

// Tests compare all RMs at once, so a refused save that still wrote something, or a save that
// touched another RM, is noticed.
class RmMasterTest : public test::BranchTest {
protected:
    QStringList stored() {
        return rows(QStringLiteral("SELECT RMCODE, RMDESC, SALARY, JOINDATE, CLOSEDATE, BRANCH, ADD1 FROM %1 ORDER BY "
                                   "RMCODE")
                        .arg(table(tables::RMMASTER)));
    }
    // The joining date is emptied when none is given, so the date of the RM before does not carry
    // over. Fields not set here keep what the window holds.
    static void fill(RMmst& w, const char* code, const char* desc, const char* salary, const char* join = "") {
        w.txtCode->setText(QString::fromLatin1(code));
        w.txtDesc->setText(QString::fromLatin1(desc));
        w.txtSalary->setText(QString::fromLatin1(salary));
        w.txtJoin->setText(QString::fromLatin1(join));
    }
};

TEST_F(RmMasterTest, SavesRmsWithTheirSalaryDatesAndBranch) {
    branch("B2");
    branch("B1");
    RMmst w(session);
    ASSERT_TRUE(w.opened());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("RM Master"));
    // Two branches and the blank entry. B2 was stored before B1, so the order below is the
    // window's own.
    ASSERT_EQ(w.cboBranch->count(), 3);
    EXPECT_EQ(w.cboBranch->itemText(0) + w.cboBranch->itemText(1) + w.cboBranch->itemText(2), QStringLiteral("B1B2"))
        << "by code, then the blank entry";
    EXPECT_EQ(w.txtAdd1->maxLength(), 25);
    EXPECT_EQ(w.txtPin->maxLength(), 9);

    // The cases run in this order in one window and depend on each other: `rows` is the whole
    // table after the save, so it contains what earlier cases stored. R2 is refused as a new RM,
    // then saved, and from there on its cases change an existing one. The grouped 1,50,000 is
    // stored as 150000. An empty salary gives 0 for the new R1 but NULL for the existing R2.
    const struct {
        const char* code;
        const char* desc;
        const char* salary;
        const char* join;
        const char* message;
        QStringList rows;
    } saves[] = {
        {"", "ARUN", "", "", "RM/TL Code is Missing", {}},
        {"R1", "", "", "", "RM/TL Desc is Missing", {}},
        {"R1", "ARUN", "", "31-02-2024", "Invalid Date", {}},
        // A new RM: an empty salary is 0; a grouped one is read, one that is no amount refused.
        {"R1", "ARUN", "", "15-01-2024", "RM Master Saved Successfully", {"R1|ARUN|0|2024-01-15 00:00:00|~|B1|~"}},
        {"R2", "ASHA", "45000abc", "", "Invalid Salary Defined!", {"R1|ARUN|0|2024-01-15 00:00:00|~|B1|~"}},
        {"R2",
         "ASHA",
         "1,50,000",
         "",
         "RM Master Saved Successfully",
         {"R1|ARUN|0|2024-01-15 00:00:00|~|B1|~", "R2|ASHA|150000|~|~|B1|~"}},
        // A changed RM: the salary an amount, NULL when empty.
        {"R2",
         "ASHA",
         "45000abc",
         "",
         "Invalid Salary Defined!",
         {"R1|ARUN|0|2024-01-15 00:00:00|~|B1|~", "R2|ASHA|150000|~|~|B1|~"}},
        {"R2",
         "ASHA K",
         "",
         "",
         "RM Master Saved Successfully",
         {"R1|ARUN|0|2024-01-15 00:00:00|~|B1|~", "R2|ASHA K|~|~|~|B1|~"}},
    };
    for (const auto& s : saves) {
        fill(w, s.code, s.desc, s.salary, s.join);
        // The branch is chosen again before each save, so the result does not depend on what the
        // last save left in the box.
        w.cboBranch->setCurrentText(QStringLiteral("B1"));
        w.cmdSave->click();
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(s.message));
        // After a refusal this equals the rows of the case before, which shows that the checks run
        // before anything is written.
        EXPECT_EQ(stored(), s.rows) << s.message;
    }
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));

    // The window still shows R2 from the last save, so the values below can only come from reading
    // R1. The stored 2024-01-15 comes back in the form it was typed, day first.
    w.txtCode->setText(QStringLiteral("R1"));
    w.getdata();
    EXPECT_EQ(w.txtDesc->text(), QStringLiteral("ARUN"));
    EXPECT_EQ(w.txtJoin->text(), QStringLiteral("15-01-2024"));
    EXPECT_EQ(w.cboBranch->currentText(), QStringLiteral("B1"));
    // Here the load has to remove the values of R1 that were just shown.
    w.txtCode->setText(QStringLiteral("R9"));
    w.getdata();
    EXPECT_EQ(w.txtDesc->text() + w.txtJoin->text(), QString()) << "no such RM: the fields are cleared";
    EXPECT_EQ(w.cboBranch->currentText(), QStringLiteral("B1")) << "the branch stays";
}

// The later columns are added once; the list shows ACT and the like where a
// table has them; the export opens in a spreadsheet reader.
TEST_F(RmMasterTest, AnOlderTableIsBroughtUpOnceAndTheListExportsToASpreadsheet) {
    // The table is replaced before any window opens, by one with a shorter EMAILNO, without the
    // salary, date and address columns, and with the extra column ACT.
    db().execute(QStringLiteral("DROP TABLE %1").arg(table(tables::RMMASTER)));
    db().execute(QStringLiteral("CREATE TABLE %1 (RMCODE VARCHAR(10), RMDESC VARCHAR(50), MOBILENO VARCHAR(15), "
                                "EMAILNO VARCHAR(40), ACT VARCHAR(5))")
                     .arg(table(tables::RMMASTER)));
    // This row is stored in the old table, so it also shows that the data survives the upgrade.
    rm("R2", "ASHA", "98200");
    db().execute(QStringLiteral("UPDATE %1 SET ACT = 'Y'").arg(table(tables::RMMASTER)));
    QTemporaryDir folder;
    session.applicationFolder = folder.path();
    {
        // Opening the window runs the upgrade, so the checks of the column and of the remaining
        // steps come after it.
        RMmst w(session);
        ASSERT_TRUE(w.opened());
        const auto type =
            db().dialect().columnType(db(), owner(), QStringLiteral("RMMASTER"), QStringLiteral("EMAILNO"));
        ASSERT_TRUE(type);
        // EMAILNO was made with 40 characters, so an existing column is widened and not only
        // missing ones added.
        EXPECT_EQ(type->declaration(), QStringLiteral("VARCHAR2(100)"));
        EXPECT_EQ(ensure(session, rmMasterSteps()), QStringList{}) << "nothing left to change at the next opening";

        // The salary and the address go into columns the old table did not have, so this save
        // works only after the upgrade.
        fill(w, "R1", "ARUN", "50000");
        w.txtAdd1->setText(QStringLiteral("MG ROAD"));
        w.cmdSave->click();
        EXPECT_EQ(w.grdList->text(0, 11), QStringLiteral("ACT"));
        EXPECT_EQ(test::gridColumn(w.grdList, 1), (QStringList{"R1", "R2"})) << "the list follows the save";
        // ACT is not filled in for the new R1, so its cell is empty, while R2 shows the value set
        // before the upgrade.
        EXPECT_EQ(test::gridColumn(w.grdList, 11), (QStringList{"", "Y"}));
        const QString path = folder.filePath(QStringLiteral("RMMASTER.xlsx"));
        dialogs.files.push_back(path);
        w.cmdExport->click();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("File ") + path + QStringLiteral(" Exported"));
        EXPECT_EQ(dialogs.last().icon, ui::Icon::None);

        const QJsonArray sheet = test::spreadsheetRows(path);
        // The heading and the two RMs.
        ASSERT_EQ(sheet.size(), 3);
        const QJsonArray heading = sheet[0].toArray();
        EXPECT_EQ(heading.size(), 26);
        // The first, a middle and the last heading are joined into one text, which pins the order
        // of the 26 columns at three points.
        EXPECT_EQ(heading[0].toString() + heading[6].toString() + heading[25].toString(),
                  QStringLiteral("RMCODEDESIGNATIONRMSTATE"));
        const QJsonArray first = sheet[1].toArray();
        EXPECT_EQ(first[0].toString(), QStringLiteral("R1"));
        // A salary written as text would not read back as a number, and a spreadsheet could not
        // add it up.
        EXPECT_EQ(first[5].toDouble(), 50000.0) << "the salary a number";
        EXPECT_EQ(first[21].toString(), QStringLiteral("MG ROAD"));
        // Row 2 of the sheet is R2, and column 2 is the mobile number stored before the upgrade.
        EXPECT_EQ(sheet[2].toArray()[2].toString(), QStringLiteral("98200"));
    }
    // An empty list writes the heading row alone, in place of the file before
    // once the chooser has asked about replacing it.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::RMMASTER)));
    // The window is opened after the rows are deleted, so its list is read from an empty table.
    RMmst w(session);
    // The same name as before: the file has three rows at this point, and a single row afterwards
    // proves that it was replaced and not added to.
    dialogs.files.push_back(folder.filePath(QStringLiteral("RMMASTER.xlsx")));
    w.cmdExport->click();
    EXPECT_EQ(test::spreadsheetRows(folder.filePath(QStringLiteral("RMMASTER.xlsx"))).size(), 1);
}

}  // namespace
