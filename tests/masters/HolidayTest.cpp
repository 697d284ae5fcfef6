/*
 * Exercises the holiday screen: saving, deleting and looking up days that are stored as one row
 * per date and exchange. Choosing All spreads a save over the exchanges and widens a search or
 * delete to rows of any exchange, including those stored with none. The tests seed rows directly
 * or through the screen, act by button, shortcut or handler, then compare the last dialog, the
 * fields and the table. Most inputs are set in code, so loading the reason on leaving the date has
 * to be called for.
 */
#include "GridCells.h"
#include "MastersFixture.h"
#include "common/screens/HolidayHelp.h"
#include "masters/screens/Holiday.h"
#include "platform/files/Files.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;
using masters::Holiday;

namespace {

class HolidayTest : public test::MastersTest {
protected:
    QStringList holidays() {
        QStringList list = rows(QStringLiteral("SELECT HDATE, REASON, EXCHANGE FROM %1").arg(table("HOLIDAY")));
        // A date column may come back with a midnight time attached; cutting it lets one expected
        // list serve either form.
        for (QString& row : list)
            row.replace(QStringLiteral(" 00:00:00"), QString());
        // The query has no order, so the strings are sorted here. They begin with the ISO date,
        // which sorts by day, then reason, then exchange.
        list.sort();
        return list;
    }
    // A null QVariant for the reason or exchange stores NULL, which the screen has to treat like a
    // blank reason or a day of no single exchange.
    void holiday(const QDate& day, const QVariant& reason, const QVariant& exchange) {
        db().execute(QStringLiteral("INSERT INTO %1 (HDATE, REASON, EXCHANGE) VALUES (?, ?, ?)").arg(table("HOLIDAY")),
                     {day, reason, exchange});
    }
    // Sets the three inputs without moving the focus, so no stored reason replaces the one given
    // here.
    static void fill(Holiday& w, const char* exchange, const char* date, const char* reason) {
        w.cboExchange->setCurrentText(QString::fromLatin1(exchange));
        w.txtDate->setText(QString::fromLatin1(date));
        w.txtReason->setPlainText(QString::fromLatin1(reason));
    }
    const QString today = files::writeDdMmYyyy(QDate::currentDate());
};

TEST_F(HolidayTest, OpensOnTodayAndTheMainWindowsExchange) {
    Holiday w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Holiday Calender"));
    EXPECT_EQ(w.txtDate->text(), today);
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.cboExchange->itemText(w.cboExchange->count() - 1), QStringLiteral("All"));
    EXPECT_EQ(w.mnuHelp->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(w.mnuDelete->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
}

TEST_F(HolidayTest, TheKeysDoWhatTheButtonsDo) {
    Holiday w(session);
    w.show();
    w.activateWindow();
    // The keys below act as shortcuts, which need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtReason->setPlainText(QStringLiteral("DIWALI"));
    QTest::keyClick(w.txtReason, Qt::Key_F2);
    EXPECT_EQ(w.txtReason->toPlainText(), QString()) << "F2 refreshes";
    // Relies on the refresh just above having emptied the reason; otherwise F9 would save a
    // holiday.
    QTest::keyClick(w.txtDate, Qt::Key_F9);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Reason for Holiday is Missing!")) << "F9 saves";
    // No holiday is stored for this day, so the delete can be recognised by its message and
    // changes nothing.
    w.txtDate->setText(QStringLiteral("01-11-2099"));
    QTest::keyClick(w.txtDate, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No Holiday Found to Delete!")) << "Ctrl+D deletes";
    {
        // This Esc goes to the look-up and must leave the screen open; the later one goes to the
        // screen itself.
        auto lookup = test::onModal<HolidayHelp>([](HolidayHelp& help) { QTest::keyClick(&help, Qt::Key_Escape); });
        QTest::keyClick(w.txtDate, Qt::Key_F11);
    }
    EXPECT_EQ(w.txtDate->text(), QStringLiteral("01-11-2099")) << "F11 opened the look-up, Esc closed it";
    QTest::keyClick(w.txtDate, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible()) << "Esc closes the screen";
}

TEST_F(HolidayTest, SavesADayPerExchangeOrForAllAndRefusesADayStoredAlready) {
    Holiday w(session);
    // The steps run in order on one screen and build on each other: the refusals near the end need
    // the rows saved before them. The date 260125 is read as 26-01-2025, which is why NSE's later
    // 26-01-2025 counts as stored already.
    const struct {
        const char* exchange;
        const char* date;
        const char* reason;
        const char* message;
    } steps[] = {
        {"NSE", "26-01-2025", "", "Reason for Holiday is Missing!"},
        {"NSE", "", "REPUBLIC DAY", "Date is Missing!"},
        {"NSE", "31-02-2025", "REPUBLIC DAY", "Invalid Date!"},
        {"NSE", "260125", "REPUBLIC DAY", "Holiday Added Successfully!"},
        {"BSE", "26-01-2025", "REPUBLIC DAY", "Holiday Added Successfully!"},
        {"NSE", "26-01-2025", "OTHER", "Update not allowed ! Delete First to change!"},
        {"All", "26-01-2025", "REPUBLIC DAY", "Update not allowed ! Delete First to change!"},
        {"All", "15-08-2025", "INDEPENDENCE DAY", "Holiday Added Successfully!"},
    };
    for (const auto& s : steps) {
        // A successful save resets the inputs, so each step sets all three again.
        fill(w, s.exchange, s.date, s.reason);
        w.cmdSave->click();
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(s.message)) << s.date;
    }
    // All wrote four rows for 15 August. For 26 January there is none for MCX or USE, so the
    // refused All did not fill in the exchanges that were still free.
    EXPECT_EQ(holidays(), (QStringList{"2025-01-26|REPUBLIC DAY|BSE", "2025-01-26|REPUBLIC DAY|NSE",
                                       "2025-08-15|INDEPENDENCE DAY|BSE", "2025-08-15|INDEPENDENCE DAY|MCX",
                                       "2025-08-15|INDEPENDENCE DAY|NSE", "2025-08-15|INDEPENDENCE DAY|USE"}));
    // After a save: no reason, today, and the company's default exchange.
    EXPECT_EQ(w.txtReason->toPlainText(), QString());
    EXPECT_EQ(w.txtDate->text(), today);
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("NSE"));
}

TEST_F(HolidayTest, LeavingTheDateShowsItsReasonOnTheExchange) {
    holiday(QDate(2025, 3, 14), QStringLiteral("HOLI"), QStringLiteral("BSE"));
    holiday(QDate(2025, 3, 31), QVariant(), QStringLiteral("NSE"));
    Holiday w(session);
    const struct {
        const char* exchange;
        const char* date;
        const char* reason;
    } cases[] = {
        {"BSE", "14032025", "HOLI"},
        {"NSE", "14-03-2025", ""},
        {"All", "14-03-2025", "HOLI"},
        {"NSE", "31-03-2025", ""},
    };
    for (const auto& c : cases) {
        w.cboExchange->setCurrentText(QString::fromLatin1(c.exchange));
        // Text put in beforehand tells a cleared reason from one that was never touched: NSE has
        // no row on 14 March, and its row on 31 March has a NULL reason.
        w.txtReason->setPlainText(QStringLiteral("typed"));
        w.txtDate->setText(QString::fromLatin1(c.date));
        // All finds the reason of 14 March although BSE alone has that day. The first case also
        // shows that eight digits without dashes are read as a date.
        w.txtDate_LostFocus();
        EXPECT_EQ(w.txtReason->toPlainText(), QString::fromLatin1(c.reason)) << c.exchange << " " << c.date;
    }
    EXPECT_EQ(w.txtDate->text(), QStringLiteral("31-03-2025"));
}

TEST_F(HolidayTest, DeleteSaysWhenNothingMatched) {
    holiday(QDate(2025, 3, 14), QStringLiteral("HOLI"), QStringLiteral("BSE"));
    holiday(QDate(2025, 3, 14), QStringLiteral("HOLI"), QStringLiteral("NSE"));
    holiday(QDate(2025, 3, 14), QStringLiteral("HOLI"), QVariant());
    holiday(QDate(2025, 3, 31), QVariant(), QStringLiteral("NSE"));
    Holiday w(session);
    // The stored reason is HOLI, so this longer one matches nothing and the four rows stay. Date
    // and exchange alone are not enough to delete.
    fill(w, "BSE", "14-03-2025", "HOLI FESTIVAL");
    w.cmdDelete->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No Holiday Found to Delete!"));
    EXPECT_EQ(holidays().size(), 4);

    // A blank reason has to match the stored NULL, which a plain SQL equality would not do.
    fill(w, "NSE", "31-03-2025", "");
    w.mnuDelete->trigger();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Holiday Deleted Successfully!")) << "a day without a reason";
    fill(w, "All", "14-03-2025", "HOLI");
    w.cmdDelete->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Holiday Deleted Successfully!"));
    // One delete under All removed the three rows of 14 March, the one with a NULL exchange among
    // them.
    EXPECT_EQ(holidays(), QStringList{});
}

TEST_F(HolidayTest, WithoutADefaultExchangeAResetShowsTheMainWindowsExchange) {
    db().execute(QStringLiteral("UPDATE %1 SET DEFAULTEXCHANGE = NULL").arg(table("CUPARA")));
    // Differs from both the usual NSE and the MCX typed below, so BSE after the save can only come
    // from the session.
    session.currentExchange = QStringLiteral("BSE");
    Holiday w(session);
    fill(w, "MCX", "02-10-2025", "GANDHI JAYANTI");
    w.cmdSave->click();
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("BSE"));
}

TEST_F(HolidayTest, TheLookUpListsAnExchangesDaysAndACancelLeavesTheScreen) {
    // Stored out of date order, and one day has no exchange, to test both the sorting and the
    // filter of the look-up.
    holiday(QDate(2025, 8, 15), QStringLiteral("INDEPENDENCE DAY"), QStringLiteral("NSE"));
    holiday(QDate(2025, 1, 26), QStringLiteral("REPUBLIC DAY"), QStringLiteral("NSE"));
    holiday(QDate(2025, 3, 14), QStringLiteral("HOLI"), QStringLiteral("BSE"));
    holiday(QDate(2024, 12, 25), QStringLiteral("CHRISTMAS"), QVariant());
    Holiday w(session);
    fill(w, "All", "01-01-2025", "typed");
    {
        auto lookup = test::onModal<HolidayHelp>([](HolidayHelp& help) {
            EXPECT_EQ(help.v_exch, QStringLiteral("All"));
            // Sorted by date, not by the text shown, which would put 14-03-2025 first. All
            // includes the day stored without an exchange.
            EXPECT_EQ(test::gridColumn(help.grid(), HolidayHelp::DateColumn),
                      (QStringList{"25-12-2024", "26-01-2025", "14-03-2025", "15-08-2025"}));
            // Rows count from 1, so the third is 14-03-2025; Enter picks the current row,
            // whichever column it is on.
            help.grid()->setCurrent(3, HolidayHelp::ReasonColumn);
            QTest::keyClick(help.grid()->view(), Qt::Key_Enter);
        });
        w.cmdHelp->click();
    }
    EXPECT_EQ(w.txtDate->text(), QStringLiteral("14-03-2025"));
    EXPECT_EQ(w.txtReason->toPlainText(), QStringLiteral("HOLI"));
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("All")) << "the exchange is not changed";

    w.cboExchange->setCurrentText(QStringLiteral("NSE"));
    {
        auto lookup = test::onModal<HolidayHelp>([](HolidayHelp& help) {
            EXPECT_EQ(help.v_hdate, QString()) << "results start empty";
            // For NSE the list drops both BSE's day and the one without an exchange.
            EXPECT_EQ(test::gridColumn(help.grid(), HolidayHelp::DateColumn),
                      (QStringList{"26-01-2025", "15-08-2025"}));
            help.cmdClose->click();
        });
        w.mnuHelp->trigger();
    }
    // The date and reason are still those picked in the first look-up, though the exchange has
    // since changed to NSE.
    EXPECT_EQ(w.txtDate->text(), QStringLiteral("14-03-2025")) << "a closed look-up leaves the date";
    EXPECT_EQ(w.txtReason->toPlainText(), QStringLiteral("HOLI"));
}

}  // namespace
