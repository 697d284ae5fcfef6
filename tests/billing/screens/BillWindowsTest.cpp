/*
 * Posts bills through the futures bill run, then drives the daily and expiry bill windows by their
 * widgets and checks what reaches the viewers, the export file, the print pipe and a mail peer.
 * The fixtures post in their constructors, so a test body starts from committed bills. Report
 * output is pointed into a temporary folder, and the destructors take that setting back. The
 * answer to a file chooser is queued before the click that asks for it, and the outcome is read
 * from the last dialog afterwards.
 */
#include "FuturesBillRunTest.h"
#include "PrintPipe.h"
#include "SmtpPeer.h"
#include "TestFiles.h"
#include "billing/screens/cmtmbills.h"
#include "billing/screens/cmtmexp.h"
#include "common/screens/FrmMG13.h"
#include "platform/reports/ReportSite.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::billing;

namespace {

// The daily bills of 05-06-2024 as the futures run posted them: C001 long
// 1000 at 83.0, closed the day at 83.1.
class BillWindowsTest : public test::FuturesBillRunTest {
protected:
    // The trade and the closing price have to be stored before post(), which makes the bills out
    // of them.
    BillWindowsTest() {
        session.exchanges = {"NSE", "BSE"};
        session.currentExchange = QStringLiteral("NSE");
        futures("C001", 1000, 83.0);
        closing(83.1);
        EXPECT_EQ(post().end, BillRunEnd::Committed);
        // The pipe comes before setSite, which is handed the pipe's command.
        print = std::make_unique<test::PrintPipe>(site.path());
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print->command, site.path()});
    }
    // Viewers are left open by the windows under test, so they are deleted here; otherwise a later
    // test in the same process would find them among the top-level widgets.
    ~BillWindowsTest() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmMG13*>(w))
                delete w;
        // The folder goes with the fixture, so the report settings must not keep paths into it.
        report::setSite({});
    }
    // Searches the whole application rather than the bill window's children, and skips hidden
    // viewers, so a closed one does not count.
    static QList<FrmMG13*> viewers() {
        QList<FrmMG13*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<FrmMG13*>(w); v && v->isVisible())
                out << v;
        return out;
    }
    // The export asks for its file: the answer given, and what was written there.
    void answerExport() { dialogs.files.push_back(site.filePath(QStringLiteral("bills.txt"))); }
    QString exported() const { return QString::fromUtf8(test::read(site.filePath(QStringLiteral("bills.txt")))); }

    // Declared before print and therefore destroyed after it: the folder outlives the pipe that
    // was set up in it.
    QTemporaryDir site;
    std::unique_ptr<test::PrintPipe> print;
};

TEST_F(BillWindowsTest, DailyBillsViewedPrintedAndExported) {
    cmtmbills w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Daily MTM Bills"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_TRUE(w.Option1->isChecked());
    // Six digits are taken as day, month and two-digit year: 050624 becomes 05-06-2024 when the
    // box is left, and Text4 follows. The handler is called by hand because setText moves no
    // focus.
    w.Text1->setText(QStringLiteral("050624"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("05-06-2024"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("05-06-2024"));

    // A new viewer for every View, each left open.
    w.Command1->click();
    w.Command1->click();
    // ASSERT rather than EXPECT, because first() below needs a list that is not empty.
    ASSERT_EQ(viewers().size(), 2);
    EXPECT_EQ(viewers().first()->windowTitle(), QStringLiteral("Daily MTM Bills "));
    EXPECT_EQ(viewers().first()->CRV->pageCount(), 1);

    answerExport();
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Mtm Bills Successfully Exported"));
    const QString text = exported();
    // The bill number is the type, the client, then day and month: 05-06-2024 gives 0506.
    EXPECT_TRUE(text.contains(QStringLiteral("DLYMTM/C001-0506"))) << text.toStdString();
    // 1000 at 83.0 is 83000.00.
    EXPECT_TRUE(text.contains(QStringLiteral("83000.00"))) << "the brought-forward purchase";

    // Printing must send the very text that was exported, compared as a whole.
    w.Command2->click();
    EXPECT_EQ(print->printed(), text);

    // The client has to have an address before Command5 is clicked, or there is nowhere to mail
    // his bill.
    db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = 'c001@client.test'").arg(table(tables::CUPARTYMST)));
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true};
    // The lambda holds peer by reference, so mail may be sent from this window only while peer is
    // in scope.
    w.mailAccount = [&peer](Session&) { return peer.account(mail::Security::StartTls); };
    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("MTM Bills Emailed to Clients Successfully"));
    ASSERT_EQ(peer.received().size(), 1u);
    // The PDF bills are the text bills' kind: C001 is not mailed his bills
    // again, and the window says so.
    w.Command7->click();
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("MTM Bills Emailed to Clients Successfully\nNo. Of Files Sent Before: 1"));
    // Still the one message from the first mailing: the second click sent nothing.
    EXPECT_EQ(peer.received().size(), 1u);
}

TEST_F(BillWindowsTest, BadDatesAndClientCodesAreRefused) {
    cmtmbills w(session);
    // Well formed, but February has no 31st, so the calendar has to be consulted and not just the
    // pattern.
    w.Text1->setText(QStringLiteral("31-02-2024"));
    w.Text1_LostFocus();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
    // The last dialog already reads "Invalid Date", so its text alone could not show that the
    // export complained again. The growing count does.
    const size_t shown = dialogs.messages.size();
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
    EXPECT_GT(dialogs.messages.size(), shown);
    // The refusal comes before the report is written, so no report file is left in the clerk's
    // folder.
    EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))));

    w.Text1->clear();
    const size_t before = dialogs.messages.size();
    w.Command3->click();
    w.Command2->click();
    EXPECT_EQ(dialogs.messages.size(), before) << "an empty first day does nothing at all";

    // An unknown code is reported but not wiped: it stays visible in Text3.
    w.Text2->setText(QStringLiteral("NOSUCH"));
    w.Text2_LostFocus();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Client Code!"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("NOSUCH"));
}

}  // namespace

namespace {

// C001's short 3000 carried from Tuesday into its expiry on Wednesday,
// closed out at the expiry rate, with a future of another exchange expiring
// later in the month.
class ExpiryBillWindowTest : public test::FuturesBillRunTest {
protected:
    ExpiryBillWindowTest() {
        session.exchanges = {"NSE", "BSE"};
        session.currentExchange = QStringLiteral("NSE");
        futures(QStringLiteral("C001"), -3000, 83.2, 0, QStringLiteral("CF"), previous, QStringLiteral("USDINR"), day);
        closing(83.35);
        // The symbol's rate of 83.4 is stored apart from the contract's closing price of 83.35,
        // and differs from it.
        insert(tables::CUSYMBOLCLOSPRICE,
               {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83.4}});
        // Both runs are posted so that the day holds a daily bill and an expiry bill, which the
        // export test then has to tell apart.
        EXPECT_EQ(post().end, BillRunEnd::Committed);
        EXPECT_EQ(post(request(BillType::DlyExp)).end, BillRunEnd::Committed);
        db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = 'c001@client.test'").arg(table(tables::CUPARTYMST)));
        // The print command is left empty, since no test of this fixture prints.
        report::setSite({site.path(), site.path(), QString(), site.path()});
    }
    ~ExpiryBillWindowTest() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmMG13*>(w))
                delete w;
        report::setSite({});
    }
    void answerExport() { dialogs.files.push_back(site.filePath(QStringLiteral("bills.txt"))); }
    QString exported() const { return QString::fromUtf8(test::read(site.filePath(QStringLiteral("bills.txt")))); }
    QTemporaryDir site;
};

TEST_F(ExpiryBillWindowTest, TheExpiryDaysOfEveryExchangeTheEarliestOfThisMonthChosen) {
    // The dates are counted from the first of the current month, so the test holds on whatever day
    // it runs. They are the 21st and the 6th of this month and the 1st of the last one.
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    for (const auto& [on, market] : {std::pair{first.addDays(20), "NSE"}, std::pair{first.addDays(5), "BSE"},
                                     std::pair{first.addMonths(-1), "NSE"}})
        insert(tables::CUCONTRACTS, {{"EXCHANGE", market}, {"INSTRUMENT_TYPE", "FUTCUR"}, {"EXPIRYDATE", on}});
    // Built after the contracts are inserted, because the list is filled on construction.
    cmtmexp w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Future Expiry Bills"));
    ASSERT_EQ(w.Combo2->count(), 3);
    // The latest day stands first in the list, yet the 6th is chosen: last month's day is earlier
    // but already past, and the 21st comes later.
    EXPECT_EQ(w.Combo2->itemText(0), first.addDays(20).toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(w.Combo2->currentText(), first.addDays(5).toString(QStringLiteral("dd-MM-yyyy")));
}

TEST_F(ExpiryBillWindowTest, ExpiryBillsViewedExportedAndMailed) {
    cmtmexp w(session);
    w.Combo2->setCurrentText(QStringLiteral("05-06-2024"));
    w.Command1->click();
    bool shown = false;
    // The viewer is recognised by class and title together, as other top-level widgets may be
    // open.
    for (QWidget* v : QApplication::topLevelWidgets())
        shown = shown || (qobject_cast<FrmMG13*>(v) && v->windowTitle() == QLatin1String("Expiry Bills"));
    EXPECT_TRUE(shown);

    answerExport();
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Mtm Bills Successfully Exported"));
    QString text = exported();
    EXPECT_TRUE(text.contains(QStringLiteral("Future Expiry Bills"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DLYEXP/C001-0506"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FUTCURUSDINR05JUN2024"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("DLYMTM/"))) << "the daily bill is no expiry bill";

    w.Option2->setChecked(true);
    // The same file is answered again, so finding DLYEXP/ in it would mean that the futures bills
    // were written again or left standing.
    answerExport();
    w.Command3->click();
    text = exported();
    EXPECT_FALSE(text.contains(QStringLiteral("DLYEXP/"))) << "no option expiry bill that day";

    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true};
    w.mailAccount = [&peer](Session&) { return peer.account(mail::Security::StartTls); };
    // Back to futures before mailing, because the option side has no bill that day.
    w.Option1->setChecked(true);
    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Future Expiry Bills Emailed to Clients Successfully"));
    EXPECT_EQ(w.mailResult().mailed, QStringList{"C001"});
    ASSERT_EQ(peer.received().size(), 1u);

    // Month 13 is in no list entry; the text still reaches the window's date check and is refused
    // there.
    w.Combo2->setCurrentText(QStringLiteral("31-13-2024"));
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
}

}  // namespace
