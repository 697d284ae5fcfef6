/*
 * Checks the list of logged voucher changes, first through voucherLogRows and then through its
 * window. The tests insert log rows directly, with dates and times chosen so that voucher order,
 * change order and insertion order differ. The window test then looks at the dates the boxes start
 * with and at how the grid grows and is emptied between two searches.
 */
#include "TestDatabase.h"
#include "accounts/VoucherFieldLog.h"
#include "accounts/screens/Voucher_Log.h"
#include "platform/grids/Grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velto;
using namespace velto::accounts;

namespace {

class VoucherFieldLogTest : public test::DatabaseTest {
protected:
    // Only the number, the two dates and the time vary; the changed field and its values are the
    // same in each row, so the tests tell rows apart by number and time.
    void change(const char* voucher, QDate voucherDate, QDate changeDate, const char* time) {
        insert(tables::VOU_LOG, {{"EXCHANGE", "NSE"},
                                 {"VOUDATE", voucherDate},
                                 {"CONTROLNO", "12"},
                                 {"VOUNO", QString::fromLatin1(voucher)},
                                 {"CHNGFIELD", "DEBIT"},
                                 {"CHNGITEM", "100"},
                                 {"CHNGTO", "150"},
                                 {"CHNGDATE", changeDate},
                                 {"CHNGTIME", QString::fromLatin1(time)},
                                 {"MACHINEIP", "10.0.0.7"},
                                 {"LOGIN_USERID", "ADMIN"},
                                 {"ORIGINAL_DATA", "C001:100:0"}});
    }
    QStringList listed(VoucherLogRequest r) {
        QStringList out;
        for (const VoucherLogRow& row : voucherLogRows(session, r))
            out << row.voucherNo + QLatin1Char('@') + row.changeTime;
        return out;
    }
};

TEST_F(VoucherFieldLogTest, TheRangeOrdersByTheOtherDateKind) {
    // Inserted in an order that neither search returns, so a missing sort would show.
    change("BPV/1", QDate(2024, 4, 5), QDate(2024, 5, 2), "10:00:00");
    change("BPV/2", QDate(2024, 4, 1), QDate(2024, 5, 1), "09:00:00");
    change("BPV/3", QDate(2024, 4, 3), QDate(2024, 5, 1), "11:00:00");
    change("BPV/4", QDate(2024, 6, 1), QDate(2024, 6, 1), "08:00:00");
    // False ranges over the voucher date, which drops BPV/4 of June. The rest come by change date
    // and then time: 1 May 09:00, 1 May 11:00, 2 May 10:00.
    VoucherLogRequest byVoucher{false, QDate(2024, 4, 1), QDate(2024, 4, 30), {}};
    EXPECT_EQ(listed(byVoucher), (QStringList{"BPV/2@09:00:00", "BPV/3@11:00:00", "BPV/1@10:00:00"}))
        << "in the order the changes were made";
    // True ranges over the change date, with both ends included: BPV/2 lies on the first day and
    // BPV/4 on the last.
    VoucherLogRequest byChange{true, QDate(2024, 5, 1), QDate(2024, 6, 1), {}};
    EXPECT_EQ(listed(byChange), (QStringList{"BPV/2@09:00:00", "BPV/3@11:00:00", "BPV/1@10:00:00", "BPV/4@08:00:00"}))
        << "in voucher-date order";
    VoucherLogRequest one{false, QDate(2024, 4, 1), QDate(2024, 6, 30), QStringLiteral("bpv/3")};
    EXPECT_EQ(listed(one), QStringList{"BPV/3@11:00:00"}) << "the number is matched in capitals";
    // A range without a valid first date gives no rows instead of all of them.
    EXPECT_TRUE(listed({false, QDate(), QDate(2024, 6, 30), {}}).isEmpty());
    EXPECT_EQ(firstLoggedVoucherDate(session), QDate(2024, 4, 1));
}

TEST_F(VoucherFieldLogTest, TheGridKeepsOneEmptyRowBelowTenAndMore) {
    {
        Voucher_Log empty(session);
        EXPECT_TRUE(empty.Text1->text().isEmpty()) << "an empty log still opens";
    }
    // The time is padded to two digits, so n = 3 gives 10:03:00. The temporary byte arrays behind
    // constData() live until the call returns.
    for (int n = 1; n <= 10; ++n)
        change(QStringLiteral("JV/%1").arg(n).toLatin1().constData(), QDate(2024, 4, n), QDate(2024, 5, 1),
               QStringLiteral("10:%1:00").arg(n, 2, 10, QLatin1Char('0')).toLatin1().constData());
    Voucher_Log window(session);
    EXPECT_EQ(window.Text1->text(), QStringLiteral("01-04-2024"));
    window.Option2->setChecked(true);
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Chng Date From"));
    EXPECT_EQ(window.Text1->text(), QStringLiteral("01-04-2024")) << "the boxes keep their dates";
    window.Option1->setChecked(true);
    window.Text2->setText(QStringLiteral("30-04-2024"));
    window.Command1->click();
    EXPECT_EQ(window.Grid1->rows(), 12) << "ten rows fill rows 1 to 10 and leave row 11 empty";
    EXPECT_EQ(window.Grid1->text(10, 3), QStringLiteral("JV/10"));
    EXPECT_EQ(window.Grid1->text(10, 10), QStringLiteral("C001:100:0"));
    EXPECT_TRUE(window.Grid1->text(11, 3).isEmpty());
    window.Text2->setText(QStringLiteral("03-04-2024"));
    window.Command1->click();
    // Three rows still leave the grid at its least size, the heading and ten rows; the empty row 4
    // shows that the former result was cleared.
    EXPECT_EQ(window.Grid1->rows(), 11);
    EXPECT_TRUE(window.Grid1->text(4, 3).isEmpty());
}

}  // namespace
