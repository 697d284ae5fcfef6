/*
 * Saves, updates and removes delivery allocations, posts and cancels the day's payout, and reads
 * back what each step left in the ledger, stock, trade, delivery and bill tables. The tests start
 * from two opposite obligations of 10 units, and request() supplies the worked example behind most
 * expected amounts. An allocation's rows carry its control number, which is how the tests tell one
 * allocation from another. The steps depend on each other: a save lowers the obligation's open
 * balance, and a posted payout blocks saves for its day and removals of its allocations until it
 * is cancelled.
 */
#include "DeliveryFixture.h"
#include "commodity/delivery/DeliveryAllocation.h"
#include "commodity/delivery/DeliveryPayout.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::commodity;

namespace {

class DeliveryAllocationTest : public test::DeliveryTest {
protected:
    DeliveryAllocationTest() {
        clients();
        // Obligation 1001 delivers 10 units worth 1000 and 1002 receives the same, so the two
        // cancel out when both are allocated in full. The members hold row ids, which is what a
        // request's `obligation` takes; 1001 and 1002 are the numbers stored in the rows.
        delivering = obligation("1001", 10, 0, 1, 1000, 0);
        receiving = obligation("1002", 0, 10, 1, 0, 1000);
    }
    // The worked allocation: 10 units of 100.00, premium 1.00 a unit, 4 %
    // local sales tax, 0.25 % brokerage with 10 % service tax on it.
    AllocationRequest request(qint64 of, DeliveryDirection direction, const char* client = "C1", double quantity = 10) {
        // The goods come to 1000, the premium to 10, the sales tax to 40, the brokerage to 2.5 and
        // the service tax to 0.25. A delivering client is credited 1000 + 10 - 40 - 2.5 - 0.25 =
        // 967.25; a receiving one is debited 1000 + 10 + 40 + 2.5 + 0.25 = 1052.75.
        AllocationRequest r;
        r.obligation = of;
        r.direction = direction;
        r.client = QString::fromLatin1(client);
        r.deliveryDate = kReport;
        r.quantity = quantity;
        r.salesTaxRate = 4;
        r.salesTaxType = QStringLiteral("LST");
        r.salesTaxForm = QStringLiteral("ST-1");
        r.premiumPerUnit = 1;
        r.brokerageRate = 0.25;
        r.serviceTaxApplied = true;
        r.ourRefNo = QStringLiteral("REF1");
        return r;
    }
    // Debits less credits, ledger and stock together, of every control
    // number that is out: none when every entry balances.
    QStringList unbalanced() {
        // UNION ALL is needed because a plain UNION would merge two lines of one entry that have
        // the same amount and report a difference that is not there. The limit of 0.005 ignores
        // rounding left over from summing fractions.
        return rows(QStringLiteral("SELECT CONTROLNO, SUM(D) FROM (SELECT CONTROLNO, DEBIT - CREDIT AS D FROM %1 "
                                   "UNION ALL SELECT CONTROLNO, DEBIT - CREDIT FROM %2) x GROUP BY CONTROLNO "
                                   "HAVING ABS(SUM(D)) >= 0.005")
                        .arg(table(tables::PARTYTRN), table(tables::CUSTOCKTRN)));
    }
    // Debits less credits of every day and exchange that is out, ledger and
    // stock together: none when each entry's lines share its date.
    QStringList unbalancedDays() {
        // Catches what unbalanced() cannot: with the ledger lines dated the 18th and the stock
        // line the 15th, the control number still sums to zero, but each of the two days is out by
        // 1000.
        return rows(QStringLiteral("SELECT WDATE, EXCHANGE, SUM(D) FROM (SELECT WDATE, EXCHANGE, DEBIT - CREDIT AS D "
                                   "FROM %1 UNION ALL SELECT WDATE, EXCHANGE, DEBIT - CREDIT FROM %2) x "
                                   "GROUP BY WDATE, EXCHANGE HAVING ABS(SUM(D)) >= 0.005")
                        .arg(table(tables::PARTYTRN), table(tables::CUSTOCKTRN)));
    }
    qint64 delivering = 0, receiving = 0;
};

// Follows one save through the tables it writes. The ledger alone is out by 1000, with 10 debited
// and 967.25 + 2.5 + 40 + 0.25 = 1010 credited; the stock line's debit of 1000 makes up the
// difference.
TEST_F(DeliveryAllocationTest, ADeliveredAllocationPostsOneBalancedVoucherUnderItsNumber) {
    const AllocationResult done = DeliveryAllocation::save(session, request(delivering, DeliveryDirection::Delivered));
    ASSERT_EQ(done.outcome, Outcome::Done) << done.message.text.toStdString();
    EXPECT_EQ(done.message.text, QStringLiteral("Delivery Transfered"));
    EXPECT_DOUBLE_EQ(done.charges.net, 967.25);
    EXPECT_EQ(done.postingDate, QDate(2024, 1, 18)) << "Monday + 3: Thursday";
    // Cast to an integer first, because QString::number on a double keeps six significant digits
    // and would turn a longer number into exponent form.
    const QString n = QString::number(qint64(done.controlNo));
    // WDATE holds the posting date, while TR_DATE and VALUE_DATE keep the delivery date.
    // ETAX_CLIENT names C1 on the account lines too, which lets the update test look for leftovers
    // of a former client.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, CONTROLNO, BILLNO, SCRIPCD, TRN_TYPE, TRN_FLAG, "
                            "ETAX_CLIENT, WDATE, TR_DATE, VALUE_DATE, MKT_RATE, QTY, BROK, STAX, SALESTAX, "
                            "PREMDISC FROM %1 ORDER BY PARTY_CD")
                 .arg(table(tables::PARTYTRN))),
        (QStringList{
            "BROKAC|0|2.5|" + n +
                "|1001|DELVDL|D|S|C1|2024-01-18 00:00:00|2024-01-15 00:00:00|2024-01-15 00:00:00|1|~|2.5|0|0|0",
            "C1|0|967.25|" + n +
                "|1001|DELVDL|D|S|C1|2024-01-18 00:00:00|2024-01-15 00:00:00|2024-01-15 00:00:00|1|10|2.5|0.25|40|10",
            "LSTAC|0|40|" + n +
                "|1001|DELVDL|D|S|C1|2024-01-18 00:00:00|2024-01-15 00:00:00|2024-01-15 00:00:00|1|~|0|0|40|0",
            "PREMDISC|10|0|" + n +
                "|1001|DELVDL|D|S|C1|2024-01-18 00:00:00|2024-01-15 00:00:00|2024-01-15 00:00:00|1|~|0|0|0|10",
            "STAXAC|0|0.25|" + n +
                "|1001|DELVDL|D|S|C1|2024-01-18 00:00:00|2024-01-15 00:00:00|2024-01-15 00:00:00|1|~|2.5|0.25|0|0"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, WDATE, VALUE_DATE, DEBIT, CREDIT, RECVD, DELVRD, BROK, TRXTYPE, "
                                  "NARR, CONTROLNO FROM %1")
                       .arg(table(tables::CUSTOCKTRN))),
              QStringList{"C1|2024-01-18 00:00:00|2024-01-15 00:00:00|1000|0|10|0|2.5|DELV|DELV:C1|" + n})
        << "the goods at their value, on the entry's date";
    EXPECT_TRUE(unbalanced().isEmpty()) << unbalanced().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(unbalancedDays().isEmpty()) << unbalancedDays().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT RECORDTYPE, CLIENTCODE, DELVQTY, RECVQTY, DELV_VALUE, NETBILLAMT, CONTROLNO, "
                                  "OUR_REFNO, MKTLOT FROM %1 WHERE RECORDTYPE = '2'")
                       .arg(table(tables::CODELIVERY))),
              QStringList{"2|C1|10|0|1000|967.25|" + n + "|REF1|~"});
    // Taking all 10 units brings the obligation's balance from 10 to 0. Allocations live in the
    // same table as RECORDTYPE 2, so the filter picks the obligation's own row.
    EXPECT_EQ(value(QStringLiteral("SELECT BALQTY FROM %1 WHERE RECORDTYPE = '1' AND DELVRECVNO = '1001'")
                        .arg(table(tables::CODELIVERY)))
                  .toDouble(),
              0);
    // The two rows mirror each other, -10 with a credit against 10 with a debit, so both quantity
    // and money of the pair sum to zero.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTID, QTY, DEBIT, CREDIT, BILLNO, CONTROLNO, CONTNAME FROM %1 "
                                  "ORDER BY CLIENTID")
                       .arg(table(tables::CONSDLTRX))),
              (QStringList{"C1|-10|0|967.25|DELV:1001|" + n + "|FUTCOMGUARSEED19JAN2024",
                           "CM01|10|967.25|0|DELV:1001|" + n + "|FUTCOMGUARSEED19JAN2024"}))
        << "both rows under the allocation's own number";
    // The signs run opposite to the delivery rows above: C1 gave 10 units, shown there as -10, and
    // gets a trade of +10 here. Side 1 goes with a positive quantity and side 2 with a negative
    // one.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, BUYSELLIND, TRN_QTY, TRN_SLNO, TRADESTATUS, BOOKTYPE FROM %1 "
                                  "ORDER BY CLIENTCODE")
                       .arg(table(tables::COTRNMAST))),
              (QStringList{"C1|1|10|" + n + "|CL|DL", "CM01|2|-10|" + n + "|CL|DL"}))
        << "the side follows the sign";
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTID, BILLNO, BILLTYPE, BDATE, BILLDATE, GROSSAMT, NETAMT, BROK, STAX, "
                                  "CONTROLNO FROM %1")
                       .arg(table(tables::CUBILL))),
              QStringList{"C1|DELV:1001|DELV|2024-01-15 00:00:00|2024-01-18 00:00:00|1000|967.25|2.5|0.25|" + n});
}

// The client, the stock and the premium change sides, but brokerage, sales tax and service tax
// remain credits. C1's debit of 1052.75 less credits of 2.5 + 40 + 10 + 0.25 = 52.75 leaves 1000,
// which the stock credit offsets.
TEST_F(DeliveryAllocationTest, AReceivedAllocationIsTheMirror) {
    const AllocationResult done = DeliveryAllocation::save(session, request(receiving, DeliveryDirection::Received));
    ASSERT_EQ(done.outcome, Outcome::Done) << done.message.text.toStdString();
    EXPECT_DOUBLE_EQ(done.charges.net, 1052.75);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 ORDER BY PARTY_CD").arg(table(tables::PARTYTRN))),
        (QStringList{"BROKAC|0|2.5", "C1|1052.75|0", "LSTAC|0|40", "PREMDISC|0|10", "STAXAC|0|0.25"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT WDATE, VALUE_DATE, DEBIT, CREDIT, RECVD, DELVRD FROM %1")
                       .arg(table(tables::CUSTOCKTRN))),
              QStringList{"2024-01-18 00:00:00|2024-01-15 00:00:00|0|1000|0|10"});
    EXPECT_TRUE(unbalanced().isEmpty());
    EXPECT_TRUE(unbalancedDays().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, BUYSELLIND, TRN_QTY FROM %1 ORDER BY CLIENTCODE")
                       .arg(table(tables::COTRNMAST))),
              (QStringList{"C1|2|-10", "CM01|1|10"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTID, QTY, DEBIT, CREDIT FROM %1 ORDER BY CLIENTID")
                       .arg(table(tables::CONSDLTRX))),
              (QStringList{"C1|10|1052.75|0", "CM01|-10|0|1052.75"}));
}

// Three allocations of 2 units fit into the balance of 10, so the date alone decides each result.
// The goods are worth 200 and the brokerage is 0.5, which gives a service tax of 0.1 at 20 % and
// 0.05 at 10 %.
TEST_F(DeliveryAllocationTest, ClosingTradesOnlyUntilTheExpiryAndTheServiceTaxOfTheDeliveryDate) {
    db().execute(QStringLiteral("UPDATE %1 SET NEWSTAXDATE = ?, STAXPER_OLD = 20 WHERE EXCHANGE = 'NCDEX'")
                     .arg(table(tables::CUPARA)),
                 {kExpiry});
    // The tax switch is set to the expiry, so the middle case tests both limits on the day itself:
    // closing trades are still written and the new rate already applies. A strict comparison in
    // place of an inclusive one fails there.
    struct Case {
        QDate delivery;
        qint64 trades;
        double serviceTax;
    } cases[] = {{kExpiry.addDays(-1), 2, 0.1}, {kExpiry, 2, 0.05}, {kExpiry.addDays(1), 0, 0.05}};
    for (const Case& c : cases) {
        AllocationRequest r = request(delivering, DeliveryDirection::Delivered, "C1", 2);
        r.deliveryDate = c.delivery;
        const AllocationResult done = DeliveryAllocation::save(session, r);
        ASSERT_EQ(done.outcome, Outcome::Done) << done.message.text.toStdString();
        // Rows of the earlier rounds stay in the tables, so each count is limited to this round's
        // control number.
        const db::Params n{done.controlNo};
        EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("TRN_SLNO = ?"), n), c.trades)
            << c.delivery.toString().toStdString();
        EXPECT_EQ(count(tables::CONSDLTRX, QStringLiteral("CONTROLNO = ?"), n), 2) << "written always";
        EXPECT_DOUBLE_EQ(done.charges.serviceTax, c.serviceTax) << "20 % before the switch, 10 % from it";
    }
    EXPECT_TRUE(unbalanced().isEmpty());
}

// Each case spoils one field of a request that could otherwise be saved, so the message shows
// which check answered.
TEST_F(DeliveryAllocationTest, ARefusedAllocationStoresNothing) {
    // A bare allocation row: its id exists in the table but is not that of an obligation. It is
    // also the one RECORDTYPE 2 row counted at the end.
    insert(tables::CODELIVERY, {{"RECORDTYPE", "2"}, {"EXCHANGE", "NCDEX"}, {"CONTROLNO", 99}});
    const qint64 allocationRow =
        value(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(db::kRowIdColumn), table(tables::CODELIVERY)))
            .toLongLong();
    struct Case {
        const char* what;
        // std::function rather than a function pointer, because one of the lambdas captures
        // allocationRow.
        std::function<void(AllocationRequest&)> change;
        const char* text;
    };
    const Case cases[] = {
        {"no client", [](AllocationRequest& r) { r.client = QStringLiteral("  "); }, "Cleint Code Missing"},
        {"an unknown client", [](AllocationRequest& r) { r.client = QStringLiteral("ZZ9"); },
         "Client code doesn't exist"},
        {"no quantity", [](AllocationRequest& r) { r.quantity = 0; }, "Qty Can't Less or equal to 0 "},
        {"more than the balance", [](AllocationRequest& r) { r.quantity = 11; }, "Qty Can't Greater Then Balance Qty "},
        {"a sales tax without its type", [](AllocationRequest& r) { r.salesTaxType.clear(); },
         "Select the Sales Tax type (LST or CST)!"},
        {"no obligation chosen", [](AllocationRequest& r) { r.obligation = 0; },
         "Choose the delivery obligation to allocate first!"},
        {"a row id of an allocation", [&](AllocationRequest& r) { r.obligation = allocationRow; },
         "Choose the delivery obligation to allocate first!"},
        {"the wrong direction", [](AllocationRequest& r) { r.direction = DeliveryDirection::Received; },
         "The obligation has no quantity to receive!"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case; a request carried over would keep the previous fault and
        // answer with its message.
        AllocationRequest r = request(delivering, DeliveryDirection::Delivered);
        c.change(r);
        const AllocationResult result = DeliveryAllocation::save(session, r);
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.what;
        EXPECT_EQ(result.message.text, QLatin1String(c.text)) << c.what;
    }
    // Comes after the loop because it changes the parameters for the rest of the test. The request
    // has a premium of 10 to post, so the missing premium account has to stop it.
    db().execute(
        QStringLiteral("UPDATE %1 SET PREMDISCOUNTCODE = NULL WHERE EXCHANGE = 'NCDEX'").arg(table(tables::CUPARA)));
    EXPECT_EQ(DeliveryAllocation::save(session, request(delivering, DeliveryDirection::Delivered)).message.text,
              QStringLiteral("Control A/c for PREMDISCOUNTCODE is Missing in Parameters!"));
    EXPECT_EQ(count(tables::PARTYTRN), 0);
    EXPECT_EQ(count(tables::CODELIVERY, QStringLiteral("RECORDTYPE = '2'")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT BALQTY FROM %1 WHERE DELVRECVNO = '1001'").arg(table(tables::CODELIVERY)))
                  .toDouble(),
              10);
}

TEST_F(DeliveryAllocationTest, AFailureMidWayLeavesNothing) {
    // The delivery transactions' table gone: the allocation row, its balance
    // and its trades are written by then.
    db().execute(QStringLiteral("DROP TABLE %1").arg(table(tables::CONSDLTRX)));
    const AllocationResult failed =
        DeliveryAllocation::save(session, request(delivering, DeliveryDirection::Delivered));
    // Failed, not Refused: the request passed its checks and a statement broke. The counts below
    // show that the rows written before that point are gone and the balance is back at 10.
    EXPECT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_EQ(failed.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(count(tables::CODELIVERY, QStringLiteral("RECORDTYPE = '2'")), 0);
    EXPECT_EQ(count(tables::COTRNMAST), 0);
    EXPECT_EQ(count(tables::PARTYTRN) + count(tables::CUSTOCKTRN) + count(tables::CUBILL), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT BALQTY FROM %1 WHERE DELVRECVNO = '1001'").arg(table(tables::CODELIVERY)))
                  .toDouble(),
              10);
}

// Either request for 6 units fits the balance of 10, but both together would leave -2. The loser
// has to see the lowered balance of 4 and get the ordinary refusal; a lock error or another
// message would leave `overdrawn` at 0.
TEST_F(DeliveryAllocationTest, TwoWorkstationsTakingTheLastUnitsCannotBothHaveThem) {
    // Atomic because the callback runs for both sessions at once and each may write to either
    // counter.
    std::atomic<int> saved{0}, overdrawn{0};
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        const AllocationResult r =
            DeliveryAllocation::save(s, request(delivering, DeliveryDirection::Delivered, i == 0 ? "C1" : "C2", 6));
        if (r.outcome == Outcome::Done)
            ++saved;
        else if (r.message.text == QLatin1String("Qty Can't Greater Then Balance Qty "))
            ++overdrawn;
    });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(overdrawn, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT BALQTY FROM %1 WHERE DELVRECVNO = '1001'").arg(table(tables::CODELIVERY)))
                  .toDouble(),
              4);
}

// Two allocations, 6 units for C1 and 4 for C2, use up one obligation. A statement keyed on the
// obligation instead of the control number would therefore hit the neighbour's rows, which are
// counted again after the steps that could touch them.
TEST_F(DeliveryAllocationTest, UpdateAndRemovalTakeExactlyTheirAllocationsRows) {
    // Trades carry the allocation's number in TRN_SLNO, the other tables in CONTROLNO. A delivered
    // save with all charges gives 5 ledger lines, 1 stock line, 1 delivery row, 2 trades, 2
    // delivery transactions and 1 bill, 12 rows in all.
    const auto rowsOf = [&](double n) {
        const db::Params p{n};
        return count(tables::PARTYTRN, QStringLiteral("CONTROLNO = ?"), p) +
               count(tables::CUSTOCKTRN, QStringLiteral("CONTROLNO = ?"), p) +
               count(tables::CODELIVERY, QStringLiteral("CONTROLNO = ?"), p) +
               count(tables::COTRNMAST, QStringLiteral("TRN_SLNO = ?"), p) +
               count(tables::CONSDLTRX, QStringLiteral("CONTROLNO = ?"), p) +
               count(tables::CUBILL, QStringLiteral("CONTROLNO = ?"), p);
    };
    const auto balance = [&] {
        return value(QStringLiteral("SELECT BALQTY FROM %1 WHERE DELVRECVNO = '1001' AND RECORDTYPE = '1'")
                         .arg(table(tables::CODELIVERY)))
            .toDouble();
    };
    const double first =
        DeliveryAllocation::save(session, request(delivering, DeliveryDirection::Delivered, "C1", 6)).controlNo;
    const double second =
        DeliveryAllocation::save(session, request(delivering, DeliveryDirection::Delivered, "C2", 4)).controlNo;
    // Without real numbers the row counts would be empty before and after, and the comparisons
    // below would hold without testing anything.
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    const qint64 secondRows = rowsOf(second);
    EXPECT_EQ(balance(), 0);

    // An update may reuse the units the allocation already holds, so its ceiling is the open
    // balance plus its own quantity, 0 + 6 = 6. 8 units are refused; the 5 tried next leave 1
    // open.
    AllocationEdit edit{first, delivering, QStringLiteral("C2"), 8, 4, QStringLiteral("ST-1"), QStringLiteral("CST"), 2,
                        0.25,  true};
    EXPECT_EQ(DeliveryAllocation::update(session, edit).message.text,
              QStringLiteral("Qty Can't Greater Then Balance Qty "))
        << "6 of its own and none left";
    edit.quantity = 5;
    // The allocation keeps its control number through the update, so the checks below still look
    // it up by `first`.
    const AllocationResult updated = DeliveryAllocation::update(session, edit);
    ASSERT_EQ(updated.outcome, Outcome::Done) << updated.message.text.toStdString();
    EXPECT_EQ(updated.message.text, QStringLiteral(" Update Successfully Completed"));
    EXPECT_EQ(balance(), 1);
    EXPECT_EQ(
        count(tables::PARTYTRN, QStringLiteral("CONTROLNO = ? AND (PARTY_CD = 'C1' OR ETAX_CLIENT = 'C1')"), {first}),
        0)
        << "nothing of the former client";
    // 5 units give goods of 500 and, at the new premium of 2 a unit, a premium of 10. The edit
    // sets no reference, so REF1 can only come from the first save.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, DELVQTY, DELV_VALUE, PREMDISC_VALUE, ST_TYPE, OUR_REFNO FROM %1 "
                                  "WHERE CONTROLNO = ?")
                       .arg(table(tables::CODELIVERY)),
                   {first}),
              QStringList{"C2|5|500|10|CST|REF1"})
        << "the saved reference kept";
    // The tax type went from LST to CST, so the sales tax line has to be on the other account now.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("CONTROLNO = ? AND PARTY_CD = 'CSTAC'"), {first}), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, TRN_QTY FROM %1 WHERE TRN_SLNO = ? ORDER BY CLIENTCODE")
                       .arg(table(tables::COTRNMAST)),
                   {first}),
              (QStringList{"C2|5", "CM01|-5"}))
        << "the trades moved to the new client";
    EXPECT_EQ(rowsOf(second), secondRows) << "the other allocation of the obligation untouched";
    EXPECT_TRUE(unbalanced().isEmpty()) << unbalanced().join(QLatin1Char('\n')).toStdString();

    // Sets by hand the flag that a payout puts on the trades, which tests the refusal without
    // posting one.
    db().execute(QStringLiteral("UPDATE %1 SET POSTINGFLAG = 'Y' WHERE TRN_SLNO = ?").arg(table(tables::COTRNMAST)),
                 {second});
    EXPECT_EQ(DeliveryAllocation::remove(session, second, delivering).message.text,
              QStringLiteral("Transactions already Posted! Cancel MTM Posting to delete Transactions."));
    EXPECT_EQ(rowsOf(second), secondRows);

    // Gives back the 5 units held since the update, not the 6 first saved, so the balance goes
    // from 1 to 6.
    const AllocationResult removed = DeliveryAllocation::remove(session, first, delivering);
    EXPECT_EQ(removed.message.text, QStringLiteral("Delivery Removed Successfully"));
    EXPECT_EQ(rowsOf(first), 0);
    EXPECT_EQ(balance(), 6);
    EXPECT_EQ(rowsOf(second), secondRows);
    EXPECT_EQ(DeliveryAllocation::remove(session, first, delivering).message.text,
              QStringLiteral("No Delivery Found For This Date"));

    // Delivered after the expiry: no trades, and still removable.
    AllocationRequest late = request(delivering, DeliveryDirection::Delivered, "C1", 2);
    // Past the expiry a save writes no closing trades, so a removal that insisted on finding some
    // would never let this allocation go.
    late.deliveryDate = kExpiry.addDays(3);
    const double lateNo = DeliveryAllocation::save(session, late).controlNo;
    ASSERT_NE(lateNo, 0);
    EXPECT_EQ(DeliveryAllocation::remove(session, lateNo, delivering).outcome, Outcome::Done);
    EXPECT_EQ(rowsOf(lateNo), 0);
    EXPECT_TRUE(unbalanced().isEmpty());
}

// One delivery of 1000 and one receipt of 250.4 on the same day go through posting, a repeated
// posting, a blocked removal and the cancellation.
TEST_F(DeliveryAllocationTest, ThePayoutDebitsTheBankWhatTheExchangePaysAndItsCancellationTakesExactlyThat) {
    ASSERT_EQ(DeliveryAllocation::save(session, request(delivering, DeliveryDirection::Delivered)).outcome,
              Outcome::Done);
    // A receipt of 250.40 under a second settlement.
    const qint64 other = obligation("2001", 0, 20, 0.1252, 0, 250.4);
    // Left in the first settlement, the receipt would net with the delivery into a single line,
    // and the split by settlement would go untested.
    db().execute(QStringLiteral("UPDATE %1 SET SETTNO = '2024016' WHERE %2 = ?")
                     .arg(table(tables::CODELIVERY), QLatin1String(db::kRowIdColumn)),
                 {other});
    AllocationRequest receipt = request(other, DeliveryDirection::Received, "C2", 20);
    // With no charges the receiving client's amount equals the goods' value of 250.4.
    receipt.salesTaxRate = receipt.premiumPerUnit = receipt.brokerageRate = 0;
    ASSERT_EQ(DeliveryAllocation::save(session, receipt).outcome, Outcome::Done);
    // What a delivery entered by hand left on the day: the own code's stock and a closing trade.
    insert(tables::CUSTOCKTRN, {{"CLIENTCODE", "CM01"},
                                {"VALUE_DATE", kReport},
                                {"EXCHANGE", "NCDEX"},
                                {"TRXTYPE", "Delv"},
                                {"DEBIT", 0},
                                {"CONTROLNO", 777}});
    // Flagged as posted before the payout runs, so the cancellation can be seen to leave alone a
    // flag that it did not set.
    insert(tables::COTRNMAST, {{"TRADE_DATE", kReport},
                               {"EXCHANGE", "NCDEX"},
                               {"BOOKTYPE", "DL"},
                               {"TRADESTATUS", "CL"},
                               {"TRN_SLNO", 777},
                               {"POSTINGFLAG", "Y"}});
    const QDate posting(2024, 1, 18);

    const RunResult posted = DeliveryPayout::post(session, QStringLiteral("NCDEX"), kReport, posting);
    ASSERT_EQ(posted.outcome, Outcome::Done) << posted.message.text.toStdString();
    EXPECT_EQ(posted.message.text, QStringLiteral("Posting completed Successfully"));
    // The lines carry the goods' value, 1000 and 250.4, not the clients' net amounts; the first
    // client's 967.25 after charges is already in the allocation's own voucher.
    EXPECT_EQ(rows(QStringLiteral("SELECT NARR, DEBIT, CREDIT, WDATE FROM %1 WHERE BILLNO = 'DELVOBIL' ORDER BY NARR")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"DELV PAYOUT : T2024015|1000|0|2024-01-18 00:00:00",
                           "DELV PAYOUT : T2024016|0|250.4|2024-01-18 00:00:00"}))
        << "one line per settlement: the bank debited what the exchange pays";
    EXPECT_TRUE(unbalanced().isEmpty()) << unbalanced().join(QLatin1Char('\n')).toStdString();
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(DEBIT - CREDIT) FROM %1 WHERE TRXTYPE IN ('DELV', 'P')")
                          .arg(table(tables::CUSTOCKTRN)))
                    .toDouble(),
                0, 0.001)
        << "the day's delivery stock lines net to zero";
    // A single bill covers both settlements at their net, 1000 - 250.4 = 749.6.
    EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO, GROSSAMT, NETAMT, BROK FROM %1 WHERE CLIENTID = 'CLGBANK'")
                       .arg(table(tables::CUBILL))),
              QStringList{"DELV:GUARSEED |749.6|749.6|0"});
    // Two trades from each allocation and the one entered by hand: 2 + 2 + 1 = 5.
    EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("POSTINGFLAG = 'Y'")), 5);
    // The same call again: a day takes one payout, or the bank would be debited twice for the same
    // goods.
    EXPECT_EQ(DeliveryPayout::post(session, QStringLiteral("NCDEX"), kReport, posting).message.text,
              QStringLiteral("Delivery For This Date Previously Posted"));
    // The lowest control number is taken as that of the allocation saved first, hence the pairing
    // with `delivering`. The payout flagged its trades, and that flag blocks the removal.
    EXPECT_EQ(DeliveryAllocation::remove(session,
                                         value(QStringLiteral("SELECT MIN(CONTROLNO) FROM %1 WHERE "
                                                              "RECORDTYPE = '2'")
                                                   .arg(table(tables::CODELIVERY)))
                                             .toDouble(),
                                         delivering)
                  .message.text,
              QStringLiteral("Transactions already Posted! Cancel MTM Posting to delete Transactions."));

    // Counted while the payout's lines are still there but leaving them out; after the
    // cancellation the whole ledger has to come to this number.
    const qint64 allocationLines = count(tables::PARTYTRN, QStringLiteral("BILLNO <> 'DELVOBIL'"));
    const RunResult cancelled = DeliveryPayout::cancel(session, QStringLiteral("NCDEX"), kReport);
    EXPECT_EQ(cancelled.message.text, QStringLiteral("Delivery Posting Successfully Deleted"));
    EXPECT_EQ(count(tables::PARTYTRN), allocationLines);
    EXPECT_EQ(count(tables::CUSTOCKTRN, QStringLiteral("TRXTYPE = 'P'")), 0);
    EXPECT_EQ(count(tables::CUSTOCKTRN, QStringLiteral("CONTROLNO = 777")), 1) << "the hand entry's stock stays";
    EXPECT_EQ(count(tables::CUBILL, QStringLiteral("CLIENTID = 'CLGBANK'")), 0);
    EXPECT_EQ(count(tables::CUBILL), 2) << "the allocations' own bills stay";
    EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("POSTINGFLAG = 'Y'")), 1) << "only the payout's trades unmarked";
    EXPECT_TRUE(unbalanced().isEmpty());
    // With the payout gone, a second cancellation has to report that there is nothing to delete
    // rather than claim success.
    const RunResult none = DeliveryPayout::cancel(session, QStringLiteral("NCDEX"), kReport);
    EXPECT_EQ(none.message.text, QStringLiteral("No Delivery Posting Found For This Date"));
    EXPECT_EQ(none.message.title, QStringLiteral("Message"));
}

// An allocation saved after its day's payout would never be paid out, and
// the day could not be posted again: refused, naming the payout, until the
// payout is deleted; then the day's new payout pays out both.
TEST_F(DeliveryAllocationTest, AnAllocationOfADayWhosePayoutIsPostedIsRefused) {
    // The first allocation takes 6 of the 10 units. The 4 asked for later are still open, so their
    // refusal cannot come from the balance.
    ASSERT_EQ(DeliveryAllocation::save(session, request(delivering, DeliveryDirection::Delivered, "C1", 6)).outcome,
              Outcome::Done);
    const QDate posting(2024, 1, 18);
    ASSERT_EQ(DeliveryPayout::post(session, QStringLiteral("NCDEX"), kReport, posting).outcome, Outcome::Done);
    // Taken after the payout, so it includes the payout's lines. Sorting by each selected column
    // keeps the comparison independent of the order in which rows are stored.
    const QStringList before =
        rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 ORDER BY 1, 2, 3").arg(table(tables::PARTYTRN)));

    const AllocationResult late =
        DeliveryAllocation::save(session, request(delivering, DeliveryDirection::Delivered, "C2", 4));
    EXPECT_EQ(late.outcome, Outcome::Refused);
    EXPECT_EQ(late.message.text, QStringLiteral("Delivery Payout of 15-01-2024 (NCDEX) is already Posted! Delete "
                                                "that Delivery Obligation Posting first to allocate to this date."));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 ORDER BY 1, 2, 3").arg(table(tables::PARTYTRN))),
        before);
    EXPECT_EQ(count(tables::CODELIVERY, QStringLiteral("RECORDTYPE = '2'")), 1);
    EXPECT_EQ(count(tables::CUSTOCKTRN), 2) << "the first allocation's goods and the payout's";
    EXPECT_EQ(value(QStringLiteral("SELECT BALQTY FROM %1 WHERE DELVRECVNO = '1001'").arg(table(tables::CODELIVERY)))
                  .toDouble(),
              4);

    // The refused request goes through unchanged once the payout is cancelled, and the new payout
    // pays 600 + 400 = 1000 in one bank line.
    ASSERT_EQ(DeliveryPayout::cancel(session, QStringLiteral("NCDEX"), kReport).outcome, Outcome::Done);
    ASSERT_EQ(DeliveryAllocation::save(session, request(delivering, DeliveryDirection::Delivered, "C2", 4)).outcome,
              Outcome::Done);
    ASSERT_EQ(DeliveryPayout::post(session, QStringLiteral("NCDEX"), kReport, posting).outcome, Outcome::Done);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT DEBIT, CREDIT FROM %1 WHERE BILLNO = 'DELVOBIL'").arg(table(tables::PARTYTRN))),
        QStringList{"1000|0"})
        << "the whole obligation paid out";
    EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("POSTINGFLAG = 'Y'")), 4) << "both allocations' trades posted";
    // The goods' debits of 600 and 400 meet the new payout's credit of 1000. A line left over from
    // the cancelled payout would show up here as a difference.
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(DEBIT - CREDIT) FROM %1").arg(table(tables::CUSTOCKTRN))).toDouble(),
                0, 0.001)
        << "the day's stock nets to zero";
    EXPECT_TRUE(unbalancedDays().isEmpty()) << unbalancedDays().join(QLatin1Char('\n')).toStdString();
}

// Both allocations fall in one settlement, one bringing in 1000 and the other costing 1000, so the
// net is 0. The ledger line and the bill are expected all the same, and code that skips zero
// amounts fails here.
TEST_F(DeliveryAllocationTest, ASettlementThatNetsToNothingStillPostsItsPayoutLine) {
    for (const auto& [of, direction] :
         {std::pair{delivering, DeliveryDirection::Delivered}, std::pair{receiving, DeliveryDirection::Received}}) {
        AllocationRequest r = request(of, direction);
        // Without charges the allocations post nothing but the goods' value, so 1000 against 1000
        // is all there is to net.
        r.salesTaxRate = r.premiumPerUnit = r.brokerageRate = 0;
        ASSERT_EQ(DeliveryAllocation::save(session, r).outcome, Outcome::Done);
    }
    ASSERT_EQ(DeliveryPayout::post(session, QStringLiteral("NCDEX"), kReport, QDate(2024, 1, 18)).outcome,
              Outcome::Done);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT DEBIT, CREDIT FROM %1 WHERE BILLNO = 'DELVOBIL'").arg(table(tables::PARTYTRN))),
        QStringList{"0|0"});
    EXPECT_EQ(
        rows(QStringLiteral("SELECT GROSSAMT, NETAMT FROM %1 WHERE CLIENTID = 'CLGBANK'").arg(table(tables::CUBILL))),
        QStringList{"0|0"});
    EXPECT_TRUE(unbalanced().isEmpty());
}

}  // namespace
