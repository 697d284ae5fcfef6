/*
 * Lists the tax exemptions for the trade date, exchange and client given to the constructor, and
 * lets the user continue or leave. showdata() does all the filling: it runs once at the end of
 * construction and again when a tax box is clicked or the date text changes. The answer is left in
 * cont, which Command2_Click sets and reject() clears.
 */
#include "DETAIL.h"

#include "billing/TaxExemptions.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Twips.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

DETAIL::DETAIL(Session& session, const QDate& tradeDate, const QString& exchange, const QString& client,
               QWidget* parent)
    : QDialog(parent), session_(session), tradeDate_(tradeDate), exchange_(exchange), client_(client) {
    setObjectName(QStringLiteral("DETAIL"));
    setWindowTitle(QStringLiteral("Client Taxes Detail "));
    Label4 = new QLabel(QStringLiteral("Trade_date"), this);
    Text1 = ui::textBox(this, 11);
    Text2 = ui::textBox(this, 10);
    Check1 = new QCheckBox(QStringLiteral("Tax1 Include"), this);
    Check2 = new QCheckBox(QStringLiteral("Tax2 Include"), this);
    Command2 = ui::button(QStringLiteral("Continue"), this);
    Command1 = ui::button(QStringLiteral("&Exit"), this);
    grid = new grid::Grid(this);
    grid->setCols(7);
    grid->setRows(1);
    grid->setReadOnly(grid::Range::all(), true);

    auto* fields = new QHBoxLayout;
    fields->addWidget(Label4);
    fields->addWidget(Text1);
    fields->addWidget(Text2);
    fields->addWidget(Check1);
    fields->addWidget(Check2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grid);
    layout->addLayout(buttons);
    // Twips are 1440 to the inch, so this is 5 inches wide and a little over 4 inches high.
    resize(ui::twips(7200), ui::twips(6000));

    // clicked comes from the user's action, not from setChecked(), so ticking a box in code does
    // not reload the list.
    connect(Check1, &QCheckBox::clicked, this, [this] { ui::guard([this] { showdata(); }); });
    connect(Check2, &QCheckBox::clicked, this, [this] { ui::guard([this] { showdata(); }); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { ui::guard([this] { showdata(); }); });
    connect(Command2, &QPushButton::clicked, this, &DETAIL::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &DETAIL::Command1_Click);

    // The list reads the posting's own date; the box only shows it.
    {
        // Blocks textChanged while the date is put in, so that the list is not read here and then
        // again by the call below.
        const QSignalBlocker quiet(Text1);
        Text1->setText(tradeDate.toString(QStringLiteral("dd-MM-yyyy")));
    }
    Text2->setText(client);
    showdata();
}

void DETAIL::showdata() {
    const bool tax1 = Check1->isChecked();
    const bool tax2 = Check2->isChecked();
    const QList<TaxExemption> list = TaxExemptions::list(session_, tradeDate_, exchange_, client_, tax1, tax2);
    // One heading row plus one row for each exemption; an empty list leaves just the headings.
    grid->setRows(1 + static_cast<int>(list.size()));
    // A width of 0 hides a tax column whose box is not ticked. The column still exists and is
    // still filled, so cell positions do not shift.
    const int widths[] = {200, 1200, 850, 850, 850, tax1 ? 850 : 0, tax2 ? 850 : 0};
    const char* headings[] = {"", "Code", "Stax", "NseTax", "Stamp Duty", "Tax1", "Tax2"};
    for (int col = 0; col < 7; ++col)
        grid->setColWidth(col, ui::twips(widths[col]));
    for (int col = 1; col < 7; ++col)
        grid->setText(0, col, QString::fromLatin1(headings[col]));
    int row = 1;
    for (const TaxExemption& e : list) {
        const QString cells[] = {e.code, e.stax, e.nseTax, e.stampDuty, e.tax1, e.tax2};
        // Column 0 is a margin, so cell 0, the code, goes into column 1.
        for (int col = 1; col <= 6; ++col)
            grid->setText(row, col, cells[col - 1]);
        ++row;
    }
    grid->setReadOnly(grid::Range::all(), true);
}

void DETAIL::Command2_Click() {
    // Set before accept(), so the flag is already right when the dialog closes.
    cont = true;
    accept();
}

void DETAIL::Command1_Click() { reject(); }

// Overrides the QDialog slot, so that Esc and closing the window clear cont just as the Exit
// button does.
void DETAIL::reject() {
    cont = false;
    QDialog::reject();
}

}  // namespace velto::billing
