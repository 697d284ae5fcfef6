/*
 * Shows logged voucher changes in a read-only grid, chosen by a date range and a voucher number.
 * The constructor builds the boxes, sets the default dates and leaves the grid blank; nothing is
 * listed until Command1_Click runs, from the button or from F8 in the menu. That method packs the
 * boxes into a request, lets voucherLogRows read the rows, resizes the grid through emptyGrid and
 * fills it. Option1 and Option2 decide which date the range applies to, and showLabels keeps the
 * captions in step with them.
 */
#include "Voucher_Log.h"

#include "accounts/VoucherFieldLog.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace velto::accounts {

namespace {

// Counts the data columns, without the zero-width column 0. The headings, the widths and the cells
// of Command1_Click must hold this many entries in the same order, because the loops read them at
// col - 1.
constexpr int kColumns = 10;
constexpr int kShownRows = 10;  // the grid never shows fewer data rows
// Capital MM is the month in Qt formats; small mm would print minutes. The result has ten
// characters, the length given to the date boxes.
const QString kDay = QStringLiteral("dd-MM-yyyy");

}  // namespace

Voucher_Log::Voucher_Log(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Voucher_Log"));
    setWindowTitle(QStringLiteral("Voucher Log Details"));
    auto* select = new QGroupBox(QStringLiteral("Select"), this);
    Option1 = new QRadioButton(QStringLiteral("Vou Date"), select);
    Option2 = new QRadioButton(QStringLiteral("Change Date"), select);
    Option1->setChecked(true);
    auto* options = new QHBoxLayout(select);
    options->addWidget(Option1);
    options->addWidget(Option2);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 25);
    for (QLineEdit* box : {Text1, Text2}) {
        onGotFocus(box, [box] { SelectAllText(box); });
        onLostFocus(box, [box] { CheckDateBox(box); });
    }
    // Listening to Option1 is enough: the two buttons share a group box and exclude each other, so
    // choosing Option2 also toggles Option1. Option1 was checked before this connection existed,
    // so the first captions need the direct call below.
    connect(Option1, &QRadioButton::toggled, this, [this] { showLabels(); });
    showLabels();
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &Voucher_Log::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    auto* menu = new QMenuBar(this);
    QMenu* optionsMenu = menu->addMenu(QStringLiteral("&Options"));
    optionsMenu->addAction(QStringLiteral("Show"), QKeySequence(Qt::Key_F8), this, [this] { Command1_Click(); });
    optionsMenu->addAction(QStringLiteral("Exit"), this, [this] { reject(); });
    Grid1 = new grid::Grid(this);
    Grid1->setCols(kColumns + 1);
    Grid1->setColWidth(0, 0);
    const QStringList headings{QStringLiteral("Exchange"),    QStringLiteral("Vou. Date"),
                               QStringLiteral("Bill No"),     QStringLiteral("Change Field"),
                               QStringLiteral("Change Item"), QStringLiteral("Change To"),
                               QStringLiteral("Change Date"), QStringLiteral("Change Time"),
                               QStringLiteral("Userid"),      QStringLiteral("(Code : Debit : Credit)")};
    const int widths[] = {70, 84, 84, 140, 140, 140, 84, 70, 84, 140};
    for (int col = 1; col <= kColumns; ++col) {
        Grid1->setText(0, col, headings[col - 1]);
        Grid1->setColWidth(col, widths[col - 1]);
    }
    Grid1->setReadOnly(grid::Range::all(), true);
    emptyGrid(12);
    auto* layout = new QGridLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(select, 0, 0, 1, 2);
    layout->addWidget(Label1, 1, 0);
    layout->addWidget(Text1, 1, 1);
    layout->addWidget(Label2, 1, 2);
    layout->addWidget(Text2, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Vou No"), this), 2, 0);
    layout->addWidget(Text3, 2, 1);
    layout->addWidget(Command1, 2, 2);
    layout->addWidget(Command2, 2, 3);
    layout->addWidget(Grid1, 3, 0, 1, 4);
    resize(960, 520);
    // The first date comes from a read that may fail. Inside the guard a failure leaves only this
    // box empty, and the end date below is still set from the session.
    ui::guard([&] { Text1->setText(firstLoggedVoucherDate(session_).toString(kDay)); });
    Text2->setText(session_.vars.finYrTo.toString(kDay));
}

void Voucher_Log::showLabels() {
    const bool byVoucher = Option1->isChecked();
    Label1->setText(byVoucher ? QStringLiteral("Vou Date From") : QStringLiteral("Chng Date From"));
    Label2->setText(byVoucher ? QStringLiteral("Vou Date To") : QStringLiteral("Chng Date To"));
}

// Cutting the grid down to its heading row first drops the old data rows, so that no text of an
// earlier, longer listing stays in the new ones.
void Voucher_Log::emptyGrid(int dataRows) {
    Grid1->setRows(1);
    Grid1->setRows(1 + dataRows);
}

void Voucher_Log::Command1_Click() {
    ui::guard([&] {
        VoucherLogRequest request;
        request.byChangeDate = Option2->isChecked();
        request.from = readDateText(Text1->text().trimmed());
        request.to = readDateText(Text2->text().trimmed());
        request.voucherNo = Text3->text();
        // The rows are read before the grid is touched, so a read that throws leaves the previous
        // listing in place.
        const QList<VoucherLogRow> rows = voucherLogRows(session_, request);
        // Redraw stays off while the grid is emptied and filled. With 3 rows found it gets 10 data
        // rows, with 10 it gets 11, and with 25 it gets 26.
        Grid1->setRedraw(false);
        // One empty row stays below the data once it fills the ten shown.
        emptyGrid(rows.size() < kShownRows ? kShownRows : int(rows.size()) + 1);
        for (int i = 0; i < rows.size(); ++i) {
            const VoucherLogRow& r = rows[i];
            const QStringList cells{r.exchange, r.voucherDate.toString(kDay), r.voucherNo,  r.fields, r.before,
                                    r.after,    r.changeDate.toString(kDay),  r.changeTime, r.user,   r.original};
            for (int col = 1; col <= kColumns; ++col)
                Grid1->setText(i + 1, col, cells[col - 1]);
        }
        Grid1->setRedraw(true);
    });
}

}  // namespace velto::accounts
