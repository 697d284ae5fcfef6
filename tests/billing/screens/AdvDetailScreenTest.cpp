/*
 * Checks the advance brokerage list on its way from the window's boxes to the grid, to a
 * spreadsheet and to a client's mail, and checks that the windows can be found by name. The
 * fixture prepares two schemes and one brokerage entry whose figures can be followed through all
 * three outputs. In the long test the export and the mail come after the list has been shown for
 * 05-08-2019, and the file chooser and the mail server are replaced by scripted ones.
 */
#include "AdvancePostingTest.h"
#include "SmtpPeer.h"
#include "TestFiles.h"
#include "billing/screens/AdvBrokMst.h"
#include "billing/screens/Adv_Detail.h"
#include "billing/screens/AttachScreens.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::billing;

namespace {

class AdvDetailScreenTest : public test::AdvancePostingTest {
protected:
    AdvDetailScreenTest() {
        session.applicationFolder = folder.path();
        // Both schemes start on 01-08-2019 and are running on 05-08, the day of the list. B01's
        // ends two days after it and B02's fifteen.
        for (const auto& [code, end, amount] :
             {std::tuple{"B01", QDate(2019, 8, 7), 2000.0}, std::tuple{"B02", QDate(2019, 8, 20), 4000.0}}) {
            schemeClient(QString::fromLatin1(code));
            test::TestScheme t;
            t.client = QString::fromLatin1(code);
            t.start = QDate(2019, 8, 1);
            t.end = end;
            t.amount = amount;
            scheme(t);
        }
        // The debit of 500 is booked to LB01, not to B01, yet it must turn up as the brokerage
        // used in B01's row of the list.
        insert(tables::PARTYTRN, {{"PARTY_CD", "LB01"},
                                  {"WDATE", QDate(2019, 8, 2)},
                                  {"DEBIT", 500},
                                  {"CREDIT", 0},
                                  {"POSTED", "A"},
                                  {"TRN_FLAG", "G"},
                                  {"EXCHANGE", exchange}});
        // Of the two clients only B01 is given an address here, which fits the single mail
        // expected below.
        db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = 'b01@client.test' WHERE PAR_CODE = 'B01'")
                         .arg(table(tables::CUPARTYMST)));
    }
    // The folder is created before the constructor's body asks for its path, and it is deleted
    // with its files when the fixture goes.
    QTemporaryDir folder;
};

TEST_F(AdvDetailScreenTest, TheListShownExportedAndMailed) {
    Adv_Detail screen(session);
    EXPECT_EQ(screen.Text2->text(), QStringLiteral("5"));
    EXPECT_EQ(screen.Text5->text(), QStringLiteral("80"));
    EXPECT_TRUE(screen.Option4->isChecked());
    EXPECT_EQ(screen.Grid1->colWidth(7), 0) << "the amounts show with the brokerage variant only";

    // Eight digits in the right form, but there is no 32nd day.
    screen.Text1->setText(QStringLiteral("32082019"));
    screen.Text1_LostFocus();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Invalid Date"));
    screen.Text1->setText(QStringLiteral("05082019"));
    screen.Text1_LostFocus();
    EXPECT_EQ(screen.Text1->text(), QStringLiteral("05-08-2019"));
    screen.Text3->setText(QStringLiteral("ZZ9"));
    screen.Text3_LostFocus();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Invalid Client Code"));
    // Leaving the first client box copies a valid code into the second, so a single client needs
    // typing once.
    screen.Text3->setText(QStringLiteral("B01"));
    screen.Text3_LostFocus();
    EXPECT_EQ(screen.Text4->text(), QStringLiteral("B01"));
    // The range left over from the step above would keep the list to B01. The two preset boxes are
    // emptied as well, and both clients are then listed.
    screen.Text3->clear();
    screen.Text4->clear();
    screen.Text2->clear();
    screen.Text5->clear();

    // setChecked changes the box but does not call Check1_Click, which brings out the amount
    // columns; hence the call.
    screen.Check1->setChecked(true);
    screen.Check1_Click();
    EXPECT_EQ(screen.Grid1->colWidth(10), 90);
    screen.Command5_Click();
    EXPECT_EQ(screen.Grid1->text(2, 1), QStringLiteral("Advance Brok List As On 05-08-2019"));
    // Rows 0 to 4 are headings and titles, so B01 is in row 5 and B02 in row 6.
    ASSERT_EQ(screen.Grid1->rows(), 7);
    QStringList first;
    for (int col = 1; col <= 10; ++col)
        first << screen.Grid1->text(5, col);
    // From 05-08 to 07-08 are 2 days. Of the 2000 paid in advance 500 is used, which leaves 1500
    // and makes 500 / 2000 = 25 %.
    EXPECT_EQ(first, (QStringList{"B01", "B01 name", "FIXED", "01-08-2019", "07-08-2019", "2", "2000", "500", "1500",
                                  "25.00"}));

    const QString path = folder.filePath(QStringLiteral("Advance_BRok_Detail 05-08-2019.xlsx"));
    // The path is queued before the click, since the scripted chooser takes its answer from there.
    dialogs.files.push_back(path);
    screen.Command8_Click();
    EXPECT_TRUE(dialogs.chooserStarts.value(0).endsWith(QStringLiteral("/Advance_BRok_Detail 05-08-2019.xlsx")));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("File Successfully Exported : ") + QDir::toNativeSeparators(path));
    const QJsonArray sheet = test::spreadsheetRows(path);
    QStringList firsts;
    for (const QJsonValue& row : sheet)
        firsts << row.toArray()[0].toString();
    EXPECT_TRUE(firsts.contains(QStringLiteral("Advance Brok List As On 05-08-2019")));
    // The sheet ends with the column headings and the two clients. Its cells count from 0, so cell
    // 9 is the grid's column 10.
    EXPECT_EQ(firsts.mid(firsts.size() - 3), (QStringList{"Client Code", "B01", "B02"}));
    EXPECT_EQ(sheet[sheet.size() - 3].toArray()[9].toString(), QStringLiteral("%Brok Consumed %"));

    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls};
    // Sends the mail to the local peer instead of a configured account. The lambda holds peer by
    // reference, so it may be called only while peer is in scope.
    screen.mailAccount = [&](Session&) { return peer.account(mail::Security::StartTls); };
    screen.Option3->setChecked(true);
    screen.Command2_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Report Emailed to Clients Successfully"));
    ASSERT_EQ(peer.received().size(), 1u);
    EXPECT_TRUE(
        peer.received()[0][QStringLiteral("body")].toString().contains(QStringLiteral("Unused Brokerage -  1500")));
    EXPECT_EQ(screen.Text3->text(), QStringLiteral("B01")) << "the boxes keep the last client mailed";
    EXPECT_EQ(screen.Text4->text(), QStringLiteral("B01"));
}

// The menus that open these windows find them by name: the scheme window's
// "Advance Brok Detail", the brokerage master's "Advance Brokerage SYstem",
// the main menu's "Introducer Commission Report" and "Planner".
TEST_F(AdvDetailScreenTest, TheWindowsAreThereByTheirNames) {
    // The registry starts empty; attachScreens is what makes the windows known to it by name.
    ScreenRegistry registry;
    attachScreens(registry);
    for (const char* name : {"Adv_Detail", "AdvBrokMaster", "intercommfo", "IntroDucNew", "pmt_plan"})
        EXPECT_TRUE(registry.hasWindow(QString::fromLatin1(name))) << name;
    AdvBrokMst schemes(session, &registry);
    bool detail = false;
    // Looks at the entries of the menu bar itself, so an entry moved into a submenu would not be
    // found. It must also be enabled, as a disabled one could not open the window.
    for (QAction* action : schemes.findChild<QMenuBar*>()->actions())
        detail = detail || (action->text() == QLatin1String("Advance Brok Detail") && action->isEnabled());
    EXPECT_TRUE(detail);
}

}  // namespace
