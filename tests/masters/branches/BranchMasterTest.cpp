/*
 * Takes the branch maintenance screen through creating, showing, changing and deleting a branch,
 * then through the rule on state codes and the windows its menu opens. A test types a code, calls
 * showbrdata() to load the branch or clear the fields, edits, and saves or deletes by button or
 * menu. The result is judged by the last message and by stored(), which reads the row back from
 * the table. Loading comes before editing, because a code without a branch wipes what was typed in
 * the other fields.
 */
#include "BranchFixture.h"
#include "masters/screens/branches/BranchMaping.h"
#include "masters/screens/branches/FrmUpdateBranch.h"
#include "masters/screens/branches/RMmst.h"
#include "masters/screens/branches/Regionmst.h"
#include "masters/screens/branches/brmaint.h"
#include "masters/screens/branches/subbrmaint.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::masters;

namespace {

class BranchMasterTest : public test::BranchTest {
protected:
    // TRIM finds the branch even if its code is stored with padding. A NULL column reads "~", and
    // a branch that does not exist gives an empty list.
    QStringList stored(const char* code) {
        return rows(
            QStringLiteral("SELECT CODE, NAME, EMAIL, INTPER, ACOPENCHARGEYN, ACOPENCHARGE, STCODE, FAX, BRGSTIN "
                           "FROM %1 WHERE TRIM(CODE) = ?")
                .arg(table(tables::BRANCHMST)),
            {QString::fromLatin1(code)});
    }
};

TEST_F(BranchMasterTest, CreatesShowsChangesAndDeletesABranch) {
    brmaint w(session);
    ASSERT_TRUE(w.opened());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Branch Maintenance"));
    EXPECT_EQ(w.Text15->maxLength(), 25) << "the fax column's width";
    EXPECT_EQ(w.Text28->maxLength(), 70);

    w.cmdSave->click();
    EXPECT_TRUE(dialogs.messages.empty()) << "an empty code does nothing";

    w.Text1->setText(QStringLiteral(" B1 "));
    // No B1 exists yet, so this only clears the fields; the values for the new branch are typed
    // after it.
    w.showbrdata(w.Text1->text());
    w.Text2->setText(QStringLiteral("BANDRA"));
    w.Text9->setText(QStringLiteral("b1@x.in"));
    w.Text16->setText(QStringLiteral("27"));
    w.Text15->setText(QStringLiteral("022-1234"));

    // The values a save refuses, each with the field it points at; then what is stored.
    const struct {
        const char* percent;
        const char* flag;
        const char* charge;
        const char* message;
        // Left empty where the save is refused, meaning that no B1 may be stored yet.
        QStringList row;
    } cases[] = {
        {"0", "N", "", "Invalid Introducer % Defined!", {}},
        {"ABC", "N", "", "Invalid Introducer % Defined!", {}},
        {"2.5x", "N", "", "Invalid Introducer % Defined!", {}},
        {"", "N", "500abc", "Invalid A/c Opening Charges Defined!", {}},
        {"", "N", "0", "Invalid A/c Opening Charges Defined!", {}},
        {"", "Y", "", "A/c Opening Charges Missing!", {}},
        {"2.5", "N", "500", "Branch Details Successfully Saved", {"B1|BANDRA|b1@x.in|2.5|N|500|27|022-1234|~"}},
    };
    // Zero and text after a number are refused for both figures. An empty percentage is allowed,
    // as the fourth case gets past it to the charges, and an empty charge is refused only with
    // flag Y. The successful case must be last, since it stores B1 and clears the screen.
    for (const auto& c : cases) {
        // Only the fields that vary, the code and the name are typed again. The e-mail, fax and
        // state code from before the loop survive the refusals and reach the stored row in the
        // last case.
        w.Text1->setText(QStringLiteral(" B1 "));
        w.Text2->setText(QStringLiteral("BANDRA"));
        w.Text11->setText(QString::fromLatin1(c.percent));
        w.Combo1->setCurrentText(QString::fromLatin1(c.flag));
        w.Text12->setText(QString::fromLatin1(c.charge));
        w.mnuSave->trigger();
        // The screen uses this title for a successful save as well as for a refusal.
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(stored("B1"), c.row) << c.message;
    }
    EXPECT_EQ(w.Text1->text(), QString()) << "a save clears the screen";
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("N"));

    // Blanks around a typed code find the branch stored without them.
    w.Text1->setText(QStringLiteral("B1  "));
    w.showbrdata(w.Text1->text());
    EXPECT_EQ(w.Text2->text(), QStringLiteral("BANDRA"));
    EXPECT_EQ(w.Text11->text(), QStringLiteral("2.5"));
    EXPECT_EQ(w.Text12->text(), QStringLiteral("500"));
    w.Text2->setText(QStringLiteral("BANDRA WEST"));
    // An emptied field overwrites the stored value: 2.5 becomes NULL, shown as "~" below.
    w.Text11->clear();
    w.cmdSave->click();
    EXPECT_EQ(stored("B1"), QStringList{"B1|BANDRA WEST|b1@x.in|~|N|500|27|022-1234|~"});

    // A code without a branch clears the fields for a new one and keeps the code.
    w.Text1->setText(QStringLiteral("B2"));
    w.Text2->setText(QStringLiteral("LEFT OVER"));
    w.showbrdata(w.Text1->text());
    EXPECT_EQ(w.Text1->text(), QStringLiteral("B2"));
    EXPECT_EQ(w.Text2->text(), QString());
    w.cmdSave->click();
    EXPECT_EQ(stored("B2"), QStringList{"B2|~|~|~|N|~|~|~|~"}) << "only the code and the flag";

    dialogs.messages.clear();
    // The leading blank shows that a delete trims the code just as a save does.
    w.Text1->setText(QStringLiteral(" B2"));
    w.mnuDelete->trigger();
    EXPECT_TRUE(dialogs.messages.empty()) << "a delete says nothing";
    EXPECT_EQ(stored("B2"), QStringList{});
    EXPECT_EQ(w.Text1->text(), QString());
    w.Text1->setText(QStringLiteral("B2"));
    // The branch is gone by now, so a second delete has something to report.
    w.cmdDelete->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Record Not Found!"));
}

TEST_F(BranchMasterTest, AStateCodeStaysOnADayWithBills) {
    branch("B1", "BANDRA");
    db().execute(QStringLiteral("UPDATE %1 SET STCODE = '27'").arg(table(tables::BRANCHMST)));
    // The bill is dated today and names no branch. Its date alone is enough to lock the state
    // codes of the branches on file.
    insert(tables::CUBILL, {{"BDATE", QDate::currentDate()}, {"CLIENTID", "C1"}});
    brmaint w(session);
    w.Text1->setText(QStringLiteral("B1"));
    w.showbrdata(w.Text1->text());
    w.Text16->setText(QStringLiteral("24"));
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("BILL Already Posted! U are not allowed to modify StateCode"));
    EXPECT_EQ(w.Text16->text(), QStringLiteral("24")) << "the screen keeps what was typed";
    // The refusal covers the whole save, and the row still has 27.
    EXPECT_EQ(stored("B1"), QStringList{"B1|BANDRA|~|~|N|~|27|~|~"});

    // With the state code back at 27 there is no change to refuse, so the new name is saved
    // although the day has bills.
    w.Text16->setText(QStringLiteral("27"));
    w.Text2->setText(QStringLiteral("BANDRA EAST"));
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Branch Details Successfully Saved"));
    EXPECT_EQ(stored("B1"), QStringList{"B1|BANDRA EAST|~|~|N|~|27|~|~"});

    w.Text1->setText(QStringLiteral("B9"));
    w.showbrdata(w.Text1->text());
    w.Text16->setText(QStringLiteral("24"));
    w.cmdSave->click();
    EXPECT_EQ(stored("B9"), QStringList{"B9|~|~|~|N|~|24|~|~"}) << "a new branch takes any state";

    // With the bills removed, the very change from 27 to 24 refused above goes through.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUBILL)));
    w.Text1->setText(QStringLiteral("B1"));
    w.showbrdata(w.Text1->text());
    w.Text16->setText(QStringLiteral("24"));
    w.cmdSave->click();
    EXPECT_EQ(stored("B1"), QStringList{"B1|BANDRA EAST|~|~|N|~|24|~|~"}) << "a day without bills";
}

TEST_F(BranchMasterTest, ItsMenuOpensTheOtherWindowsModal) {
    brmaint w(session);
    // Taking a plain QDialog lets one handler serve the five kinds of window.
    const auto closes = [](QDialog& d) { d.close(); };
    const struct {
        QAction* item;
        // A function rather than a finished watch, so that each watch is set up only when its
        // item's turn comes and for the right window type.
        std::function<test::ModalWatch()> watch;
    } items[] = {
        {w.mnuSubBranch, [&] { return test::onModal<subbrmaint>(closes); }},
        {w.mnuRegion, [&] { return test::onModal<Regionmst>(closes); }},
        {w.mnuRm, [&] { return test::onModal<RMmst>(closes); }},
        {w.mnuMapping, [&] { return test::onModal<BranchMaping>(closes); }},
        {w.mnuBulkUpdate, [&] { return test::onModal<FrmUpdateBranch>(closes); }},
    };
    for (const auto& item : items) {
        // Set up before the trigger, which returns only once the modal window is closed; without
        // it nothing would close the window.
        const test::ModalWatch watch = item.watch();
        item.item->trigger();
        EXPECT_TRUE(watch.shown()) << item.item->text().toStdString();
    }
}

}  // namespace
