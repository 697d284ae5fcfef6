/*
 * Lists vouchers, shows the lines of the picked ones and prints or views them. Show fills Grid1;
 * picking a row there loads its lines into Grid2 through VouDetail and leaves the pick in hidden
 * widgets, Text3 and Text6 for a single one and Combo3 for several. request() gathers these and
 * the visible boxes into one VoucherPrintRequest, from which Print, View and the NEFT letter all
 * work. In multiple selection, detailRow_ and Text5 keep track of where the next voucher's lines
 * begin in Grid2.
 */
#include "VouPrint.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

constexpr int kPickColumn = 1;
const QString kValidate = QStringLiteral("Validate");

void validate(const QString& text) { ui::inform(kValidate, text); }

QString money(double value) { return QString::number(value, 'f', 2); }

// Seven columns, the first fixed and hidden, the second the pick column.
void setUpGrid(grid::Grid* g, const QStringList& headings, const QList<int>& twips) {
    g->setCols(7);
    g->setRows(1);
    for (int col = 1; col < 7; ++col) {
        g->setText(0, col, headings.value(col));
        // Widths are given in twips, 15 to a pixel at 96 dpi, so 1500 becomes 100 pixels and the
        // pick column's 300 becomes 20. Grid1's lists have only six entries: its column 6 gets an
        // empty heading from value() and keeps its default width.
        if (col < twips.size())
            g->setColWidth(col, twips[col] / 15);
    }
    g->setReadOnly(grid::Range::all(), true);
}

// Writes rows from `first` on, appending an empty row before a row is
// written into the grid's last one: the grid always ends with an empty row.
void writeRows(grid::Grid* g, int first, const QList<QStringList>& rows) {
    int row = first;
    for (const QStringList& cells : rows) {
        // With 9 rows, writing row 8 would use up the last one, so the grid first grows to 10 and
        // row 9 stays empty.
        if (row >= g->rows() - 1)
            g->setRows(row + 2);
        // Cells start at column 2 because 0 is the fixed column and 1 the pick column. Code that
        // reads a cell back has to add the same offset.
        for (int col = 0; col < cells.size(); ++col)
            g->setText(row, col + 2, cells[col]);
        ++row;
    }
}

}  // namespace

VouPrint::VouPrint(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("VouPrint"));
    setWindowTitle(QStringLiteral("Voucher Printing"));
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Text2 = new QLineEdit(this);
    Text1 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Combo2 = new QComboBox(this);
    Check1 = new QCheckBox(QStringLiteral("Multiple Selection of Voucher"), this);
    Check2 = new QCheckBox(QStringLiteral("RUDI"), this);
    Text3 = new QLineEdit(this);
    Text6 = new QLineEdit(this);
    Combo3 = new QComboBox(this);
    Text5 = new QLineEdit(QStringLiteral("1"), this);
    // These widgets only hold state between the handlers. Text5 starts at "1", the same value
    // Check1_Click resets it to.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Text2, Text3, Text6, Combo3, Text5})
        hidden->hide();
    Grid1 = new grid::Grid(this);
    Grid2 = new grid::Grid(this);
    setUpGrid(Grid1,
              {QString(), QString(), QStringLiteral("Voucher Type"), QStringLiteral("Voucher No"),
               QStringLiteral("Debit"), QStringLiteral("Credit")},
              {0, 300, 1500, 1500, 1500, 1500});
    Grid1->setColWidth(0, 0);
    setUpGrid(Grid2,
              {QString(), QString(), QStringLiteral("Bank/Cash"), QStringLiteral("Details"),
               QStringLiteral("Cheque No"), QStringLiteral("Debit"), QStringLiteral("Credit")},
              {0, 300, 1500, 2500, 1500, 1500, 1500});
    Grid2->setColWidth(0, 0);
    for (grid::Grid* g : {Grid1, Grid2})
        for (int col : {4, 5, 6})
            g->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    // Column 6 is an amount in Grid2 but the control number in Grid1, so the right alignment set
    // by the loop is undone for Grid1.
    Grid1->setColAlignment(6, Qt::AlignLeft | Qt::AlignVCenter);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command3 = ui::button(QStringLiteral("Print(F12)"), this);
    Command5 = ui::button(QStringLiteral("View"), this);
    Command4 = ui::button(QStringLiteral("NEFT-I"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command4->hide();

    // The boxes are filled before any signal is connected. Adding the first item to the combo
    // changes its current text, which would otherwise run Combo1_Click during loading.
    ui::guard([this] {
        auto q = session_.db().query(
            QStringLiteral("SELECT VOU_TYPE, VOU_DES FROM %1").arg(session_.table(tables::VOUTYPE)));
        while (q.next()) {
            // The query returns the code first, while types_ keeps the description first, so the
            // two are swapped here.
            types_.append({q.text(1), q.text(0)});
            Combo1->addItem(q.text(1));
        }
        // The first item added becomes current by itself. Index -1 undoes that, so the user has to
        // choose a type before Show accepts the request.
        Combo1->setCurrentIndex(-1);
        const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
        Text1->setText(today);
        Text4->setText(today);
        FillExchangeCombo(session_, Combo2);
        Combo2->setCurrentText(session_.currentExchange);
    });
    // This is only a starting value. request() reads the box when printing, so a later change by
    // the user counts.
    Check2->setChecked(session_.vars.compPrefix == QLatin1String("ZOW"));

    connect(Combo1, &QComboBox::currentTextChanged, this, &VouPrint::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &VouPrint::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &VouPrint::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &VouPrint::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &VouPrint::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Check1, &QCheckBox::clicked, this, &VouPrint::Check1_Click);
    connect(Grid1, &grid::Grid::cellClicked, this, [this] { Grid1_Click(); });
    connect(Grid1, &grid::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (isEnterKey(key))
            Grid1_Enter();
    });
    new QShortcut(QKeySequence(Qt::Key_F8), this, [this] { Command1_Click(); });
    new QShortcut(QKeySequence(Qt::Key_F12), this, [this] { Command3_Click(); });
    ui::exitOnEscape(*this);
    for (QLineEdit* box : {Text1, Text4}) {
        UpperCaseBox(box);
        onGotFocus(box, [box] { SelectAllText(box); });
        onLostFocus(box, [box] { CheckDateBox(box); });
    }

    auto* boxes = new QGridLayout;
    const auto place = [&](int row, int col, const char* label, QWidget* field) {
        boxes->addWidget(new QLabel(QString::fromLatin1(label), this), row, col * 2);
        boxes->addWidget(field, row, col * 2 + 1);
    };
    place(0, 0, "Voucher Type", Combo1);
    place(0, 1, "Exchange", Combo2);
    place(1, 0, "Voucher Date From", Text1);
    place(1, 1, "Voucher Date to", Text4);
    boxes->addWidget(Check1, 2, 1);
    boxes->addWidget(Check2, 2, 3);
    auto* all = new QVBoxLayout(this);
    all->addLayout(boxes);
    all->addWidget(new QLabel(QStringLiteral("Voucher List"), this));
    all->addWidget(Grid1, 1);
    all->addWidget(new QLabel(QStringLiteral("Voucher Details"), this));
    all->addWidget(Grid2, 1);
    all->addLayout(ui::inRow({Command1, Command3, Command5, Command4, Command2}));
}

void VouPrint::Combo1_Click() {
    const QString chosen = Combo1->currentText();
    // The combo is editable, so this runs on each typed character. Clearing first keeps the code
    // of an earlier choice from staying behind half-typed text; only an exact match with a
    // description sets a new code, and the first match wins.
    Text2->clear();
    for (const auto& [description, code] : types_)
        if (description == chosen) {
            Text2->setText(code);
            break;
        }
    // The NEFT button starts hidden and shows only while the text begins with "Bank Payment".
    Command4->setVisible(chosen.startsWith(QLatin1String("Bank Payment")));
}

bool VouPrint::datesGiven() {
    if (Text1->text().trimmed().isEmpty() || Text4->text().trimmed().isEmpty()) {
        validate(QStringLiteral("Voucher Date is Missing!"));
        Text1->setFocus();
        return false;
    }
    return true;
}

void VouPrint::Command1_Click() {
    // The test is on the combo's text, while the list is read with the code that Combo1_Click left
    // in Text2.
    if (Combo1->currentText().isEmpty()) {
        validate(QStringLiteral("Voucher Type is Missing!"));
        Combo1->setFocus();
        return;
    }
    if (!datesGiven())
        return;
    ui::guard([this] {
        const auto list =
            printList(session_, Text2->text(), ToDbDate(Text1->text()), ToDbDate(Text4->text()), Combo2->currentText());
        // Cutting to one row drops the old list, and growing to nine gives eight empty rows. Seven
        // vouchers fit and leave row 8 empty; an eighth makes writeRows grow the grid to ten.
        Grid1->setRows(1);
        Grid1->setRows(9);
        QList<QStringList> rows;
        for (const PrintListVoucher& v : list)
            rows.append({v.type, v.number, money(v.debit), money(v.credit), v.controlNo});
        writeRows(Grid1, 1, rows);
    });
}

void VouPrint::pickRow(bool addToPicks) {
    const int row = Grid1->row();
    if (row < 1)
        return;
    // These positions follow the order of cells in Command1_Click plus the offset of two: the
    // number is cell 1 and lands in column 3, the control number is cell 4 and lands in column 6.
    const QString number = Grid1->text(row, 3), controlNo = Grid1->text(row, 6);
    VouDetail(number, controlNo);
    if (addToPicks) {
        // Combo3 collects numbers without their control numbers and does not look for repeats. A
        // single pick instead overwrites the previous one in Text3 and Text6.
        Combo3->addItem(number);
        return;
    }
    Text3->setText(number);
    Text6->setText(controlNo);
}

void VouPrint::Grid1_Click() {
    if (Grid1->col() == kPickColumn)
        pickRow(Check1->isChecked());
}

// Enter works from any column and stores a single pick even when multiple selection is on.
// VouDetail still looks at Check1 itself to choose the layout of Grid2.
void VouPrint::Grid1_Enter() { pickRow(false); }

void VouPrint::Check1_Click() {
    // Switching the mode starts the details over: 0 plus 1 makes the next voucher begin at row 1,
    // just below the heading.
    detailRow_ = 0;
    Text5->setText(QStringLiteral("1"));
}

void VouPrint::VouDetail(const QString& number, const QString& controlNo) {
    ui::guard([&] {
        // Text5 still holds the line count of the voucher shown before. The first pick starts at 0
        // + 1 = 1; if it has three lines they fill rows 1 to 3, and the next pick starts at 1 + 3
        // = 4. The addition must therefore come before Text5 is overwritten below.
        detailRow_ = qint16(detailRow_ + Text5->text().toInt());
        const auto lines = printVoucherLines(session_, ToDbDate(Text1->text()), ToDbDate(Text4->text()),
                                             Combo2->currentText(), number, controlNo);
        // A voucher without lines counts as one, so the start row still moves on.
        Text5->setText(QString::number(lines.isEmpty() ? 1 : lines.size()));
        QList<QStringList> rows;
        for (const PrintVoucherLine& l : lines)
            rows.append({l.bankCash, l.details, l.cheque, money(l.debit), money(l.credit)});
        if (Check1->isChecked()) {
            // The grid is cut to the earlier picks plus one row for the new lines, and writeRows
            // extends it from there. Starting at row 4 gives five rows, 0 to 4.
            Grid2->setRows(detailRow_ + 1);
            writeRows(Grid2, detailRow_, rows);
            return;
        }
        Grid2->setRows(1);
        // One heading row, the lines and eight empty rows: three lines give a grid of 12 rows.
        Grid2->setRows(9 + int(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            for (int col = 0; col < rows[i].size(); ++col)
                Grid2->setText(i + 1, col + 2, rows[i][col]);
    });
}

VoucherPrintRequest VouPrint::request() const {
    VoucherPrintRequest r;
    r.from = ToDbDate(Text1->text());
    r.to = ToDbDate(Text4->text());
    r.exchange = Combo2->currentText();
    // The single pick and the collected picks are both filled in whatever the mode; this flag
    // records which mode was on.
    r.multiple = Check1->isChecked();
    for (int i = 0; i < Combo3->count(); ++i)
        r.picked << Combo3->itemText(i);
    r.number = Text3->text();
    r.controlNo = Text6->text();
    r.indian = Check2->isChecked();
    return r;
}

void VouPrint::Command3_Click() {
    ui::guard([this] {
        // The request is built once, so the command, the report and the printed text all come from
        // the same state of the boxes.
        const VoucherPrintRequest r = request();
        // The command that will print is the one that must be there.
        const QString command = voucherPrintCommand(session_, r);
        if (!report::canPrintWith(command)) {
            validate(missingPrintCommandText(command));
            return;
        }
        auto report = voucherReport(session_, r);
        // The printer is chosen on the report before dosPrint receives it, as the choice is
        // carried by the report object.
        report::choosePrinter(*report, report::kDotMatrixAndPlotterPrinters, false);
        report::dosPrint(*report, voucherPrintText(session_, r), command);
    });
}

void VouPrint::Command5_Click() {
    ui::guard([this] {
        auto report = voucherReport(session_, request());
        report::choosePrinter(*report, report::kDotMatrixAndPlotterPrinters, false);
        // The report is moved into the viewer because a modeless window stays open after this
        // handler has returned.
        viewReportModeless(std::move(report), QStringLiteral("Voucher Printing"), this);
    });
}

void VouPrint::Command4_Click() {
    ui::guard([this] { viewReportModal(neftLetter(session_, request()), QStringLiteral("Voucher Printing"), this); });
}

}  // namespace velto::accounts
