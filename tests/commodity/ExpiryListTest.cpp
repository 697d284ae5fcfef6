/*
 * Checks which contracts the expiry list shows for an exchange, a start date and a number of days,
 * first through expiryList() and then through the window built on it. Trades are inserted straight
 * into COTRNMAST, and the exchange's COMCMID parameter names the client code whose trades are left
 * out.
 */
#include "DeskFixture.h"
#include "commodity/delivery/ExpiryList.h"
#include "commodity/screens/expirylist.h"
#include "common/DateText.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using commodity::expirylist;

namespace {

class ExpiryListTest : public test::DeliveryDeskTest {
protected:
    void SetUp() override {
        // An empty code must exclude nobody. In SQL a comparison with NULL is never true, so a
        // plain "client is not the code" would list nothing at all for NCDEX.
        parameters("NCDEX", {{"COMCMID", QVariant()}});
        parameters("MCX", {{"COMCMID", "CM01"}});
    }
    void trade(const char* exchange, const QDate& day, const char* symbol, const QDate& expiry,
               const char* client = "C001") {
        insert(tables::COTRNMAST, {{"EXCHANGE", exchange},
                                   {"TRADE_DATE", day},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", expiry},
                                   {"CLIENTCODE", client}});
    }
    // Keeps the order in which the rows arrive, so the comparisons check the sorting too.
    QStringList listed(const char* exchange, const QDate& from, int days) {
        QStringList out;
        for (const auto& r : commodity::expiryList(session, {QString::fromLatin1(exchange), from, days}))
            out << r.symbol + QLatin1Char('|') + r.expiry.toString(QStringLiteral("dd-MM-yyyy"));
        return out;
    }

    const QDate wednesday{2026, 12, 2};
    const QDate gold{2026, 12, 5}, goldFeb{2027, 2, 5}, silver{2026, 12, 31};
};

TEST_F(ExpiryListTest, ListsWhatTradedThroughTheNextWorkingDayLeavingOutTheOwnCode) {
    // The same contract traded on two days is listed once.
    trade("MCX", wednesday, "GOLD", goldFeb);
    trade("MCX", wednesday.addDays(1), "GOLD", goldFeb);
    trade("MCX", wednesday, "GOLD", gold);
    trade("MCX", wednesday.addDays(5), "SILVER", silver);  // the Monday after
    trade("MCX", wednesday.addDays(6), "COPPER", silver);  // the Tuesday after
    trade("MCX", wednesday, "ZINC", silver, "CM01");       // the own code's
    trade("NCDEX", wednesday, "GUARSEED", gold, "CM01");   // NCDEX has no code of its own
    trade("NCDEX", wednesday.addDays(-1), "JEERA", gold);

    // Five days from Wednesday the 2nd end on Monday the 7th, which takes in SILVER but not COPPER
    // on the 8th; one day ends on the 3rd and drops SILVER too. The order is by date, not by text,
    // where "05-02-2027" would come before "05-12-2026".
    const struct {
        const char* exchange;
        QDate from;
        int days;
        QStringList listed;
    } cases[] = {
        {"MCX", wednesday, 5, {"GOLD|05-12-2026", "SILVER|31-12-2026", "GOLD|05-02-2027"}},
        {"MCX", wednesday, 1, {"GOLD|05-12-2026", "GOLD|05-02-2027"}},
        // From a Monday five days is a Saturday: the window runs to the Monday.
        {"MCX", wednesday.addDays(-2), 5, {"GOLD|05-12-2026", "SILVER|31-12-2026", "GOLD|05-02-2027"}},
        {"NCDEX", wednesday, 5, {"GUARSEED|05-12-2026"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed(c.exchange, c.from, c.days), c.listed) << c.exchange << " " << c.days;

    // A holiday of any exchange on the Monday moves the end to the Tuesday.
    insert(tables::HOLIDAY, {{"HDATE", wednesday.addDays(5)}, {"EXCHANGE", "NSE"}});
    // COPPER, traded on the 8th, now falls inside the window. It shares its expiry with SILVER and
    // comes first by symbol.
    EXPECT_EQ(listed("MCX", wednesday, 5),
              (QStringList{"GOLD|05-12-2026", "COPPER|31-12-2026", "SILVER|31-12-2026", "GOLD|05-02-2027"}));
}

TEST_F(ExpiryListTest, TheWindowListsByExpiryAndRefusesABlankDate) {
    trade("MCX", wednesday, "GOLD", goldFeb);
    trade("MCX", wednesday, "SILVER", silver);
    expirylist w(session);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("MCX"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("5"));
    EXPECT_EQ(w.Text1->text(), GetServerDate(session).toString(QStringLiteral("dd-MM-yyyy")));

    w.Text1->clear();
    w.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
    // Six digits without separators are read as 02-12-2026, the day of the two trades.
    w.Text1->setText(QStringLiteral("021226"));
    w.Command1->click();
    // Row 0 holds the headings, so two contracts make three rows.
    ASSERT_EQ(w.Grid1->rows(), 3);
    EXPECT_EQ(w.Grid1->text(1, expirylist::SymbolColumn), QStringLiteral("SILVER"));
    EXPECT_EQ(w.Grid1->text(1, expirylist::ExpiryColumn), QStringLiteral("31-12-2026"));
    EXPECT_EQ(w.Grid1->text(2, expirylist::SymbolColumn), QStringLiteral("GOLD"));
    EXPECT_EQ(w.Grid1->text(0, expirylist::ExpiryColumn), QStringLiteral("Expirydate"));

    insert(tables::STNMAST, {{"STN_NAME", "UNJHA"}, {"STN_CODE", "UNJ"}});
    insert(tables::STNMAST, {{"STN_NAME", "JAIPUR"}, {"STN_CODE", "JPR"}});
    QComboBox stations;
    // Fills the box with the station names of STNMAST, not with exchanges; JAIPUR comes first
    // although UNJHA was inserted before it.
    w.GET_EXCHANGE(&stations);
    EXPECT_EQ(stations.count(), 2);
    EXPECT_EQ(stations.currentText(), QStringLiteral("JAIPUR"));
    EXPECT_EQ(w.GET_STNCODE(QStringLiteral("UNJHA")), QStringLiteral("UNJ"));
}

}  // namespace
