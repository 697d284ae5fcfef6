/*
 * Checks the saving of a manual delivery without its window: the ledger lines, the record, stock,
 * trades and bills it writes, the cases it refuses, and its removal by HandEntryDeletion. Most
 * tests take receipt() or delivery() from the fixture, change a few fields, call save() and read
 * the rows back by the control numbers in the result. A refusal is tested by its message and by
 * written() staying the same. One test runs two connections against each other to check that a
 * bill number is used only once a day.
 */
#include "ManualDeliveryFixture.h"
#include "commodity/delivery/HandEntryDeletion.h"
#include "common/DataLock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

using namespace velto;
using namespace velto::commodity;

namespace {

using test::ManualDeliveryTest;

const QDate kSettled{2026, 12, 7};  // the Thursday + 3 is a Sunday: the Monday

// C4 has no settings row for MCX in the fixture, so neither brokerage nor service tax applies to
// him. The request is taken by value, so the caller's own is unchanged.
ManualDeliveryRequest ofClientWithoutSettings(ManualDeliveryRequest r) {
    r.client = QStringLiteral("C4");
    return r;
}

TEST_F(ManualDeliveryTest, EveryLineOfThePostingAndTheEntryBalances) {
    const struct {
        const char* what;
        // A function instead of a finished request, so each case can start from the fixture's
        // receipt or delivery and change what it needs.
        std::function<ManualDeliveryRequest()> request;
        const char* memberMethod;  // the clearing member's service-tax method; none: no settings row
        QStringList lines;         // account|debit|credit
    } cases[] = {
        {"the worked receipt through the exchange",
         [] { return receipt(); },
         nullptr,
         {"C1|0.00|10443.82", "CLGBANK|10000.00|0.00", "BROKAC|0.00|50.00", "PREMAC|100.00|0.00", "PREMAC|0.00|100.00",
          "CLGBANK|100.00|0.00", "LSTAC|400.00|0.00", "LSTAC|0.00|400.00", "CLGBANK|400.00|0.00", "STAXAC|0.00|6.18",
          "STAXAC|6.18|0.00", "CLGBANK|0.00|6.18"}},
        {"a delivery through the exchange, central sales tax",
         [] {
             // The form decides the sales tax account: CST posts to CSTAC, where the other cases
             // with sales tax use LSTAC.
             ManualDeliveryRequest r = delivery();
             r.salesTaxForm = QStringLiteral("CST");
             return r;
         },
         "Charge",
         {"C1|10556.18|0.00", "CLGBANK|0.00|10000.00", "BROKAC|0.00|50.00", "PREMAC|0.00|100.00", "PREMAC|100.00|0.00",
          "CLGBANK|0.00|100.00", "CSTAC|0.00|400.00", "CSTAC|400.00|0.00", "CLGBANK|0.00|400.00", "STAXAC|0.00|6.18",
          "STAXAC|6.18|0.00", "CLGBANK|0.00|6.18"}},
        {"a receipt from one client for another",
         [] {
             // Between two clients the other client takes the place of the clearing bank for the
             // goods. The clearing pairs for premium, sales tax and service tax drop out, which
             // leaves six lines instead of twelve.
             ManualDeliveryRequest r = receipt();
             r.clientToClient = true;
             r.otherClient = QStringLiteral("C2");
             return r;
         },
         nullptr,
         {"C1|0.00|10443.82", "C2|10000.00|0.00", "BROKAC|0.00|50.00", "PREMAC|100.00|0.00", "LSTAC|400.00|0.00",
          "STAXAC|0.00|6.18"}},
        {"a delivery between clients to one who is paid brokerage and service tax",
         [] {
             // C3 is paid his brokerage and service tax, so both lower what he owes: 10000 + 100 +
             // 400 - 50 - 6.18 = 10443.82. They are debited to BRKPAID and STAXAC instead of being
             // credited to BROKAC and STAXAC.
             ManualDeliveryRequest r = delivery();
             r.client = QStringLiteral("C3");
             r.clientToClient = true;
             r.otherClient = QStringLiteral("C2");
             return r;
         },
         nullptr,
         {"C3|10443.82|0.00", "C2|0.00|10000.00", "BRKPAID|50.00|0.00", "PREMAC|0.00|100.00", "LSTAC|0.00|400.00",
          "STAXAC|6.18|0.00"}},
        {"a clearing member who ignores service tax has no service-tax clearing",
         [] { return receipt(); },
         "Ignore",
         {"C1|0.00|10443.82", "CLGBANK|10000.00|0.00", "BROKAC|0.00|50.00", "PREMAC|100.00|0.00", "PREMAC|0.00|100.00",
          "CLGBANK|100.00|0.00", "LSTAC|400.00|0.00", "LSTAC|0.00|400.00", "CLGBANK|400.00|0.00", "STAXAC|0.00|6.18"}},
        {"no premium, no sales tax, no service tax",
         [] {
             // Zero amounts write no line at all, not lines of 0.00. The client gets 10000 - 50 =
             // 9950.
             ManualDeliveryRequest r = receipt();
             r.premium = r.salesTax = 0;
             r.serviceTaxApplied = false;
             return r;
         },
         nullptr,
         {"C1|0.00|9950.00", "CLGBANK|10000.00|0.00", "BROKAC|0.00|50.00"}},
        {"a receipt from a client without settings charges neither brokerage nor service tax",
         [] { return ofClientWithoutSettings(receipt()); },
         nullptr,
         {"C4|0.00|10500.00", "CLGBANK|10000.00|0.00", "PREMAC|100.00|0.00", "PREMAC|0.00|100.00",
          "CLGBANK|100.00|0.00", "LSTAC|400.00|0.00", "LSTAC|0.00|400.00", "CLGBANK|400.00|0.00"}},
        {"a delivery to a client without settings charges neither either",
         [] { return ofClientWithoutSettings(delivery()); },
         nullptr,
         {"C4|10500.00|0.00", "CLGBANK|0.00|10000.00", "PREMAC|0.00|100.00", "PREMAC|100.00|0.00",
          "CLGBANK|0.00|100.00", "LSTAC|0.00|400.00", "LSTAC|400.00|0.00", "CLGBANK|0.00|400.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the member's row left by the case before; otherwise a case with no method would
        // run under the earlier one.
        db().execute(QStringLiteral("DELETE FROM %1 WHERE PARTY_CD = 'OWNCM'").arg(table(tables::CUPARTYMST_FIXES)));
        if (c.memberMethod)
            insert(tables::CUPARTYMST_FIXES,
                   {{"PARTY_CD", "OWNCM"}, {"EXCHANGE", "MCX"}, {"STAXMETHOD", c.memberMethod}});
        ManualDeliveryRequest r = c.request();
        // All cases fall on one date, so each needs a bill number of its own; the delivery records
        // saved so far supply it.
        r.billNo = QString::number(count(tables::CODELIVERY) + 1);
        const ManualDeliveryResult saved = ManualDelivery(session).save(r);
        ASSERT_EQ(saved.outcome, Outcome::Done) << saved.message.text.toStdString();
        QStringList lines = figures(
            QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 WHERE CONTROLNO = ?").arg(table(tables::PARTYTRN)),
            1, {saved.controlNo});
        QStringList expected = c.lines;
        // The query sets no order, so both lists are sorted. Repeated lines still count, as the
        // comparison is line by line.
        std::sort(lines.begin(), lines.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(lines, expected);
        // In the worked receipt both sides add up to 11006.18, clearing pairs included.
        EXPECT_EQ(figures(QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE CONTROLNO = ?")
                              .arg(table(tables::PARTYTRN)),
                          0, {saved.controlNo}),
                  QStringList{QStringLiteral("0.00")});
        // Counts the lines that differ in any of the four values, so 0 means they all agree.
        EXPECT_EQ(count(tables::PARTYTRN,
                        QStringLiteral("CONTROLNO = ? AND (WDATE <> ? OR TR_DATE <> ? OR "
                                       "VALUE_DATE <> ? OR BILLNO <> ?)"),
                        {saved.controlNo, kSettled, kDay, kDay, r.billNo}),
                  0)
            << "every line on the settlement date, of the delivery date and the bill";
    }
}

TEST_F(ManualDeliveryTest, TheServiceTaxOfABrokerageFollowsTheClientsSettings) {
    const ManualDelivery delivery(session);
    // 12.36 per cent of 50 is 6.18. The amount is positive for C1, who is charged, and for C3, who
    // is paid; which side it goes to is settled in the posting.
    EXPECT_DOUBLE_EQ(delivery.serviceTax(kDay, QStringLiteral("C1"), QStringLiteral("MCX"), 50), 6.18);
    EXPECT_DOUBLE_EQ(delivery.serviceTax(kDay, QStringLiteral("C3"), QStringLiteral("MCX"), 50), 6.18);
    EXPECT_DOUBLE_EQ(delivery.serviceTax(kDay, QStringLiteral("C4"), QStringLiteral("MCX"), 50), 0);
}

TEST_F(ManualDeliveryTest, TheRecordStockTradesTransactionsAndBillsOfAReceipt) {
    const ManualDeliveryResult saved = ManualDelivery(session).save(receipt());
    ASSERT_EQ(saved.outcome, Outcome::Done) << saved.message.text.toStdString();
    EXPECT_EQ(saved.message.text, QStringLiteral("Delivery Successfully Saved"));
    const double n = saved.controlNo;
    // The other side of the entry takes the very next number. The deletion test at the end of this
    // file depends on that pairing.
    EXPECT_EQ(saved.contraControlNo, n + 1);
    const db::Params own{n};
    EXPECT_EQ(figures(QStringLiteral("SELECT RECORDTYPE, CLIENTCODE, DELVRECVNO, SYMBOL, RECVQTY, DELVQTY, RECV_VALUE, "
                                     "DELV_VALUE, PREMDISC_VALUE, SALESTAX, COMMISSION, STAX, NETBILLAMT FROM %1 "
                                     "WHERE CONTROLNO = ?")
                          .arg(table(tables::CODELIVERY)),
                      4, own),
              QStringList{QStringLiteral("M|C1|7|GOLD|10.00|0.00|10000.00|0.00|100.00|400.00|50.00|6.18|10443.82")});
    // Sorted by control number, the client comes first and the clearing member second with the
    // goods mirrored: what C1 has as 10 received, OWNCM has as 10 delivered. Brokerage stands on
    // the client's row only.
    EXPECT_EQ(
        figures(QStringLiteral("SELECT CLIENTCODE, TRXTYPE, BILLNO, NARR, DEBIT, CREDIT, RECVD, DELVRD, BROK FROM "
                               "%1 ORDER BY CONTROLNO")
                    .arg(table(tables::CUSTOCKTRN)),
                4),
        (QStringList{QStringLiteral("C1|Delv|7|DELV:C1|10000.00|0.00|10.00|0.00|50.00"),
                     QStringLiteral("OWNCM|Delv|7|DELV: Exchange|0.00|10000.00|0.00|10.00|0.00")}));
    // Both stock rows are dated on the settlement day and keep the delivery day as their value
    // date.
    EXPECT_EQ(count(tables::CUSTOCKTRN, QStringLiteral("WDATE = ? AND VALUE_DATE = ?"), {kSettled, kDay}), 2);
    // Subtracting the control number turns the serial numbers into 0 and 1, so the expected text
    // does not depend on which number was drawn.
    EXPECT_EQ(figures(QStringLiteral("SELECT CLIENTCODE, BUYSELLIND, POSTINGFLAG, TRN_QTY, TRN_BROK, TRN_SLNO - ? FROM "
                                     "%1 ORDER BY TRN_SLNO")
                          .arg(table(tables::COTRNMAST)),
                      3, own),
              (QStringList{QStringLiteral("C1|2|Y|10.00|50.00|0.00"), QStringLiteral("OWNCM|1|Y|-10.00|0.00|1.00")}));
    // The signs run opposite to the stock rows: here the client's receipt is -10 with a credit of
    // 10000, and the member has the debit.
    EXPECT_EQ(figures(QStringLiteral("SELECT CLIENTID, BILLNO, QTY, DEBIT, CREDIT, CONTROLNO - ? FROM %1 ORDER BY "
                                     "CONTROLNO")
                          .arg(table(tables::CONSDLTRX)),
                      2, own),
              (QStringList{QStringLiteral("C1|DELV:7|-10.00|0.00|10000.00|0.00"),
                           QStringLiteral("OWNCM|DELV:7|10.00|10000.00|0.00|1.00")}));
    // A clearing member without settings is charged his service tax.
    EXPECT_EQ(figures(QStringLiteral("SELECT ETAX_CLIENT, STAX FROM %1 WHERE NARR = 'DELV: Service Tax Clearing ' AND "
                                     "PARTY_CD = 'STAXAC'")
                          .arg(table(tables::PARTYTRN)),
                      1),
              QStringList{QStringLiteral("CLGBANK|6.18")});
    // The client's bill carries his service tax, the member's none.
    EXPECT_EQ(figures(QStringLiteral("SELECT CLIENTID, BILLNO, BILLTYPE, BROK, GROSSAMT, NETAMT, STAX FROM %1 WHERE "
                                     "CONTROLNO = ? AND BDATE = ? AND BILLDATE = ? ORDER BY CLIENTID")
                          .arg(table(tables::CUBILL)),
                      3, {n, kDay, kSettled}),
              (QStringList{QStringLiteral("C1|DELV:7|DELV|50.00|10000.00|10443.82|6.18"),
                           QStringLiteral("OWNCM|DELV:7|DELV|0.00|-10000.00|-10000.00|0.00")}));

    // Between two clients, the other client's goods go the other way.
    ManualDeliveryRequest between = receipt();
    // Bill 7 already stands on this date, so the second entry needs another number.
    between.billNo = QStringLiteral("8");
    between.clientToClient = true;
    // The spaces must be trimmed before the code is stored, since the stock row below is expected
    // under "C2".
    between.otherClient = QStringLiteral(" C2 ");
    const ManualDeliveryResult second = ManualDelivery(session).save(between);
    ASSERT_EQ(second.outcome, Outcome::Done) << second.message.text.toStdString();
    // The other client's stock row is found under the second number, and its value date is the
    // contract's expiry, not the delivery day as for the member above.
    EXPECT_EQ(
        figures(QStringLiteral("SELECT CLIENTCODE, NARR, DEBIT, CREDIT, RECVD, DELVRD FROM %1 WHERE CONTROLNO = ? "
                               "AND VALUE_DATE = ?")
                    .arg(table(tables::CUSTOCKTRN)),
                2, {second.contraControlNo, QDate(2027, 2, 5)}),
        QStringList{QStringLiteral("C2|Delv: Exchange|0.00|10000.00|0.00|10.00")});
    // Between clients the bill text has a space, "DELV 8", where an entry through the exchange has
    // a colon, "DELV:7". A search for one form would miss the other.
    EXPECT_EQ(count(tables::CONSDLTRX, QStringLiteral("BILLNO = 'DELV 8'")), 2);
}

// "Ignore" is no brokerage, and no service tax on it, in every row the
// delivery writes, whichever way the goods go.
TEST_F(ManualDeliveryTest, AnIgnoredBrokerageIsNoneAnywhere) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C4"}, {"PAR_NAME", "Party C4"}});
    // Service tax is set to "Charge" on purpose: its zero then has to follow from a brokerage of
    // zero, not from the tax setting.
    insert(tables::CUPARTYMST_FIXES,
           {{"PARTY_CD", "C4"}, {"EXCHANGE", "MCX"}, {"BROKERAGEMETHOD", "Ignore"}, {"STAXMETHOD", "Charge"}});
    const struct {
        const char* what;
        ManualDeliveryRequest request;
    } cases[] = {{"received", receipt()}, {"delivered", delivery()}};
    int bill = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ManualDeliveryRequest r = c.request;
        r.client = QStringLiteral("C4");
        r.billNo = QString::number(++bill);
        const ManualDeliveryResult saved = ManualDelivery(session).save(r);
        ASSERT_EQ(saved.outcome, Outcome::Done) << saved.message.text.toStdString();
        EXPECT_EQ(saved.figures.brokerage, 0);
        EXPECT_EQ(saved.figures.net.serviceTax, 0);
        const db::Params own{saved.controlNo};
        // ABS lets one figure serve both directions: 10000 + 100 + 400 = 10500, with nothing added
        // or taken off.
        EXPECT_EQ(figures(QStringLiteral("SELECT COMMISSION, STAX, ABS(NETBILLAMT) FROM %1 WHERE CONTROLNO = ?")
                              .arg(table(tables::CODELIVERY)),
                          0, own),
                  QStringList{QStringLiteral("0.00|0.00|10500.00")});
        // The trades of both sides are added up without their signs, so two opposite amounts could
        // not cancel to zero unnoticed.
        EXPECT_EQ(figures(QStringLiteral("SELECT SUM(ABS(TRN_BROK)) FROM %1 WHERE TRN_SLNO IN (?, ?)")
                              .arg(table(tables::COTRNMAST)),
                          0, {saved.controlNo, saved.contraControlNo}),
                  QStringList{QStringLiteral("0.00")});
        EXPECT_EQ(figures(QStringLiteral("SELECT BROK, STAX FROM %1 WHERE CONTROLNO = ? AND CLIENTID = 'C4'")
                              .arg(table(tables::CUBILL)),
                          0, own),
                  QStringList{QStringLiteral("0.00|0.00")});
        // Names the accounts for brokerage charged, brokerage paid and service tax, so neither a
        // charge nor a payment may appear.
        EXPECT_EQ(count(tables::PARTYTRN,
                        QStringLiteral("CONTROLNO = ? AND PARTY_CD IN ('BROKAC', 'BRKPAID', 'STAXAC')"), own),
                  0);
    }
}

TEST_F(ManualDeliveryTest, RefusedBeforeAnythingIsWritten) {
    // This entry takes bill 7, which the first case then tries to use again.
    ASSERT_EQ(ManualDelivery(session).save(receipt()).outcome, Outcome::Done);
    const qint64 before = written();
    const struct {
        const char* what;
        const char* nulledParameter;  // none: the parameters as they are
        // An empty function means the request stays as it is and only the parameter is missing;
        // the loop tests for it, since calling an empty std::function throws.
        std::function<void(ManualDeliveryRequest&)> change;
        const char* message;
    } cases[] = {
        {"a bill number the date has", nullptr, [](ManualDeliveryRequest& r) { r.billNo = QStringLiteral(" 7"); },
         "Bill No. Already Exists!"},
        {"a contract the exchange lacks", nullptr,
         [](ManualDeliveryRequest& r) { r.contract = QStringLiteral("FUTCOMSILVER05FEB2027"); },
         "Invalid Contract Name!"},
        {"no own clearing-member code", "COMCMID", {}, "Clearing Member Code is Missing in Parameters!"},
        {"no clearing bank", "COMCLGBANK", {}, "Clearing Bank A/c is Missing in Parameters!"},
        {"a sales tax of neither form", nullptr, [](ManualDeliveryRequest& r) { r.salesTaxForm = QStringLiteral(" "); },
         "Sales Tax Form Type is Missing!"},
        {"a premium without its account",
         "PREMDISCOUNTCODE",
         {},
         "Control A/c for PREMDISCOUNTCODE is Missing in Parameters!"},
        {"brokerage paid without its account", "COMBROKCODE",
         [](ManualDeliveryRequest& r) { r.client = QStringLiteral("C3"); },
         "Control A/c for COMBROKCODE is Missing in Parameters!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the parameter for this case alone and puts its value back afterwards, so the
        // next case fails for its own reason.
        withoutParameter(c.nulledParameter, [&] {
            ManualDeliveryRequest r = receipt();
            // A free number, so that a case is not refused for the duplicate bill 7 before it
            // reaches its own check. The first case sets " 7" over it, which must be trimmed to
            // match.
            r.billNo = QStringLiteral("9");
            if (c.change)
                c.change(r);
            const ManualDeliveryResult refused = ManualDelivery(session).save(r);
            EXPECT_EQ(refused.outcome, Outcome::Refused);
            EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
            EXPECT_EQ(refused.message.text, QLatin1String(c.message));
            // Still only the rows of the entry saved at the start.
            EXPECT_EQ(written(), before);
        });
    }
    // Between two clients no clearing bank is needed.
    parameters("MCX", {{"COMCLGBANK", QVariant()}});
    ManualDeliveryRequest between = receipt();
    between.billNo = QStringLiteral("9");
    between.clientToClient = true;
    between.otherClient = QStringLiteral("C2");
    // The empty clearing bank that refused a save through the exchange does no harm here, because
    // the goods are posted to C2.
    EXPECT_EQ(ManualDelivery(session).save(between).outcome, Outcome::Done);
}

// The books of a locked date are closed: the entry is refused as every
// posting is, and a date after the lock is saved.
TEST_F(ManualDeliveryTest, ALockedDateTakesNoDelivery) {
    // The lock is set to the delivery date itself, so the locked day is included.
    parameters("MCX", {{"DATABLOCKDATE", kDay}});
    const ManualDeliveryResult refused = ManualDelivery(session).save(receipt());
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(refused.message.text, QLatin1String(kDataLockedMessage));
    EXPECT_EQ(refused.message.icon, ui::Icon::Critical);
    EXPECT_EQ(written(), 0);
    // One day earlier, the same receipt with the same bill number is saved, so the refusal did not
    // use the number up.
    parameters("MCX", {{"DATABLOCKDATE", kDay.addDays(-1)}});
    EXPECT_EQ(ManualDelivery(session).save(receipt()).outcome, Outcome::Done);
}

// Two workstations saving one bill number of a day: the second waits for
// the first's commit and is refused, so the number stands once.
TEST_F(ManualDeliveryTest, TwoWorkstationsNeverSaveOneBillNumberTwice) {
    // The test watches PostgreSQL's own lock table, which other engines do not have.
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "an embedded database lets one writer in at a time";
    // The first workstation's save, under way: its entry written, not committed.
    std::unique_ptr<db::Connection> first = database.connect();
    // std::in_place builds the transaction inside the optional, on the first connection. It stays
    // open until the commit below, and the row inserted meanwhile is invisible to other
    // connections.
    std::optional<db::Transaction> saving(std::in_place, *first);
    // Exchange and date make up the name, here "delivery-bill:MCX:2026-12-03". It has to match the
    // name save() locks, or the second workstation would not wait.
    first->lock(QStringLiteral("delivery-bill:MCX:%1").arg(kDay.toString(Qt::ISODate)));
    // Only the columns that identify a bill are filled. Without the lock the second save could not
    // see this uncommitted row and would take number 7 as free.
    first->execute(QStringLiteral("INSERT INTO %1 (RECORDTYPE, EXCHANGE, REPORTDATE, DELVRECVNO) VALUES ('M', 'MCX', "
                                  "?, '7')")
                       .arg(table(tables::CODELIVERY)),
                   {kDay});
    // Read by this thread while the other one sets it, hence atomic. The result itself needs no
    // such care, as it is read only after the join.
    std::atomic<bool> ended = false;
    ManualDeliveryResult second;
    // The second workstation needs a session and a connection of its own: a lock held on one
    // connection does not make that same connection wait.
    std::thread other([&] {
        Session s;
        s.con3 = database.connect();
        s.user = session.user;
        s.vars = session.vars;
        second = ManualDelivery(s).save(receipt());
        ended = true;
    });
    // Until the second waits on the first (or has ended without waiting).
    while (!ended &&
           !first->exists(QStringLiteral("SELECT 1 FROM pg_locks WHERE locktype = 'advisory' AND NOT granted")))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Committed only now, when the second save is waiting or over. The commit makes the row
    // visible and lets the other thread go on.
    saving->commit();
    // Joined before any expectation, because the other thread writes `second`.
    other.join();
    EXPECT_EQ(second.outcome, Outcome::Refused);
    EXPECT_EQ(second.message.text, QStringLiteral("Bill No. Already Exists!"));
    EXPECT_EQ(count(tables::CODELIVERY, QStringLiteral("DELVRECVNO = '7'")), 1);
}

TEST_F(ManualDeliveryTest, TheProposedBillNumberFollowsTheHighestOfTheDayAsANumber) {
    const ManualDelivery delivery(session);
    // A day without entries starts at 1.
    EXPECT_EQ(delivery.proposedBillNo(QStringLiteral("MCX"), kDay), QStringLiteral("1"));
    // Only the first two rows count towards the proposal. The others differ in exchange, record
    // type or day, and "A1" is not a number.
    const struct {
        const char* type;
        const char* exchange;
        QDate day;
        const char* number;
    } rows[] = {{"M", "MCX", kDay, "9"},
                {"M", "MCX", kDay, "10"},
                {"M", "NCDEX", kDay, "50"},
                {"2", "MCX", kDay, "80"},
                {"M", "MCX", kDay.addDays(1), "70"},
                {"M", "MCX", kDay, "A1"}};
    for (const auto& r : rows)
        insert(tables::CODELIVERY,
               {{"RECORDTYPE", r.type}, {"EXCHANGE", r.exchange}, {"REPORTDATE", r.day}, {"DELVRECVNO", r.number}});
    // Compared as text, "9" would be the highest and the proposal would be "10", which is already
    // taken.
    EXPECT_EQ(delivery.proposedBillNo(QStringLiteral("MCX"), kDay), QStringLiteral("11"))
        << "\"10\" follows \"9\", and other days, exchanges and kinds do not count";
}

// "Delivery Delete" takes back all that the save wrote, though the save
// marks the entry's trades as posted.
TEST_F(ManualDeliveryTest, ASavedEntryIsDeletedWhole) {
    const qint64 before = written();
    const ManualDeliveryResult saved = ManualDelivery(session).save(receipt());
    ASSERT_EQ(saved.outcome, Outcome::Done);
    // Makes sure the save wrote something, as the last comparison would otherwise hold for an
    // empty entry too.
    ASSERT_GT(written(), before);
    // Only the entry's own control number is passed. The rows of the other side, under the next
    // number, have to be found by the deletion itself.
    const RunResult removed = HandEntryDeletion::remove(session, QStringLiteral("MCX"), kDay, {saved.controlNo});
    EXPECT_EQ(removed.outcome, Outcome::Done) << removed.message.text.toStdString();
    // The count takes in all six tables, so a row left under either number would show.
    EXPECT_EQ(written(), before);
}

TEST_F(ManualDeliveryTest, AnOlderEntryWhoseNextNumberIsAnotherDeliverysIsNotDeleted) {
    // An entry of an older version drew 500 and, after an MCX line took 501
    // and 502, its other side 503.
    ManualDeliveryRequest r = receipt();
    const ManualDeliveryResult saved = ManualDelivery(session).save(r);
    ASSERT_EQ(saved.outcome, Outcome::Done);
    const double n = saved.controlNo;
    // Moves the other side's stock row ten numbers on, which frees the next number in CUSTOCKTRN
    // for a row of another delivery.
    db().execute(QStringLiteral("UPDATE %1 SET CONTROLNO = ? WHERE CONTROLNO = ?").arg(table(tables::CUSTOCKTRN)),
                 {n + 10, n + 1});
    // A stranger's stock row, of another client and amount, now stands where the deletion expects
    // the entry's other side.
    insert(tables::CUSTOCKTRN, {{"CLIENTCODE", "C2"},
                                {"TRXTYPE", "Delv"},
                                {"BILLNO", "Delv"},
                                {"EXCHANGE", "MCX"},
                                {"WDATE", kDay},
                                {"DEBIT", 300},
                                {"CREDIT", 0},
                                {"CONTROLNO", n + 1}});
    const qint64 before = written();
    const RunResult refused = HandEntryDeletion::remove(session, QStringLiteral("MCX"), kDay, {n});
    // The deletion refuses the whole entry instead of removing the part it can be sure of, and the
    // message names the bill the user knows.
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.text,
              QStringLiteral("Bill No. 7: the control number after its own belongs to another delivery! Nothing is "
                             "deleted."));
    // Neither the entry's own rows nor the stranger's row were touched.
    EXPECT_EQ(written(), before);
}

}  // namespace
