/*
 * Checks the lines of the grouped trial balance from rows made by hand, with no database or
 * window. account() builds the input and shown() flattens the lines trialGridLines returns into
 * short texts, leaving out the header rows, which have a test of their own. An account's closing
 * balance is its opening plus credits less debits, and the totals of sub-group, main group and
 * grand total add up the account figures above them.
 */
#include "accounts/TrialGrid.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::accounts;

namespace {

// An opening is positive for credit and negative for debit. The third group name stays empty.
TrialRow account(const char* code, const char* gr, const char* gr1, double opening, double debit, double credit) {
    TrialRow r;
    r.code = QString::fromLatin1(code);
    r.name = r.code + QStringLiteral(" NAME");
    r.gr = QString::fromLatin1(gr);
    r.gr1 = QString::fromLatin1(gr1);
    r.opening = Paise::fromAmount(opening);
    r.debit = Paise::fromAmount(debit);
    r.credit = Paise::fromAmount(credit);
    return r;
}

// The rows below the header rows as "caption|op dr cr fdr fcr|B" (B: bold),
// the account rows captioned by their code.
QStringList shown(const QList<TrialRow>& rows) {
    const QList<GridLine> lines = trialGridLines(QStringLiteral("ACME"), QStringLiteral("heading"), rows);
    QStringList out;
    for (qsizetype i = kTrialGridHeaderRows; i < lines.size(); ++i) {
        const GridLine& l = lines[i];
        // Account rows carry their code in cell 4; total rows leave it empty and put their caption
        // in cell 5.
        const QString caption = l.cell(4).isEmpty() ? l.cell(5) : l.cell(4);
        // Cells 6 to 10 hold the five figures. Trimming drops the blanks of empty cells, so a
        // spacer row becomes "||" and the difference row shows its one figure.
        out << (caption + '|' + l.cells.mid(6).join(' ').trimmed() + (l.bold ? "|B" : "|"));
    }
    return out;
}

TEST(TrialGridTest, GroupsCloseInTurnAndTheDifferenceIsExact) {
    // B01 closes at 500 - 200 = 300 debit and C01 at its opening of 250 credit, so the trial
    // difference is 300 - 250 = 50.
    const QList<TrialRow> worked{account("B01", "ASSETS", "BANK", 0, 500, 200),
                                 account("C01", "LIABILITIES", "CAPITAL", 250, 0, 0)};
    // Two cases guard against easy mistakes. A1 and A2 both have an empty sub-group but different
    // main groups, so comparing the sub-group text alone would miss a closing total. In the tenths
    // case 0.1 + 0.2 - 0.3 is not zero in doubles, while in paise 10 + 20 - 30 is exactly 0.
    struct Case {
        const char* name;
        QList<TrialRow> rows;
        QStringList lines;
    } cases[] = {
        {"the worked example",
         worked,
         {"B01|0 500 200 300 0|", "* Group Totals-BANK|0 500 200 300 0|B",
          "* Main Group Totals-ASSETS|0 500 200 300 0|B", "C01|250 0 0 0 250|",
          "* Group Totals-CAPITAL|250 0 0 0 250|B", "* Main Group Totals-LIABILITIES|250 0 0 0 250|B", "||",
          "* Grand Totals |250 500 200 300 250|B", "||", "* Trial Difference |50|"}},
        {"no rows", {}, {"||", "* Grand Totals |0 0 0 0 0|B", "||", "* Trial Difference |0|"}},
        {"one sub-group text under two main groups, and one without sub-group after a named one",
         {account("A1", "G1", "", 0, 10, 0), account("A2", "G2", "", 0, 0, 4), account("A3", "G2", "", 0, 0, 6),
          account("A4", "G3", "S", 0, 1, 0), account("A5", "G3", "", 0, 0, 1)},
         {"A1|0 10 0 10 0|", "* Group Totals-|0 10 0 10 0|B", "* Main Group Totals-G1|0 10 0 10 0|B", "A2|0 0 4 0 4|",
          "A3|0 0 6 0 6|", "* Group Totals-|0 0 10 0 10|B", "* Main Group Totals-G2|0 0 10 0 10|B", "A4|0 1 0 1 0|",
          "* Group Totals-S|0 1 0 1 0|B", "A5|0 0 1 0 1|", "* Group Totals-|0 0 1 0 1|B",
          "* Main Group Totals-G3|0 1 1 1 1|B", "||", "* Grand Totals |0 11 11 11 11|B", "||",
          "* Trial Difference |0|"}},
        {"tenths that doubles would not cancel",
         {account("X", "G", "S", -0.1, 0.2, 0), account("Y", "G", "S", 0.3, 0, 0)},
         {"X|-0.1 0.2 0 0.3 0|", "Y|0.3 0 0 0 0.3|", "* Group Totals-S|0.2 0.2 0 0.3 0.3|B",
          "* Main Group Totals-G|0.2 0.2 0 0.3 0.3|B", "||", "* Grand Totals |0.2 0.2 0 0.3 0.3|B", "||",
          "* Trial Difference |0|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(c.rows), c.lines);
    }
    const QList<GridLine> lines = trialGridLines(QStringLiteral("ACME"), QStringLiteral("heading"), worked);
    // Five header rows and the ten lines of the worked example, which puts B01 at index 5 and the
    // difference at index 14.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[14].cells.size(), kTrialGridColumns);
    EXPECT_EQ(lines[14].cell(10), QStringLiteral("50")) << "the difference stands in the last column alone";
    // Cell 0 is skipped; then come main group, sub-group, the empty third group, code and name.
    EXPECT_EQ(lines[5].cells.mid(1, 5), (QStringList{"ASSETS", "BANK", "", "B01", "B01 NAME"}));
}

TEST(TrialGridTest, HeaderRowsAndHeadings) {
    TrialRequest r;
    // With `period` unset the heading uses the end date alone; `from` has not been given a value
    // yet.
    r.to = QDate(2007, 3, 31);
    EXPECT_EQ(trialGridHeading(r), QStringLiteral("Trial Balance As On 31-03-2007"));
    r.period = true;
    r.from = QDate(2006, 4, 1);
    EXPECT_EQ(trialGridHeading(r), QStringLiteral("Trial Balance From 01-04-2006 to 31-03-2007"));
    const QList<GridLine> header = trialGridHeaderLines(QStringLiteral("ACME"), trialGridHeading(r));
    ASSERT_EQ(header.size(), kTrialGridHeaderRows);
    EXPECT_EQ(header[0].cell(1), QStringLiteral("ACME"));
    EXPECT_TRUE(header[0].merged && header[0].bold && header[0].centred);
    EXPECT_EQ(header[2].cell(1), QStringLiteral("Trial Balance From 01-04-2006 to 31-03-2007"));
    EXPECT_TRUE(header[2].merged && !header[2].centred);
    // Ten captions after cell 0, in the order in which the account rows fill their cells.
    EXPECT_EQ(header[4].cells.mid(1),
              (QStringList{"Group", "Sub Group", "Sub sub Group", "A/C Code", "Account Head Name", "Op.Balance",
                           "Total Debit", "Total Credit", "Debit Clos.Bal", "Credit Clos.Bal"}));
}

}  // namespace
