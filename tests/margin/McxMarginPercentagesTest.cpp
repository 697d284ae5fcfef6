/*
 * Shows, edits and stores the margin percentages of MCX contracts, first through the functions and
 * then through the mgn_mcx window. Showing also writes: contracts traded on the exchange and not
 * yet expired are added to kDlymgnMcx when they are missing, and updates then address rows by
 * symbol and expiry. Each test starts from the trades and the COPPER row of the fixture.
 */
#include "TestDatabase.h"
#include "margin/CommodityMarginTables.h"
#include "margin/McxMarginPercentages.h"
#include "margin/screens/mgn_mcx.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace velto;
using namespace velto::margin;

namespace {

const QDate k16(2026, 12, 16);
const QDate kGoldFeb(2027, 2, 5), kSilverDec(2026, 12, 5), kCopperJan(2027, 1, 30), kChanaJan(2027, 1, 20);

// MCX traded GOLD (February, twice) and SILVER (expired before the 16th);
// NCDEX traded CHANA. COPPER is kept from an earlier Show, with no trade.
class McxMarginPercentagesTest : public test::DatabaseTest {
protected:
    McxMarginPercentagesTest() {
        trade("MCX", "GOLD", kGoldFeb);
        trade("MCX", "GOLD", kGoldFeb);
        trade("MCX", "SILVER", kSilverDec);
        trade("NCDEX", "CHANA", kChanaJan);
        insert(kDlymgnMcx, {{"SYMBOL", "COPPER"}, {"EXPIRYDATE", kCopperJan}, {"ADDMARGL", 2}});
    }
    // The trade date lies three days before the shown day, so a contract counts although it did
    // not trade on the day itself.
    void trade(const char* exchange, const char* symbol, const QDate& expiry) {
        insert(tables::COTRNMAST, {{"EXCHANGE", exchange},
                                   {"TRADE_DATE", k16.addDays(-3)},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", expiry},
                                   {"CLIENTCODE", "C1"}});
    }
    // "symbol|expiry|exposure long short", "~" for none.
    QStringList shown(bool zeroOnly = false) {
        // Each call runs a real Show and may insert contracts, so it can change the table it
        // reports on.
        QStringList out;
        const auto amount = [](const QVariant& v) { return v.isNull() ? QStringLiteral("~") : v.toString(); };
        for (const McxMarginPercent& p : showMcxMarginPercentages(session, QStringLiteral("MCX"), k16, zeroOnly))
            out << QStringLiteral("%1|%2|%3 %4 %5")
                       .arg(p.symbol, p.expiry.toString(QStringLiteral("dd-MM-yyyy")), amount(p.exposure),
                            amount(p.longMargin), amount(p.shortMargin));
        return out;
    }
};

TEST_F(McxMarginPercentagesTest, ShowAddsTheTradedContractsOnceAndUpdateWritesEveryRow) {
    const QStringList first{"COPPER|30-01-2027|~ 2 ~", "GOLD|05-02-2027|~ ~ ~"};
    EXPECT_EQ(shown(), first) << "SILVER expired, CHANA is NCDEX's";
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(count(kDlymgnMcx), 2) << "shown twice, added once";
    EXPECT_EQ(shown(true), first) << "no exposure margin yet, the additional margins set or not";

    // The percent sign is dropped, 1.5 % giving 1.5; abc and a blank are stored as 0, and -1 stays
    // negative.
    const struct {
        const char* exposure;
        const char* longMargin;
        const char* shortMargin;
        const char* stored;
    } cells[] = {
        {"1.5 %", "abc", "", "1.5 0 0"},
        {" 4", "2.25", "-1", "4 2.25 -1"},
        {"", "3", "", "0 3 0"},
    };
    for (const auto& c : cells) {
        updateMcxMarginPercentages(session, {McxMarginCells{"GOLD", kGoldFeb, c.exposure, c.longMargin, c.shortMargin},
                                             McxMarginCells{"COPPER", kCopperJan, "", "2", ""}});
        // COPPER sorts first, so GOLD is at index 1; value gives an empty string for a missing
        // row, which fails the comparison without a crash.
        EXPECT_EQ(shown().value(1), QStringLiteral("GOLD|05-02-2027|") + c.stored) << c.exposure;
    }
    EXPECT_EQ(shown(true), (QStringList{"COPPER|30-01-2027|0 2 0", "GOLD|05-02-2027|0 3 0"}))
        << "an exposure margin of 0 is listed again";
    updateMcxMarginPercentages(session, {});
    EXPECT_EQ(count(kDlymgnMcx), 2);
}

TEST_F(McxMarginPercentagesTest, TheWindowListsAndSavesTheGrid) {
    mgn_mcx window(session);
    window.Text1->setText(QStringLiteral("16-12-2026"));
    window.Command4_Click();
    // Row 0 is the heading, so two contracts make three rows.
    ASSERT_EQ(window.Grid1->rows(), 3);
    EXPECT_EQ(window.Grid1->text(0, 2), QStringLiteral("Expiry Dt"));
    EXPECT_EQ(window.Grid1->text(2, 1), QStringLiteral("GOLD"));
    EXPECT_EQ(window.Grid1->text(2, 2), QStringLiteral("05-02-2027"));
    window.Grid1->setText(2, 3, QStringLiteral("7.5"));
    window.Command5_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Margin % Successfully Updated"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Information"));
    // Saving writes each listed row, which turns COPPER's blank exposure into 0 although only GOLD
    // was edited.
    EXPECT_EQ(shown(), (QStringList{"COPPER|30-01-2027|0 2 0", "GOLD|05-02-2027|7.5 0 0"}));
    window.Check2->setChecked(true);
    window.Command4_Click();
    // The heading and COPPER remain, whose exposure of 0 counts as not set.
    EXPECT_EQ(window.Grid1->rows(), 2) << "GOLD has its exposure margin";
}

}  // namespace
