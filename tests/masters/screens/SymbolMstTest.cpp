/*
 * Checks that the symbol screen keeps one lot and MTM percent for each index and symbol, and that
 * its lookup fills in a symbol. The save cases run in sequence on one screen, each reading the
 * table back through stored(), so a refused save has to leave the row of the case before.
 */
#include "Modal.h"
#include "TestDatabase.h"
#include "common/screens/symbolhelp.h"
#include "masters/screens/SymbolMst.h"
#include "platform/grids/Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace velto;
using namespace velto::masters;

namespace {

class SymbolMstTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        // FUTCUR is there twice and OPTCUR once, yet the index box must offer two entries: repeats
        // are merged and the option type is left out.
        for (const char* type : {"FUTCUR", "OPTCUR", "FUTIRD", "FUTCUR"})
            insert(tables::INSTRUMENTS, {{"INSTRUMENT_TYPE", type}});
        // The lookup lists symbols from the contracts, so this row is the one it can pick.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"CONTNAME", "X"}, {"SYMBOL", "EURINR"}});
    }
    // LOTSIZE|MTMVALPER of the symbol's rows.
    QStringList stored(const char* symbol) {
        // Fixed to FUTCUR, the index selected throughout the save cases. A null column reads as
        // "~".
        return rows(
            QStringLiteral("SELECT LOTSIZE, MTMVALPER FROM %1 WHERE INSTRUMENT = ? AND INSTRUMENT_TYPE = 'FUTCUR'")
                .arg(table(tables::CUINSTRUMENTS)),
            {QString::fromLatin1(symbol)});
    }
};

TEST_F(SymbolMstTest, KeepsTheLotAndMtmPercentOfASymbol) {
    SymbolMst w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Symbol Master"));
    ASSERT_EQ(w.cboIndex->count(), 2);
    EXPECT_EQ(w.cboIndex->itemText(0), QStringLiteral("FUTCUR"));
    EXPECT_EQ(w.cboIndex->itemText(1), QStringLiteral("FUTIRD"));

    const struct {
        const char* symbol;
        const char* lot;
        const char* mtm;
        const char* text;
        // What the table holds after the case. One entry after several saves shows that a repeat
        // updates the row and adds no second one.
        QStringList row;
    } cases[] = {
        {"", "1000", "5", "Symbol is Missing!", {}},
        {"USDINR", "1O00", "5", "Invalid value!", {}},
        {"USDINR", "1000", "5%", "Invalid value!", {}},
        {"USDINR", "1000", "", "symbol Details Successfully Added/Updated", {"1000|~"}},
        {"USDINR", "", "", "symbol Details Successfully Added/Updated", {"~|0"}},
        {"USDINR", "2000", "2.5", "symbol Details Successfully Added/Updated", {"2000|2.5"}},
        {"USDINR",
         "1234567",
         "2.5",
         "A number is larger than its column holds: LOTSIZE: 1234567 is too large for NUMBER(6)",
         {"2000|2.5"}},
    };
    // The lot "1O00" has a letter O in it. An empty MTM percent leaves null on the first save, but
    // 0 on the next, when the row already exists. The lot of seven digits is refused and 2000|2.5
    // stays.
    for (const auto& c : cases) {
        w.txtSymbol->setText(QString::fromLatin1(c.symbol));
        w.txtLot->setText(QString::fromLatin1(c.lot));
        w.txtMtm->setText(QString::fromLatin1(c.mtm));
        w.cmdSave->click();
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(c.text));
        EXPECT_EQ(stored("USDINR"), c.row) << c.text;
    }
    // Message 3 is the first success; the three before it are refusals.
    EXPECT_EQ(dialogs.messages[3].title, QStringLiteral("Message"));
    EXPECT_EQ(w.cboIndex->currentText(), QStringLiteral("FUTCUR")) << "the index stays for the next symbol";

    w.txtSymbol->setText(QStringLiteral("USDINR"));
    // Loads the stored values for an index and symbol into the boxes.
    w.SymbolData(w.cboIndex->currentText(), w.txtSymbol->text());
    EXPECT_EQ(w.txtLot->text(), QStringLiteral("2000"));
    EXPECT_EQ(w.txtMtm->text(), QStringLiteral("2.5"));
    // USDINR has no row under FUTIRD, so both boxes must be emptied and not keep the FUTCUR
    // values.
    w.cboIndex->setCurrentText(QStringLiteral("FUTIRD"));
    w.SymbolData(w.cboIndex->currentText(), w.txtSymbol->text());
    EXPECT_TRUE(w.txtLot->text().isEmpty());
    EXPECT_TRUE(w.txtMtm->text().isEmpty());

    // Comes last, as it leaves the box without any index to choose.
    w.cboIndex->clear();
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Index is Missing!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
}

TEST_F(SymbolMstTest, TheLookupFillsTheSymbolOnlyWhenItPicks) {
    SymbolMst w(session);
    // Not the symbol the lookup offers, so a cancel that picked all the same would be noticed.
    w.txtSymbol->setText(QStringLiteral("GBPINR"));
    {
        auto close = test::onModal<symbolhelp>([](symbolhelp& help) { help.close(); });
        w.cmdSymbol->click();
    }
    EXPECT_EQ(w.txtSymbol->text(), QStringLiteral("GBPINR"));
    {
        auto pick = test::onModal<symbolhelp>(
            [](symbolhelp& help) { Q_EMIT help.grid()->cellClicked(1, symbolhelp::PickColumn); });
        w.cmdSymbol->click();
    }
    EXPECT_EQ(w.txtSymbol->text(), QStringLiteral("EURINR"));
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
