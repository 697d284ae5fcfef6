/*
 * Saves, lists, rewrites and deletes MCX deliveries, first through McxDelivery and at the end
 * through the mcxdelventry window, and compares the rows left in the database with expected text.
 * Input comes from line() and request(); trades(), ledger() and stock() read back the trade rows,
 * the account entries and the stock entries. Those three show serial numbers as distances from
 * first(), so rows left by an earlier case would shift the figures. Tests that need a refusal also
 * check that nothing was written.
 */
#include "BooksFixture.h"
#include "ManualDeliveryFixture.h"
#include "commodity/delivery/McxDelivery.h"
#include "common/DataLock.h"

#include <functional>

using namespace velto;
using namespace velto::commodity;

namespace {

// MCX's silver of multiplier 3 beside the gold of the company.
class McxDeliveryTest : public test::ManualDeliveryTest {
protected:
    static inline const QString kSilver = QStringLiteral("FUTCOMSILVER05FEB2027");
    // ledger() looks for its rows under this date, while stock() looks under kDay, the delivery
    // date.
    static inline const QDate kPosted{2026, 12, 5};

    McxDeliveryTest() {
        // The multiplier enters the posted amounts: 10 at a price of 100 gives 10 * 100 * 3 =
        // 3000. Without this row a save would be refused for its contract name.
        insert(tables::COCONTRACTS, {{"EXCHANGE", "MCX"},
                                     {"CONTNAME", kSilver},
                                     {"SYMBOL", "SILVER"},
                                     {"INSTRUMENT_TYPE", "FUTCOM"},
                                     {"COMULTIPLIER", 3},
                                     {"MKTLOT", 1}});
    }
    // Quantity and price are given both as numbers and as text, as the narration quotes them:
    // quantity 10 and price 100 appear as "SILVER10 @100". The brokerage of 0.5 is added to the
    // price, which makes the net price 100.50.
    static McxDeliveryLine line(const char* client, double quantity, const char* tag = "") {
        McxDeliveryLine l;
        l.client = QLatin1String(client);
        l.clientName = QStringLiteral("Party %1").arg(l.client);
        l.contract = kSilver;
        l.quantity = quantity;
        l.quantityText = QString::number(quantity);
        l.price = 100;
        l.priceText = QStringLiteral("100");
        l.brokerage = 0.5;
        l.tag = QLatin1String(tag);
        return l;
    }
    // Leaves the posting date invalid unless posting is asked for. The exchange, delivery date and
    // expiry date match filter(), so an unposted line saved from here can be listed again.
    static McxDeliveryRequest request(QList<McxDeliveryLine> lines, bool posting = false) {
        McxDeliveryRequest r;
        r.exchange = QStringLiteral("MCX");
        r.deliveryDate = kDay;
        r.expiryDate = QDate(2027, 2, 5);
        r.posting = posting;
        if (posting)
            r.postingDate = kPosted;
        r.lines = std::move(lines);
        return r;
    }
    McxDeliveryFilter filter() const { return {QStringLiteral("MCX"), kDay, QDate(2027, 2, 5), {}, {}}; }
    // The lowest serial number in the trade table, read afresh at each call. It is the zero point
    // of the three readers below, so two lists compare equal even if the numbers of all their rows
    // moved by the same step.
    double first() {
        return value(QStringLiteral("SELECT MIN(TRN_SLNO) FROM %1").arg(table(tables::COTRNMAST))).toDouble();
    }
    // The trade rows: client, quantity, net price, buy/sell, posted, number after the first.
    QStringList trades() {
        return figures(QStringLiteral("SELECT CLIENTCODE, BUYSELLIND, COALESCE(POSTINGFLAG, '-'), TRN_QTY, NETPRICE, "
                                      "TRN_SLNO - ? FROM %1 ORDER BY TRN_SLNO")
                           .arg(table(tables::COTRNMAST)),
                       3, {first()});
    }
    // CONTROLNO ties an entry to the serial number of its trade row, so the client's entry shows
    // 0.00 and the contra's 1.00. The 2 is the column from which figures() shows two decimals; the
    // texts before it stay as they are.
    QStringList ledger() {
        return figures(
            QStringLiteral("SELECT PARTY_CD, NARR, DEBIT, CREDIT, QTY, CONTROLNO - ? FROM %1 WHERE WDATE = ? "
                           "AND BILLNO = 'Delv' AND TRN_TYPE = 'F' ORDER BY CONTROLNO")
                .arg(table(tables::PARTYTRN)),
            2, {first(), kPosted});
    }
    // Read by the delivery date, not the posting date. The fields are client, narration, debit,
    // credit, received, delivered and distance from first().
    QStringList stock() {
        return figures(
            QStringLiteral("SELECT CLIENTCODE, NARR, DEBIT, CREDIT, RECVD, DELVRD, CONTROLNO - ? FROM %1 WHERE "
                           "WDATE = ? AND TRXTYPE = 'Delv' ORDER BY CONTROLNO")
                .arg(table(tables::CUSTOCKTRN)),
            2, {first(), kDay});
    }
};

// An ordinary line writes a pair: the client's trade with the quantity as keyed and OWNCM's with
// the sign turned. In the ledger the client is credited 3000 and CLGBANK debited; the stock
// entries run the other way. The tag "C" drops the second row and turns the client's own signs.
// The amount rests on the price of 100, not on the net price of 100.50.
TEST_F(McxDeliveryTest, EachLineSavedAndPostedUnderItsOwnPairOnlyATagOfCStandingAlone) {
    const struct {
        const char* what;
        const char* tag;
        double quantity;
        // Expected rows in the column order of the three readers. In trades,
        // "C1|1|Y|10.00|100.50|0.00" is client, BUYSELLIND, POSTINGFLAG, quantity, net price and
        // distance from first(). BUYSELLIND stays 1 whichever sign the quantity has.
        QStringList trades, ledger, stock;
    } cases[] = {
        {"an ordinary line: the worked example",
         "",
         10,
         {"C1|1|Y|10.00|100.50|0.00", "OWNCM|1|Y|-10.00|100.50|1.00"},
         {"C1|SILVER10 @100|0.00|3000.00|10.00|0.00", "CLGBANK|SILVER10 @100|3000.00|0.00|10.00|1.00"},
         {"C1|Delv: Party C1|3000.00|0.00|0.00|10.00|0.00", "CLGBANK|Delv: Exchange|0.00|3000.00|10.00|0.00|1.00"}},
        {"goods received keep their sign",
         "",
         -10,
         {"C1|1|Y|-10.00|100.50|0.00", "OWNCM|1|Y|10.00|100.50|1.00"},
         {"C1|SILVER-10 @100|-3000.00|0.00|-10.00|0.00", "CLGBANK|SILVER-10 @100|0.00|-3000.00|-10.00|1.00"},
         {"C1|Delv: Party C1|0.00|-3000.00|-10.00|0.00|0.00", "CLGBANK|Delv: Exchange|-3000.00|0.00|0.00|-10.00|1.00"}},
        {"a tagged line stands alone",
         "C",
         10,
         {"C1|1|Y|-10.00|100.50|0.00"},
         {"C1|SILVER10 @100|3000.00|0.00|10.00|0.00"},
         {"C1|Delv: Party C1|0.00|3000.00|0.00|10.00|0.00"}},
        {"a tag in lower case is an ordinary line",
         "c",
         10,
         {"C1|1|Y|10.00|100.50|0.00", "OWNCM|1|Y|-10.00|100.50|1.00"},
         {"C1|SILVER10 @100|0.00|3000.00|10.00|0.00", "CLGBANK|SILVER10 @100|3000.00|0.00|10.00|1.00"},
         {"C1|Delv: Party C1|3000.00|0.00|0.00|10.00|0.00", "CLGBANK|Delv: Exchange|0.00|3000.00|10.00|0.00|1.00"}},
        {"so is any other tag, posted with its contra",
         "X",
         10,
         {"C1|1|Y|10.00|100.50|0.00", "OWNCM|1|Y|-10.00|100.50|1.00"},
         {"C1|SILVER10 @100|0.00|3000.00|10.00|0.00", "CLGBANK|SILVER10 @100|3000.00|0.00|10.00|1.00"},
         {"C1|Delv: Party C1|3000.00|0.00|0.00|10.00|0.00", "CLGBANK|Delv: Exchange|0.00|3000.00|10.00|0.00|1.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must start from empty tables: the readers would otherwise show the earlier
        // rows too, and first() would still point at the first case's trade.
        for (const schema::Table* t :
             {&tables::COTRNMAST, &test::booksTable(tables::PARTYTRN), &test::booksTable(tables::CUSTOCKTRN)})
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(*t)));
        const RunResult saved = McxDelivery(session).save(request({line("C1", c.quantity, c.tag)}, true));
        ASSERT_EQ(saved.outcome, Outcome::Done) << saved.message.text.toStdString();
        // Compared character by character, the trailing space included.
        EXPECT_EQ(saved.message.text, QStringLiteral("Transctiom completed successfully "));
        EXPECT_EQ(trades(), c.trades);
        EXPECT_EQ(ledger(), c.ledger);
        EXPECT_EQ(stock(), c.stock);
    }
}

// Follows five trade rows: C1 with its contra, the tagged C2 alone, and C3 with its contra. C3 is
// the posted one, so the listing leaves it out.
TEST_F(McxDeliveryTest, UnpostedLinesAreListedAsKeyedAndUpdatedOrDeletedWhole) {
    const McxDelivery mcx(session);
    ASSERT_EQ(mcx.save(request({line("C1", 10), line("C2", 5, "C")})).outcome, Outcome::Done);
    ASSERT_EQ(mcx.save(request({line("C3", 7)}, true)).outcome, Outcome::Done);
    // Kept as the state to compare with after the update that changes nothing.
    const QStringList saved = trades();

    // The listing gives a tagged line back with the sign it was keyed with: C2's 5 is stored as -5
    // and listed as 5. If the stored sign came back instead, saving the listed line again would
    // turn it once more.
    QList<McxDeliveryLine> listed = mcx.list(filter());
    ASSERT_EQ(listed.size(), 2) << "the posted line and the member's contra rows stay out";
    EXPECT_EQ(listed[0].client, QStringLiteral("C1"));
    EXPECT_EQ(listed[1].quantity, 5) << "the tagged line as keyed";
    EXPECT_EQ(listed[1].clientName, QStringLiteral("Party C2"));

    // The listed lines carry their serial numbers, so they can be handed straight back. The round
    // trip must neither add rows nor turn a sign.
    ASSERT_EQ(mcx.update(request(listed)).outcome, Outcome::Done);
    EXPECT_EQ(trades(), saved) << "an unchanged update changes nothing";

    // Both changes must reach the contra as well: its quantity becomes -12, and its net price is
    // 100 + 0.375 = 100.375, shown with two decimals as 100.38.
    listed[0].quantity = 12;
    listed[0].brokerage = 0.375;
    const RunResult updated = mcx.update(request(listed));
    EXPECT_EQ(updated.message.text, QStringLiteral("Update completed successfully "));
    EXPECT_EQ(trades().mid(0, 2), (QStringList{QStringLiteral("C1|1|-|12.00|100.38|0.00"),
                                               QStringLiteral("OWNCM|1|-|-12.00|100.38|1.00")}));

    // Serial 0 marks a line that has not been saved yet, and the outcome is NotRun, not Refused.
    EXPECT_EQ(mcx.remove(QStringLiteral("MCX"), 0).outcome, Outcome::NotRun) << "a line not saved deletes nothing";
    ASSERT_EQ(mcx.remove(QStringLiteral("MCX"), listed[0].serial).outcome, Outcome::Done);
    EXPECT_EQ(mcx.list(filter()).size(), 1);
    EXPECT_EQ(count(tables::COTRNMAST), 3) << "the ordinary line went with its contra, the others stay";

    // A posted line deleted takes its books with it.
    const double posted =
        value(QStringLiteral("SELECT TRN_SLNO FROM %1 WHERE CLIENTCODE = 'C3'").arg(table(tables::COTRNMAST)))
            .toDouble();
    // The serial number is enough to find the contra and the posted entries. C3 was the one posted
    // line, so both book tables must end empty; as counts cannot be negative, a sum of 0 proves it
    // for each.
    ASSERT_EQ(mcx.remove(QStringLiteral("MCX"), posted).outcome, Outcome::Done);
    EXPECT_EQ(count(tables::PARTYTRN) + count(tables::CUSTOCKTRN), 0);
}

TEST_F(McxDeliveryTest, RefusedWithNothingWritten) {
    const struct {
        const char* what;
        // The parameter to blank out while the case runs, or nullptr for none. COMCMID is needed
        // even by an unposted save, because the contra's trade row carries the member's code;
        // COMCLGBANK is needed here by a posting.
        const char* nulledParameter;
        // Built when the case runs. The lambdas need no capture, since line() and request() are
        // static.
        std::function<McxDeliveryRequest()> request;
        const char* message;
    } cases[] = {
        {"a contract the exchange lacks, in row 2", nullptr,
         [] {
             // The row in the message counts from 1 in the order of the request. The good C1 line
             // before it must not be saved either, so the refusal covers the request as a whole.
             McxDeliveryLine wrong = line("C2", 5);
             wrong.contract = QStringLiteral("FUTCOMZINC05FEB2027");
             return request({line("C1", 10), wrong});
         },
         "Invalid Contract Name in Row: 2"},
        {"no own clearing-member code", "COMCMID", [] { return request({line("C1", 10)}); },
         "Clearing Member Code is Missing in Parameters!"},
        {"no clearing bank to post to", "COMCLGBANK", [] { return request({line("C1", 10)}, true); },
         "Clearing Bank A/c is Missing in Parameters!"},
        {"posting without a date", nullptr,
         [] {
             McxDeliveryRequest r = request({line("C1", 10)}, true);
             // request() has just filled this date in, so it is cleared again to an invalid QDate.
             r.postingDate = {};
             return r;
         },
         "Posting Date Missing!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The save has to run inside the callback, while the parameter is missing.
        withoutParameter(c.nulledParameter, [&] {
            const RunResult refused = McxDelivery(session).save(c.request());
            EXPECT_EQ(refused.outcome, Outcome::Refused);
            EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
            EXPECT_EQ(refused.message.text, QLatin1String(c.message));
            EXPECT_EQ(written(), 0);
        });
    }
    // A tagged line has no contra: it needs no member's code.
    parameters("MCX", {{"COMCMID", QVariant()}});
    EXPECT_EQ(McxDelivery(session).save(request({line("C1", 10, "C")})).outcome, Outcome::Done);
}

// The books of a locked date are closed: neither a posting, nor the rewrite
// of a posted line, nor its deletion goes into it; the lines are still saved
// unposted.
TEST_F(McxDeliveryTest, NothingIsPostedIntoALockedDate) {
    // The first delivery is posted before the lock is set, so that there is a posted line to
    // rewrite and delete afterwards.
    const McxDelivery mcx(session);
    ASSERT_EQ(mcx.save(request({line("C1", 10)}, true)).outcome, Outcome::Done);
    McxDeliveryLine posted = line("C1", 12);
    // The serial number makes this a rewrite of the saved line, with 12 in place of 10.
    posted.serial = first();
    // The lock is set to the posting date itself, so the locked date counts as closed, not just
    // the days before it.
    parameters("MCX", {{"DATABLOCKDATE", kPosted}});
    const qint64 before = written();
    // The list is built before the loop body starts, so the three calls have already run when the
    // first result is checked. A row written by any of them would show in the count on every turn.
    for (const RunResult& refused : {mcx.save(request({line("C2", 5)}, true)), mcx.update(request({posted}, true)),
                                     mcx.remove(QStringLiteral("MCX"), posted.serial)}) {
        EXPECT_EQ(refused.outcome, Outcome::Refused);
        EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(refused.message.text, QLatin1String(kDataLockedMessage));
        EXPECT_EQ(refused.message.icon, ui::Icon::Critical);
        EXPECT_EQ(written(), before);
    }
    EXPECT_EQ(mcx.save(request({line("C2", 5)})).outcome, Outcome::Done);
}

// A pair is expected at s and s + 1. Here s + 1 belongs to C2 and the true contra sits at s + 5,
// so taking the next number on trust would change or delete C2's delivery.
TEST_F(McxDeliveryTest, AnOlderLineWhoseNextNumberIsAnotherDeliverysIsRefused) {
    const McxDelivery mcx(session);
    ASSERT_EQ(mcx.save(request({line("C1", 10)})).outcome, Outcome::Done);
    const double s = first();
    // An older version drew the contra's number after another delivery took s + 1.
    db().execute(QStringLiteral("UPDATE %1 SET TRN_SLNO = ? WHERE TRN_SLNO = ?").arg(table(tables::COTRNMAST)),
                 {s + 5, s + 1});
    // Takes the number that the contra has just given up, as a delivery of another client in the
    // same contract.
    insert(tables::COTRNMAST, {{"TRADE_DATE", kDay},
                               {"EXCHANGE", "MCX"},
                               {"TRADESTATUS", "CL"},
                               {"BOOKTYPE", "DL"},
                               {"CLIENTCODE", "C2"},
                               {"SECURITYNAME", kSilver},
                               {"TRN_QTY", 4},
                               {"TRN_SLNO", s + 1}});
    const QStringList before = trades();
    QList<McxDeliveryLine> listed = mcx.list(filter());
    ASSERT_FALSE(listed.isEmpty());
    // A changed quantity gives the update something to write, so the unchanged rows at the end
    // show that it was really held back.
    listed[0].quantity = 20;
    const RunResult update = mcx.update(request({listed[0]}));
    EXPECT_EQ(update.outcome, Outcome::Refused);
    EXPECT_EQ(update.message.text,
              QStringLiteral("The contra entry of Row: 1 belongs to another delivery! Nothing is changed."));
    const RunResult removal = mcx.remove(QStringLiteral("MCX"), s);
    EXPECT_EQ(removal.outcome, Outcome::Refused);
    EXPECT_EQ(trades(), before);
}

}  // namespace

#include "commodity/screens/mcxdelventry.h"
#include "platform/grids/Grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

TEST_F(McxDeliveryTest, TheWindowKeysSavesListsAndDeletesTheSelectedLine) {
    // Fixes the brokerage checked further down: 0.05 per cent of the price 5000 is 2.50, which
    // lies above the minimum of 2 and therefore stands.
    insert(tables::CUBROKSLAB,
           {{"SLB_CLIENTCD", "C1"}, {"EXCHANGE", "MCX"}, {"SLB_BROKTYPE", "DL"}, {"FIXEDBROK", 0.05}, {"FIXMIN", 2}});
    mcxdelventry w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Delivery Entry/Edit"));
    EXPECT_FALSE(w.Command2->isEnabled());
    w.Text1->setText(QStringLiteral("03-12-2026"));
    w.Text2->setText(QStringLiteral("05-02-2027"));
    // The second turn also checks that a saved line leaves the grid: after Command1 there are
    // again two rows, the heading in row 0 and the new line in row 1.
    for (const char* client : {"C1", "C2"}) {
        w.Command1->click();
        ASSERT_EQ(w.Grid1->rows(), 2);
        const auto cell = [&](mcxdelventry::Column col, const QString& text) { w.Grid1->setText(1, col, text); };
        cell(mcxdelventry::ClientColumn, QLatin1String(client));
        cell(mcxdelventry::NameColumn, QStringLiteral("Party %1").arg(QLatin1String(client)));
        cell(mcxdelventry::ContractColumn, kSilver);
        cell(mcxdelventry::QtyColumn, QStringLiteral("10"));
        // A quantity or a price that is no number is refused: older
        // versions saved the digits it began with.
        for (const auto& [column, text, says] :
             {std::tuple{mcxdelventry::QtyColumn, "inf", "Quantity must be numeric"},
              std::tuple{mcxdelventry::PriceColumn, "nan", "Delivery Price must be numeric"},
              std::tuple{mcxdelventry::BrokColumn, "0.0.5", "Brokerage must be numeric"}}) {
            // Quantity and price are made good again on each turn, so that one cell at a time is
            // wrong. The bad text goes in after leftCell(), so that nothing the window does on
            // leaving the price cell can replace it.
            cell(mcxdelventry::QtyColumn, QStringLiteral("10"));
            cell(mcxdelventry::PriceColumn, QStringLiteral("5000"));
            w.leftCell(1, mcxdelventry::PriceColumn);
            cell(column, QLatin1String(text));
            const qint64 before = count(tables::COTRNMAST);
            w.Command2->click();
            EXPECT_EQ(dialogs.last().text, QLatin1String(says));
            EXPECT_EQ(count(tables::COTRNMAST), before);
        }
        cell(mcxdelventry::QtyColumn, QStringLiteral("10"));
        cell(mcxdelventry::PriceColumn, QStringLiteral("5000"));
        // The brokerage cell still holds "0.0.5" from the last refused try, and the test types no
        // good rate. The window must supply one itself before the save can pass.
        w.leftCell(1, mcxdelventry::PriceColumn);
        w.Command2->click();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Transctiom completed successfully "));
    }
    EXPECT_EQ(
        figures(QStringLiteral("SELECT TRN_BROK FROM %1 WHERE CLIENTCODE = 'C1'").arg(table(tables::COTRNMAST)), 0),
        QStringList{QStringLiteral("2.50")})
        << "the grid's rate is a per cent of the price";

    // The listed lines are looked at and picked, not typed into, until "&Edit".
    w.Command8->click();
    // The heading and the two clients' lines; the member's contra rows are not listed.
    ASSERT_EQ(w.Grid1->rows(), 3);
    EXPECT_TRUE(w.Command9->isEnabled());
    EXPECT_TRUE(w.Grid1->isEnabled());
    EXPECT_TRUE(w.Grid1->cellReadOnly(1, mcxdelventry::QtyColumn));
    const qint64 saved = count(tables::COTRNMAST);
    w.Command4->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Select the Line to Delete!")) << "no line is picked yet";
    EXPECT_EQ(count(tables::COTRNMAST), saved);
    // A real mouse click needs a window that is shown and laid out, so pending events are
    // processed before the position of a cell is asked for.
    w.show();
    QApplication::processEvents();
    // cellCenter() answers in the grid's coordinates, but the click goes to the viewport inside
    // it, so the point is mapped first.
    QTest::mouseClick(w.Grid1->view()->viewport(), Qt::LeftButton, {},
                      w.Grid1->view()->viewport()->mapFrom(w.Grid1, w.Grid1->cellCenter(2, mcxdelventry::QtyColumn)));
    ASSERT_EQ(w.Grid1->row(), 2);
    // The answer has to be queued before the click, because the deletion asks for it while the
    // click is being handled.
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command4->click();
    EXPECT_EQ(figures(QStringLiteral("SELECT DISTINCT CLIENTCODE FROM %1 WHERE CLIENTCODE <> 'OWNCM'")
                          .arg(table(tables::COTRNMAST)),
                      1),
              QStringList{QStringLiteral("C1")})
        << "the selected line went, the other stays";
    EXPECT_EQ(w.Grid1->rows(), 2);
    w.Command9->click();
    EXPECT_FALSE(w.Grid1->cellReadOnly(1, mcxdelventry::QtyColumn)) << "\"&Edit\" opens the lines for typing";
}

}  // namespace
