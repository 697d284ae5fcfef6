/*
 * Drives the sub-branch and region master windows as a user would, by filling fields and clicking
 * buttons, then compares the dialogs raised and the rows left in the database. Each test tells one
 * continuous story, refused input first, then a save, an overwrite and a reload, so later steps
 * rely on rows that earlier ones wrote. Table contents are compared as text, with columns joined
 * by a bar and an empty column shown as a tilde.
 */
#include "BranchFixture.h"
#include "masters/screens/branches/BranchMaping.h"
#include "masters/screens/branches/Regionmst.h"
#include "masters/screens/branches/subbrmaint.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velto;
using namespace velto::masters;

namespace {

class SubBranchAndRegionTest : public test::BranchTest {
protected:
    QStringList subBranches() {
        return rows(QStringLiteral("SELECT MAINCODE, SUBCODE, SUBNAME, ADD1, ACTIVE, RMCODE, DIRECT_CLIENT FROM %1 "
                                   "ORDER BY MAINCODE, SUBCODE")
                        .arg(table(tables::BRANCHMST_SUB)));
    }
    QStringList regions() {
        return rows(QStringLiteral("SELECT REGIONCODE, REGIONDESC, ZONE FROM %1 ORDER BY REGIONCODE")
                        .arg(table(tables::REGIONMASTER)));
    }
};

TEST_F(SubBranchAndRegionTest, SubBranchesAreSavedShownAndOverwritten) {
    subbrmaint w(session);
    ASSERT_TRUE(w.opened());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sub Branch Detail"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("N"));

    w.Text1->setText(QStringLiteral("B1"));
    w.Text2->setText(QStringLiteral("ANDHERI"));
    w.Command2->click();
    EXPECT_TRUE(dialogs.messages.empty()) << "no sub-branch code: nothing";
    w.Text10->setText(QStringLiteral("S1"));
    w.Text2->clear();
    w.Command2->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Please Specify the Sub Branch Name"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Warning);

    w.Text2->setText(QStringLiteral("ANDHERI"));
    w.Text4->setText(QStringLiteral("LINK ROAD"));
    w.Text25->setText(QStringLiteral("R1"));
    w.Check1->setChecked(true);
    w.Command2->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Sub Branch Successfully Saved"));
    // A successful save empties the window. The B2 row below, with ~ for ADD1 and RMCODE, shows
    // that Text4 and Text25 were emptied too.
    EXPECT_EQ(w.Text1->text() + w.Text10->text() + w.Text2->text(), QString());
    EXPECT_FALSE(w.Check1->isChecked());

    // The same code under another branch is another sub-branch.
    w.Text1->setText(QStringLiteral("B2"));
    w.Text10->setText(QStringLiteral("S1"));
    w.Text2->setText(QStringLiteral("ANDHERI EAST"));
    w.Combo1->setCurrentText(QStringLiteral("Y"));
    w.Command2->click();
    EXPECT_EQ(subBranches(), (QStringList{"B1|S1|ANDHERI|LINK ROAD|N|R1|Y", "B2|S1|ANDHERI EAST|~|Y|~|N"}));

    w.Text1->setText(QStringLiteral("B1"));
    w.Text10->setText(QStringLiteral("S1"));
    // Finds the row by the codes in Text1 and Text10, so both must be set first. It also ticks
    // Check1 from DIRECT_CLIENT, which is why the save below still writes Y there.
    w.showbrdata();
    EXPECT_EQ(w.Text4->text(), QStringLiteral("LINK ROAD"));
    EXPECT_TRUE(w.Check1->isChecked());
    w.Text4->clear();
    w.Text25->clear();
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Sub Branch Successfully Updated"));
    EXPECT_EQ(subBranches().first(), QStringLiteral("B1|S1|ANDHERI|~|N|~|Y")) << "empty fields overwrite";

    // A row whose flag is NULL leaves "Enable" as it stood.
    db().execute(QStringLiteral("UPDATE %1 SET ACTIVE = NULL").arg(table(tables::BRANCHMST_SUB)));
    // Y differs from the N the window starts with, so finding Y after the load means that the
    // combo was left alone, not reset. Text2 below proves that the row was in fact read.
    w.Combo1->setCurrentText(QStringLiteral("Y"));
    w.Text1->setText(QStringLiteral("B2"));
    w.Text10->setText(QStringLiteral("S1"));
    w.showbrdata();
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Y"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("ANDHERI EAST"));
}

TEST_F(SubBranchAndRegionTest, RegionsAreSavedShownAndMapped) {
    Regionmst w(session);
    ASSERT_TRUE(w.opened());
    EXPECT_EQ(w.Text2->maxLength(), 20);
    const struct {
        const char* code;
        const char* desc;
        const char* zone;
        const char* message;
    } saves[] = {
        {"", "NORTH", "", "Region Code is Missing"},
        {"N", "", "", "Region Desc is Missing"},
        {"N", "NORTH", "Z1", "Region Master Saved Successfully"},
        {"N", "NORTH INDIA", "", "Region Master Saved Successfully"},
        {"S", "SOUTH", "Z2", "Region Master Saved Successfully"},
    };
    // All three fields are set on each pass, so a save does not depend on what the one before left
    // behind. The fourth entry reuses code N with an empty zone: its message is the same as for a
    // new region, and it is the table that shows NORTH and Z1 giving way to NORTH INDIA and ~.
    for (const auto& s : saves) {
        w.Text1->setText(QString::fromLatin1(s.code));
        w.Text2->setText(QString::fromLatin1(s.desc));
        w.Text4->setText(QString::fromLatin1(s.zone));
        w.Command1->click();
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(s.message));
    }
    EXPECT_EQ(regions(), (QStringList{"N|NORTH INDIA|~", "S|SOUTH|Z2"}));
    EXPECT_EQ(w.Text1->text() + w.Text2->text() + w.Text4->text(), QString());

    w.Text1->setText(QStringLiteral("S"));
    w.getdata();
    EXPECT_EQ(w.Text2->text() + w.Text4->text(), QStringLiteral("SOUTHZ2"));
    w.Text1->setText(QStringLiteral("X"));
    w.getdata();
    EXPECT_EQ(w.Text2->text() + w.Text4->text(), QString()) << "a code without a region empties the fields";

    // The mapping opens on the region shown, its list filled once the code is left.
    branch("B1", "BANDRA", nullptr, "S");
    w.Text1->setText(QStringLiteral("S"));
    // Set up before the trigger, because the lambda has to be waiting when the window opens. Row 0
    // of the grid is its heading, so 2 rows mean one blank data row; after showgroup() branch B1,
    // created with S, stands in row 1.
    auto mapping = test::onModal<BranchMaping>([](BranchMaping& m) {
        EXPECT_EQ(m.Text1->text(), QStringLiteral("S"));
        EXPECT_TRUE(m.Option1->isChecked());
        EXPECT_EQ(m.Grid1->rows(), 2) << "one empty row";
        m.showgroup();
        EXPECT_EQ(m.Grid1->text(1, MappingWindow::CodeColumn), QStringLiteral("B1"));
    });
    w.br_map->trigger();
}

}  // namespace
