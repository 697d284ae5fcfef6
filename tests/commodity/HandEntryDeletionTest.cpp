/*
 * Checks that deleting deliveries entered by hand removes what each entry wrote and leaves its
 * neighbours alone. handEntry() lays an entry out over six tables under two control numbers, and
 * rowsOf() counts what stands under one of them. One test goes through the delete window, the
 * other calls HandEntryDeletion::remove() directly to check the locked date.
 */
#include "DeliveryFixture.h"
#include "commodity/delivery/HandEntryDeletion.h"
#include "commodity/screens/delvedit.h"
#include "common/DataLock.h"
#include "common/WorkingDays.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::commodity;

namespace {

class HandEntryDeletionTest : public test::DeliveryScreenTest {
protected:
    // A delivery entered by hand as the delivery entry lays it out: its
    // client's side under `n`, its other side under `side`.
    void handEntry(double n, double side, const char* number, const QVariant& posted = {}) {
        // The bill and the CONSDLTRX rows carry the number as "DELV:41", while the delivery record
        // and the ledger lines carry the bare "41".
        const QString bill = QStringLiteral("DELV:") + QLatin1String(number);
        insert(tables::CODELIVERY, {{"RECORDTYPE", "M"},
                                    {"REPORTDATE", kReport},
                                    {"EXCHANGE", "NCDEX"},
                                    {"CLIENTCODE", "C1"},
                                    {"DELVRECVNO", number},
                                    {"RECVQTY", 2},
                                    {"RECV_VALUE", 100},
                                    {"DELVQTY", 0},
                                    {"CONTROLNO", n}});
        // Trades, stock and CONSDLTRX get one row under each number, with the stock amounts
        // mirrored: 100 debit under `n`, 100 credit under `side`.
        for (double slno : {n, side}) {
            insert(tables::COTRNMAST, {{"TRADE_DATE", kReport},
                                       {"EXCHANGE", "NCDEX"},
                                       {"TRADESTATUS", "CL"},
                                       {"BOOKTYPE", "DL"},
                                       {"TRN_SLNO", slno},
                                       {"POSTINGFLAG", posted}});
            insert(tables::CUSTOCKTRN, {{"CLIENTCODE", "C1"},
                                        {"TRXTYPE", "Delv"},
                                        {"EXCHANGE", "NCDEX"},
                                        {"WDATE", kReport},
                                        {"DEBIT", slno == n ? 100 : 0},
                                        {"CREDIT", slno == n ? 0 : 100},
                                        {"CONTROLNO", slno}});
            insert(tables::CONSDLTRX, {{"CLIENTID", "C1"}, {"BILLNO", bill}, {"CONTROLNO", slno}, {"FLAG", "DL"}});
        }
        // Both ledger lines stand under `n`, so the other side's number has no line in PARTYTRN.
        for (const auto& [account, debit, credit] : {std::tuple{"C1", 100, 0}, std::tuple{"CLGBANK", 0, 100}})
            insert(tables::PARTYTRN, {{"PARTY_CD", account},
                                      {"WDATE", kReport},
                                      {"BILLNO", number},
                                      {"EXCHANGE", "NCDEX"},
                                      {"DEBIT", debit},
                                      {"CREDIT", credit},
                                      {"CONTROLNO", n}});
        // The bill has no control number here, only its client, number, type, exchange and date,
        // so rowsOf() cannot see it and the tests count CUBILL separately.
        insert(tables::CUBILL, {{"CLIENTID", "C1"},
                                {"BILLNO", bill},
                                {"BILLTYPE", "DELV"},
                                {"EXCHANGE", "NCDEX"},
                                {"BILLDATE", NextDate(session, kReport, QStringLiteral("NCDEX"), 3)}});
    }
    // A whole entry gives 6 under its own number (one record, trade, stock row and CONSDLTRX row,
    // and two ledger lines) and 3 under its other side's.
    qint64 rowsOf(double n) {
        const db::Params p{n};
        return count(tables::CODELIVERY, QStringLiteral("CONTROLNO = ?"), p) +
               count(tables::COTRNMAST, QStringLiteral("TRN_SLNO = ?"), p) +
               count(tables::CUSTOCKTRN, QStringLiteral("CONTROLNO = ?"), p) +
               count(tables::CONSDLTRX, QStringLiteral("CONTROLNO = ?"), p) +
               count(tables::PARTYTRN, QStringLiteral("CONTROLNO = ?"), p);
    }
};

TEST_F(HandEntryDeletionTest, MarkedEntriesGoWithWhatTheyPostedAndNothingOfAnother) {
    // The first entry's other side was drawn after another entry took 501.
    handEntry(500, 503, "41");
    // Entry 42 owns 501, the number right after entry 41's own 500. A deletion that simply took
    // the next number along would tear this entry apart.
    handEntry(501, 502, "42");
    handEntry(600, 601, "43", QStringLiteral("Y"));
    // 6 + 3 = 9 rows, which must still be there after both deletions.
    const qint64 second = rowsOf(501) + rowsOf(502);

    auto* w = open<delvedit>("delvedit");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Delivery Delete"));
    w->Text1->setText(QStringLiteral("15-01-2024"));
    w->Command4->click();
    // A heading row and the three entries.
    ASSERT_EQ(w->Grid1->rows(), 4);
    // The delivery entry saves its trades as posted: that entry goes too.
    w->Grid1->setCurrent(3, 1);
    w->Command1->click();
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("600"));
    // The answer is queued before the click because Command3 asks for confirmation while it runs.
    dialogs.answers.push_back(ui::Answer::Yes);
    w->Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Delivery  Successfully Deleted"));
    EXPECT_EQ(rowsOf(600) + rowsOf(601), 0);

    // The list is fetched again, since the first deletion changed its rows.
    w->Command4->click();
    w->Grid1->setCurrent(1, 1);
    w->Command1->click();
    // The deleted 600 no longer heads the box, so a second run cannot pick it up again.
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("500"));
    dialogs.answers.push_back(ui::Answer::Yes);
    w->Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Delivery  Successfully Deleted"));
    EXPECT_EQ(rowsOf(500), 0);
    EXPECT_EQ(rowsOf(501) + rowsOf(502), second) << "the next entry's rows untouched";
    // The three left are the trade, the stock row and the CONSDLTRX row of entry 41's other side.
    EXPECT_EQ(rowsOf(503), 3) << "a side under a number nothing names is left";
    EXPECT_EQ(count(tables::CUBILL, QStringLiteral("BILLNO = 'DELV:41'")), 0);
    // Of three bills only that of entry 42 is left.
    EXPECT_EQ(count(tables::CUBILL), 1);
    w->close();
}

// The books of a locked date are closed: an entry that posted into it stays
// whole, and the day after it goes.
TEST_F(HandEntryDeletionTest, AnEntryPostedIntoALockedDateStays) {
    // The lock date set next is the entry's own date, so the lock includes the day it names.
    handEntry(500, 501, "41");
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NCDEX'").arg(table(tables::CUPARA)),
                 {kReport});
    // 6 + 3 rows and one bill: 10 in all.
    const qint64 before = rowsOf(500) + rowsOf(501) + count(tables::CUBILL);
    const RunResult refused = HandEntryDeletion::remove(session, QStringLiteral("NCDEX"), kReport, {500});
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(refused.message.text, QLatin1String(kDataLockedMessage));
    EXPECT_EQ(refused.message.icon, ui::Icon::Critical);
    EXPECT_EQ(rowsOf(500) + rowsOf(501) + count(tables::CUBILL), before) << "nothing removed";

    // With the lock one day earlier, the same call on the same entry goes through.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NCDEX'").arg(table(tables::CUPARA)),
                 {kReport.addDays(-1)});
    EXPECT_EQ(HandEntryDeletion::remove(session, QStringLiteral("NCDEX"), kReport, {500}).outcome, Outcome::Done);
    EXPECT_EQ(rowsOf(500), 0);
}

}  // namespace
