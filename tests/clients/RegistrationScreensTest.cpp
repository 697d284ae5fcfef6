/*
 * Drives the registration screens as a user would, by clicking their buttons, and checks the
 * messages, the files and the marks left in the database. Modal windows are handled by a callback
 * set up before the menu action that opens them. Answers and file choices are queued in the
 * dialogs object beforehand and used up in order, so the order of the clicks must match the order
 * of the queue. Client C1 comes with the shared fixture; tests add others where one must be left
 * out.
 */
#include "AuxiliaryFixture.h"
#include "TestFiles.h"
#include "clients/screens/CLNTEXP_EHAS.h"
#include "clients/screens/UCC_EXPORT.h"
#include "clients/screens/UCC_Pending.h"
#include "clients/screens/frmomniexp.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::clients;

namespace {

using RegistrationScreensTest = test::AuxiliaryFixture;

TEST_F(RegistrationScreensTest, TheUccExportNamesTheDaysFilesAndMarksWhatItWroteOnYes) {
    QTemporaryDir folder;
    // This folder answers the click on cmdFolder, and the Yes below answers the question whether
    // to mark the clients after the incremental export.
    dialogs.files.push_back(folder.path());
    dialogs.answers.push_back(ui::Answer::Yes);
    const QString day = db().serverDate().toString(QStringLiteral("yyyyMMdd"));
    const QString typed = folder.filePath(QStringLiteral("ucc_full.txt"));
    const QString kept = folder.filePath(QStringLiteral("ucc_earlier.txt"));
    // A client without NSE settings, whose fields the file cannot carry: left
    // out, and named.
    insert(tables::CUPARTYMST,
           {{"PAR_CODE", "C9"}, {"PAR_NAME", "Client Nine"}, {"GROUPCODE", "Sundry Debtors/Creditors"}});
    {
        // The callback must be in place before the menu action is triggered, because the window is
        // modal and the trigger does not return until it closes.
        auto watch = test::onModal<UCC_EXPORT>([&](UCC_EXPORT& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Export"));
            EXPECT_TRUE(w.optIncremental->isChecked());
            EXPECT_FALSE(w.txtOpenFrom->isEnabled());
            EXPECT_TRUE(w.cmdNewFormat->isEnabled()) << "the new format is attached";
            w.cmdFolder->click();
            EXPECT_EQ(w.txtFile->text(), folder.filePath("UCI_" + day + ".T01"));
            // Asking for clients with missing details clears the boxes that require those details;
            // a second click brings them back.
            w.chkMissing->click();
            EXPECT_FALSE(w.chkPan->isChecked());
            EXPECT_FALSE(w.chkAdd2->isChecked());
            w.chkMissing->click();
            EXPECT_TRUE(w.chkAdd1->isChecked());
            // C1 lacks a PAN, so with the boxes ticked the export would find nobody.
            for (QCheckBox* box : {w.chkPan, w.chkPin, w.chkAdd1, w.chkAdd2})
                box->setChecked(false);
            // This export is incremental, and the Yes queued at the start marks C1. The file box
            // then moves to the next number by itself.
            w.cmdExport->click();
            EXPECT_EQ(w.txtRecords->text(), QStringLiteral("1"));
            EXPECT_EQ(w.txtFile->text(), folder.filePath("UCI_" + day + ".T02")) << "the next file of the day";

            // C1 is marked by now, but a full export takes him all the same. It also asks no
            // question about marking, so it uses no queued answer.
            w.optFull->click();
            EXPECT_TRUE(w.txtOpenFrom->isEnabled());
            w.txtFile->setText(typed);  // kept as typed
            w.cmdExport->click();

            // A typed file already there is replaced only on the user's word.
            test::write(kept, "kept");
            w.txtFile->setText(kept);
            // Queued only here, right before the click that asks about replacing the file.
            dialogs.answers.push_back(ui::Answer::No);
            w.cmdExport->click();
        });
        master->M_UCCEXPORT->trigger();
    }
    const QString leftOut = QStringLiteral("\n\nLeft out, having no settings of NSE in the client master: C9.");
    // The refused replacement leaves its question as the last message: no export follows it, and
    // so no third report of success.
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Database successufully exported." + leftOut, "Data Exported to " + typed + leftOut,
                           QDir::toNativeSeparators(kept) + " already exists.\nDo you want to replace it?"}));
    EXPECT_EQ(test::read(kept), "kept");
    // The incremental export puts its success message and the question about marking into one box,
    // hence the two buttons.
    EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Export"));
    EXPECT_TRUE(QFile::exists(folder.filePath("UCI_" + day + ".T01")));
    EXPECT_TRUE(test::read(typed).startsWith("10|M|")) << "the full export under its typed name";
    // C9 was in no file and must not be marked; C1 was marked by the first export alone.
    EXPECT_EQ(rows("SELECT PARTY_CD FROM " + table(tables::CUPARTYMST_FIXES) + " WHERE EXPFLAG = 'Y'"),
              QStringList{"C1"});
}

TEST_F(RegistrationScreensTest, TheNewFormatButtonWritesTheNewLayoutAndMarksOnlyTheClientsWritten) {
    // C2 is complete but not active on NSE: the new layout leaves him out,
    // and so must the marking.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET ACTIVEFLAG = '1000' WHERE PAR_CODE = 'C1'");
    // He has no second address line, pin code or PAN either, so the boxes for these are cleared
    // below. That leaves the active flag as his one reason for being left out.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C2"},
                                {"PAR_NAME", "CLIENT C2"},
                                {"GROUPCODE", "Sundry Debtors/Creditors"},
                                {"PAR_ADD1", "2 MAIN ROAD"},
                                {"ACTIVEFLAG", "0111"}});
    // With NSE settings he is not reported as a client without settings, which would hide the
    // check tested here.
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C2"}, {"EXCHANGE", "NSE"}});
    QTemporaryDir folder;
    // The window proposes a file in the application folder, so no folder has to be chosen and none
    // is queued.
    session.applicationFolder = folder.path();
    const QString day = db().serverDate().toString(QStringLiteral("yyyyMMdd"));
    // Taken in order by the two exports below: the first is not marked, the second is.
    dialogs.answers.push_back(ui::Answer::No);
    dialogs.answers.push_back(ui::Answer::Yes);
    {
        auto outer = test::onModal<UCC_EXPORT>([&](UCC_EXPORT& nse) {
            // The new window is a kind of UCC_EXPORT, so this callback may be called for it too.
            // Returning here leaves it to the inner callback; otherwise its checks would run on
            // the wrong window.
            if (dynamic_cast<UCC_EXPORT_NEW_NSE*>(&nse))
                return;
            // Set up before the click on cmdNewFormat below, which opens the second window and
            // waits for it.
            auto inner = test::onModal<UCC_EXPORT_NEW_NSE>([&](UCC_EXPORT_NEW_NSE& w) {
                EXPECT_EQ(w.windowTitle(), QStringLiteral("Export New NSE UCC"));
                EXPECT_FALSE(w.cmdNewFormat->isVisibleTo(&w));
                EXPECT_EQ(w.txtFile->text(), folder.filePath("UCI_" + day + ".T01"));
                for (QCheckBox* box : {w.chkPan, w.chkPin, w.chkAdd1, w.chkAdd2})
                    box->setChecked(false);
                w.cmdExport->click();
                EXPECT_EQ(w.txtRecords->text(), QStringLiteral("1"));
                // Answered "No": the same client again in the next file.
                w.cmdExport->click();
                // A count of 0 here would mean that the No had marked C1 after all.
                EXPECT_EQ(w.txtRecords->text(), QStringLiteral("1"));
                w.reject();
            });
            nse.cmdNewFormat->click();
            // The outer window worked out its file name before the inner one exported twice.
            // Asking again must give the third number, since T01 and T02 are taken.
            nse.GETFILENAME();
            EXPECT_EQ(nse.txtFile->text(), folder.filePath("UCI_" + day + ".T03")) << "both windows count the day";
            nse.reject();
        });
        master->M_UCCEXPORT->trigger();
    }
    // C2, not marked active on NSE, is left out of the new layout by name.
    const QString leftOut = QStringLiteral(
        "Database successufully exported.\n\nLeft out by the file's checks of their details: C2 (not "
        "marked active on NSE).");
    // The same text twice: C2 is named in each export, not just in the first.
    EXPECT_EQ(dialogs.texts(), (QStringList{leftOut, leftOut}));
    EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Question);
    EXPECT_EQ(rows("SELECT PARTY_CD FROM " + table(tables::CUPARTYMST_FIXES) + " WHERE EXPFLAG = 'Y'"),
              QStringList{"C1"});
    const QByteArray file = test::read(folder.filePath("UCI_" + day + ".T01"));
    // Piece 1 is the first client line, below the control record. If it were missing, value()
    // would give an empty text and the count would fail instead of reading past the end.
    EXPECT_EQ(file.split('\n').value(1).count('|'), 262);
}

TEST_F(RegistrationScreensTest, PendingClientsAreListedForTheChosenExchangeAndFilters) {
    auto watch = test::onModal<UCC_Pending>([&](UCC_Pending& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Pending Clients for UCC Export"));
        EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("BSE"));
        // Row 0 holds the headings, so the first client is in row 1 and a grid of one row is an
        // empty list.
        EXPECT_EQ(w.Grid1->text(1, UCC_Pending::CodeColumn), QStringLiteral("C1")) << "listed on opening";
        w.chkPan->setChecked(true);
        w.cmdShow->click();
        EXPECT_EQ(w.Grid1->text(1, UCC_Pending::CodeColumn), QStringLiteral("C1")) << "he has no PAN";
        // The two boxes are combined: with both ticked a client must lack PAN and address. C1
        // lacks only the PAN and drops out.
        w.chkAddress->setChecked(true);
        w.cmdShow->click();
        EXPECT_EQ(w.Grid1->rows(), 1) << "but he has an address";
    });
    master->m_ucc_pending->trigger();
}

TEST_F(RegistrationScreensTest, TheESigningAndFrontOfficeExportsRefuseWithTheirMessages) {
    QTemporaryDir folder;
    // These two screens are built directly and never shown; clicks reach their buttons all the
    // same.
    CLNTEXP_EHAS esign(session);
    EXPECT_EQ(esign.windowTitle(), QStringLiteral("Client Profile Export for eHastakshar"));
    EXPECT_EQ(esign.txtFrom->text(), db().serverDate().toString(QStringLiteral("dd-MM-yyyy")));
    // Without a from date the export stops at its first message, before any path is needed.
    esign.txtFrom->clear();
    esign.cmdExport->click();
    // The range is wide enough to hold C1 whatever opening date the shared fixture gave him.
    esign.txtFrom->setText(QStringLiteral("01-01-2000"));
    esign.txtTo->setText(QStringLiteral("31-12-2050"));
    esign.txtPath->setText(folder.filePath(QStringLiteral("ehas.txt")));
    esign.cmdExport->click();
    EXPECT_TRUE(test::read(folder.filePath(QStringLiteral("ehas.txt"))).contains("C1\tCLIENT C1\tC1\t"));

    // Set before the next window is built, since that window takes its proposed path from here.
    session.applicationFolder = folder.path();
    frmomniexp omni(session);
    EXPECT_EQ(omni.windowTitle(), QStringLiteral("Omni File Upload "));
    EXPECT_EQ(omni.txtPath->text(), folder.filePath(QStringLiteral("OMNI_Client_Enable_List.txt")));
    dialogs.files.push_back(QString());  // the save dialog cancelled
    omni.cmdBrowse->click();
    EXPECT_EQ(omni.txtPath->text(), folder.filePath(QStringLiteral("OMNI_Client_Enable_List.txt")));
    // The folder does not exist, so the file cannot be created and the user gets a warning instead
    // of a success message.
    omni.txtPath->setText(folder.filePath(QStringLiteral("no/such/folder/list.txt")));
    omni.cmdExport->click();
    // Three messages for the three export clicks; the cancelled file dialog adds none.
    EXPECT_EQ(dialogs.texts(), (QStringList{"A/c Open Date is Missing!", "Client Profile Exported Successfully",
                                            "Not A Valid File Path"}));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Warning);
}

}  // namespace
