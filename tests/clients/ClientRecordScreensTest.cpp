/*
 * Opens three modal screens through the main window, works their controls as a user would, and
 * checks the texts shown and the rows stored. A watch is set up before the action that opens a
 * screen, because the screen holds up the caller until it closes; the watch's function runs in
 * between. Messages collect in one list in the order they appear, and that list is compared once
 * the screen is gone, so adding or moving a step inside a watch changes the expected list too.
 */
#include "AuxiliaryFixture.h"
#include "TestFiles.h"
#include "clients/screens/LIVEEXCEL.h"
#include "clients/screens/Remark.h"
#include "clients/screens/bankacdetail.h"
#include "common/screens/BankAcHelp.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::clients;

namespace {

using ClientRecordScreensTest = test::AuxiliaryFixture;

TEST_F(ClientRecordScreensTest, RemarksAreRecordedFromTheCatalogueAndADeleteOfNothingSaysSo) {
    {
        auto watch = test::onModal<Remark>([&](Remark& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Remark Master"));
            // Row 0 is the heading, so the ten rows make eleven and the first entry is in row 1.
            EXPECT_EQ(w.Grid2->rows(), 11) << "ten rows however few entries";
            w.txtSrNo->setText(QStringLiteral("7"));
            w.txtNarr->setText(QStringLiteral("KYC PENDING"));
            w.cmdMstSave->click();
            w.txtSrNo->setText(QStringLiteral("7"));
            w.txtNarr->setText(QStringLiteral("OTHER TEXT"));
            // The refused save leaves the typed text in its box, so the user can give it another
            // number.
            w.cmdMstSave->click();  // the number is taken
            EXPECT_EQ(w.txtNarr->text(), QStringLiteral("OTHER TEXT"));
            w.cmdMstRefresh_Click();
            EXPECT_EQ(w.Grid2->text(1, Remark::SrNoColumn), QStringLiteral("7"));

            w.txtCode->setText(QStringLiteral("c1"));
            // Setting a text from code does not move the focus, so the handler that upper-cases
            // the code and looks up the name is called directly.
            w.txtCode_LostFocus();
            EXPECT_EQ(w.txtCode->text(), QStringLiteral("C1"));
            EXPECT_EQ(w.txtName->text(), QStringLiteral("CLIENT C1"));
            w.txtRemarkNo->setText(QStringLiteral("8"));
            w.txtRemarkNo_LostFocus();  // not in the catalogue
            w.txtRemarkNo->setText(QStringLiteral("7"));
            w.txtRemarkNo_LostFocus();
            // The first text for number 7 proves that the refused save did not overwrite the
            // catalogue.
            EXPECT_EQ(w.txtRemarkNarr->text(), QStringLiteral("KYC PENDING"));
            w.txtDate->setText(QStringLiteral("15-06-2024"));
            w.txtNote->setPlainText(QStringLiteral("call him"));
            w.cmdSave->click();
            EXPECT_EQ(w.txtCode->text(), QString()) << "cleared after the save";
            EXPECT_EQ(w.Grid1->text(1, Remark::DateColumn), QStringLiteral("15-06-2024"));
            EXPECT_EQ(w.Grid1->text(1, Remark::CodeColumn), QStringLiteral("C1"));

            // The click loads the stored remark back into the boxes. The deletes below rely on
            // that date and code and change the number alone: 9 matches no remark, 7 removes the
            // one just saved.
            w.Grid1_Click(1);
            EXPECT_EQ(w.txtNote->toPlainText(), QStringLiteral("call him"));
            w.txtRemarkNo->setText(QStringLiteral("9"));
            w.cmdDelete->click();  // no such remark
            w.txtRemarkNo->setText(QStringLiteral("7"));
            w.cmdDelete->click();
            // This delete is for the catalogue, not for the client's remarks. Number 9 is not
            // there, so entry 7 stays and the last count is 1.
            w.txtSrNo->setText(QStringLiteral("9"));
            w.cmdMstDelete->click();
        });
        master->m_rmk->trigger();
    }
    // In order: entry 7 saved, 7 refused as taken, 8 not in the catalogue, the client's remark
    // saved, delete of 9, delete of 7, delete of catalogue entry 9.
    EXPECT_EQ(dialogs.texts(), (QStringList{"Remark Details Successfully Saved", "Remark Record Exist!",
                                            "Remark Record Not Exist!", "Remark Details Successfully Saved",
                                            "Record Not Found!", "Successfully Deleted", "Record Not Found!"}));
    EXPECT_EQ(dialogs.messages[4].title, QStringLiteral("Validate"));
    EXPECT_EQ(count(tables::CUREMARK_DETAIL), 0);
    EXPECT_EQ(count(tables::CUREMARKMST), 1);
}

TEST_F(ClientRecordScreensTest, StaticCodesAreLoadedIntoTheChosenDepositorysList) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("codes.txt"));
    // Four lines, two of them loaded: "A,B,C,D" loses its fourth field, ",x,y" is passed over for
    // its empty first field, the blank line is skipped, and the quotes around Service are kept as
    // part of the text.
    test::write(path, "A,B,C,D\r\n,x,y\r\n\r\nOCC,01,\"Service\"\r\n");
    // Queues the path with which the file dialog answers when Browse is clicked.
    dialogs.files.push_back(path);
    {
        auto watch = test::onModal<LIVEEXCEL>([&](LIVEEXCEL& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Form2"));
            w.cmdBrowse->click();
            EXPECT_EQ(w.txtFile->text(), path);
            w.cmdImport->click();  // neither list chosen
            w.optCdsl->setChecked(true);
            w.cmdImport->click();
            EXPECT_EQ(w.txtCount->text(), QStringLiteral("2"));
        });
        master->KCODE->trigger();
    }
    EXPECT_EQ(dialogs.texts(), (QStringList{"Select NSDL or CDSL!", "File Successfully Imported"}));
    // Sorted by code, "01" comes before "B", so the last line of the file is the first row here.
    EXPECT_EQ(rows("SELECT FIELD_NAME, CODE, DESCRIPTION FROM " + table(tables::STATIC_CODE1) + " ORDER BY CODE"),
              (QStringList{"OCC|01|\"Service\"", "A|B|C"}));
    EXPECT_EQ(count(tables::STATIC_CODE), 0);
}

TEST_F(ClientRecordScreensTest, TheBankScreenPicksTheClientsAccountAndMakesItPrincipal) {
    insert(tables::BANKDETAILS, {{"CLIENTCODE", "C1"}, {"BANKACNO", "777"}, {"BANKNAME", "CITY BANK"}});
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C2"}, {"PAR_NAME", "CLIENT C2"}});
    // An account of another client at the same bank, there to show that the lookup is limited to
    // the client on the screen.
    insert(tables::BANKDETAILS, {{"CLIENTCODE", "C2"}, {"BANKACNO", "778"}, {"BANKNAME", "CITY BANK"}});
    {
        auto watch = test::onModal<bankacdetail>([&](bankacdetail& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Bank Account Detail"));
            EXPECT_EQ(w.Text1->text(), QStringLiteral("C1"));
            {
                // The lookup is a second modal window on top of the first, so it needs a watch of
                // its own, set before the click that opens it.
                auto lookup = test::onModal<BankAcHelp>([](BankAcHelp& help) {
                    EXPECT_EQ(help.Text2->text(), QStringLiteral("C1"));
                    ASSERT_EQ(help.grid()->text(2, BankAcHelp::AccountColumn), QStringLiteral("777"));
                    EXPECT_EQ(help.grid()->text(3, BankAcHelp::AccountColumn), QString()) << "C1's alone";
                    help.grid()->cellClicked(2, BankAcHelp::BankColumn);
                });
                w.cmdAccountHelp->click();
            }
            EXPECT_EQ(w.txtAcNo->text(), QStringLiteral("777"));
            EXPECT_EQ(w.txtName->text(), QStringLiteral("CLIENT C1"));
            EXPECT_EQ(w.txtBankName->text(), QStringLiteral("CITY BANK"));
            // The tick ties the account to the client's own row, which the last check reads after
            // the account is deleted.
            w.chkPrincipal->setChecked(true);
            w.txtMicr->setText(QStringLiteral("micr1"));
            w.cmdSave->click();
            EXPECT_EQ(w.txtAcNo->text(), QString()) << "cleared after the save";

            // The save emptied the boxes, so client and account are typed again. Leaving the
            // account box finds the stored account, warns that it exists and loads it, the
            // principal tick included.
            w.Text1->setText(QStringLiteral("C1"));
            w.txtAcNo->setText(QStringLiteral("777"));
            w.txtAcNo_LostFocus();
            EXPECT_TRUE(w.chkPrincipal->isChecked());
            w.txtAcNo->setText(QStringLiteral("999"));
            w.cmdDelete->click();
            w.txtAcNo->setText(QStringLiteral("777"));
            w.cmdDelete->click();
        });
        master->bankacno1_Click();
    }
    EXPECT_EQ(dialogs.texts(), (QStringList{"Bank A/c Successfully Updated", "Bank Account No. Exist",
                                            "Record Not Found!", "Bank A/c Successfully Deleted"}));
    EXPECT_EQ(dialogs.messages[1].icon, ui::Icon::Warning);
    EXPECT_EQ(rows("SELECT CLIENTCODE, BANKACNO FROM " + table(tables::BANKDETAILS) + " ORDER BY BANKACNO"),
              (QStringList{"C1|12345", "C2|778"}));
    // A null is written as "~": deleting 777 clears both the account number and the MICR in C1's
    // row, though he still has account 12345.
    EXPECT_EQ(rows("SELECT BANKACNO1, MICRNO FROM " + table(tables::CUPARTYMST) + " WHERE PAR_CODE = 'C1'"),
              (QStringList{"~|~"}))
        << "the principal account deleted: the client row points at none";
}

}  // namespace
