/*
 * Checks one client's net position per contract, from trades and closing prices that each case
 * books itself. The fixture writes both kinds of row under one contract name, runs
 * clientNetPosition for a single day and flattens every line into a text of ten fields. The first
 * test compares these texts for a table of bookings, and the second opens the window on similar
 * data and reads its grid.
 */
#include "TestDatabase.h"
#include "platform/grids/Grid.h"
#include "reports/positions/ClientNetPosition.h"
#include "reports/screens/compcr_net.h"

#include <QCheckBox>

namespace velto::test {
namespace {

using reports::positions::ClientNetLine;
using reports::positions::clientNetPosition;

// kDay serves as both ends of the period, and kPrev is the previous closing, whose price would
// value what is brought forward.
const QDate kPrev{2024, 1, 4}, kDay{2024, 1, 5};
const QDate kFeb{2024, 2, 5}, kMar{2024, 3, 5};

// The booking helpers are public because the cases' lambdas call them through a reference to this
// class. The class TEST_F derives from it could not reach protected members that way.
class ClientNetPositionTest : public DatabaseTest {
public:
    // A sale is a negative quantity. The multiplier is a QVariant so that a null one can be
    // stored, which a double could not express.
    void trade(const char* symbol, const QDate& expiry, double qty, double price, const QDate& on = kDay,
               const char* status = "11", const QVariant& multiplier = 5) {
        insert(tables::COTRNMAST, {{"TRADE_DATE", on},
                                   {"EXCHANGE", "MCX"},
                                   {"CLIENTCODE", "C1"},
                                   {"INSTRUMENT_TYPE", "FUTCOM"},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", expiry},
                                   {"OPTIONTYPE", "FF"},
                                   {"SECURITYNAME", contract(symbol, expiry)},
                                   {"MULTIPLIER", multiplier},
                                   {"TRN_QTY", qty},
                                   {"NETPRICE", price},
                                   {"TRADEPRICE", price},
                                   {"TRADESTATUS", status}});
    }
    // The price finds its trades through CONTNAME, so it must be built by the same contract() that
    // fills SECURITYNAME.
    void price(const char* symbol, const QDate& expiry, const QDate& on, double close) {
        insert(tables::CODAILYPRICE, {{"WDATE", on},
                                      {"EXCHANGE", "MCX"},
                                      {"CONTNAME", contract(symbol, expiry)},
                                      {"OPTIONTYPE", "FF"},
                                      {"CLOSPRICE", close}});
    }

protected:
    // GOLD expiring on 5 February 2024 gives FUTCOMGOLD05FEB2024; toUpper is needed because MMM
    // yields "Feb".
    static QString contract(const char* symbol, const QDate& expiry) {
        return QStringLiteral("FUTCOM%1%2")
            .arg(QLatin1String(symbol), expiry.toString(QStringLiteral("ddMMMyyyy")).toUpper());
    }
    // SYMBOL|purQty|purValue|saleQty|saleValue|netQty|netValue|avg|close|mtm
    QStringList lines(bool openOnly = false) {
        QStringList out;
        // An absent value prints as "~", so a line without a value can be told from one whose
        // value is 0.
        const auto opt = [](const std::optional<double>& v) { return v ? QString::number(*v) : QStringLiteral("~"); };
        for (const ClientNetLine& l : clientNetPosition(session, {"MCX", "C1", kDay, kDay, kPrev, openOnly}))
            out << QStringList{l.symbol,
                               QString::number(l.purQty),
                               opt(l.purValue),
                               QString::number(l.saleQty),
                               opt(l.saleValue),
                               QString::number(l.netQty),
                               QString::number(l.netValue),
                               opt(l.avgRate),
                               QString::number(l.closeRate),
                               QString::number(l.mtm)}
                       .join(u'|');
        return out;
    }
};

TEST_F(ClientNetPositionTest, TheDaysTradesAndTheBroughtForwardPositionValuedAtTheClose) {
    struct Case {
        const char* name;
        std::function<void(ClientNetPositionTest&)> book;
        QStringList lines;
    };
    const Case cases[] = {
        {"a net purchase of 2 at 99, closing at 100",
         [](ClientNetPositionTest& t) {
             // With the multiplier of 5 the purchase is 2 x 99 x 5 = 990, and at the close it is
             // worth 2 x 100 x 5 = 1000, hence the mark to market of 10. The net value is sales
             // less purchases, so a purchase shows as -990.
             t.trade("GOLD", kFeb, 2, 99);
             t.price("GOLD", kFeb, kDay, 100);
         },
         {"GOLD|2|990|0|~|2|-990|99|100|10"}},
        {"bought and sold alike: the booked result, no average",
         [](ClientNetPositionTest& t) {
             // 3 x 100 x 5 = 1500 against 3 x 102 x 5 = 1530 leaves 30, which is final without any
             // closing price. The "CL" sale counts because it is dated on the day itself.
             t.trade("GOLD", kFeb, 3, 100);
             t.trade("GOLD", kFeb, -3, 102, kDay, "CL");
         },
         {"GOLD|3|1500|3|1530|0|30|0|0|30"}},
        {"brought forward without a price: quantities kept, values empty",
         [](ClientNetPositionTest& t) {
             // Both trades predate the previous closing and no price is booked for it, so nothing
             // can value them. The quantity is 4 and not 5, since the close-out is left behind.
             t.trade("SILVER", kMar, 4, 70, kPrev.addDays(-1));
             t.trade("SILVER", kMar, 1, 70, kPrev.addDays(-1), "CL");  // a close-out never comes forward
         },
         {"SILVER|4|~|0|~|4|0|0|0|0"}},
        {"expired by the previous closing: nothing brought",
         [](ClientNetPositionTest& t) { t.trade("COPPER", kPrev, 4, 70, kPrev.addDays(-1)); },
         {}},
        {"a trade stored without a multiplier counts as 1",
         [](ClientNetPositionTest& t) { t.trade("ZINC", kFeb, 1, 10, kDay, "11", QVariant()); },
         {"ZINC|1|10|0|~|1|-10|10|0|-10"}},
    };
    for (const Case& c : cases) {
        // All cases share one test database, so trades and prices are cleared before each booking;
        // rows left over would add lines to the next case.
        db().execute("DELETE FROM " + table(tables::COTRNMAST));
        db().execute("DELETE FROM " + table(tables::CODAILYPRICE));
        c.book(*this);
        EXPECT_EQ(lines(), c.lines) << c.name;
    }
}

TEST_F(ClientNetPositionTest, TheWindowTakesItsOpenersValuesAndHidesSquaredLines) {
    trade("GOLD", kFeb, 2, 99);
    price("GOLD", kFeb, kDay, 100);
    trade("SILVER", kMar, 3, 70);
    trade("SILVER", kMar, -3, 71);
    // The opener hands over its dates in two forms, rateDate as dd-MM-yyyy text and the others as
    // QDate, and the window has to take either.
    reports::compcr_net w(session, {{"exchange", "MCX"},
                                    {"client", "C1"},
                                    {"clientName", "Ram"},
                                    {"tradeDate", kDay},
                                    {"rateDate", "05-01-2024"},
                                    {"prevRateDate", kPrev}});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Client Net Position"));
    EXPECT_EQ(w.Grid1->rows(), 4) << "the headings, two lines and the empty row below them";
    // Row 1 is GOLD, the first line below the headings: columns 10 and 12 hold the average of 99
    // and the mark to market of 10 worked out in the first case above.
    EXPECT_EQ(w.Grid1->text(1, 10), QStringLiteral("99"));
    EXPECT_EQ(w.Grid1->text(1, 12), QStringLiteral("10"));
    w.Check1->setChecked(true);
    // setChecked emits toggled but not clicked, so the handler is called directly. SILVER, bought
    // and sold 3 each, then drops out and takes one row with it.
    w.Check1_Click();
    EXPECT_EQ(w.Grid1->rows(), 3) << "Open Position only";
}

}  // namespace
}  // namespace velto::test
