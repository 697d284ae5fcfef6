/*
 * Checks a client ledger grid and its CSV and workbook exports against a small book that the
 * fixture posts afresh for a test. The tests ask for April 2024 through Command5_Click, which has
 * to fill Grid1 before the grid is read or exported. Scripted dialogs stand in for the user: file
 * names queued in advance answer the choosers in turn, and the messages told are kept for
 * checking. A temporary folder takes the written files, which are read back and compared with the
 * same figures as the grid.
 */
#include "LedgerBook.h"
#include "OpenedFiles.h"
#include "TestFiles.h"
#include "accounts/FinLedgerGrid.h"
#include "accounts/screens/FinledGrid.h"
#include "accounts/screens/LineGrid.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace velto::test {
namespace {

// C1 opens April with 800 to his credit (1000 less a debit of 200 in
// March); on 2 April a bill and, entered after it, a receipt that the grid
// lists first by its narration. C2 opens with 20 to his debit and has a
// bill and a reversal written as a negative debit.
class FinledGridTest : public LedgerBook {
protected:
    // The amounts of line() are debit, then credit, while opening() takes one signed amount, a
    // credit being positive. Each posting is balanced by a line on BANK, a code that sorts before
    // C1 and so stays outside the range that april() asks for.
    void SetUp() override {
        account("C1", "CLIENT ONE", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
        account("C2", "CLIENT TWO", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
        account("BANK", "BANK", "Current Assets", "Bank Accounts");
        opening("C1", "NSE", 1000);
        opening("C2", "NSE", -20);
        // Dated before the first of April, so the grid shows it only within the opening balance:
        // 1000 - 200 = 800.
        post({2024, 3, 30}, {line("C1", "NSE", 200, 0), line("BANK", "NSE", 0, 200)});
        post({2024, 4, 2}, {line("C1", "NSE", 1234.5, 0, "B1", "Bill"), line("BANK", "NSE", 0, 1234.5, "B1")});
        post({2024, 4, 2}, {line("C1", "NSE", 0, 100, {}, "Amount received"), line("BANK", "NSE", 100, 0)});
        post({2024, 4, 10}, {line("C2", "NSE", 10, 0, "B2", "Bill"), line("BANK", "NSE", 0, 10, "B2")});
        post({2024, 4, 11}, {line("C2", "NSE", -4, 0, "B3", "Reversal"), line("BANK", "NSE", 0, -4, "B3")});
        session.vars.compAdd1 = QStringLiteral("1 Main Road");
        session.vars.compAdd2 = QStringLiteral("Fort");
        // The third address line is left empty on purpose: the heading keeps its place, giving two
        // commas in a row between Fort and Mumbai.
        session.vars.compAdd4 = QStringLiteral("Mumbai");
        session.applicationFolder = folder.path();
    }
    static accounts::FinLedgerRequest april() {
        accounts::FinLedgerRequest r;
        r.from = QDate(2024, 4, 1);
        r.to = QDate(2024, 4, 30);
        r.firstCode = QStringLiteral("C1");
        r.lastCode = QStringLiteral("C2");
        return r;
    }
    // The grid's rows from the first client heading: "cells 1 to 7|B" (B: bold).
    static QStringList shown(const grid::Grid& g) {
        QStringList out;
        // Starts below the fixed header lines, which are checked one by one in the test itself.
        // gridRowOfLine turns an index into the ledger's lines into a grid row, so the expected
        // rows do not depend on where the grid begins.
        for (int row = accounts::gridRowOfLine(accounts::kLedgerGridHeaderRows); row < g.rows(); ++row) {
            QStringList cells;
            for (int c = 1; c < accounts::kLedgerGridColumns; ++c)
                cells << g.text(row, c);
            // Empty cells still add their separating space, so the gaps in an expected row count
            // its empty columns. Trimming drops the leading space of a totals row, whose date cell
            // is empty.
            out << (cells.join(' ').trimmed() + (g.cellFont(row, 1).bold() ? "|B" : "|"));
        }
        return out;
    }
    QTemporaryDir folder;
};

TEST_F(FinledGridTest, ClientsTheirSignedTotalsAndTheFormulaFirms) {
    // The balance runs as credit less debit: 800 + 100 = 900, then 900 - 1234.50 = -334.50. The
    // opening balance counts in the totals, so C1 has a credit of 800 + 100 = 900. For C2 the
    // negative debit lowers the sum, 20 + 10 - 4 = 26, and the grand total is 1234.5 + 26 =
    // 1260.5.
    const QStringList rows{"Client:  C1   CLIENT ONE|B",
                           "01-04-2024 ***Opening Balance   0.00 800.00 800.00|",
                           "02-04-2024 Amount received   0.00 100.00 900.00|",
                           "02-04-2024 Bill B1  1234.50 0.00 -334.50|",
                           "** Client Totals   1234.5 900|B",
                           "|B",
                           "|",
                           "Client:  C2   CLIENT TWO|B",
                           "01-04-2024 ***Opening Balance   20.00 0.00 -20.00|",
                           "10-04-2024 Bill B2  10.00 0.00 -30.00|",
                           "11-04-2024 Reversal B3  -4.00 0.00 -26.00|",
                           "** Client Totals   26 0|B",
                           "|B",
                           "* Totals    1260.5 900|B"};
    // The company name alone decides whether the client totals carry formulas; the cells read the
    // same in the three cases, so the expected rows are shared.
    struct Case {
        const char* company;
        QStringList formulas;  // of the two client totals rows, columns 5 and 6
    } cases[] = {
        {"VELTO DEMO TRADERS", {"", "", "", ""}},
        {"CORAL FX", {"=SUM(E6:E9)", "=SUM(F6:F9)", "=SUM(E13:E16)", "=SUM(F13:F16)"}},
        {"YAVATMAL BROKING", {"=SUM(E6:E9)", "=SUM(F6:F9)", "=SUM(E13:E16)", "=SUM(F13:F16)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.company);
        session.vars.companyName = QString::fromLatin1(c.company);
        accounts::FinledGrid window(session);
        ASSERT_TRUE(window.Command5_Click(april()));
        const grid::Grid& g = *window.Grid1;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("FinledGrid"));
        EXPECT_EQ(g.text(accounts::gridRowOfLine(0), 1), session.vars.companyName);
        EXPECT_EQ(g.text(accounts::gridRowOfLine(1), 1), QStringLiteral("1 Main Road,Fort,,Mumbai"));
        EXPECT_EQ(g.text(accounts::gridRowOfLine(2), 1),
                  QStringLiteral("Client Financial Ledger :01-04-2024 To 30-04-2024"));
        EXPECT_EQ(g.text(accounts::gridRowOfLine(4), 3), QStringLiteral("Billno"));
        EXPECT_EQ(shown(g), rows) << "totals add the lines as signed, the grid showing the sums";
        QStringList formulas;
        for (int line : {9, 16})
            for (int col : {5, 6})
                formulas << g.formula(accounts::gridRowOfLine(line), col);
        EXPECT_EQ(formulas, c.formulas);
        EXPECT_TRUE(g.formula(accounts::gridRowOfLine(18), 5).isEmpty()) << "the grand totals stay numbers";
    }
}

// Each export is told and opened once written; the workbook holds grid row
// r on sheet row r + 1, where the formulas sum the heading and the lines.
TEST_F(FinledGridTest, ExportsAreToldAndOpenedOnceWritten) {
    session.vars.companyName = QStringLiteral("CORAL FX");
    accounts::FinledGrid window(session);
    ASSERT_TRUE(window.Command5_Click(april()));
    OpenedFiles opened;
    report::setSite({folder.path(), folder.filePath(QStringLiteral("print")), QString(), folder.path()});
    // Two answers for each export: a path in a folder that does not exist, so that writing fails,
    // and an empty name, which is a cancelled chooser. They are used up in the order queued, so
    // the two CSV answers must come before the two workbook ones.
    for (const QString& answer : {folder.filePath(QStringLiteral("missing/a.csv")), QString()})
        dialogs.files.push_back(answer);
    for (const QString& answer : {folder.filePath(QStringLiteral("missing/a.xlsx")), QString()})
        dialogs.files.push_back(answer);
    window.Command1_Click();
    window.Command1_Click();
    window.Command9_Click();
    window.Command9_Click();
    // A failed export may tell something of its own, so only the success message is ruled out.
    for (const auto& message : dialogs.messages)
        EXPECT_FALSE(message.text.startsWith(QStringLiteral("File Export to"))) << message.text.toStdString();
    EXPECT_TRUE(opened.paths.isEmpty()) << "not written, or cancelled";

    // The ledger's own last day, not the day of the export.
    const QString day = april().to.toString(QStringLiteral("dd-MM-yyyy"));
    const QString csv = folder.filePath(QStringLiteral("FinLedger %1.csv").arg(day));
    const QString xls = folder.filePath(QStringLiteral("FinLedger %1.xlsx").arg(day));
    // The four choosers of the failed and cancelled attempts are dropped from the record, leaving
    // the two below to be compared exactly.
    dialogs.chooserStarts.clear();
    dialogs.files.push_back(csv);
    dialogs.files.push_back(xls);
    window.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Export to ") + csv);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    window.Command9_Click();
    EXPECT_EQ(dialogs.chooserStarts, (QStringList{csv, xls})) << "each export asks, proposing its dated name";
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Export to ") + xls);
    EXPECT_EQ(opened.paths, (QStringList{csv, xls}));
    const QStringList lines = QString::fromUtf8(read(csv)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("CORAL FX,,,,,,"));
    // The CSV holds the sum as a number with two decimals, although this company's grid cell has a
    // formula; the workbook below keeps the formula.
    EXPECT_EQ(lines[9], QStringLiteral(",** Client Totals,,,1234.50,900.00,"));
    const QJsonArray sheet = spreadsheetRows(xls);
    // Five header lines, seven for C1 with its two blank rows, six for C2 with its one, and the
    // grand total make 19. The indexes below count from 0, so sheet[8] is sheet row 9.
    ASSERT_EQ(sheet.size(), 19);
    EXPECT_EQ(sheet[4].toArray()[6].toString(), QStringLiteral("Net. Balance"));
    EXPECT_EQ(sheet[5].toArray()[0].toString(), QStringLiteral("Client:  C1   CLIENT ONE")) << "sheet row 6";
    EXPECT_EQ(sheet[8].toArray()[4].toDouble(), 1234.5) << "sheet row 9, column E: the bill's debit";
    EXPECT_EQ(sheet[9].toArray()[4].toString(), QStringLiteral("=SUM(E6:E9)"));
    EXPECT_EQ(sheet[9].toArray()[5].toString(), QStringLiteral("=SUM(F6:F9)"));
    EXPECT_EQ(sheet[18].toArray()[4].toDouble(), 1260.5);
    report::setSite({});
}

TEST_F(FinledGridTest, NoRowsLeaveTheHeaderAndOneEmptyRow) {
    // The line builder is tried first by itself, with the ledger's real field names but no rows,
    // then the window with a code that has no account.
    const auto lines =
        accounts::ledgerGridLines(accounts::ledgerGridHeader(session, {}, {}),
                                  report::RowSource::held(accounts::financialLedger(session, {}).fields(), {}), true);
    ASSERT_EQ(lines.size(), accounts::kLedgerGridHeaderRows + 1);
    EXPECT_EQ(lines.last(), accounts::GridLine{});
    accounts::FinLedgerRequest nobody = april();
    nobody.firstCode = nobody.lastCode = QStringLiteral("NOBODY");
    accounts::FinledGrid window(session);
    ASSERT_TRUE(window.Command5_Click(nobody));
    // Lines count from 0, so the row of the line after the last one equals the number of rows in
    // the grid.
    EXPECT_EQ(window.Grid1->rows(), accounts::gridRowOfLine(accounts::kLedgerGridHeaderRows + 1));
}

}  // namespace
}  // namespace velto::test
