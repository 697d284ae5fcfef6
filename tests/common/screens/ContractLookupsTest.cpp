/*
 * Tests the contract and symbol lookups on two levels: the functions that read names, symbols and
 * multipliers, and the pick list windows built over them. A caller sets a window's inputs before
 * show(), the user narrows the list by typing, and a pick closes the window and leaves its result
 * in public fields beside picked(). The contracts set up for each test are chosen so that one
 * wrong rule changes a list or a count. Several tests open a second window to prove that nothing
 * carries over from the first.
 */
#include "GridCells.h"
#include "TestDatabase.h"
#include "common/ContractLookup.h"
#include "common/screens/conthelp.h"
#include "common/screens/symbolhelp.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace velto;

namespace {

class ContractLookupsTest : public test::DatabaseTest {
protected:
    // Each row has a purpose: a name shared by NSE and BSE, a symbol with a leading blank, a
    // contract without a multiplier, a symbol with an underscore, and a contract without an
    // exchange. The expected lists and counts below rest on these seven rows.
    void SetUp() override {
        contract("NSE", "FUTCURUSDINR26NOV2009", "USDINR", {2009, 11, 26}, 1);
        contract("NSE", "FUTCURUSDJPY26NOV2009", "USDJPY", {2009, 11, 26}, 0.01);
        contract("NSE", "OPTCURUSDINR29DEC2009", " USDINR", {2009, 12, 29}, QVariant());
        contract("NSE", "FUTCUREURINR29DEC2009", "EURINR", {2009, 12, 29}, 1);
        contract("BSE", "FUTCURUSDINR26NOV2009", "USDINR", {2009, 11, 26}, 1);
        contract("BSE", "FUTCURGBP_IN29DEC2009", "GBP_IN", {2009, 12, 29}, 1);
        contract(nullptr, "FUTCURNOEXCH29DEC2009", "NOEXCH", {2009, 12, 29}, 1);
    }
    // A null exchange pointer stores an empty column, which is not the same as asking for every
    // exchange with an empty text.
    void contract(const char* exchange, const char* name, const char* symbol, QDate expiry, QVariant multiplier) {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange ? QVariant(QString::fromLatin1(exchange)) : QVariant()},
                                     {"CONTNAME", name},
                                     {"SYMBOL", symbol},
                                     {"EXPIRYDATE", expiry},
                                     {"COMULTIPLIER", multiplier}});
    }
};

// An empty input sets no condition. With no exchange the name that NSE and BSE share appears once.
// The contract without an exchange is left out of the full list, yet is found once text is typed.
TEST_F(ContractLookupsTest, ContractNamesFollowTheCallersInputs) {
    // As a lower limit this drops the contracts of 26 November and keeps those of 29 December.
    const QDate dec1(2009, 12, 1);
    const struct {
        const char* exchange;
        QDate from;
        const char* on;
        const char* typed;
        QStringList names;
    } cases[] = {
        {"NSE",
         {},
         "",
         "",
         {"FUTCUREURINR29DEC2009", "FUTCURUSDINR26NOV2009", "FUTCURUSDJPY26NOV2009", "OPTCURUSDINR29DEC2009"}},
        {"",
         {},
         "",
         "",
         {"FUTCUREURINR29DEC2009", "FUTCURGBP_IN29DEC2009", "FUTCURUSDINR26NOV2009", "FUTCURUSDJPY26NOV2009",
          "OPTCURUSDINR29DEC2009"}},
        {"NSE", dec1, "", "", {"FUTCUREURINR29DEC2009", "OPTCURUSDINR29DEC2009"}},
        {"NSE", {}, "26-11-2009", "", {"FUTCURUSDINR26NOV2009", "FUTCURUSDJPY26NOV2009"}},
        {"NSE", {}, "31-11-2009", "", {}},
        {"NSE", {}, "", "USD", {"FUTCURUSDINR26NOV2009", "FUTCURUSDJPY26NOV2009", "OPTCURUSDINR29DEC2009"}},
        {"NSE", {}, "", "USDINR26", {"FUTCURUSDINR26NOV2009"}},
        {"", {}, "", "GBP_", {"FUTCURGBP_IN29DEC2009"}},
        {"", {}, "", "GBP%", {}},
        {"", {}, "", "NOEX", {"FUTCURNOEXCH29DEC2009"}},
    };
    // The typed text may stand anywhere in the name. An impossible date such as 31-11-2009 gives
    // an empty list, not an unfiltered one, and % and _ are matched as plain characters, so GBP%
    // finds nothing.
    for (const auto& c : cases) {
        ContractFilter filter;
        filter.exchange = QString::fromLatin1(c.exchange);
        filter.expiringFrom = c.from;
        filter.expiringOn = QString::fromLatin1(c.on);
        filter.typed = QString::fromLatin1(c.typed);
        EXPECT_EQ(contractNames(session, filter), c.names) << c.exchange << " " << c.on << " " << c.typed;
    }
    EXPECT_EQ(contractMultiplier(session, QStringLiteral("NSE"), QStringLiteral("FUTCURUSDJPY26NOV2009")), 0.01);
    // This contract's multiplier is empty in the table and reads as 1. Without an exchange, as in
    // the next check, there is no answer at all, which a caller can tell apart from 1.
    EXPECT_EQ(contractMultiplier(session, QStringLiteral("NSE"), QStringLiteral("OPTCURUSDINR29DEC2009")), 1.0);
    EXPECT_EQ(contractMultiplier(session, QString(), QStringLiteral("FUTCURUSDJPY26NOV2009")), std::nullopt);
}

// Three windows are opened in turn, each with different inputs, and each must show only what its
// own inputs ask for.
TEST_F(ContractLookupsTest, EachContractLookupStartsFreshAndSaysWhetherItPicked) {
    conthelp first(session);
    first.v_exch = QStringLiteral("NSE");
    // With this date two of the four NSE contracts remain; the next window sets no date and must
    // list all four.
    first.v_expdate = QDate(2009, 12, 1);
    first.show();
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Contract Help"));
    EXPECT_EQ(first.cmdClose->toolTip(), QStringLiteral("Close"));
    EXPECT_EQ(test::gridColumn(first.grid(), conthelp::NameColumn),
              (QStringList{"FUTCUREURINR29DEC2009", "OPTCURUSDINR29DEC2009"}));
    first.close();

    conthelp help(session);
    help.v_exch = QStringLiteral("NSE");
    help.show();
    EXPECT_EQ(test::gridColumn(help.grid(), conthelp::NameColumn).size(), 4) << "no expiry left from another use";
    // Small letters are typed on purpose: the box turns them into capitals, and the list narrows
    // as the keys arrive without any further command.
    QTest::keyClicks(help.txtSearch, QStringLiteral("usdj"));
    EXPECT_EQ(help.txtSearch->text(), QStringLiteral("USDJ"));
    EXPECT_EQ(test::gridColumn(help.grid(), conthelp::NameColumn), QStringList{"FUTCURUSDJPY26NOV2009"});
    // Row 0 holds the headings, so row 1 is the first contract. Enter picks the current row even
    // from the name column.
    help.grid()->setCurrent(1, conthelp::NameColumn);
    QTest::keyClick(help.grid()->view(), Qt::Key_Enter);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(help.picked());
    EXPECT_EQ(help.v_cont, QStringLiteral("FUTCURUSDJPY26NOV2009"));
    EXPECT_EQ(help.v_multiplier, 0.01);

    // Every exchange: the name is picked, the multiplier stays as it was.
    conthelp all(session);
    all.show();
    EXPECT_EQ(test::gridColumn(all.grid(), conthelp::NameColumn).size(), 5);
    // The signal is raised directly, as a click on the pick column would raise it. Row 4 of the
    // five sorted names is the USDJPY contract, whose own multiplier is 0.01; the field stays at 1
    // because no exchange was given to look it up by.
    Q_EMIT all.grid()->cellClicked(4, conthelp::PickColumn);
    EXPECT_TRUE(all.picked());
    EXPECT_EQ(all.v_cont, QStringLiteral("FUTCURUSDJPY26NOV2009"));
    EXPECT_EQ(all.v_multiplier, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Every way out is tried on both windows, since a caller reads the result fields after the window
// has gone.
TEST_F(ContractLookupsTest, LeavingALookupWithoutAPickHandsNothingBack) {
    const struct {
        const char* how;
        std::function<void(PickList&)> leave;
    } ways[] = {
        {"Close",
         [](PickList& w) {
             // Only the contract window's Close button is used here; the symbol window is closed
             // directly instead.
             if (auto* contracts = qobject_cast<conthelp*>(&w))
                 contracts->cmdClose->click();
             else
                 w.close();
         }},
        {"Esc", [](PickList& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close box", [](PickList& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        conthelp contracts(session);
        // A value the caller put in beforehand must survive, although a row is made current before
        // leaving.
        contracts.v_cont = QStringLiteral("PRESET");
        contracts.show();
        contracts.grid()->setCurrent(1, conthelp::NameColumn);
        way.leave(contracts);
        EXPECT_FALSE(contracts.picked()) << way.how;
        EXPECT_EQ(contracts.v_cont, QStringLiteral("PRESET")) << way.how;

        symbolhelp symbols(session);
        symbols.show();
        way.leave(symbols);
        EXPECT_FALSE(symbols.picked()) << way.how;
        EXPECT_TRUE(symbols.V_symbol.isEmpty()) << way.how;
    }
}

// The symbol stored with a leading blank is trimmed before repeats are removed, so USDINR is
// listed once for NSE. Unlike the names, the full list of symbols includes the contract without an
// exchange.
TEST_F(ContractLookupsTest, SymbolsAreListedOnceWithoutBlanksAndPickedFromTheBlankColumn) {
    EXPECT_EQ(contractSymbols(session, QString()), (QStringList{"EURINR", "GBP_IN", "NOEXCH", "USDINR", "USDJPY"}));
    EXPECT_EQ(contractSymbols(session, QStringLiteral("NSE")), (QStringList{"EURINR", "USDINR", "USDJPY"}));
    EXPECT_EQ(contractSymbols(session, QStringLiteral("NSE"), QStringLiteral("USDI")), QStringList{"USDINR"});
    EXPECT_EQ(contractSymbols(session, QString(), QStringLiteral("GBP%")), QStringList{});

    symbolhelp help(session);
    help.v_exch = QStringLiteral("BSE");
    help.show();
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Symbol Help"));
    EXPECT_EQ(test::gridColumn(help.grid(), symbolhelp::SymbolColumn), (QStringList{"GBP_IN", "USDINR"}));
    QTest::keyClicks(help.txtSearch, QStringLiteral("us"));
    EXPECT_EQ(test::gridColumn(help.grid(), symbolhelp::SymbolColumn), QStringList{"USDINR"});
    // The window must still be open after this click, or the pick by keyboard that follows would
    // prove nothing.
    Q_EMIT help.grid()->cellClicked(1, symbolhelp::SymbolColumn);
    EXPECT_TRUE(help.isVisible()) << "only the blank column picks";
    help.grid()->setCurrent(1, symbolhelp::PickColumn);
    // The main Return key is pressed here; the contract window's test uses the keypad's Enter.
    QTest::keyClick(help.grid()->view(), Qt::Key_Return);
    EXPECT_TRUE(help.picked());
    EXPECT_EQ(help.V_symbol, QStringLiteral("USDINR"));

    // Both the exchange and the typed text of the window before must be gone.
    symbolhelp next(session);
    next.show();
    EXPECT_EQ(test::gridColumn(next.grid(), symbolhelp::SymbolColumn).size(), 5) << "no exchange from the last use";
    EXPECT_TRUE(next.txtSearch->text().isEmpty());
}

}  // namespace
