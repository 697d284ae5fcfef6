/*
 * Works the user id screens as the staff would, setting boxes, clicking buttons and reading the
 * grids back. The cruser tests follow saving, filling, picking and deleting, and how the chosen
 * kind changes the fields and the list; the last test covers the look-up list and the reverse
 * codes. Handlers such as showdata(), Grid1_Click() and Text1_LostFocus() are called directly, so
 * no real focus change or grid click is needed. Messages are read from `dialogs`, whose last entry
 * belongs to the latest action that showed one.
 */
#include "TradeFixture.h"

#include "platform/grids/Grid.h"
#include "trades/screens/cruser.h"
#include "trades/screens/reverse_code.h"
#include "trades/screens/useridhelp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::test {
namespace {

using trades::cruser;

class UserIdScreenTest : public TradeFixture {
protected:
    // Set before a screen is built, because cruser opens with the current exchange already
    // selected in Combo1.
    UserIdScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
    }

    // Row 0 holds the headings and is skipped, as are the empty filler rows. So listed() gives
    // entries, while dataRows() counts the fillers too: a cruser grid without entries still has 15
    // data rows.
    static QStringList listed(const grid::Grid& g, int column = cruser::UserColumn) {
        QStringList out;
        for (int row = 1; row < g.rows(); ++row)
            if (!g.text(row, column).isEmpty())
                out << g.text(row, column);
        return out;
    }
    static int dataRows(const grid::Grid& g) { return g.rows() - 1; }
};

TEST_F(UserIdScreenTest, SavesListsPicksAndDeletesAsTheStaffWork) {
    cruser w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("User ID Maintenance"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.Text6->maxLength(), 15) << "the boxes take their column's width";
    EXPECT_EQ(w.Text10->maxLength(), 10);
    EXPECT_EQ(dataRows(*w.Grid1), 15);

    w.Text1->setText(QStringLiteral("777"));
    w.Text2->setText(QStringLiteral("CL001"));
    w.Text4->setText(QStringLiteral("PRO01"));
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Branch ID Details Saved Successfully"));
    // A save empties the boxes and reloads the grid by itself.
    EXPECT_TRUE(w.Text1->text().isEmpty());
    EXPECT_TRUE(w.Text2->text().isEmpty());
    EXPECT_EQ(listed(*w.Grid1), QStringList{"777"});

    // Leaving the user id of a listed terminal fills its codes and the client's name.
    w.Text1->setText(QStringLiteral("777"));
    w.showdata();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("CL001"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("Party CL001"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("PRO01"));
    w.Text1->setText(QStringLiteral("778"));
    // An unlisted user id clears the codes filled in for 777, so they are not carried over to 778.
    w.showdata();
    EXPECT_TRUE(w.Text2->text().isEmpty());

    // A pick fills the fields; a changed account code then deletes nothing.
    w.Grid1_Click(1);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("777"));
    EXPECT_FALSE(w.Text9->text().isEmpty());
    w.Text2->setText(QStringLiteral("CL002"));
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Nothing to delete"));
    EXPECT_EQ(listed(*w.Grid1), QStringList{"777"});
    // Picking again puts the stored CL001 back over the typed CL002, and the same button now
    // deletes.
    w.Grid1_Click(1);
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Branch ID Details Deleted Sucessfully"));
    EXPECT_TRUE(listed(*w.Grid1).isEmpty());

    // A blank user id saves nothing and says nothing.
    const size_t shown = dialogs.messages.size();
    w.Command2->click();
    EXPECT_EQ(dialogs.messages.size(), shown);
}

TEST_F(UserIdScreenTest, EachKindSetsItsFieldsAndItsList) {
    trades::UserIdMaster master(session);
    for (int i = 0; i < 20; ++i) {
        trades::UserIdEntry e;
        e.exchange = QStringLiteral("NSE");
        e.kind = trades::UserIdKind::ValidCode;
        // Two digits with a leading zero give K00 to K19, so the search for "k1" below finds the
        // ten from K10 to K19 and not K01.
        e.userId = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        master.save(e);
    }
    cruser w(session);
    w.Text2->setText(QStringLiteral("CL001"));
    w.Text5->setText(QStringLiteral("BROKER"));
    w.Option4->setChecked(true);
    EXPECT_FALSE(w.Text2->isEnabled());
    EXPECT_TRUE(w.Text2->text().isEmpty());
    EXPECT_TRUE(w.Text5->isEnabled());
    EXPECT_TRUE(w.Text5->text().isEmpty());
    EXPECT_EQ(listed(*w.Grid1).size(), 20);
    EXPECT_EQ(dataRows(*w.Grid1), 21) << "one empty row below the last";

    // Lower case searches either case.
    w.Text8->setText(QStringLiteral("k1"));
    EXPECT_EQ(listed(*w.Grid1).size(), 10);

    // No terminal was saved here, so a reload would empty the grid; the ten rows are still the
    // valid codes found by "k1".
    w.Option1->setChecked(true);
    EXPECT_TRUE(w.Text2->isEnabled());
    EXPECT_EQ(listed(*w.Grid1).size(), 10) << "\"Branch Id\" keeps the last list until a reload";

    w.Option5->setChecked(true);
    EXPECT_FALSE(w.Text2->isEnabled());
    EXPECT_FALSE(w.Text4->isEnabled());
    EXPECT_FALSE(w.Text5->isEnabled());

    // A pick does nothing under "Prefix In ClientCode".
    w.Option3->setChecked(true);
    w.Text1->setText(QStringLiteral("X"));
    w.Grid1_Click(1);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("X"));
}

TEST_F(UserIdScreenTest, TheLookUpAndTheReverseCodesOpenFromIt) {
    trades::UserIdMaster master(session);
    for (const char* user : {"B2", "A1", "a3"}) {
        trades::UserIdEntry e;
        // The kind stays at its default, which the look-up shows while v_type is untouched and no
        // longer shows once v_type is "V".
        e.exchange = QStringLiteral("NSE");
        e.userId = QString::fromLatin1(user);
        master.save(e);
    }
    trades::useridhelp help(session);
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Branch UserId List"));
    help.v_ex = QStringLiteral("NSE");
    help.ShowList();
    EXPECT_EQ(listed(*help.DataGrid1, 1), (QStringList{"A1", "B2", "a3"}));
    help.Text1->setText(QStringLiteral("A"));
    EXPECT_EQ(listed(*help.DataGrid1, 1), QStringList{"A1"});
    help.v_type = QStringLiteral("V");
    // Clearing the box refreshes the list, now under "V". An empty filter would let all three user
    // ids through, so it is the type that leaves the list empty.
    help.Text1->clear();
    EXPECT_TRUE(listed(*help.DataGrid1, 1).isEmpty());

    trades::reverse_code r(session);
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Reverse Code Utility"));
    r.Text1->setText(QStringLiteral("C1"));
    r.Text2->setText(QStringLiteral("BROKER"));
    r.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Save"));
    EXPECT_EQ(listed(*r.va1, 1), QStringList{"C1"});
    EXPECT_EQ(r.va1->rows() - 1, 2) << "one empty row below the entries";
    r.Option2->setChecked(true);
    EXPECT_EQ(r.Label1->text(), QStringLiteral("User Id"));
    r.Text1->setText(QStringLiteral("C1"));
    r.Text1_LostFocus();
    EXPECT_TRUE(r.Text2->text().isEmpty()) << "a user id is another key than a client code";
    // Back under the client code key, the same C1 finds its entry, and the party's name is filled
    // in beside the code.
    r.Option1->setChecked(true);
    r.Text1->setText(QStringLiteral("C1"));
    r.Text1_LostFocus();
    EXPECT_EQ(r.Text2->text(), QStringLiteral("BROKER"));
    EXPECT_EQ(r.Text4->text(), QStringLiteral("Party BROKER"));
    r.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral(" Code  Deleted"));
    EXPECT_TRUE(listed(*r.va1, 1).isEmpty());
}

}  // namespace
}  // namespace velto::test
