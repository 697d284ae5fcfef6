/*
 * Works the contract entry screen by keys and clicks through its opening state, saving, deleting
 * and lookup, then reads the last dialog and the contract table. A contract's name joins
 * instrument, symbol and expiry, as in FUTCUR, USDINR and 26NOV2009, and the tests find a row by
 * exchange and name. The session's exchange is the one the screen opens on and returns to after a
 * refresh, so a test that needs another sets it before building the screen.
 */
#include "ContractFiles.h"
#include "Modal.h"
#include "common/screens/conthelp.h"
#include "masters/screens/ContractEntry.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;
using namespace velto::masters;

namespace {

class ContractEntryTest : public test::ContractTest {
protected:
    void SetUp() override {
        // BSE is not the first of the list, so a screen that merely took the first entry would
        // open on NSE and fail.
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("BSE");
    }
    // Sets the texts without typing or leaving a field, so a value such as 31-02-2009 reaches the
    // screen's checks exactly as written.
    void fill(ContractEntry& w, const char* symbol, const char* expiry, const char* lot) {
        w.txtSymbol->setText(QString::fromLatin1(symbol));
        w.txtExpiry->setText(QString::fromLatin1(expiry));
        w.txtLot->setText(QString::fromLatin1(lot));
    }
};

TEST_F(ContractEntryTest, OpensOnTheMainWindowsExchangeWithItsKeys) {
    ContractEntry w(session);
    // The focus checks below need the window to be active, not just visible.
    showActive(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Contract Specification"));
    EXPECT_EQ(w.cboInstrument->currentText(), QStringLiteral("FUTCUR"));
    EXPECT_EQ(w.cboExchange->count(), 3);
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("BSE"));
    EXPECT_EQ(QApplication::focusWidget(), w.txtSymbol);
    EXPECT_EQ(w.txtSymbol->maxLength(), 20) << "the width of SYMBOL";
    const std::pair<QAction*, QKeySequence> keys[] = {{w.mnuHelp, Qt::Key_F4},
                                                      {w.mnuSave, Qt::Key_F9},
                                                      {w.mnuRefresh, Qt::Key_F2},
                                                      {w.mnuDelete, QKeySequence(Qt::CTRL | Qt::Key_D)}};
    for (const auto& [action, key] : keys)
        EXPECT_EQ(action->shortcut(), key) << action->text().toStdString();
    EXPECT_EQ(w.cmdDelete->text(), QStringLiteral("Delete(Ctrl+D)"));

    // Typed in lower case to show that the field turns its input into capitals.
    QTest::keyClicks(w.txtSymbol, QStringLiteral("usdinr"));
    EXPECT_EQ(w.txtSymbol->text(), QStringLiteral("USDINR"));
    QTest::keyClick(w.txtSymbol, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.txtExpiry);
    // Six digits are taken as day, month and two-digit year: 26, 11 and 09 become 26-11-2009 once
    // Return leaves the field.
    QTest::keyClicks(w.txtExpiry, QStringLiteral("261109"));
    QTest::keyClick(w.txtExpiry, Qt::Key_Return);
    EXPECT_EQ(w.txtExpiry->text(), QStringLiteral("26-11-2009")) << "read as dd-mm-yyyy on leaving";
    EXPECT_EQ(QApplication::focusWidget(), w.txtLot);
    QTest::keyClick(w.txtLot, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdSave);

    // Moves away from the session's exchange first, so that the refresh has something to put back.
    w.cboExchange->setCurrentText(QStringLiteral("MCX"));
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("BSE"));
    EXPECT_TRUE(w.txtSymbol->text().isEmpty());
    EXPECT_TRUE(w.txtExpiry->text().isEmpty());
    EXPECT_EQ(w.cboInstrument->currentText(), QStringLiteral("FUTCUR"));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ContractEntryTest, SaveChecksInOrderAndAddsANewContractOnly) {
    // The cases run in this order on one screen and one table. Those after the first successful
    // save rely on its contract being there, so moving a row changes what the later ones should
    // expect.
    const struct {
        const char* symbol;
        const char* expiry;
        const char* lot;
        const char* title;
        const char* text;
        // Rows in the contract table after the case, counted over all cases so far: 0 until USDINR
        // is saved, 1 while it is refused again, 2 with JPYINR.
        int contracts;
    } cases[] = {
        {"", "26-11-2009", "1000", "Validate", "Symbol is Missing!", 0},
        {"   ", "26-11-2009", "1000", "Validate", "Symbol is Missing!", 0},
        {"USDINR", "", "1000", "Validate", "Expiry Date is Missing!", 0},
        {"USDINR", "26-11-2009", "", "Validate", "Multiplier is Missing!", 0},
        {"USDINR", "26-11-2009", "0", "Validate", "Invalid Multiplier!", 0},
        {"USDINR", "26-11-2009", "LOT", "Validate", "Invalid Multiplier!", 0},
        {"USDINR", "26-11-2009", "-1000", "Validate", "Invalid Multiplier!", 0},
        {"USDINR", "31-02-2009", "1000", "Error", "A date is not in its form: literal does not match format string", 0},
        {"USDINR", "26-11-2009", "123456789", "Error",
         "A number is larger than its column holds: MKTLOT: 123456789 is too large for NUMBER(8)", 0},
        {"USDINR", "26-11-2009", "1000", "Validate", "Contract Master Successfully Saved", 1},
        {"USDINR", "26-11-2009", "2000", "Validate", "Contract Master Can't be Edited", 1},
        // The name is built from the trimmed symbol, so the check must be too.
        {"USDINR ", "26-11-2009", "1000", "Validate", "Contract Master Can't be Edited", 1},
        {" USDINR", "26-11-2009", "1000", "Validate", "Contract Master Can't be Edited", 1},
        {"JPYINR", "26-11-2009", "100000 UNITS", "Validate", "Contract Master Successfully Saved", 2},
    };
    ContractEntry w(session);
    showActive(w);
    for (const auto& c : cases) {
        fill(w, c.symbol, c.expiry, c.lot);
        // Saves by the shortcut. Focus stays where it is, so the expiry is not rewritten by
        // leaving its field.
        QTest::keyClick(&w, Qt::Key_F9);
        EXPECT_EQ(dialogs.last().title, QString::fromLatin1(c.title)) << c.text;
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(c.text));
        EXPECT_EQ(count(tables::CUCONTRACTS), c.contracts) << c.text;
    }
    // Fourteen cases, fourteen messages: a save says one thing, either the first check that failed
    // or that it succeeded.
    EXPECT_EQ(dialogs.messages.size(), std::size(cases));
    // Holds because the last case is a successful save; the check says nothing about refused ones.
    EXPECT_TRUE(w.txtSymbol->text().isEmpty()) << "a save refreshes the screen";

    const auto usdinr = contract("BSE", "FUTCURUSDINR26NOV2009");
    ASSERT_TRUE(usdinr);
    // Still the first save's lot: the later try with 2000 was refused and must not have touched
    // the row.
    EXPECT_EQ(usdinr->lot.toDouble(), 1000);
    // The screen's messages call the lot box "Multiplier", but the number typed there is stored as
    // the lot. The multiplier column is filled in by the program: 1 here, 0.01 for the yen pair.
    EXPECT_EQ(usdinr->multiplier.toDouble(), 1);
    EXPECT_EQ(usdinr->expiry, QDate(2009, 11, 26));
    // A future has no option type, and that is stored as null.
    EXPECT_TRUE(usdinr->optionType.isNull());
    EXPECT_EQ(usdinr->symbol, QStringLiteral("USDINR"));
    const auto yen = contract("BSE", "FUTCURJPYINR26NOV2009");
    ASSERT_TRUE(yen);
    EXPECT_EQ(yen->lot.toDouble(), 100000) << "the number the text begins with";
    EXPECT_EQ(yen->multiplier.toDouble(), 0.01) << "the yen pair's multiplier";
}

TEST_F(ContractEntryTest, DeleteAsksAndSparesContractsInUse) {
    // The first two share exchange, symbol and expiry and must go together. The third differs in
    // symbol and the fourth in exchange, so these two must survive.
    addContract("NSE", "FUTCURUSDINR26NOV2009", "USDINR", {2009, 11, 26}, 1000, 1);
    addContract("NSE", "OPTCURUSDINR26NOV2009", "USDINR", {2009, 11, 26}, 1000, 1, "OPTCUR");
    addContract("NSE", "FUTCUREURINR26NOV2009", "EURINR", {2009, 11, 26}, 1000, 1);
    addContract("BSE", "FUTCURUSDINR26NOV2009", "USDINR", {2009, 11, 26}, 1000, 1);
    session.currentExchange = QStringLiteral("NSE");
    ContractEntry w(session);
    showActive(w);
    // Fills the key, presses the delete shortcut and returns the last message. After a No that is
    // the question itself, after a Yes the outcome. The lot stays empty because deleting doesn't
    // need it.
    auto remove = [&](const char* symbol, const char* expiry, std::optional<ui::Answer> answer) {
        fill(w, symbol, expiry, "");
        // An answer is queued only where a question is expected. The calls without symbol or
        // expiry stop before it, and an unused answer would be taken by a later question.
        if (answer)
            dialogs.answers.push_back(*answer);
        QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
        return dialogs.last();
    };
    EXPECT_EQ(remove("", "26-11-2009", {}).text, QStringLiteral("Symbol is Missing!"));
    EXPECT_EQ(remove("USDINR", "", {}).text, QStringLiteral("Expiry Date is Missing!"));

    const ui::Message asked = remove("USDINR", "26-11-2009", ui::Answer::No);
    EXPECT_EQ(asked.title, QStringLiteral("Confirm"));
    EXPECT_EQ(asked.text, QStringLiteral("Delete the contracts of USDINR expiring 26-11-2009 on NSE?"));
    EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
    // Declined, so all four contracts are still there.
    EXPECT_EQ(count(tables::CUCONTRACTS), 4);

    const QString trades = table(tables::CUTRNMAST);
    // The trade names the option alone, yet the future of the same symbol and expiry must stay as
    // well: the deletion takes all of them or none.
    insert(tables::CUTRNMAST, {{"EXCHANGE", "NSE"}, {"SECURITYNAME", "OPTCURUSDINR26NOV2009"}});
    EXPECT_EQ(remove("USDINR", "26-11-2009", ui::Answer::Yes).text,
              QStringLiteral("Trades or closing prices of NSE use OPTCURUSDINR26NOV2009! Contract Master can't be "
                             "Deleted"));
    db().execute(QStringLiteral("DELETE FROM %1").arg(trades));
    // With the trade gone, a closing price now holds the future. Prices name the contract in
    // CONTNAME, trades in SECURITYNAME.
    insert(tables::CUDAILYPRICE, {{"EXCHANGE", "NSE"}, {"CONTNAME", "FUTCURUSDINR26NOV2009"}});
    EXPECT_TRUE(remove("USDINR", "26-11-2009", ui::Answer::Yes).text.contains(QStringLiteral("FUTCURUSDINR26NOV2009")));
    // Two refused deletions later nothing is missing, not even the contract that was free each
    // time.
    EXPECT_EQ(count(tables::CUCONTRACTS), 4);
    // The price is moved to BSE and not deleted: the same name in use on another exchange must not
    // block the deletion on NSE.
    db().execute(QStringLiteral("UPDATE %1 SET EXCHANGE = 'BSE'").arg(session.table(tables::CUDAILYPRICE)));

    const ui::Message removed = remove("USDINR", "26-11-2009", ui::Answer::Yes);
    EXPECT_EQ(removed.title, QStringLiteral("Message"));
    EXPECT_EQ(removed.text, QStringLiteral("Contract Master Detail Removed Successfully"));
    EXPECT_FALSE(contract("NSE", "FUTCURUSDINR26NOV2009"));
    EXPECT_FALSE(contract("NSE", "OPTCURUSDINR26NOV2009")) << "options of the symbol and expiry go too";
    EXPECT_TRUE(contract("NSE", "FUTCUREURINR26NOV2009"));
    EXPECT_TRUE(contract("BSE", "FUTCURUSDINR26NOV2009")) << "another exchange's stays";

    // The question comes before the search, so a Yes is needed even though nothing is left to
    // remove.
    EXPECT_EQ(remove("USDINR", "26-11-2009", ui::Answer::Yes).text,
              QStringLiteral("No Contract Master Detail Found to Remove"));
}

TEST_F(ContractEntryTest, TheLookupLoadsItsPickAndACancelLeavesTheFields) {
    // An option, so the pick has to change the instrument box too, which opens on FUTCUR.
    addContract("BSE", "OPTCURUSDINR29DEC2009", "USDINR", {2009, 12, 29}, 1000, 1, "OPTCUR");
    ContractEntry w(session);
    showActive(w);
    w.cboExchange->setCurrentText(QStringLiteral("BSE"));
    // Kept outside the block because the exchange can be read only while the lookup is open.
    QString listedFor;
    {
        // Set up before F4 is pressed: the lookup is modal, and the key press doesn't return until
        // it has closed.
        auto pick = test::onModal<conthelp>([&](conthelp& help) {
            listedFor = help.v_exch;
            // Stands for a click on the first data row's name, which picks that contract.
            Q_EMIT help.grid()->cellClicked(1, conthelp::NameColumn);
        });
        QTest::keyClick(&w, Qt::Key_F4);
    }
    EXPECT_EQ(listedFor, QStringLiteral("BSE"));
    EXPECT_EQ(w.txtSymbol->text(), QStringLiteral("USDINR"));
    EXPECT_EQ(w.txtExpiry->text(), QStringLiteral("29-12-2009"));
    EXPECT_EQ(w.cboInstrument->currentText(), QStringLiteral("OPTCUR"));
    EXPECT_EQ(w.lblContract->text(), QStringLiteral("OPTCURUSDINR29DEC2009"));
    EXPECT_EQ(w.txtLot->text(), QStringLiteral("1000")) << "the lot, which Save stores from this box";

    // Differs from the contract just loaded, so a cancel that loaded it again would show.
    w.txtSymbol->setText(QStringLiteral("EURINR"));
    {
        auto close = test::onModal<conthelp>([](conthelp& help) { help.close(); });
        w.cmdHelp->click();
    }
    EXPECT_EQ(w.txtSymbol->text(), QStringLiteral("EURINR")) << "nothing picked, nothing loaded";
    // The label still names the contract of the earlier pick, since a changed symbol alone doesn't
    // reset it.
    EXPECT_EQ(w.lblContract->text(), QStringLiteral("OPTCURUSDINR29DEC2009"));
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
