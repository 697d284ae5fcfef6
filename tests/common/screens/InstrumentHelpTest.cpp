/*
 * Opens the instrument lookup over a small set of contracts and checks which rows it lists, how
 * typing narrows them and which click makes a choice. The caller sets v_exch before show(), then
 * reads picked(), V_symbol and v_expdate. Row 0 of the grid holds the headings, so for MCX the
 * contracts GOLD, GOLDM and SILVER are rows 1 to 3.
 */
#include "GridCells.h"
#include "TestDatabase.h"
#include "common/screens/inshelp.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace {

class InstrumentHelpTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        contract(tables::COCONTRACTS, "MCX", "GOLD", {2026, 2, 5}, 100);
        contract(tables::COCONTRACTS, "MCX", "GOLDM", {2026, 1, 5}, 10);
        contract(tables::COCONTRACTS, "MCX", "SILVER", {2026, 3, 5}, 30000);
        // Has no multiplier (NULL) and must be listed all the same.
        contract(tables::COCONTRACTS, "NCDEX", "GUARSEED", {2026, 1, 20}, QVariant());
        // A currency contract of the same exchange code is never listed.
        contract(tables::CUCONTRACTS, "MCX", "USDINR", {2026, 1, 28}, 1000);
    }
    // Both contract tables take the same columns, so one helper fills either. The currency row
    // therefore differs from the others by its table and not by its instrument type.
    void contract(const schema::Table& t, const char* exchange, const char* symbol, QDate expiry, QVariant multiplier) {
        insert(t, {{"EXCHANGE", exchange},
                   {"CONTNAME", QStringLiteral("FUTCOM%1").arg(QString::fromLatin1(symbol))},
                   {"INSTRUMENT_TYPE", "FUTCOM"},
                   {"SYMBOL", symbol},
                   {"EXPIRYDATE", expiry},
                   {"COMULTIPLIER", multiplier},
                   {"PRICEUNIT", "10GRMS"},
                   {"DELVUNIT", "KGS"},
                   {"MKTLOT", 1}});
    }
};

TEST_F(InstrumentHelpTest, ListsTheExchangesCommodityContractsAndNarrowsByTypedSymbol) {
    // Typed text is turned to upper case before it is matched, so "gold" finds GOLD and GOLDM. A
    // percent sign counts as an ordinary character: "G%" finds nothing, though two MCX symbols
    // begin with G. With no exchange set, nothing is listed.
    const struct {
        const char* exchange;
        const char* typed;
        QStringList symbols;
    } cases[] = {
        {"MCX", "", {"GOLD", "GOLDM", "SILVER"}},
        {"MCX", "gold", {"GOLD", "GOLDM"}},
        {"MCX", "GOLDM", {"GOLDM"}},
        {"MCX", "G%", {}},
        {"MCX", "USD", {}},
        {"NCDEX", "", {"GUARSEED"}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        inshelp help(session);
        help.v_exch = QString::fromLatin1(c.exchange);
        help.show();
        // Sent as key presses after show(), so the list narrows through the same path as when a
        // user types.
        QTest::keyClicks(help.Text1, QString::fromLatin1(c.typed));
        EXPECT_EQ(help.Text1->text(), QString::fromLatin1(c.typed).toUpper());
        EXPECT_EQ(test::gridColumn(help.grid(), inshelp::SymbolColumn), c.symbols) << c.exchange << " " << c.typed;
    }
}

TEST_F(InstrumentHelpTest, ShowsTheRowsColumnsInFullAndPicksOnlyFromTheFirstColumn) {
    inshelp help(session);
    help.v_exch = QStringLiteral("MCX");
    help.show();
    EXPECT_EQ(help.windowTitle(), "Instrument Help");
    EXPECT_EQ(help.Command1->text(), "Close");
    EXPECT_EQ(help.grid()->text(0, inshelp::ExpiryColumn), "Exp. Date");
    QStringList silver;
    // Relies on the columns from InstrumentColumn to MarketLotColumn being numbered without gaps
    // in display order. Row 3 is SILVER.
    for (int col = inshelp::InstrumentColumn; col <= inshelp::MarketLotColumn; ++col)
        silver << help.grid()->text(3, col);
    // A multiplier past four digits keeps its digits.
    EXPECT_EQ(silver, (QStringList{"FUTCOM", "SILVER", "05-03-2026", "30000.0000", "10GRMS", "KGS", "1"}));
    // The signal is emitted directly, so no mouse position is needed. A click on the symbol in row
    // 2 must leave the result untouched; the same row's pick column then returns GOLDM, with its
    // expiry of 5 January 2026 as the text 05-01-2026.
    Q_EMIT help.grid()->cellClicked(2, inshelp::SymbolColumn);
    EXPECT_FALSE(help.picked());
    EXPECT_TRUE(help.V_symbol.isEmpty());
    Q_EMIT help.grid()->cellClicked(2, inshelp::PickColumn);
    EXPECT_TRUE(help.picked());
    EXPECT_EQ(help.V_symbol, "GOLDM");
    EXPECT_EQ(help.v_expdate, "05-01-2026");

    inshelp closed(session);
    closed.v_exch = QStringLiteral("MCX");
    // A value set by the caller beforehand has to survive closing without a choice.
    closed.V_symbol = QStringLiteral("PRESET");
    closed.show();
    closed.Command1->click();
    EXPECT_FALSE(closed.picked());
    EXPECT_EQ(closed.V_symbol, "PRESET");
}

}  // namespace
