#include "FRmTrialNet.h"

#include "accounts/TrialReport.h"
#include "platform/grids/Grid.h"

#include <QVBoxLayout>

namespace velto::accounts {

namespace {

struct Totals {
    Paise opening, debit, credit, finalDebit, finalCredit;
    void add(const TrialRow& row) {
        opening += row.opening;
        debit += row.debit;
        credit += row.credit;
        finalDebit += row.finalDebit();
        finalCredit += row.finalCredit();
    }
    QString cells() const {
        return QStringList{opening.text(), debit.text(), credit.text(), finalDebit.text(), finalCredit.text()}.join(
            QLatin1Char('\t'));
    }
};

}  // namespace

FRmTrialNet::FRmTrialNet(const QList<TrialRow>& rows, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FRmTrialNet"));
    setWindowTitle(QStringLiteral("Trial Balance"));
    Grid1 = new grid::Grid(this);
    Grid1->setCols(8);
    Grid1->setRows(1);
    const QStringList headings{QStringLiteral("Code"),      QStringLiteral("Name"),   QStringLiteral("Opening"),
                               QStringLiteral("Debit"),     QStringLiteral("Credit"), QStringLiteral("Closing Dr"),
                               QStringLiteral("Closing Cr")};
    Grid1->setColWidth(0, 0);
    for (int col = 1; col <= headings.size(); ++col) {
        Grid1->setText(0, col, headings[col - 1]);
        Grid1->setColWidth(col, col == 2 ? 240 : 100);
        if (col > 2)
            Grid1->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
    Grid1->setReadOnly(grid::Range::all(), true);
    Grid1->setRedraw(false);
    Totals grand, main, sub;
    const auto close = [&](Totals& totals, const QString& caption) {
        Grid1->addItem(QLatin1Char('\t') + caption + QLatin1Char('\t') + totals.cells(), false);
        Grid1->setBold(grid::Range::row(Grid1->rows() - 1), true);
        totals = {};
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TrialRow& row = rows[i];
        if (i == 0 || rows[i - 1].gr != row.gr)
            Grid1->addItem(QLatin1Char('\t') + row.gr, false);
        if (i == 0 || rows[i - 1].gr != row.gr || rows[i - 1].gr1 != row.gr1)
            Grid1->addItem(QLatin1Char('\t') + QStringLiteral("  ") + row.gr1, false);
        Totals line;
        line.add(row);
        Grid1->addItem(row.code + QLatin1Char('\t') + row.name + QLatin1Char('\t') + line.cells(), false);
        grand.add(row);
        main.add(row);
        sub.add(row);
        const bool last = i + 1 == rows.size();
        if (last || rows[i + 1].gr != row.gr || rows[i + 1].gr1 != row.gr1)
            close(sub, QStringLiteral("Sub Group Total: ") + row.gr1);
        if (last || rows[i + 1].gr != row.gr)
            close(main, QStringLiteral("Main Group Total: ") + row.gr);
    }
    close(grand, QStringLiteral("Grand Total"));
    Grid1->addItem(QStringLiteral("\tTrial Difference\t\t\t\t") + trialDifference(rows).text(), false);
    Grid1->setRedraw(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid1);
    resize(960, 600);
}

}  // namespace velto::accounts
