/*
 * Works the closing rate entry window: contract prices in Grid1, reference rates in Grid2, and the
 * link to the rate archive. For prices the order is fixed: show the contracts of a date and
 * exchange, type into the price cells, then save while the date, exchange and symbol filter are
 * still those shown. Results are read from the tables as well as from the grids, so a value that
 * merely stayed in a cell does not pass for a saved one.
 */
#include "GridCells.h"
#include "PriceFiles.h"
#include "masters/screens/rateentry.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace velto;
using namespace velto::test;
using masters::rateentry;

namespace {

class rateentryTest : public PriceTest {
protected:
    // One future and one option in the trade book, both NSE's, are what the price grid lists. The
    // strike is not part of the contract name built from them, so the saved rows carry it in a
    // column of its own.
    void SetUp() override {
        insert(tables::CUTRNMAST, {{"SYMBOL", "USDINR"},
                                   {"EXPIRYDATE", QDate(2012, 3, 26)},
                                   {"STRIKEPRICE", 0.0},
                                   {"OPTIONTYPE", "FF"},
                                   {"INSTRUMENT_TYPE", "FUTCUR"},
                                   {"EXCHANGE", "NSE"}});
        insert(tables::CUTRNMAST, {{"SYMBOL", "EURINR"},
                                   {"EXPIRYDATE", QDate(2012, 4, 26)},
                                   {"STRIKEPRICE", 68.0},
                                   {"OPTIONTYPE", "CE"},
                                   {"INSTRUMENT_TYPE", "OPTCUR"},
                                   {"EXCHANGE", "NSE"}});
    }
    // Drops the blank cells of unused rows and sorts the rest as text, so the tests do not depend
    // on the grid's row order.
    static QStringList filled(const grid::Grid* g, int column) {
        QStringList out;
        for (const QString& text : gridColumn(g, column))
            if (!text.isEmpty())
                out << text;
        out.sort();
        return out;
    }
    // The grid row of a symbol.
    static int rowOf(const grid::Grid* g, const char* symbol) {
        // Starts at 1 because row 0 is the heading. Both grids have the symbol in column 1. The
        // tests pass the result straight on as a row, so ask only for symbols that are listed;
        // others give -1.
        for (int row = 1; row < g->rows(); ++row)
            if (g->text(row, 1) == QLatin1String(symbol))
                return row;
        return -1;
    }
    // Locks NSE up to a date after the 26th, so the tests' trade date falls within the lock.
    void lockNse() {
        db().execute(
            QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
            {QDate(2012, 3, 31)});
    }
};

// F8 lists the trade book's contracts at 0; typed prices are saved with F9 in
// the table the check boxes choose, and shown again from it.
TEST_F(rateentryTest, ShowEditAndSaveInEachPriceTable) {
    rateentry w(session);
    w.show();
    // F8 and F9 reach the window as shortcuts, which needs it on screen; the tests that click its
    // buttons never show it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Closing Rate Entry"));
    EXPECT_EQ(w.m_show->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(w.m_save->shortcut(), QKeySequence(Qt::Key_F9));
    w.Text2->setText(QStringLiteral("26-03-2012"));
    // Check2 wins over Check3: with both ticked the prices go to CUDAILYPRICE_FAIR, and only
    // Check3 alone leads to CUDAILYPRICE_FAIR2.
    for (const auto& [fair, fair2, t] :
         {std::tuple{false, false, tables::CUDAILYPRICE}, std::tuple{true, true, tables::CUDAILYPRICE_FAIR},
          std::tuple{false, true, tables::CUDAILYPRICE_FAIR2}}) {
        w.Check2->setChecked(fair);
        w.Check3->setChecked(fair2);
        QTest::keyClick(&w, Qt::Key_F8);
        EXPECT_EQ(filled(w.Grid1, rateentry::SymbolColumn), (QStringList{"EURINR", "USDINR"}));
        // Two contracts, yet ten rows below the heading: the rest are blank.
        EXPECT_EQ(w.Grid1->rows() - 1, 10);
        w.Grid1->setText(rowOf(w.Grid1, "USDINR"), rateentry::PriceColumn, QStringLiteral("51.25"));
        w.Grid1->setText(rowOf(w.Grid1, "EURINR"), rateentry::PriceColumn, QStringLiteral("0.35"));
        QTest::keyClick(&w, Qt::Key_F9);
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Closing Rates Successfully Updated!"));
        EXPECT_EQ(prices(t), (QStringList{"26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FF|NSE|0",
                                          "26-03-2012|OPTCUREURINR26APR2012|0.35|26-04-2012|CE|NSE|68"}));
        // Blanks a cell first, so that the prices seen after F8 must have come from the table.
        // They return with four decimals, 0.35 as "0.3500".
        w.Grid1->setText(1, rateentry::PriceColumn, QString());
        QTest::keyClick(&w, Qt::Key_F8);
        EXPECT_EQ(filled(w.Grid1, rateentry::PriceColumn), (QStringList{"0.3500", "51.2500"}));
    }
    // The later rounds added nothing to the first table.
    EXPECT_EQ(count(tables::CUDAILYPRICE), 2);
}

// A listed contract's price cell starts empty; what is left so is not saved,
// a 0 typed is, and the message says how many were left.
TEST_F(rateentryTest, AnUntypedPriceIsNotSavedAsZero) {
    rateentry w(session);
    w.Text2->setText(QStringLiteral("26-03-2012"));
    w.Command1->click();
    EXPECT_TRUE(filled(w.Grid1, rateentry::PriceColumn).isEmpty());
    // A typed 0 is a price, an empty cell is none. USDINR is therefore saved at 0, EURINR is the
    // one contract reported as left out, and the blank rows are not counted.
    w.Grid1->setText(rowOf(w.Grid1, "USDINR"), rateentry::PriceColumn, QStringLiteral("0"));
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Closing Rates Successfully Updated!\n\n1 contract(s) were left "
                                                  "without a price and not saved."));
    EXPECT_EQ(prices(), QStringList{"26-03-2012|FUTCURUSDINR26MAR2012|0|26-03-2012|FF|NSE|0"});
}

// A save writes only what the grid was shown for, and nothing on a locked day.
TEST_F(rateentryTest, RefusedSavesAndRemovals) {
    rateentry w(session);
    w.Text2->setText(QStringLiteral("26-03-2012"));
    // Nothing has been shown yet, so there is nothing a save could belong to.
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Show the Closing Rates of this Date and Exchange First!"));
    w.Command1->click();
    // The grid still holds NSE's contracts; saving now would file them under BSE.
    w.Combo1->setCurrentText(QStringLiteral("BSE"));
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Show the Closing Rates of this Date and Exchange First!"));
    w.Combo1->setCurrentText(QStringLiteral("NSE"));
    // The symbol filter is part of what was shown too, although the message names only date and
    // exchange.
    w.Text1->setText(QStringLiteral("USDINR"));
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Show the Closing Rates of this Date and Exchange First!"));
    w.Text1->clear();
    // The date is checked before the comparison with what was shown, so an empty or impossible one
    // gets its own message.
    w.Text2->clear();
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trade Date is Missing!"));
    w.Text2->setText(QStringLiteral("31-02-2012"));
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
    EXPECT_EQ(count(tables::CUDAILYPRICE), 0);

    price("NSE", "FUTCURUSDINR26MAR2012", 51.25, QDate(2012, 3, 26), "FX");
    // Set while the window is already open: the lock is looked up at the click, not when the
    // window is built.
    lockNse();
    w.Text2->setText(QStringLiteral("26-03-2012"));
    w.Check1->setChecked(true);
    // With Check1 ticked, even the show button is refused on a locked day, and the price row
    // stays.
    w.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    EXPECT_EQ(count(tables::CUDAILYPRICE), 1);
}

// The rates: the yen typed per 100, stored per yen, shown and saved again
// unchanged; the bank's file with its question.
TEST_F(rateentryTest, ReferenceRatesTypedAndImported) {
    rateentry w(session);
    w.Text2->setText(QStringLiteral("26-03-2012"));
    w.Command7->click();
    EXPECT_EQ(filled(w.Grid2, rateentry::RateSymbolColumn), (QStringList{"EURUSD", "GBPUSD", "USDJPY"}));
    // Only the yen is typed, yet the save writes all three listed pairs, as the count of 3 further
    // down shows.
    w.Grid2->setText(rowOf(w.Grid2, "USDJPY"), rateentry::RbiRateColumn, QStringLiteral("62.5"));
    w.Command8->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Closing Rates Successfully Updated!"));
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT REF_RATE FROM %1 WHERE SYMB = 'USDJPY'").arg(table(tables::RBIREFRATE)))
            .toDouble(),
        0.625);
    // Shown from the stored 0.625 as 62.5000. Saving it untouched must divide by 100 again and end
    // at 0.625.
    w.Command7->click();
    EXPECT_EQ(w.Grid2->text(rowOf(w.Grid2, "USDJPY"), rateentry::RbiRateColumn), QStringLiteral("62.5000"));
    w.Command8->click();
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT REF_RATE FROM %1 WHERE SYMB = 'USDJPY'").arg(table(tables::RBIREFRATE)))
            .toDouble(),
        0.625);

    // Two rates for the day: the heading and the option line give none.
    const QString rates = file(QStringLiteral("CCRSett_prce_26032012.csv"),
                               {QStringLiteral("Date,Instrument,Symbol,Expiry,Strike,Rate"),
                                QStringLiteral("26-03-2012,FUTCUR,USDJPY,26-04-2012,0,63.5"),
                                QStringLiteral("26-03-2012,futcur,EURUSD,26-04-2012,0,70.1234"),
                                QStringLiteral("26-03-2012,OPTCUR,USDJPY,26-04-2012,80,1.5")});
    dialogs.files.push_back(rates);
    w.Command10->click();
    EXPECT_EQ(w.Text4->text(), rates);
    // The question comes although no file was imported before: rates typed for the day are enough
    // to raise it.
    dialogs.answers.push_back(ui::Answer::No);
    w.Command9->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("RBI Rate  File Already Imported for this Date!"));
    EXPECT_EQ(count(tables::RBIREFRATE), 3);
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command9->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Imported Successfully"));
    // Yes replaces the day's rates as a whole. GBPUSD, which the file does not name, is gone, so
    // three rows become two.
    EXPECT_EQ(count(tables::RBIREFRATE), 2);
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT REF_RATE FROM %1 WHERE SYMB = 'USDJPY'").arg(table(tables::RBIREFRATE)))
            .toDouble(),
        0.635);

    // The lines differ in expiry and rate, which refuses the file and leaves the two rates in
    // place.
    const QString twice = file(QStringLiteral("CCRSett_prce_26032012_2.csv"),
                               {QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-04-2012,0,70.1"),
                                QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-05-2012,0,70.2")});
    w.Text4->setText(twice);
    w.Command9->click();
    EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("The file gives two rates for EURUSD")));
    EXPECT_EQ(count(tables::RBIREFRATE), 2);
}

// The archive link opens only a web address, whatever the setting names.
TEST_F(rateentryTest, TheArchiveLinkOpensOnlyAWebAddress) {
    // Folder and velto.ini must be in place before the window is built, as the label already
    // carries the address right after that.
    session.applicationFolder = folder.path();
    file(QStringLiteral("velto.ini"),
         {QStringLiteral("[ReferenceRates]"), QStringLiteral("ArchivePage=file:///bin/sh")});
    rateentry w(session);
    EXPECT_EQ(w.Label8->text(), QStringLiteral("file:///bin/sh"));
    // The label shows the address just as it was set; its scheme is checked at the click, where
    // file: is turned down with a message.
    w.Label8_Click();
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("only an http or https address is opened")));
}

}  // namespace
