/*
 * Checks the list from which a voucher is picked for editing, first through the query itself and
 * then through the screen that shows it. Vouchers are saved with release at once switched on or
 * off, which decides whether they appear in the released or the unreleased list. On the screen,
 * Show must run before a click on the grid can pick a voucher.
 */
#include "VoucherFixture.h"
#include "accounts/VoucherStore.h"
#include "accounts/screens/VouEditNew.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using namespace velto;
using namespace velto::accounts;

namespace {

class VouEditNewTest : public test::VoucherFixture {
protected:
    // Two exchanges are needed so that the screen's exchange box can be moved away from NSE after
    // the list is shown.
    VouEditNewTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
    }
    void releaseAtOnce(bool atOnce) {
        db().execute(QStringLiteral("UPDATE %1 SET VOUCHERFLAG = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                     {atOnce ? QStringLiteral("N") : QStringLiteral("Y")});
    }
    // Sorted here, so the tests check which lines are listed and not their order.
    static QStringList listed(const QList<EditListLine>& lines) {
        QStringList out;
        for (const EditListLine& l : lines)
            out << QStringList{l.accountName, l.number, l.cheque, l.debit, l.credit}.join(u'|');
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Released lists leave out a bank voucher's own bank line; a journal list
// shows every line; the number narrows one type's released list only; the
// unreleased list shows "UnPosted".
TEST_F(VouEditNewTest, TheListsOfADay) {
    releaseAtOnce(true);
    ASSERT_FALSE(saveNewVoucher(session, bankPayment()).refusal);
    ASSERT_FALSE(saveNewVoucher(session, journal("40", "40")).refusal);
    // Switching between the saves gives one day with both kinds: a payment and a journal already
    // numbered, and a second journal of 7 left unposted.
    releaseAtOnce(false);
    ASSERT_FALSE(saveNewVoucher(session, journal("7", "7")).refusal);
    const QDate day(2024, 4, 5);
    const QString nse = QStringLiteral("NSE");
    EXPECT_EQ(listed(voucherEditList(session, {nse, day, QStringLiteral("BPV")})),
              (QStringList{"Client One|BPV1-0504|101|1000.00|0.00", "Client Two|BPV1-0504|102|250.00|0.00"}));
    EXPECT_EQ(listed(voucherEditList(session, {nse, day, QStringLiteral("JV")})),
              (QStringList{"Client One|JV1-0504||40.00|0.00", "Client Two|JV1-0504||0.00|40.00"}));
    EXPECT_EQ(voucherEditList(session, {nse, day, QStringLiteral("JV"), QStringLiteral("JV9-0504")}).size(), 0);
    // Without a type the number is ignored, so the two payment lines and the two journal lines
    // return. With type JV the same number matches nothing.
    EXPECT_EQ(voucherEditList(session, {nse, day, {}, QStringLiteral("JV9-0504")}).size(), 4);
    EXPECT_EQ(listed(voucherEditList(session, {nse, day, {}, {}, true})),
              (QStringList{"Client One|UnPosted||7.00|0.00", "Client Two|UnPosted||0.00|7.00"}));
    EXPECT_EQ(voucherEditList(session, {QStringLiteral("MCX"), day, {}, {}, true}).size(), 0);
}

// A pick answers the voucher as Show listed it: the boxes changed since
// (posted, date, exchange) do not send entry to another table or day.
TEST_F(VouEditNewTest, APickAnswersWhatShowListed) {
    releaseAtOnce(false);
    const SaveOutcome saved = saveNewVoucher(session, journal("7", "7"));
    ASSERT_FALSE(saved.refusal);
    VouEditNew w(session, QStringLiteral("NSE"));
    w.DTP1->setDate(QDate(2024, 4, 5));
    w.Check1->setChecked(true);
    w.Command1_Click();
    // One heading row and the journal's two lines.
    ASSERT_EQ(w.FGrid1->rows(), 3);
    // From here the boxes disagree with the list. Had the pick read them again, it would answer
    // posted, 6 April and MCX.
    w.Check1->setChecked(false);
    w.DTP1->setDate(QDate(2024, 4, 6));
    w.Combo2->setCurrentText(QStringLiteral("MCX"));
    w.FGrid1_Click(1, 2);
    EXPECT_FALSE(w.answer().picked) << "only the pick column picks";
    w.FGrid1_Click(1, 1);
    ASSERT_TRUE(w.answer().picked);
    const QVariantMap& r = w.answer().results;
    EXPECT_EQ(r.value(QStringLiteral("type")).toString(), QStringLiteral("UnPosted"));
    EXPECT_EQ(r.value(QStringLiteral("number")).toString(), QStringLiteral("UnPosted"));
    EXPECT_EQ(r.value(QStringLiteral("controlNo")).toDouble(), saved.controlNo);
    EXPECT_EQ(r.value(QStringLiteral("date")).toString(), QStringLiteral("05-04-2024"));
    EXPECT_FALSE(r.value(QStringLiteral("posted")).toBool());
    EXPECT_EQ(r.value(QStringLiteral("exchange")).toString(), QStringLiteral("NSE"));
}

}  // namespace
