/*
 * Checks the margin table for one lot of each futures contract at three levels: the calculated
 * values, the choice of printer for the report, and the window with its two exports. A shared
 * fixture fills the rate, risk and contract tables and points the session at a temporary folder.
 * The calculation, report and window tests then read those same rows, so a changed input figure
 * moves the expected numbers in more than one test. Dialog answers are queued before the click
 * that asks for them.
 */
#include "RiskArrayValues.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "margin/screens/SPAN_PER.h"
#include "margin/span/SymbolMarginPerLot.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

namespace velto::margin {
namespace {

const QDate kDec(2026, 12, 29), kJan(2027, 1, 27);

// USDINR: 3 % a lot of 1000; December's array is worst at 250 with a price
// of 83.50, January's all losses' opposite (worst -5) at 84. EURINR's row is
// for options, GBPINR's month has no price: neither is listed.
class SymbolMarginPerLotTest : public test::DatabaseTest {
protected:
    // The members are built before this body runs, so folder already exists when its path is
    // handed to the session.
    SymbolMarginPerLotTest() {
        insert(tables::CUMTMPER, {{"INSTRUMENT", "USDINR"}, {"TYPE", "FUTCUR"}, {"LOTSIZE", 1000}, {"MTMVALPER", 3}});
        insert(tables::CUMTMPER, {{"INSTRUMENT", "EURINR"}, {"TYPE", "OPTCUR"}, {"LOTSIZE", 1000}, {"MTMVALPER", 3}});
        insert(tables::CUMTMPER, {{"INSTRUMENT", "GBPINR"}, {"LOTSIZE", 1000}, {"MTMVALPER", 2}});
        // Positive scenario values are losses and the largest one counts: 250 out of 100, 250 and
        // -40.
        array("USDINR", kDec, {100, 250, -40});
        array("USDINR", kJan, {-5, -20, -9});
        array("EURINR", kDec, {10});
        array("GBPINR", kDec, {10});
        price("USDINR", kDec, 83.5);
        price("USDINR", kJan, 84);
        price("EURINR", kDec, 90);
        for (const char* symbol : {"USDINR", "EURINR", "GBPINR"})
            contract(symbol, kDec);
        contract("USDINR", kJan);
        // The window test looks in this folder for files that must not appear there.
        session.applicationFolder = folder.path();
    }
    // Writes the scenario row of a contract without a price. The price goes into a second row of
    // the same table, told apart by its INSTRUMENT_TYPE, so a contract needs both calls to be
    // listed.
    void array(const char* symbol, const QDate& expiry, std::initializer_list<double> scenarios) {
        Values v{
            {"EXCHANGE", "NSE"}, {"SYMBOL", symbol}, {"INDEXTYPE", "FUT"}, {"EXPDATE", expiry}, {"STRIKEPRICE", 0}};
        addScenarios(v, scenarios);
        insert(tables::CUREPCAT_PARAM_FILE, v);
    }
    void price(const char* symbol, const QDate& expiry, double p) {
        insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", "NSE"},
                                             {"SYMBOL", symbol},
                                             {"INDEXTYPE", "FUT"},
                                             {"INSTRUMENT_TYPE", "C"},
                                             {"EXPDATE", expiry},
                                             {"PRICE", p}});
    }
    void contract(const char* symbol, const QDate& expiry) {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"},
                                     {"SYMBOL", symbol},
                                     {"INSTRUMENT_TYPE", "FUTCUR"},
                                     {"EXPIRYDATE", expiry},
                                     {"COMULTIPLIER", 1}});
    }
    QTemporaryDir folder;
};

// December: 250 / (1000 x 83.50) = 0.30 %; exposure 3 x 83.50 x 1000 / 100 =
// 2505; total 3.30 % and 2755, 2.755 a unit. January's worst scenario is a
// gain of 5: -0.01 %, exposure 2520, total 2.99 % and 2515.
TEST_F(SymbolMarginPerLotTest, OneLotOfEachFuturesContract) {
    const std::vector<span::LotMargin> lots = span::lotMargins(session, QStringLiteral("NSE"), {});
    // Stops the test here on a wrong count, because the lines below index both elements.
    ASSERT_EQ(lots.size(), 2u);
    EXPECT_EQ(lots[0].symbol, QStringLiteral("USDINR"));
    EXPECT_EQ(lots[0].expiry, kDec);
    EXPECT_DOUBLE_EQ(lots[0].span, 250);
    // Percentages are rounded to two decimals: 250 / 83500 is 0.2994 %, which gives 0.30.
    EXPECT_DOUBLE_EQ(*lots[0].spanPercent, 0.3);
    EXPECT_DOUBLE_EQ(*lots[0].exposure, 2505);
    EXPECT_DOUBLE_EQ(*lots[0].totalPercent, 3.3);
    EXPECT_DOUBLE_EQ(*lots[0].total, 2755);
    EXPECT_DOUBLE_EQ(*lots[0].perUnit, 2.755);
    EXPECT_DOUBLE_EQ(lots[1].span, -5);
    // -5 / 84000 is -0.00595 %, rounded to -0.01. A gain is kept as a negative margin and reduces
    // the total instead of being raised to zero.
    EXPECT_DOUBLE_EQ(*lots[1].spanPercent, -0.01);
    EXPECT_DOUBLE_EQ(*lots[1].total, 2515);
    // GBPINR has a rate, a contract and scenarios, so the absent price alone keeps it out.
    EXPECT_TRUE(span::lotMargins(session, QStringLiteral("NSE"), QStringLiteral("GBPINR")).empty());
    EXPECT_TRUE(span::lotMargins(session, QStringLiteral("USE"), {}).empty());
}

// Only the three Epson printers take the report, with their stationery;
// the plotter does not.
TEST_F(SymbolMarginPerLotTest, TheReportTakesTheLastEpsonPrinter) {
    const std::vector<report::PrinterInfo> plotterLast{{"LQ1070", "Epson LQ-1070 ESC/P 2"},
                                                       {"Hewlett-Packard HP-GL/2 Plotter", {}}};
    // The plotter stands last in the list, so the choice has to pass over it and reach the Epson
    // before it.
    const auto r = span::lotMarginReport(session, QStringLiteral("NSE"), {}, plotterLast);
    EXPECT_EQ(r->printer(), QStringLiteral("LQ1070"));
    EXPECT_EQ(r->pageSetup().widthMm, 350);
    // With the plotter alone the report still comes back, but with an empty printer name.
    EXPECT_TRUE(span::lotMarginReport(session, QStringLiteral("NSE"), {}, {plotterLast[1]})->printer().isEmpty());
}

// Show lists the rows below the headings; EXPORT writes the workbook the
// desk opens, read here by openpyxl; the PDF is read by pdftotext.
TEST_F(SymbolMarginPerLotTest, ShowExportAndPdfOnTheWindow) {
    SPAN_PER window(session);
    // The list also offers EURINR and GBPINR, although neither yields a row.
    EXPECT_EQ(window.Combo1->count(), 4) << "blank and the three symbols";
    window.Command1_Click();
    EXPECT_EQ(window.Grid1->text(1, 1), QStringLiteral("Symbol"));
    // Row 1 holds the headings, so December is row 2 and January row 3. Column 10 is the total and
    // column 5 the span.
    EXPECT_EQ(window.Grid1->text(2, 10), QStringLiteral("2755"));
    EXPECT_EQ(window.Grid1->text(3, 5), QStringLiteral("-5"));
    EXPECT_EQ(window.Grid1->rows(), 5);

    const QString book = QDir(folder.path()).filePath(QStringLiteral("SymbolMargin.xlsx"));
    dialogs.files.push_back(book);
    window.Command4_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Successfully Exported : ") + book);
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("123.log"))));
    // The workbook is counted from 0 and starts at the headings: cells[1][9] is the same total as
    // row 2, column 10 of the grid.
    const QJsonArray cells = test::spreadsheetRows(book);
    ASSERT_GE(cells.size(), 3);
    EXPECT_EQ(cells[0].toArray()[0].toString(), QStringLiteral("Symbol"));
    EXPECT_EQ(cells[1].toArray()[0].toString(), QStringLiteral("USDINR"));
    EXPECT_EQ(cells[1].toArray()[9].toString(), QStringLiteral("2755"));

    // The PDF asks for its file: the application folder's last one is
    // never replaced without a word.
    const QString exports = folder.filePath(QStringLiteral("my exports"));
    // The site is global to the process. It must be set before the click that proposes a file and
    // reset afterwards, or later tests would keep pointing at this test's folder.
    report::setSite({folder.path(), folder.filePath(QStringLiteral("print")), QString(), exports});
    const QString proposed = QDir(exports).filePath(
        QStringLiteral("SymbolMargin %1.pdf").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
    dialogs.files.push_back(proposed);
    window.Command6_Click();
    report::setSite({});
    // Index 1 is the second file chooser of this test; the workbook export opened the first.
    EXPECT_EQ(dialogs.chooserStarts.value(1), proposed);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("SymbolWise Margin Report Successfully Exported"));
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("SymbolMargin.pdf"))));
    const QString pdf = QString::fromUtf8(
        test::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), proposed, QStringLiteral("-")}).out);
    EXPECT_TRUE(pdf.contains(QStringLiteral("SymbolWise Margin Report"))) << pdf.toStdString();
    // The PDF prints amounts with two decimals, where the grid shows a plain 2755.
    EXPECT_TRUE(pdf.contains(QStringLiteral("2755.00")));
}

}  // namespace
}  // namespace velto::margin
