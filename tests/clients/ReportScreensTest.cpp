/*
 * Tests the client group, client profile and client master printing screens, with reports going to
 * a temporary site folder. The fixture points the report module at that folder and gives C1 a
 * brokerage slab, and the profile test sets the site again with a print command and an export
 * folder. Lookups and modal windows are answered by callbacks set up beforehand, file choices by a
 * queue. Several handlers are called directly, because setting a cell or a box from code does not
 * move the focus that would normally start them.
 */
#include "AuxiliaryFixture.h"
#include "PrintPipe.h"
#include "clients/screens/FrmClientProfile.h"
#include "clients/screens/acgrouphelp.h"
#include "clients/screens/clntgroup.h"
#include "clients/screens/partylist.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::clients;

namespace {

class ReportScreensTest : public test::AuxiliaryFixture {
protected:
    // The slab runs from 2024 to 2050, so it covers the report dates used here. The site is given
    // without a print command; a test that prints has to set one first.
    ReportScreensTest() {
        insert(tables::CUBROKSLAB, {{"SLB_CLIENTCD", "C1"},
                                    {"EXCHANGE", "MCX"},
                                    {"SLBFROM", QDate(2024, 1, 1)},
                                    {"SLBTO", QDate(2050, 12, 31)},
                                    {"SLB_BROKTYPE", "NN"},
                                    {"SLB_INSTRUMENT", "AllTyp"},
                                    {"BROKTYPE", "Value"},
                                    {"FIXEDBROK", 0.02},
                                    {"FIXMIN", 10}});
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), QString()});
    }
    // The site is shared by the whole process, so it is cleared before the next test. This body
    // runs before the member folder is destroyed, so the report module never points at a deleted
    // folder.
    ~ReportScreensTest() override { report::setSite({}); }

    QTemporaryDir site;
};

TEST_F(ReportScreensTest, AGroupIsTypedCheckedSavedAndPickedAgain) {
    clntgroup w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Client- Group Detail"));
    w.txtGroup->setText(QStringLiteral("G1"));
    EXPECT_EQ(w.Grid1->rows(), 2) << "a new group: one empty row";
    bool cancel = false;
    // Leaving the cell is what checks the code. An unknown one must both hold the user in the
    // cell, through cancel, and be wiped.
    w.Grid1->setText(1, clntgroup::CodeColumn, QStringLiteral("NOSUCH"));
    w.Grid_LeaveCell(1, clntgroup::CodeColumn, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(w.Grid1->text(1, clntgroup::CodeColumn), QString());
    // Reset by hand, as the value is still true from the refusal and a handler that left it alone
    // would look like a second one.
    cancel = false;
    w.Grid1->setText(1, clntgroup::CodeColumn, QStringLiteral("C1"));
    w.Grid_LeaveCell(1, clntgroup::CodeColumn, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(w.Grid1->text(1, clntgroup::NameColumn), QStringLiteral("CLIENT C1"));
    w.cmdAdd->click();
    // The same client in two rows is allowed and must be saved as two rows, which the count after
    // saving confirms.
    w.Grid1->setText(2, clntgroup::CodeColumn, QStringLiteral("C1"));  // twice: two rows
    w.cmdSave->click();
    EXPECT_EQ(w.txtGroup->text(), QString());
    EXPECT_EQ(count(tables::ACGROUP, "GROUPID = 'G1' AND CLIENTCD = 'C1'"), 2);

    {
        // Set up before the help button is clicked, because the lookup is modal. Clicking the
        // group's cell picks it and closes the window.
        auto lookup = test::onModal<acgrouphelp>([](acgrouphelp& help) {
            EXPECT_EQ(help.windowTitle(), QStringLiteral("Account Group Help"));
            help.txtSearch->setText(QStringLiteral("G"));
            ASSERT_EQ(help.grid()->text(1, acgrouphelp::kPickColumn), QStringLiteral("G1"));
            help.grid()->cellClicked(1, acgrouphelp::kPickColumn);
        });
        w.cmdGroupHelp->click();
    }
    EXPECT_EQ(w.txtGroup->text(), QStringLiteral("G1"));
    EXPECT_EQ(w.codes(), (QStringList{"C1", "C1"})) << "the picked group's members";
    {
        auto lookup = test::onModal<acgrouphelp>([](acgrouphelp& help) { help.cmdExit->click(); });
        w.cmdGroupHelp->click();
    }
    EXPECT_EQ(w.txtGroup->text(), QStringLiteral("G1")) << "no pick: the group stays";

    // The first delete moves the second C1 up into row 1, which stays current, so the second
    // delete removes him as well. Both rows remain, now empty.
    w.Grid1->setCurrent(1, clntgroup::CodeColumn);
    w.cmdDelete->click();
    w.cmdDelete->click();
    EXPECT_EQ(w.codes(), (QStringList{"", ""})) << "rows move up, their number stays";
    w.txtGroup->setText(QStringLiteral("G1"));  // reloads: the deletes were not saved
    // Saving a group whose codes are all blank must delete its old rows and write no blank ones,
    // or the count below would not be 0.
    w.Grid1->setText(1, clntgroup::CodeColumn, QString());
    w.Grid1->setText(2, clntgroup::CodeColumn, QString());
    w.cmdSave->click();
    EXPECT_EQ(count(tables::ACGROUP), 0) << "an emptied group is gone";
    EXPECT_EQ(dialogs.texts(), (QStringList{"Invalid Client Code!", "Client Group Successfully Updated",
                                            "Client Group Successfully Updated"}));
}

TEST_F(ReportScreensTest, TheProfilePrintsThroughTheSitesCommandAndTheMailRunListsWhomItMissed) {
    const test::PrintPipe print(site.path());
    const QString exports = site.filePath(QStringLiteral("clerk exports"));
    // Replaces the fixture's site: same folders, but now with a command that catches the printed
    // text and a folder for exports. The space in that folder's name tests that the path is
    // handled as a whole.
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command, exports});
    session.applicationFolder = site.path();
    // C1 gets an address so that the mail run can fail only for want of a mail server and not for
    // want of an address.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET EMAILNO = 'c1@client.test' WHERE PAR_CODE = 'C1'");

    auto watch = test::onModal<FrmClientProfile>([&](FrmClientProfile& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Client Profile "));
        EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("MCX"));
        EXPECT_EQ(w.txtDateFrom->text(), QStringLiteral("01-04-2024"));
        w.txtDateFrom->clear();
        w.txtClientFrom->setText(QStringLiteral("C1"));
        w.txtClientTo->setText(QStringLiteral("C1"));
        w.cmdDosPrint->click();
        const QString text = print.printed();
        EXPECT_TRUE(text.contains(QStringLiteral("CLIENT C1"))) << text.toStdString();
        // Pages end with a form feed, so the piece before the first one is page one, and its line
        // ends are counted.
        EXPECT_EQ(text.split(QLatin1Char('\f')).first().count(QStringLiteral("\r\n")), 60) << "60 lines a page";

        // Export writes a file of its own, named by the report and the day
        // in the user's export folder, and leaves Dos Print's page alone.
        const QByteArray printed = test::read(site.filePath(QStringLiteral("clerk/report.txt")));
        const QString proposed = QDir(exports).filePath(
            QStringLiteral("Client Profile %1.txt").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
        dialogs.files.push_back(proposed);
        w.cmdExport->click();
        // The chooser must open on the proposed name, which shows that the screen built the same
        // path by itself.
        EXPECT_EQ(dialogs.chooserStarts, QStringList{proposed});
        EXPECT_EQ(dialogs.texts(), QStringList{"Report Exported Successfully!"});
        EXPECT_TRUE(test::read(proposed).contains("CLIENT C1"));
        EXPECT_EQ(test::read(site.filePath(QStringLiteral("clerk/report.txt"))), printed);
        // An empty choice stands for a cancelled dialog. The list of messages must stay at the one
        // from the first export.
        dialogs.files.push_back(QString());
        w.cmdExport->click();
        EXPECT_EQ(dialogs.texts(), QStringList{"Report Exported Successfully!"}) << "cancelled: nothing said";

        // No mail server is set up for the company: the client is listed
        // with the reason, and success is not said.
        w.cmdEmail->click();
        // The mail run clears the client range even though nothing was sent.
        EXPECT_EQ(w.txtClientFrom->text(), QString());
        EXPECT_EQ(dialogs.last().text,
                  QStringLiteral("Client Profile sent to 0 of 1 clients. Not sent:\nC1: No mail server is set: nothing "
                                 "was sent."));
        EXPECT_EQ(dialogs.last().icon, ui::Icon::Warning);
    });
    master->m_frmclientprofile->trigger();
}

TEST_F(ReportScreensTest, ClientMasterPrintingViewsExportsAndKeepsTheDetailOfItsOk) {
    partylist w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Client Master Printing"));
    EXPECT_EQ(w.cboAccountGroup->currentText(), QStringLiteral("Sundry Debtors/Creditors"));
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("BSE"));
    w.mnuExport_Click();  // nothing viewed yet
    // The message must say something other than success, as there is no report to export.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.last().text, QStringLiteral("Report Exported Succesfully"));

    // Clearing the group alone changes nothing on screen; leaving the box does, and the exchange
    // list then offers BOTH.
    w.cboAccountGroup->setCurrentText(QString());
    w.cboAccountGroup_LostFocus();
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("BOTH"));
    w.chkDetail->click();
    EXPECT_FALSE(w.fraFields->isHidden());
    w.chkSelectAll->click();
    EXPECT_TRUE(w.chkPan->isChecked());
    // OK hides the field choice and fixes the listing as it stands. The branch changed afterwards
    // would give no clients, so finding C1 in the view proves that the fixed choices were used.
    w.cmdOk->click();
    EXPECT_TRUE(w.fraFields->isHidden());
    w.cboBranch->setCurrentText(QStringLiteral("NOSUCH"));  // after OK: not in the listing
    w.cmdView->click();
    // Stops the test if no report was made, since the next line reads through the pointer.
    ASSERT_TRUE(w.shownReport());
    EXPECT_TRUE(w.shownReport()->text({60, 12}).contains(QStringLiteral("CLIENT C1")));
    const QString listing = site.filePath(QStringLiteral("listing.txt"));
    dialogs.files.push_back(listing);
    w.mnuExport_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Report Exported Succesfully"));
    const QByteArray text = test::read(listing);
    EXPECT_TRUE(text.contains("CLIENT C1"));

    // Leaving the field choice drops the detail and with it the fixed listing. The branch NOSUCH
    // now takes effect, and C1 must be gone.
    w.cmdFieldsExit_Click();
    EXPECT_FALSE(w.chkDetail->isChecked());
    w.cmdView->click();  // the summary, with the branch as it stands now
    EXPECT_FALSE(w.shownReport()->text({60, 12}).contains(QStringLiteral("CLIENT C1")));
}

}  // namespace
