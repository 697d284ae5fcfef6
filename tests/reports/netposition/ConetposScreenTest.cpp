/*
 * Drives the Conetpos_ActQty screen as a user would, by setting its boxes and clicking its
 * buttons, and checks what reaches the dialogs, the viewer, the printer and the disk. Command1
 * opens the viewer, Command2 prints and Command3 exports; the three share the checks on dates and
 * doubled masters, which must stop them before anything is written. The fixture points the report
 * site at a temporary folder and replaces the printer by a pipe, so each output can be read back.
 * The dialogs fake records the messages and supplies the file name that an export asks for.
 */
#include "Modal.h"
#include "NetPositionFixture.h"
#include "PrintPipe.h"
#include "common/DateText.h"
#include "common/screens/FrmMG13.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "reports/netposition/NetPositionReport.h"
#include "reports/screens/Conetpos_ActQty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::test;
using velto::reports::Conetpos_ActQty;

namespace {

// Two clients with opposite positions in one contract, so a statement can be told to hold one
// client or both. The report site is state outside the fixture: the constructor sets it and the
// destructor empties it again while the temporary folder still exists.
class ConetposScreenTest : public NetPositionFixture {
protected:
    ConetposScreenTest() {
        session.vars.companyName = QStringLiteral("Kaveri Forex");
        session.exchanges = {"NSE", "BSE"};
        session.currentExchange = QStringLiteral("NSE");
        session.applicationFolder = site.path();
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
        add({"C1", kFut, 3000, 83.25, 30});
        add({"C2", kFut, -1000, 83.4, 10});
    }
    ~ConetposScreenTest() override { report::setSite({}); }
    // The screen on the fixture's day.
    void onTheDay(Conetpos_ActQty& w) {
        w.Text1->setText(QStringLiteral("15-03-2024"));
        w.Text3->setText(QStringLiteral("15-03-2024"));
    }
    // The server's date, not the report's: it names the folder that the Check25 export writes to.
    QString digits() const { return GetServerDate(session).toString(QStringLiteral("ddMMyyyy")); }

    // site must stay declared ahead of print, which is built from its path. Both exist before the
    // constructor's body hands them to setSite.
    QTemporaryDir site;
    const PrintPipe print{site.path()};
};

TEST_F(ConetposScreenTest, OpensOnTheDefaultsAndKeepsItsBoxesTogether) {
    Conetpos_ActQty w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Clientwise Net Position(For Actual Qty)"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Combo1->itemText(w.Combo1->count() - 1), QStringLiteral("All"));
    EXPECT_EQ(w.Combo4->currentText(), QStringLiteral("ALL"));
    EXPECT_EQ(w.Text1->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(w.Text3->text(), w.Text1->text());
    EXPECT_TRUE(w.Option6->isChecked());
    EXPECT_FALSE(w.Text2->isEnabled());
    EXPECT_FALSE(w.Check5->isEnabled());
    EXPECT_TRUE(w.Check2->isChecked());
    EXPECT_TRUE(w.Check11->isChecked());

    // Check1 can be ticked while Option6 is on. Option7 then opens Text2 and frees Check5, whose
    // click would do nothing while it is disabled; ticking Check5 takes Check1 off again.
    w.Check1->click();
    EXPECT_TRUE(w.Check1->isChecked());
    w.Option7->click();
    EXPECT_TRUE(w.Text2->isEnabled());
    EXPECT_TRUE(w.Check13->isChecked());
    w.Check5->click();
    EXPECT_TRUE(w.Check5->isChecked());
    EXPECT_FALSE(w.Check1->isChecked());
    w.Check1->click();  // cannot join "1st BF"
    EXPECT_FALSE(w.Check1->isChecked());
    w.Check3->click();
    w.Check4->click();
    EXPECT_FALSE(w.Check3->isChecked());
    // Going back to Option6 undoes what belongs to a range: Check5 and Check13 lose their ticks
    // and Text2 is closed.
    w.Option6->click();
    EXPECT_FALSE(w.Check5->isChecked());
    EXPECT_FALSE(w.Check13->isChecked());
    EXPECT_FALSE(w.Text2->isEnabled());

    // The defaults depend on the company's name when a screen is built, so a new screen is opened
    // after each change of the name.
    session.vars.companyName = QStringLiteral("QUTAVI Forex");
    Conetpos_ActQty qutav(session);
    EXPECT_EQ(qutav.Combo1->currentText(), QStringLiteral("All"));
    EXPECT_TRUE(qutav.Option7->isChecked());
    for (QCheckBox* b : {qutav.Check13, qutav.Check5, qutav.Check14, qutav.Check21})
        EXPECT_TRUE(b->isChecked()) << b->text().toStdString();
    session.vars.companyName = QStringLiteral("PAVRU Forex");
    EXPECT_FALSE(Conetpos_ActQty(session).Check11->isChecked());
}

TEST_F(ConetposScreenTest, FieldChecksWriteNothing) {
    Conetpos_ActQty w(session);
    w.Option7->click();
    // Six digits without separators are read as day, month and two-digit year: 010324 becomes
    // 01-03-2024, and leaving the box copies it to Text2 and Text3.
    w.Text1->setText(QStringLiteral("010324"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("01-03-2024"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("01-03-2024"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("01-03-2024"));
    EXPECT_TRUE(dialogs.messages.empty());

    // A wrong date is reported but left in the box. Text1 and Text2 both keep 31-02-2024, which
    // the output buttons meet further down.
    w.Text1->setText(QStringLiteral("31-02-2024"));
    w.Text1_LostFocus();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("31-02-2024"));
    w.Text2->setText(QStringLiteral("31-02-2024"));
    w.Text2_LostFocus();
    // This text ends in an exclamation mark and that of Text1 does not; the two are compared as
    // they are.
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date!"));
    w.Text6->setText(QStringLiteral("ZZ9"));
    EXPECT_FALSE(w.clientValidates(w.Text6));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Client Code!"));
    w.Text6->setText(QStringLiteral("C1"));
    EXPECT_TRUE(w.clientValidates(w.Text6));

    // A date box that holds no date stops every output.
    for (QPushButton* output : {w.Command1, w.Command2, w.Command3}) {
        // Exactly one message may be added per click: the output stops at the first bad box,
        // although two boxes hold one.
        const size_t before = dialogs.messages.size();
        output->click();
        ASSERT_EQ(dialogs.messages.size(), before + 1);
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
    }
    EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))));
    EXPECT_FALSE(QDir(site.filePath(digits())).exists());
}

TEST_F(ConetposScreenTest, ViewAndDosPrintShowTheSameStatement) {
    Conetpos_ActQty w(session);
    onTheDay(w);
    // Stays 0 if the viewer never opens, so the check for one page also proves that the handler
    // ran.
    int pages = 0;
    // Has to be in place before the click, which does not return until the modal viewer is closed;
    // accept() closes it from inside the handler.
    auto viewer = onModal<FrmMG13>([&](FrmMG13& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("ClientWise Net Position(Actual Qty) "));
        pages = shown.CRV->pageCount();
        shown.accept();
    });
    w.Command1->click();
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(w.Label12->text().isEmpty());
    // Taken from the report the view left on the screen object, then compared whole with what the
    // pipe gets from Command2.
    const QString shown = w.report()->text(reports::netposition::kNetPositionText);
    EXPECT_TRUE(shown.contains(QStringLiteral("Name C1"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Name C2")));

    w.Command2->click();
    EXPECT_EQ(print.printed(), shown);
}

TEST_F(ConetposScreenTest, DuplicatedMastersStopEveryOutput) {
    // The fixture already holds a closing price for this contract, day and exchange; this second
    // row makes it double.
    insert(tables::CUDAILYPRICE, {{"WDATE", kDay}, {"CONTNAME", kFut.name}, {"CLOSPRICE", 84}, {"EXCHANGE", "NSE"}});
    Conetpos_ActQty w(session);
    onTheDay(w);
    // With Check25 ticked, Command3 would write into the day's folder without asking for a file
    // name, so the absence of that folder shows that the check came first.
    w.Check25->setChecked(true);
    for (QPushButton* output : {w.Command1, w.Command2, w.Command3}) {
        const size_t before = dialogs.messages.size();
        output->click();
        ASSERT_EQ(dialogs.messages.size(), before + 1);
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Double Closing Rates Found for this date "));
    }
    // The label still names the check at which the run stopped; after a view that succeeds it is
    // empty.
    EXPECT_EQ(w.Label12->text(), QStringLiteral("Checking Double Closing Rates"));
    EXPECT_FALSE(QDir(site.filePath(digits())).exists());
}

TEST_F(ConetposScreenTest, ExportWritesEachKindsFiles) {
    Conetpos_ActQty w(session);
    onTheDay(w);
    struct Case {
        QCheckBox* box;
        QString folder;
        QStringList files;
    };
    // The two kinds date their folders differently: Check25 by the server's day, Check21 by the
    // day of the report, here 15032024.
    const std::vector<Case> cases{
        {w.Check25, digits(), {"C1_RIR_ASON_15032024.txt", "C2_RIR_ASON_15032024.txt"}},
        {w.Check21, "15032024", {"NetPosition_15032024_C1.pdf", "NetPosition_15032024_C2.pdf"}},
    };
    for (const Case& c : cases) {
        c.box->setChecked(true);
        w.Command3->click();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("File Exported"));
        EXPECT_EQ(dialogs.last().title, ui::applicationTitle());
        EXPECT_EQ(QDir(site.filePath(c.folder)).entryList(QDir::Files), c.files);
        EXPECT_EQ(w.Text6->text(), QStringLiteral("C2"));  // the last code exported
        EXPECT_EQ(w.Text4->text(), QStringLiteral("C2"));
        // The export leaves its last code in both client boxes. They are cleared with the tick so
        // that the next pass starts from all clients and a single kind.
        c.box->setChecked(false);
        w.Text6->clear();
        w.Text4->clear();
    }
    // Nothing ticked: the whole selection in one file, the one asked for.
    dialogs.files.push_back(site.filePath(QStringLiteral("net position.txt")));
    w.Command3->click();
    // The statement goes straight to the file chosen; no report.txt is left in the clerk's folder.
    EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))));
    const QString single = QString::fromUtf8(read(site.filePath(QStringLiteral("net position.txt"))));
    EXPECT_TRUE(single.contains(QStringLiteral("Name C1")) && single.contains(QStringLiteral("Name C2")));
    // A range names its files by both days.
    w.Option7->click();
    w.Text2->setText(QStringLiteral("16-03-2024"));
    w.Check25->setChecked(true);
    w.Command3->click();
    EXPECT_TRUE(QFile::exists(site.filePath(digits() + "/C1_RIR_DTRNG_15032024_16032024.txt")));
}

TEST_F(ConetposScreenTest, ThePublicFileWritersNameTheirFiles) {
    Conetpos_ActQty w(session);
    onTheDay(w);
    struct Case {
        std::function<void()> write;
        QString file;
        bool bothClients;
    };
    // A client code narrows the file to that client and enters its name; an empty one gives both
    // clients in report.txt. For CONETPOS_EXPORT_new1, "Y" puts the named file into the folder of
    // the server's day, and "N" without a name falls back to report.txt.
    const std::vector<Case> cases{
        {[&] { w.CONETPOS_EXPORT(site.path(), "C1"); }, "NetPos_C1.txt", false},
        {[&] { w.CONETPOS_EXPORT_new(site.path(), "C1"); }, "NetPos_C1_Kaver.txt", false},
        {[&] { w.CONETPOS_EXPORT(site.path(), ""); }, "report.txt", true},
        {[&] { w.CONETPOS_EXPORT_new1("day.txt", "Y"); }, digits() + "/day.txt", true},
        {[&] { w.CONETPOS_EXPORT_new1("", "N"); }, "report.txt", true},
    };
    for (const Case& c : cases) {
        // Two cases write report.txt, so a file left by the earlier one must not pass for the
        // later one's.
        QFile::remove(site.filePath(c.file));
        c.write();
        const QString text = QString::fromUtf8(read(site.filePath(c.file)));
        EXPECT_TRUE(text.contains("Name C1")) << c.file.toStdString();
        EXPECT_EQ(text.contains("Name C2"), c.bothClients) << c.file.toStdString();
    }
}

}  // namespace
