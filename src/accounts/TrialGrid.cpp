/*
 * Turns sorted trial rows into grid lines in one pass, with running totals for the sub-group, the
 * main group and the whole report. Each account is added to all three, and a group's total is
 * written and reset when the next row leaves it. The rows have to come with their groups together:
 * a group met again later would be closed and totalled a second time.
 */
#include "TrialGrid.h"

namespace velto::accounts {

namespace {

constexpr int kNameColumn = 5;
constexpr int kDifferenceColumn = 10;

// The five amounts stand in the order of grid columns 6 to 10. The final columns add up each row's
// own finals and are not worked out from the other three sums.
struct Sums {
    Paise opening, debit, credit, finalDebit, finalCredit;
    void add(const TrialRow& row) {
        opening += row.opening;
        debit += row.debit;
        credit += row.credit;
        finalDebit += row.finalDebit();
        finalCredit += row.finalCredit();
    }
    QStringList cells() const {
        return {plainAmount(opening), plainAmount(debit), plainAmount(credit), plainAmount(finalDebit),
                plainAmount(finalCredit)};
    }
};

// Five empty cells put the caption in column 5, the name column; with the five sums that makes the
// 11 columns of the grid.
GridLine totalsLine(const QString& caption, const Sums& sums) {
    return GridLine::of(QStringList{{}, {}, {}, {}, {}, caption} + sums.cells(), true);
}

// A single row goes through Sums too, so accounts and totals share one column order.
GridLine accountLine(const TrialRow& row) {
    Sums own;
    own.add(row);
    return GridLine::of(QStringList{{}, row.gr, row.gr1, row.gr2, row.code, row.name} + own.cells());
}

}  // namespace

QList<GridLine> trialGridHeaderLines(const QString& company, const QString& heading) {
    QList<GridLine> lines(kTrialGridHeaderRows);
    for (int r = 0; r < 4; ++r)
        lines[r] = GridLine::title(r == 0 ? company : r == 2 ? heading : QString(), r == 0);
    lines[4] = GridLine::of({{},
                             QStringLiteral("Group"),
                             QStringLiteral("Sub Group"),
                             QStringLiteral("Sub sub Group"),
                             QStringLiteral("A/C Code"),
                             QStringLiteral("Account Head Name"),
                             QStringLiteral("Op.Balance"),
                             QStringLiteral("Total Debit"),
                             QStringLiteral("Total Credit"),
                             QStringLiteral("Debit Clos.Bal"),
                             QStringLiteral("Credit Clos.Bal")},
                            true);
    return lines;
}

QString trialGridHeading(const TrialRequest& r) {
    const QString form = QStringLiteral("dd-MM-yyyy");
    return r.period ? QStringLiteral("Trial Balance From %1 to %2").arg(r.from.toString(form), r.to.toString(form))
                    : QStringLiteral("Trial Balance As On ") + r.to.toString(form);
}

QList<GridLine> trialGridLines(const QString& company, const QString& heading, const QList<TrialRow>& rows) {
    QList<GridLine> lines = trialGridHeaderLines(company, heading);
    Sums sub, main, report;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TrialRow& row = rows[i];
        lines << accountLine(row);
        sub.add(row);
        main.add(row);
        report.add(row);
        const TrialRow* next = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
        // At the last row there is no next one; mainCloses is then true and keeps the test below
        // from reading through the null pointer. For rows A/X, A/Y, B/Y the first closes X, the
        // second closes Y and A although the sub-group text stays Y, and the third closes Y and B.
        const bool mainCloses = !next || next->gr != row.gr;
        if (mainCloses || next->gr1 != row.gr1) {
            lines << totalsLine(QStringLiteral("* Group Totals-") + row.gr1, sub);
            sub = {};
        }
        if (mainCloses) {
            lines << totalsLine(QStringLiteral("* Main Group Totals-") + row.gr, main);
            main = {};
        }
    }
    // With no rows the loop writes nothing, and the header is followed directly by nil grand
    // totals.
    lines << GridLine{} << totalsLine(QStringLiteral("* Grand Totals "), report) << GridLine{};
    GridLine difference;
    difference.cells = QStringList(kTrialGridColumns);
    difference.cells[kNameColumn] = QStringLiteral("* Trial Difference ");
    // Negative when the credits are larger.
    difference.cells[kDifferenceColumn] = plainAmount(report.finalDebit - report.finalCredit);
    lines << difference;
    return lines;
}

}  // namespace velto::accounts
