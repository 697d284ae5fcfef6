/*
 * Drives the delivery entry window through its own boxes and buttons and checks both the dialogs
 * it raises and the rows it leaves in the database. The fixture attaches the screens to a
 * registry, open() fetches the window by name, and type() fills in the worked receipt; a test then
 * changes a box or two and clicks Command2 to save. Rows are read back through figures() and
 * written() of the base fixture.
 */
#include "ManualDeliveryFixture.h"
#include "commodity/screens/AttachScreens.h"
#include "commodity/screens/delventry.h"
#include "common/screens/ScreenRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velto;
using namespace velto::commodity;

namespace {

class DelventryScreenTest : public test::ManualDeliveryTest {
protected:
    DelventryScreenTest() {
        registry.bind(session, nullptr, nullptr);
        attachScreens(registry, trades::ImportPricing::none());
    }
    // The cast yields null when the registry shows nothing or a window of another type, so each
    // test asserts the pointer before using it.
    delventry* open() {
        return qobject_cast<delventry*>(registry.show(QStringLiteral("delventry"), {}, Modality::Modeless));
    }
    // The boxes of the worked receipt, as a user types them; the net
    // amount is left as it was, never worked out.
    static void type(delventry* w) {
        w->Combo1->setCurrentText(QStringLiteral("MCX"));
        w->Text1->setText(QStringLiteral("03-12-2026"));
        w->Text2->setText(QStringLiteral("05-02-2027"));
        w->billno->setText(QStringLiteral("7"));
        w->Text4->setText(kGold);
        w->Text5->setText(QStringLiteral("C1"));
        w->Text6->setText(QStringLiteral("Party C1"));
        w->qty->setText(QStringLiteral("10"));
        w->delv_price->setText(QStringLiteral("1000.00"));
        w->premdesc->setText(QStringLiteral("100.00"));
        w->STAx->setText(QStringLiteral("400.00"));
        w->staxformno->setCurrentText(QStringLiteral("LST"));
        w->Check1->setChecked(true);
        // Deliberately wrong: the worked receipt comes to 10443.82, so a save that trusted this
        // box would post 1.00 and be noticed.
        w->netamt->setText(QStringLiteral("1.00"));
    }
    ScreenRegistry registry;
};

TEST_F(DelventryScreenTest, SavesWhatItWorksOutAfreshAndKeepsTheBoxesOfAFailedSave) {
    delventry* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Delivery Entry/Edit"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->NETAMTFLAG->currentText(), QStringLiteral("Cr"));
    EXPECT_EQ(w->staxformno->currentText(), QStringLiteral(" "));
    EXPECT_FALSE(w->Text3->isEnabled());
    EXPECT_TRUE(w->Command4->isHidden());

    // A failure inside the ledger posting: the other client's code is blank.
    type(w);
    w->Check2->setChecked(true);
    // A single space is not an empty box, so it passes the check that answers "Please Specify
    // Client code" and fails only later, under the title "Error" instead of "Validate".
    w->Text3->setText(QStringLiteral(" "));
    w->Command2->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Error"));
    // The count spans six tables, so a failure halfway through the posting must leave no part of
    // the entry behind.
    EXPECT_EQ(written(), 0);
    EXPECT_EQ(w->billno->text(), QStringLiteral("7")) << "the boxes stay for the correction";
    EXPECT_EQ(w->Text5->text(), QStringLiteral("C1"));

    // Only the tick is taken back and nothing is typed again, so this second save works because
    // the failed one kept the boxes.
    w->Check2->setChecked(false);
    w->Command2->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Delivery Successfully Saved"));
    // The client is credited 10000 goods + 100 premium + 400 sales tax - 50 brokerage - 6.18
    // service tax = 10443.82.
    EXPECT_EQ(figures(QStringLiteral("SELECT CREDIT FROM %1 WHERE PARTY_CD = 'C1'").arg(table(tables::PARTYTRN)), 0),
              QStringList{QStringLiteral("10443.82")})
        << "the net amount worked out at the save, not the box's";
    // A successful save empties the bill number and puts the date back to today, but keeps the
    // exchange for the next entry.
    EXPECT_EQ(w->billno->text(), QString()) << "refreshed";
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("MCX"));
    EXPECT_EQ(w->Text1->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));

    // The same bill number again on the date.
    type(w);
    w->Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Bill No. Already Exists!"));
    w->close();
}

TEST_F(DelventryScreenTest, ReceiptsAndDeliveriesThroughTheExchangeAndBetweenClients) {
    delventry* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Command8->isEnabled()) << "the delete window is attached";
    const struct {
        const char* what;
        bool delivered, betweenClients;
        QStringList goods;  // the goods line: account|debit|credit
        // On a receipt the 56.18 of brokerage and service tax lowers what the client is credited
        // (10500 - 56.18 = 10443.82); on a delivery it raises what he is debited (10500 + 56.18 =
        // 10556.18).
        const char* net;    // the client's line
    } cases[] = {
        {"a receipt through the exchange", false, false, {"CLGBANK|10000.00|0.00"}, "C1|0.00|10443.82"},
        {"a delivery through the exchange", true, false, {"CLGBANK|0.00|10000.00"}, "C1|10556.18|0.00"},
        {"a receipt for another client", false, true, {"C2|10000.00|0.00"}, "C1|0.00|10443.82"},
        {"a delivery from another client", true, true, {"C2|0.00|10000.00"}, "C1|10556.18|0.00"},
    };
    int bill = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        type(w);
        // Replaces the 7 that type() enters: all four cases share one date, on which a repeated
        // bill number is refused.
        w->billno->setText(QString::number(++bill));
        (c.delivered ? w->Option2 : w->Option1)->setChecked(true);
        // type() leaves this flag alone, so its value here comes from the option just chosen: "Dr"
        // for goods delivered, "Cr" for goods received.
        EXPECT_EQ(w->PREMDESCFLAG->currentText(), c.delivered ? QStringLiteral("Dr") : QStringLiteral("Cr"));
        w->Check2->setChecked(c.betweenClients);
        w->Text3->setText(c.betweenClients ? QStringLiteral("C2") : QString());
        w->Command2->click();
        ASSERT_EQ(dialogs.last().text, QStringLiteral("Delivery Successfully Saved"));
        // The first arg() fills %1 with the table and leaves %2 open, so each query below can put
        // in its own condition.
        const QString lines = QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 WHERE BILLNO = ? AND %2")
                                  .arg(table(tables::PARTYTRN));
        EXPECT_EQ(figures(lines.arg(QStringLiteral("SCRIPCD IS NULL")), 1, {QString::number(bill)}), c.goods);
        EXPECT_EQ(figures(lines.arg(QStringLiteral("PARTY_CD = 'C1'")), 1, {QString::number(bill)}),
                  QStringList{QLatin1String(c.net)});
        // Debits and credits of the bill must cancel out. For the receipt, 10000 + 100 + 400 on
        // the debit side meet 10443.82 + 50 + 6.18 on the credit side.
        EXPECT_EQ(
            figures(
                QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE BILLNO = ?").arg(table(tables::PARTYTRN)),
                0, {QString::number(bill)}),
            QStringList{QStringLiteral("0.00")});
    }
    w->close();
}

TEST_F(DelventryScreenTest, TheChecksOfTheSaveInTheirOrder) {
    delventry* w = open();
    ASSERT_NE(w, nullptr);
    // Each case spoils one thing in an otherwise complete entry, so the message can come only from
    // that change. The first sets the expiry to 02-12-2026, one day before the delivery date.
    const struct {
        const char* what;
        std::function<void(delventry*)> change;
        const char* message;
    } cases[] = {
        {"expiry before delivery", [](delventry* d) { d->Text2->setText(QStringLiteral("02-12-2026")); },
         "Delivery date must be lower then or equal to Expiry Date"},
        {"no other client", [](delventry* d) { d->Check2->setChecked(true); }, "Please Specify Client code"},
        {"no bill number", [](delventry* d) { d->billno->clear(); }, "Bill No.  Missing!"},
        {"no client", [](delventry* d) { d->Text5->clear(); }, "Please Specify Client code"},
        {"no contract", [](delventry* d) { d->Text4->clear(); }, "Please Specify Contract Name"},
        {"no quantity", [](delventry* d) { d->qty->clear(); }, "Qty can not blank"},
        {"no price", [](delventry* d) { d->delv_price->clear(); }, "Delivery Price is Missing!"},
        // A number box holds a number: older versions saved the digits it began with.
        {"a quantity of two numbers", [](delventry* d) { d->qty->setText(QStringLiteral("5-3")); },
         "Qty: \"5-3\" is no number"},
        {"a price of two points", [](delventry* d) { d->delv_price->setText(QStringLiteral("1000.0.5")); },
         "Delv. Price: \"1000.0.5\" is no number"},
        {"a premium of two points", [](delventry* d) { d->premdesc->setText(QStringLiteral("1..5")); },
         "Premium/Discount: \"1..5\" is no number"},
        {"a sales tax of two points", [](delventry* d) { d->STAx->setText(QStringLiteral("4.0.0")); },
         "Sales Tax: \"4.0.0\" is no number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // type() touches neither Check2 nor Text3, so the tick set by the "no other client" case
        // has to be undone by this click; left standing, it could bring up the wrong message in
        // the cases after it.
        w->Command3->click();
        type(w);
        c.change(w);
        const size_t shown = dialogs.messages.size();
        w->Command2->click();
        // Exactly one new dialog: the save stops at the first failed check. Without this assertion
        // last() could return the dialog of the case before.
        ASSERT_EQ(dialogs.messages.size(), shown + 1);
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
        EXPECT_EQ(dialogs.last().text, QLatin1String(c.message));
    }
    // An empty date does nothing at all.
    w->Command3->click();
    type(w);
    w->Text2->clear();
    const size_t shown = dialogs.messages.size();
    w->Command2->click();
    EXPECT_EQ(dialogs.messages.size(), shown);
    // Covers the loop above as well: none of the refused saves wrote a row.
    EXPECT_EQ(written(), 0);
    w->close();
}

}  // namespace
