#include "FinledGrid.h"

#include "common/LedgerAmounts.h"
#include "platform/grids/Grid.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {
enum Field { WDATE = 4, NARR = 5, BILLNO = 6, CHQNO = 7, PARTY_CD = 9, DEBIT = 10, CREDIT = 11, PAR_NAME = 13 };
}  // namespace

FinledGrid::FinledGrid(const Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FinledGrid"));
    setWindowTitle(QStringLiteral("Financial Ledger"));
    title = new QLabel(this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(8);
    const QStringList headings{QStringLiteral("Date"),   QStringLiteral("Narration"), QStringLiteral("Bill No"),
                               QStringLiteral("Chq No"), QStringLiteral("Debit"),     QStringLiteral("Credit"),
                               QStringLiteral("Balance")};
    for (int c = 1; c <= 7; ++c)
        Grid1->setText(0, c, headings[c - 1]);
    for (int c = 5; c <= 7; ++c) {
        Grid1->setColKind(c, grid::CellKind::Number);
        Grid1->setColFormat(c, QStringLiteral("0.00"));
    }
    Grid1->setColWidth(2, 260);
    Grid1->setReadOnly(grid::Range::all(), true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(Grid1, 1);
    resize(900, 560);
}

void FinledGrid::Command5_Click(const FinLedgerRequest& request) {
    const QString form = QStringLiteral("dd-MM-yyyy");
    title->setText(QStringLiteral("Client Financial Ledger : %1 To %2")
                       .arg(request.from.toString(form), request.to.toString(form)));
    Grid1->setRedraw(false);
    Grid1->setRows(1);
    QString account;
    Paise debit, credit, totalDebit, totalCredit;
    auto closeAccount = [&] {
        if (account.isEmpty())
            return;
        Grid1->addItem(
            QStringLiteral("\tClient Total\t\t\t%1\t%2\t%3").arg(debit.text(), credit.text(), (credit - debit).text()),
            false);
        Grid1->setBold(grid::Range::row(Grid1->rows() - 1), true);
    };
    financialLedger(session_, request).open([&](const QVariantList& row) {
        const QString code = row[PARTY_CD].toString();
        if (code != account) {
            closeAccount();
            account = code;
            debit = credit = {};
            Grid1->addItem(QStringLiteral("Client:  \t%1 %2").arg(code, row[PAR_NAME].toString()), false);
            Grid1->setBold(grid::Range::row(Grid1->rows() - 1), true);
        }
        const Paise d = Paise::fromAmount(row[DEBIT].toDouble()), c = Paise::fromAmount(row[CREDIT].toDouble());
        debit += d;
        credit += c;
        totalDebit += d;
        totalCredit += c;
        Grid1->addItem(QStringList{row[WDATE].toDate().toString(form), row[NARR].toString(), row[BILLNO].toString(),
                                   row[CHQNO].toString(), d.text(), c.text(), (credit - debit).text()}
                           .join(QLatin1Char('\t')),
                       false);
    });
    closeAccount();
    Grid1->addItem(QStringLiteral("\tGrand Total\t\t\t%1\t%2\t%3")
                       .arg(totalDebit.text(), totalCredit.text(), (totalCredit - totalDebit).text()),
                   false);
    Grid1->setBold(grid::Range::row(Grid1->rows() - 1), true);
    Grid1->setRedraw(true);
}

}  // namespace velto::accounts
