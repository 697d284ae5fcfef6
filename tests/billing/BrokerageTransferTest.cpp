/*
 * Checks how one day's brokerage is summed from the clients' bill lines and moved to an earned and
 * a paid account, in the party ledger and in the stock ledger. The helpers seed lines in each
 * ledger, post() runs the transfer in a transaction of its own and commits it, and ledger() and
 * stock() read back the two accounts' lines. Bill lines are valued on the fixture's day but
 * entered a day later by default, which lets the tests tell the two dates apart. Tests for another
 * exchange set the shared exchange member before calling a helper, since the helpers read it at
 * each call.
 */
#include "BillingTest.h"
#include "BooksFixture.h"
#include "billing/BrokerageTransfer.h"
#include "common/LedgerPosting.h"

using namespace velto;
using namespace velto::billing;

namespace {

class BrokerageTransferTest : public test::BillingTest {
protected:
    const QString brokAccount = QStringLiteral("BROKAC");
    const QString comBrokAccount = QStringLiteral("COMBROK");

    // A client's bill line of the day carrying its brokerage, and the bill's
    // stock-ledger line.
    void billLine(const QString& client, const QVariant& brok, const Values& more = {}, const QDate& entry = {}) {
        // The entry date differs from the value date on purpose: a transfer posted on the wrong
        // one of the two would not be found by ledger().
        Values line = {{"PARTY_CD", client}, {"WDATE", entry.isValid() ? entry : day.addDays(1)},
                       {"VALUE_DATE", day},  {"NARR", "Bill"},
                       {"DEBIT", 1000},      {"CREDIT", 0},
                       {"BROK", brok}};
        line.insert(line.end(), more.begin(), more.end());
        // The fixture's exchange is added just when the caller gave none, so the insert never
        // names EXCHANGE twice. The other columns set above have no such check and must not be
        // repeated in more.
        if (std::none_of(more.begin(), more.end(), [](const auto& v) { return v.first == QLatin1String("EXCHANGE"); }))
            line.emplace_back(QStringLiteral("EXCHANGE"), exchange);
        insert(tables::PARTYTRN, line);
    }
    void stockLine(const QString& client, const QVariant& brok, const QDate& entry = {}) {
        insert(tables::CUSTOCKTRN, {{"CLIENTCODE", client},
                                    {"WDATE", entry.isValid() ? entry : day.addDays(1)},
                                    {"VALUE_DATE", day},
                                    {"EXCHANGE", exchange},
                                    {"NARR", "Bill"},
                                    {"BROK", brok}});
    }
    int post(bool deleteOnly = false) {
        db::Transaction work(db());
        // The result counts party-ledger lines, one for each account and entry date that has
        // brokerage. Stock-ledger lines are not in it: bills of two entry dates without stock
        // lines still give 2, and a delete-only run gives 0.
        const int posted =
            BrokerageTransfer(session, work).PostBrokTransfer(day, exchange, brokAccount, comBrokAccount, deleteOnly);
        work.commit();
        return posted;
    }
    QStringList ledger() {
        // Filtering on both dates makes this a check of the dates too: a transfer line entered or
        // valued on another day is simply missing from the result.
        return rows(QStringLiteral("SELECT PARTY_CD, NARR, DEBIT, CREDIT, BILLNO, TRN_TYPE, CONTROLNO, EXCHANGE, "
                                   "SEGMENT FROM %1 WHERE PARTY_CD IN (?, ?) AND WDATE = ? AND VALUE_DATE = ? "
                                   "ORDER BY PARTY_CD")
                        .arg(table(tables::PARTYTRN)),
                    {brokAccount, comBrokAccount, day.addDays(1), day});
    }
    QStringList stock() {
        return rows(QStringLiteral("SELECT CLIENTCODE, NARR, DEBIT, CREDIT, BILLNO, TRXTYPE, CONTROLNO, "
                                   "MULTIPLIER, CLOSRATE, BROK FROM %1 WHERE CLIENTCODE IN (?, ?) AND WDATE = ? "
                                   "AND VALUE_DATE = ? ORDER BY CLIENTCODE")
                        .arg(table(tables::CUSTOCKTRN)),
                    {brokAccount, comBrokAccount, day.addDays(1), day});
    }
};

TEST_F(BrokerageTransferTest, EarnedAndPaidBrokerageMovedApartInBothLedgers) {
    billLine(QStringLiteral("C001"), 600);
    billLine(QStringLiteral("C002"), 400);
    billLine(QStringLiteral("C003"), -150);
    // Not summed: no brokerage, a charge line on a client's behalf, GST and
    // contra lines, another exchange.
    billLine(QStringLiteral("C004"), 0);
    // A null BROK is tried beside the zero one, as both must leave the sums alone.
    billLine(QStringLiteral("C004"), QVariant());
    billLine(QStringLiteral("STAMP"), 50, {{"ETAX_CLIENT", "C001"}});
    billLine(QStringLiteral("C005"), 70, {{"TRN_TYPE", "G"}});
    billLine(QStringLiteral("C005"), 80, {{"TRN_TYPE", "C"}});
    billLine(QStringLiteral("C006"), 90, {{"EXCHANGE", "BSE"}});
    stockLine(QStringLiteral("C001"), 600);
    stockLine(QStringLiteral("C002"), 400);
    stockLine(QStringLiteral("C003"), -150);
    stockLine(QStringLiteral("C004"), 0);

    EXPECT_EQ(post(), 2);
    // Earned brokerage is 600 + 400 = 1000 on the credit side and paid brokerage is 150 on the
    // debit side. They are not netted to 850, and any of the excluded 50, 70, 80 or 90 would show
    // up in these amounts.
    const QStringList expected = {QStringLiteral("BROKAC|Brokerage for the day(NSE)|0|1000|Brok.Trf|V|~|NSE|NSE-SX"),
                                  QStringLiteral("COMBROK|Brokerage for the day(NSE)|150|0|Brok.Trf|V|~|NSE|NSE-SX")};
    EXPECT_EQ(ledger(), expected) << "posted on the bill lines' entry date, valued on the day";
    EXPECT_EQ(stock(), (QStringList{QStringLiteral("BROKAC|Trf. To Brokerage A/c|1000|0|~|FUTBRK|~|0|0|~"),
                                    QStringLiteral("COMBROK|Trf. To Brokerage A/c|0|150|~|FUTBRK|~|0|0|~")}))
        << "the stock ledger keeps its sides opposite, and no brokerage of its own";

    // TR_DATE is compared as text, so the midnight time is part of the expected value.
    const QString dayText = day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    EXPECT_EQ(
        rows(QStringLiteral("SELECT SCRIPCD, TR_DATE FROM %1 WHERE BILLNO = 'Brok.Trf'").arg(table(tables::PARTYTRN))),
        QStringList(2, QStringLiteral("FUTBRK|") + dayText))
        << "readers pick the transfer by its kind and trading day";

    EXPECT_EQ(post(), 2);
    EXPECT_EQ(ledger(), expected) << "a second run replaces the day's transfer";
    EXPECT_EQ(stock().size(), 2);
    // Delete-only removes the transfer from both ledgers and posts nothing in its place.
    EXPECT_EQ(post(true), 0);
    EXPECT_TRUE(ledger().isEmpty());
    EXPECT_TRUE(stock().isEmpty());
    // Nine is the number of billLine() calls above, counting the lines that were left out of the
    // sums.
    EXPECT_EQ(count(tables::PARTYTRN), 9) << "the clients' lines stay";
}

// A user's voucher on the brokerage account, narrated as the transfer is, is
// the user's: a re-post removes the transfer's own lines alone.
TEST_F(BrokerageTransferTest, ARepostLeavesAUsersVoucherOnTheBrokerageAccountWhole) {
    billLine(QStringLiteral("C001"), 500);
    stockLine(QStringLiteral("C001"), 500);
    EXPECT_EQ(post(), 1);
    {
        db::Transaction work(db());
        // The voucher shares account, exchange, entry date, value date, type and the start of its
        // narration with the transfer. The bill number is what sets it apart, so a delete that
        // went by narration would take this line too.
        LedgerEntry refund;
        refund.key = QStringLiteral("JV");
        refund.date = day.addDays(1);
        LedgerLine brokerage;
        brokerage.account = brokAccount;
        brokerage.exchange = exchange;
        brokerage.narration = QStringLiteral("Brokerage for the day refund to C0001");
        brokerage.billNo = QStringLiteral("JV1-0506");
        brokerage.valueDate = day;
        brokerage.debit = 500;
        brokerage.tranType = QStringLiteral("V");
        // Copied after the shared fields are filled, so just the account and the two sides need
        // changing; 500 against 500 keeps the voucher balanced.
        LedgerLine client = brokerage;
        client.account = QStringLiteral("C001");
        client.debit = 0;
        client.credit = 500;
        refund.lines = {brokerage, client};
        postLedgerEntry(session, work, refund);
        work.commit();
    }
    // The run that must replace its own line of 500 while the voucher stands next to it.
    EXPECT_EQ(post(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT NARR, DEBIT, CREDIT, BILLNO FROM %1 WHERE PARTY_CD = ? ORDER BY BILLNO")
                       .arg(table(tables::PARTYTRN)),
                   {brokAccount}),
              (QStringList{QStringLiteral("Brokerage for the day(NSE)|0|500|Brok.Trf"),
                           QStringLiteral("Brokerage for the day refund to C0001|500|0|JV1-0506")}))
        << "the transfer replaced, the voucher's brokerage side kept";
    // The voucher and the transfer each balance: the day's books stand as
    // the bill lines leave them.
    const auto net = [&](const schema::Table& t, const QString& condition) {
        return value(QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE %2").arg(table(t), condition))
            .toDouble();
    };
    EXPECT_EQ(net(test::booksTable(tables::PARTYTRN), QStringLiteral("BILLNO = 'JV1-0506'")), 0);
    // The transfer balances across the two ledgers and not within one: -500 in the party ledger
    // and +500 in the stock ledger.
    EXPECT_EQ(net(test::booksTable(tables::PARTYTRN), QStringLiteral("BILLNO = 'Brok.Trf'")) +
                  net(test::booksTable(tables::CUSTOCKTRN), QStringLiteral("TRXTYPE = 'FUTBRK'")),
              0);
    // One line shows that the second run replaced the stock-ledger side as well, since a leftover
    // would make it two.
    EXPECT_EQ(count(tables::CUSTOCKTRN, QStringLiteral("TRXTYPE = 'FUTBRK'")), 1);
}

// MCX is also the commodity exchange, whose deliveries post their own
// brokerage: a bill run on a delivery day moves only the bills'.
TEST_F(BrokerageTransferTest, TheCommodityDeliveriesLinesAreLeftOut) {
    exchange = QStringLiteral("MCX");
    billLine(QStringLiteral("C001"), 100);
    // The 40 is left out for its SCRIPCD of DELVDL, not for having a SCRIPCD at all: the GOLD line
    // below is summed, giving 100 + 30 = 130.
    billLine(QStringLiteral("C001"), 40, {{"SCRIPCD", "DELVDL"}});
    billLine(QStringLiteral("C002"), 30, {{"SCRIPCD", "GOLD"}});
    stockLine(QStringLiteral("C001"), 100);
    stockLine(QStringLiteral("C002"), 30);
    // Both spellings of the delivery type must be skipped; either one counted would raise the
    // stock transfer from 130 to 170.
    for (const char* delivery : {"Delv", "DELV"})
        insert(tables::CUSTOCKTRN, {{"CLIENTCODE", "C001"},
                                    {"WDATE", day.addDays(1)},
                                    {"VALUE_DATE", day},
                                    {"EXCHANGE", exchange},
                                    {"TRXTYPE", delivery},
                                    {"BROK", 40}});
    EXPECT_EQ(post(), 1);
    EXPECT_EQ(ledger(),
              QStringList{QStringLiteral("BROKAC|Brokerage for the day(MSEI)|0|130|Brok.Trf|V|~|MCX|MCX-SX")});
    EXPECT_EQ(stock(), QStringList{QStringLiteral("BROKAC|Trf. To Brokerage A/c|130|0|~|FUTBRK|~|0|0|~")});
}

TEST_F(BrokerageTransferTest, McxNarratedAsMseiAndEachEntryDateApart) {
    exchange = QStringLiteral("MCX");
    // Same value date, two entry dates: the brokerage is not merged into 300 but posted as 100 and
    // 200, each on its own entry date.
    billLine(QStringLiteral("C001"), 100, {}, day.addDays(1));
    billLine(QStringLiteral("C002"), 200, {}, day.addDays(2));
    EXPECT_EQ(post(), 2);
    for (int days : {1, 2})
        EXPECT_EQ(rows(QStringLiteral("SELECT NARR, EXCHANGE, SEGMENT, CREDIT FROM %1 WHERE PARTY_CD = ? AND WDATE = ?")
                           .arg(table(tables::PARTYTRN)),
                       {brokAccount, day.addDays(days)}),
                  QStringList{QStringLiteral("Brokerage for the day(MSEI)|MCX|MCX-SX|%1").arg(days * 100)});
    EXPECT_TRUE(stock().isEmpty()) << "a day without stock-ledger brokerage moves none there";
}

TEST_F(BrokerageTransferTest, AnAccountNotSetRefusesTheTransferWithItsName) {
    billLine(QStringLiteral("C001"), -150);
    db::Transaction work(db());
    try {
        // The earned account is given and the day has paid brokerage only, so it is the missing
        // paid account that stops the transfer. The message names that side and the exchange.
        BrokerageTransfer(session, work).PostBrokTransfer(day, exchange, brokAccount, QString(), false);
        FAIL() << "paid brokerage needs its account";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("The paid brokerage account of NSE is not set: the day's brokerage cannot be "
                                 "transferred."));
    }
}

TEST_F(BrokerageTransferTest, ItPostsInsideTheCallersTransactionOnly) {
    db::Transaction finished(db());
    finished.commit();
    // The constructor itself throws on a committed transaction, before any posting is asked for.
    EXPECT_THROW(BrokerageTransfer(session, finished), std::logic_error);
}

}  // namespace
