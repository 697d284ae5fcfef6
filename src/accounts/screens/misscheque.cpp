/*
 * Lists the postings of one exchange whose cheque numbers fall between two typed numbers. The
 * caller sets v_exch before the user presses Show or F8, since the dialog has no box for it and
 * passes it to the search as it stands. Each search replaces the rows of the one before, and the
 * grid is read-only.
 */
#include "misscheque.h"

#include "accounts/cheques/ChequeSearch.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>

namespace velto::accounts {

misscheque::misscheque(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("misscheque"));
    setWindowTitle(QStringLiteral("Missing Cheque"));
    Text1 = ui::textBox(this, 8);
    Text2 = ui::textBox(this, 8);
    // Lets only digits be typed, and also accepts an empty box, which is why Command1_Click tests
    // for that itself.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (QLineEdit* box : {Text1, Text2}) {
        box->setValidator(digits);
        EnterMovesOn(box);
        onGotFocus(box, [box] { SelectAllText(box); });
    }
    // Leaving the first box copies its number to the second, so a single cheque needs typing once.
    // This happens each time the first box loses focus, replacing what the second held; a range is
    // entered first box first.
    onLostFocus(Text1, [this] { Text2->setText(Text1->text()); });
    Grid1 = new grid::Grid(this);
    Grid1->setCols(7);
    Grid1->setRows(1);
    const QStringList headings{QStringLiteral("Date"),    QStringLiteral("Client Cd"), QStringLiteral("Narration"),
                               QStringLiteral("Chq No."), QStringLiteral("Debit"),     QStringLiteral("Credit")};
    // Seven widths for six headings: column 0 is a narrow strip without a heading, so heading col
    // - 1 belongs to column col. "Date" is heading 0 and sits in column 1.
    const int widths[] = {13, 80, 80, 200, 80, 100, 100};
    for (int col = 0; col < 7; ++col) {
        if (col > 0)
            Grid1->setText(0, col, headings[col - 1]);
        Grid1->setColWidth(col, widths[col]);
    }
    // Cheque number, debit and credit line up on the right.
    for (int col = 4; col <= 6; ++col)
        Grid1->setColAlignment(col, Qt::AlignRight | Qt::AlignBottom);
    Grid1->setReadOnly(grid::Range::all(), true);
    Command1 = ui::button(QStringLiteral("&Show (F8)"), this);
    Command2 = ui::button(QStringLiteral("&Exit (Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &misscheque::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    new QShortcut(QKeySequence(Qt::Key_F8), this, [this] { Command1_Click(); });
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Cheque No. From"), this), 0, 0);
    layout->addWidget(Text1, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Cheque No To"), this), 0, 2);
    layout->addWidget(Text2, 0, 3);
    layout->addWidget(Grid1, 1, 0, 1, 4);
    layout->addWidget(Command1, 2, 2);
    layout->addWidget(Command2, 2, 3);
    resize(720, 420);
}

// Both ends of the range are required. Nothing here compares them or turns them into numbers; they
// go to the search as trimmed text.
void misscheque::Command1_Click() {
    const QString first = Text1->text().trimmed();
    const QString last = Text2->text().trimmed();
    if (first.isEmpty() || last.isEmpty()) {
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Please Specify Valid Date Range"),
                       ui::Icon::Warning);
        return;
    }
    ui::guard([&] {
        // The search runs before the grid is cleared, so if it throws, the earlier list stays
        // visible.
        const QList<ChequePosting> found = postingsOfCheques(session_, v_exch, first, last);
        // Redrawing is held off while rows are added one by one, and switched on again after the
        // last.
        Grid1->setRedraw(false);
        Grid1->setRows(1);
        // Tabs separate the cells of a row. All six values are given to one arg call, which
        // substitutes in a single pass, so a narration that contains "%5" is shown as it is and
        // not filled with the debit.
        for (const ChequePosting& p : found)
            Grid1->addItem(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                               .arg(p.date.toString(QStringLiteral("dd-MM-yyyy")), p.code, p.narration, p.cheque,
                                    chequeListAmount(p.debit), chequeListAmount(p.credit)),
                           false);
        Grid1->setRedraw(true);
    });
}

}  // namespace velto::accounts
