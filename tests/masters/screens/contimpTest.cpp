/*
 * Exercises the contract import screen: the file it proposes for an exchange and day, the import
 * itself with its count and message, and the inputs it refuses. The import folders come from the
 * parameter table and must be there before an exchange is selected. Files are written to a test
 * folder and their path put into Text2, after which the contract table shows what was added.
 */
#include "ContractFiles.h"
#include "masters/screens/contimp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace velto;
using namespace velto::masters;

namespace {

class contimpTest : public test::ContractTest {
protected:
    void SetUp() override {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"), QStringLiteral("USE"),
                             QStringLiteral("NCDEX")};
        session.currentExchange = QStringLiteral("NSE");
        const QString parameters = session.table(tables::CUPARA);
        // MCX already has a parameter row to update, while NCDEX needs one of its own, inserted
        // below.
        db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ? WHERE EXCHANGE = 'MCX'").arg(parameters),
                     {QStringLiteral("/imports/mcx")});
        db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, FOLDERS) VALUES ('NCDEX', ?)").arg(parameters),
                     {QStringLiteral("/imports/ncdex")});
    }
    // Types into a field and leaves it, as the user does.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        // Selects the present text so that the typed keys replace it and are not added to it.
        box->selectAll();
        QTest::keyClicks(box, text);
        // Return moves the focus on, which sets off what the screen does when a field is left.
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(contimpTest, OpensOnTheMainWindowsExchangeAndToday) {
    contimp w(session);
    showActive(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Contract Master Import"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Combo1->count(), 5);
    EXPECT_EQ(w.Text1->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_TRUE(w.Text2->text().isEmpty()) << "NSE proposes no file";
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Check1->text(), QStringLiteral("X_CN01_BSE_DDMMYYYY_1.CSV"));
    EXPECT_EQ(w.Command2->text(), QStringLiteral("Import(F9)"));
    EXPECT_EQ(w.m_import->shortcut(), QKeySequence(Qt::Key_F9));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(contimpTest, ProposesTheExchangesFileButKeepsAPathChosenByHand) {
    contimp w(session);
    showActive(w);
    // The name proposed for MCX is the same every day; the one for NCDEX carries the date, so
    // 05-12-2010 gives NCDEX_CN01_05122010.CSV.
    w.Combo1->setCurrentText(QStringLiteral("MCX"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/imports/mcx/ContractMaster.csv"));
    w.Combo1->setCurrentText(QStringLiteral("NCDEX"));
    type(w.Text1, QStringLiteral("05122010"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("05-12-2010"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/imports/ncdex/NCDEX_CN01_05122010.CSV"));

    // Queued for the file dialog that the click opens.
    dialogs.files.push_back(QStringLiteral("/home/staff/ncdex.csv"));
    w.Command1->click();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/home/staff/ncdex.csv"));
    // The same day typed again is no change, so the path chosen by hand must stay.
    type(w.Text1, QStringLiteral("05-12-2010"));
    w.hide();
    w.show();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/home/staff/ncdex.csv")) << "left alone by the date and by showing";
    w.Text1->setText(QStringLiteral("06122010"));
    // Setting the text moves no focus, so the handler for leaving the field is called directly.
    // The day is now the 6th and differs from the last one, which lets the proposal replace the
    // chosen path.
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("/imports/ncdex/NCDEX_CN01_06122010.CSV")) << "a new day proposes anew";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(contimpTest, ImportShowsTheCountAndTheImportersMessage) {
    contimp w(session);
    showActive(w);
    w.Text1->setText(QStringLiteral("20-11-2009"));
    w.Text2->setText(
        test::writeLines(folder, QStringLiteral("nse.csv"),
                         {test::nse("FUTCUR", "USDINR", "26-11-2009"), test::nse("FUTCUR", "JPYINR", "26-11-2009")}));
    QTest::keyClick(&w, Qt::Key_F9);
    // Counts the contracts added, not the lines read: two the first time, and 0 when the same file
    // is run again.
    EXPECT_EQ(w.Text3->text(), QStringLiteral("2"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Successfully Imported"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
    w.Command2->click();
    EXPECT_EQ(w.Text3->text(), QStringLiteral("0")) << "a second run adds nothing and says so";

    // The fourth field should be the expiry date; the message must name the line, the field and
    // the text it could not read.
    w.Text2->setText(test::writeLines(folder, QStringLiteral("bad.csv"), {test::nse("FUTCUR", "EURINR", "soon")}));
    w.m_import->trigger();
    EXPECT_EQ(w.Text3->text(), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("Line 1: field 4: \"soon\" is no date")));

    w.Combo1->setCurrentText(QStringLiteral("BSE"));
    // The tick selects the other BSE layout. Its file starts with a heading that must not be
    // counted, so two lines give 1.
    w.Check1->setChecked(true);
    w.Text2->setText(
        test::writeLines(folder, QStringLiteral("bse.csv"),
                         {QStringLiteral("HEADING"), test::bseNew("FUTCUR", "GBPINR", "29-DEC-2009", "FF")}));
    w.Command2->click();
    EXPECT_EQ(w.Text3->text(), QStringLiteral("1"));
    EXPECT_TRUE(contract("BSE", "FUTCURGBPINR29DEC2009")) << "the new layout, as ticked";

    w.Text2->setText(test::writeLines(folder, QStringLiteral("ncdex.csv"), {test::ncdex("CHANA", "20-12-2009")}));
    // Called directly because the import button refuses NCDEX, as the next test shows. The box
    // still says BSE, so the contract's exchange comes from this import and not from the
    // selection.
    w.NCDEXImport();
    EXPECT_TRUE(contract("NCDEX", "FUTCOMCHANA20DEC2009"));
}

TEST_F(contimpTest, WhatCannotRunIsSaid) {
    contimp w(session);
    showActive(w);
    // A null title stands for the application's own title, which the invalid date is reported
    // under. November has 30 days, so 31-11-2009 has the right form but is no date.
    const struct {
        const char* exchange;
        const char* date;
        const char* file;
        const char* title;
        const char* text;
    } cases[] = {
        {"USE", "20-11-2009", "x.csv", "Validate", "Contract Master Import is not available for USE!"},
        {"NCDEX", "20-11-2009", "x.csv", "Validate", "Contract Master Import is not available for NCDEX!"},
        {"NSE", "", "x.csv", "Validate", "Business Date is Missing!"},
        {"NSE", "20-11-2009", "", "Information", "Specify the file to import."},
        {"NSE", "31-11-2009", "x.csv", nullptr, "Invalid Date"},
    };
    for (const auto& c : cases) {
        // The exchange is set before the file, since selecting one such as NCDEX may write its own
        // proposal into Text2.
        w.Combo1->setCurrentText(QString::fromLatin1(c.exchange));
        w.Text1->setText(QString::fromLatin1(c.date));
        w.Text2->setText(QString::fromLatin1(c.file));
        w.Text3->setText(QStringLiteral("7"));
        w.Command2->click();
        EXPECT_EQ(dialogs.last().title, c.title ? QString::fromLatin1(c.title) : ui::applicationTitle()) << c.text;
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(c.text));
    }
    // One message for each case: the first thing wrong ends the import.
    EXPECT_EQ(dialogs.messages.size(), std::size(cases));
    // No case may get as far as adding a contract.
    EXPECT_TRUE(contracts().isEmpty());
}

}  // namespace
