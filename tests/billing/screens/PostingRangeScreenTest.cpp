/*
 * Exercises billing over a range of dates. Command4 lists each day of the range in a grid with its
 * flags; Command5 first checks the listed days and then posts or cancels their bills. Command5
 * works from that list, so changed dates must be listed again before it will run. The fixture puts
 * a Sunday, a holiday, a blank client code and an expiry into one week, and the tests mend or
 * break one of them at a time. SingleDayBilling runs a single day and bill type without the grid.
 */
#include "FuturesBillRunTest.h"
#include "GridCells.h"
#include "billing/screens/Posting_Range.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::billing;

namespace {

// Listed from Sunday, these days are grid rows 1 to 6 in this order, so Tuesday is row 3.
const QDate kSunday{2024, 6, 2};
const QDate kMonday{2024, 6, 3};
const QDate kTuesday{2024, 6, 4};  // a holiday of the exchange
const QDate kWednesday{2024, 6, 5};
const QDate kThursday{2024, 6, 6};
const QDate kFriday{2024, 6, 7};  // C002's future expires
const QString kTitle = QStringLiteral("Validate");

// Six days of NSE from a Sunday: C001 long 1000 of the June future and C002
// long 2000 of a future expiring on Friday, both bought on Monday and
// priced every working day, Friday's expiry at its symbol's rate; Tuesday
// is a holiday; Wednesday holds a trade without a client code. The contract
// master knows Friday's future.
class PostingRangeScreenTest : public test::FuturesBillRunTest {
protected:
    PostingRangeScreenTest() {
        session.exchanges = {"NSE", "BSE"};
        session.currentExchange = QStringLiteral("NSE");
        member(QStringLiteral("C002"));
        futures("C001", 1000, 83.0, 0, "11", kMonday);
        futures("C002", 2000, 83.0, 0, "11", kMonday, "USDINR", kFriday);
        insert(tables::CUCONTRACTS,
               {{"EXCHANGE", exchange}, {"INSTRUMENT_TYPE", "FUTCUR"}, {"SYMBOL", "USDINR"}, {"EXPIRYDATE", kFriday}});
        // Prices rise by 0.1 per priced day: the June future closes at 83.1, 83.2, 83.3 and 83.4,
        // and C002's at 83.2 up to 83.5. Tuesday gets no price.
        double up = 0;
        for (const QDate& d : {kMonday, kWednesday, kThursday, kFriday}) {
            up += 0.1;
            closing(83.0 + up, "USDINR", {}, d);
            closing(83.1 + up, "USDINR", kFriday, d);
            // day is the base fixture's own Wednesday and is passed over, so the loop adds rates
            // for Monday, Thursday and Friday.
            if (d != day)
                insert(tables::RBIREFRATE, {{"TRDATE", d}, {"SYMB", "EURUSD"}, {"REF_RATE", 90.1}});
        }
        // 83.25 differs from the 83.5 at which the future itself closes on Friday, so the two
        // rates can be told apart.
        insert(tables::CUSYMBOLCLOSPRICE,
               {{"WDATE", kFriday}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83.25}});
        insert(tables::HOLIDAY, {{"HDATE", kTuesday}, {"EXCHANGE", exchange}, {"REASON", "closed"}});
        // Entered with a client and blanked straight after. The UPDATE goes by date, so a
        // Wednesday trade added before it would lose its client too.
        futures("C001", 1000, 83.0, 0, "11", kWednesday);
        db().execute(
            QStringLiteral("UPDATE %1 SET CLIENTCODE = NULL WHERE TRADE_DATE = ?").arg(table(tables::CUTRNMAST)),
            {kWednesday});
    }
    // Lists the range anew. Tests call it again after changing trades, so that the flags match the
    // data.
    void show(Posting_Range& w, const QDate& from = kSunday, const QDate& to = kFriday) {
        w.DTP1->setDate(from);
        w.DTP2->setDate(to);
        w.Command4->click();
    }
    void giveTheBlankTradeItsClient() {
        db().execute(
            QStringLiteral("UPDATE %1 SET CLIENTCODE = 'C001' WHERE CLIENTCODE IS NULL").arg(table(tables::CUTRNMAST)));
    }
    QStringList bills() {
        // The full sort order lets whole lists be compared, whatever order the bills were written
        // in.
        return rows(QStringLiteral("SELECT BDATE, CLIENTID, BILLTYPE FROM %1 ORDER BY BDATE, BILLTYPE, CLIENTID")
                        .arg(table(tables::CUBILL)));
    }
    static QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }
    // The form in which a date comes back from the database: 3 June 2024 is "2024-06-03 00:00:00".
    QString stamp(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00")); }
};

TEST_F(PostingRangeScreenTest, OpensOnTodayWithStartDisabled) {
    Posting_Range w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Bill Posting - Date Range"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.DTP1->date(), QDate::currentDate());
    EXPECT_EQ(w.DTP2->date(), QDate::currentDate());
    EXPECT_FALSE(w.Command5->isEnabled());
    EXPECT_TRUE(w.Check2->isChecked());
    EXPECT_TRUE(w.Check3->isChecked());
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Grid1->rows(), 1);
    EXPECT_EQ(w.Grid1->text(0, 6), QStringLiteral("Billing"));
    w.DTP1->setDate(kMonday);
    // Leaving the from-date pulls the to-date along, so a single day needs one entry.
    w.DTP1_LostFocus();
    EXPECT_EQ(w.DTP2->date(), kMonday);

    w.Text1->setText(QStringLiteral("NOSUCH"));
    w.Text1_LostFocus();
    EXPECT_EQ(dialogs.last().title, kTitle);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Client Code!"));
    w.Text1->setText(QStringLiteral("C002"));
    w.Text1_LostFocus();
    EXPECT_FALSE(w.Text3->text().isEmpty());
}

TEST_F(PostingRangeScreenTest, ShowListsEveryDayAndMarksTheExpiry) {
    Posting_Range w(session);
    show(w);
    ASSERT_TRUE(w.Command5->isEnabled());
    EXPECT_EQ(test::gridColumn(w.Grid1, 1),
              QStringList({dmy(kSunday), dmy(kMonday), dmy(kTuesday), dmy(kWednesday), dmy(kThursday), dmy(kFriday)}));
    // Read each list down the days, Sunday first. Billing is 1 where the other three are 0:
    // Monday, Thursday and Friday.
    const QStringList sundays{"1", "0", "0", "0", "0", "0"}, holidays{"0", "0", "1", "0", "0", "0"},
        blank{"0", "0", "0", "1", "0", "0"}, billing{"0", "1", "0", "0", "1", "1"};
    EXPECT_EQ(test::gridColumn(w.Grid1, 2), sundays);
    EXPECT_EQ(test::gridColumn(w.Grid1, 3), holidays);
    EXPECT_EQ(test::gridColumn(w.Grid1, 4), blank);
    EXPECT_EQ(test::gridColumn(w.Grid1, 6), billing);
    // Row 6 is Friday, the expiry; row 5 is Thursday, an ordinary day.
    EXPECT_EQ(w.Grid1->cellBackColor(6, 1), QColor(128, 128, 255));
    EXPECT_NE(w.Grid1->cellBackColor(5, 1), QColor(128, 128, 255));
    EXPECT_FALSE(w.Grid1->cellReadOnly(3, 3)) << "the holiday tick is the user's";
    EXPECT_TRUE(w.Grid1->cellReadOnly(3, 6));

    // This switch needs a control account that is not set, so the listing itself is refused and
    // Start stays disabled.
    parameters({{"STAXTURN_ACTIVATE", "Y"}});
    Posting_Range other(session);
    show(other);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Control A/c for Stax on Trxn Tax is Missing in Parameters!"));
    EXPECT_FALSE(other.Command5->isEnabled());
}

// Every stop of Start's check pass comes before any day is posted.
TEST_F(PostingRangeScreenTest, TheCheckPassStopsBeforeAnythingIsPosted) {
    // Equal footprints before and after a stop show that nothing was posted. It is taken again
    // whenever the test itself changes trades.
    QString before = footprint();
    Posting_Range w(session);
    show(w);

    // Answers are queued before the click, because the question comes up while the handler is
    // running.
    dialogs.answers.push_back(ui::Answer::No);
    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("HoliDay on ") + dmy(kTuesday) + ",Do you Want to continue?");
    EXPECT_TRUE(dialogs.last().title.isEmpty());
    EXPECT_EQ(footprint(), before);

    // A yes takes the pass beyond Tuesday, so it now reaches Wednesday's blank code.
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Blank Codes Exist in Trade Date: ") + dmy(kWednesday));
    EXPECT_EQ(dialogs.last().title, kTitle);
    EXPECT_EQ(footprint(), before);

    giveTheBlankTradeItsClient();
    // The fixture has no closing price for EURINR, which makes Thursday the next day to stop at.
    futures("C001", 1000, 90.0, 0, "11", kThursday, "EURINR");
    before = footprint();
    show(w);
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Closing Rates Missing in Trade Date: ") + dmy(kThursday));
    EXPECT_EQ(footprint(), before);

    db().execute(QStringLiteral("DELETE FROM %1 WHERE SYMBOL = 'EURINR'").arg(table(tables::CUTRNMAST)));
    before = footprint();
    show(w);
    // The holiday unticked by hand leaves a day neither billed nor excused.
    w.Grid1->setText(3, 3, QStringLiteral("0"));
    // No answer is queued: without the tick there is no holiday question, and Tuesday still has no
    // billing flag, so the pass stops there.
    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Posting Conditions are not Cleared for Date:") + dmy(kTuesday));

    // The grid still runs to Friday, so the shorter range no longer matches what was listed.
    w.DTP2->setDate(kThursday);
    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Press Show again: the exchange or the dates have changed"));

    // The lock date is the first day of the range. It is written after the footprint was taken,
    // and the comparison below still holds, so parameters are not part of a footprint.
    parameters({{"DATABLOCKDATE", kSunday}});
    show(w);
    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Critical);
    EXPECT_EQ(footprint(), before);
}

TEST_F(PostingRangeScreenTest, StartPostsTheDailyAndExpiryBillsForOneClientAndForAll) {
    giveTheBlankTradeItsClient();
    Posting_Range w(session);
    w.Text1->setText(QStringLiteral("C002"));
    show(w);
    // One yes per run, since each run meets Tuesday's holiday again.
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command5->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Posting Done"));
    EXPECT_TRUE(w.Text2->text().isEmpty());
    // Four working days give four bills. On Friday C002's future expires, so that day brings
    // DLYEXP in place of DLYMTM.
    EXPECT_EQ(bills(), QStringList({stamp(kMonday) + "|C002|DLYMTM", stamp(kWednesday) + "|C002|DLYMTM",
                                    stamp(kThursday) + "|C002|DLYMTM", stamp(kFriday) + "|C002|DLYEXP"}))
        << "nothing of C002's is left for Friday's daily bill";

    // Only the client changes, not the exchange or the dates, so the listed grid still serves.
    w.Text1->clear();
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Posting Done"));
    // C001's June future outlives Friday, so it is billed daily on Monday, Wednesday, Thursday and
    // Friday.
    EXPECT_EQ(count(tables::CUBILL, "CLIENTID = 'C001' AND BILLTYPE = 'DLYMTM'"), 4);
    // Still four: the second run replaced C002's bills and did not add to them.
    EXPECT_EQ(count(tables::CUBILL, "CLIENTID = 'C002'"), 4);
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADE_DATE = ? AND TRADESTATUS = 'CL'", {kFriday}), 1);

    // Check1 makes Start cancel the range. The bills go, and with them the BF, CF and CL rows in
    // the trade table.
    w.Check1->setChecked(true);
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Posting Done"));
    EXPECT_EQ(count(tables::CUBILL), 0);
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADESTATUS IN ('BF', 'CF', 'CL')"), 0);
}

}  // namespace

namespace {

// Calls the single run directly, with nothing listed first. Wednesday's blank code is still in
// place but does not hinder Monday. The reopened unnamed namespace is the same one as above, so
// the fixture and the dates are in reach.
TEST_F(PostingRangeScreenTest, SingleDayBillingIsOneRunOfTheDayAndType) {
    Posting_Range w(session);
    EXPECT_EQ(w.SingleDayBilling(kMonday, exchange, false, QStringLiteral("DLYMTM"), QStringLiteral("C001")).end,
              BillRunEnd::Committed);
    // C002 traded on Monday too, but the call names C001, so one bill results.
    EXPECT_EQ(bills(), QStringList{stamp(kMonday) + "|C001|DLYMTM"});
}

}  // namespace
