/*
 * Shows late-payment interest for clients or groups over a date range in a grid, and turns that
 * grid into a print preview and a workbook. View builds a request from the boxes, passes it to
 * latePaymentInterest and writes the headings and lines that come back into Grid1. Preview
 * computes nothing of its own: it reads back the cells that View left in the grid, so View has to
 * run first for there to be rows.
 */
#include "cointerest.h"

#include "LineGrid.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {
// Data columns therefore run from 1 to 6, and every loop over them starts at 1 and stops before
// kColumns.
constexpr int kColumns = 7;  // the fixed column and six data columns
}  // namespace

cointerest::cointerest(const Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("cointerest"));
    setWindowTitle(QStringLiteral("Interest Calculation Report(Commoidty)"));
    Text1 = ui::textBox(this, 10);
    Text1->setText(QStringLiteral("01-04-2006"));
    Text2 = ui::textBox(this, 10);
    Text2->setText(QStringLiteral("10-04-2006"));
    Text5 = ui::textBox(this, 10);
    Text5->setText(QStringLiteral("C1001"));
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Text3 = ui::textBox(this);
    Text3->setText(QStringLiteral("15"));
    Check1 = new QCheckBox(QStringLiteral("Include Credit"), this);
    Option1 = new QRadioButton(QStringLiteral("Group"), this);
    Option2 = new QRadioButton(QStringLiteral("Client"), this);
    Option5 = new QRadioButton(QStringLiteral("Group/Date/Client"), this);
    Option3 = new QRadioButton(QStringLiteral("Detail"), this);
    Option4 = new QRadioButton(QStringLiteral("Summary"), this);
    // Radio buttons under one parent exclude each other by default. The two button groups split
    // the five into independent choices, so picking "Summary" does not clear "Client".
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* o : {Option1, Option2, Option5})
        kinds->addButton(o);
    auto* levels = new QButtonGroup(this);
    for (QRadioButton* o : {Option3, Option4})
        levels->addButton(o);
    // One button of each group starts checked, so request() has a kind and a level from the
    // outset: ClientDetail until the user changes something.
    Option2->setChecked(true);
    Option3->setChecked(true);
    Command1 = ui::button(QStringLiteral("&View"), this);
    Command3 = ui::button(QStringLiteral("Preview"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(kColumns);
    Grid1->setReadOnly(grid::Range::all(), true);

    for (QLineEdit* box : {Text1, Text2, Text5, Text3})
        UpperCaseBox(box);
    // The list type is spelled out because line edits, a combo box and a check box have different
    // pointer types, from which the compiler can't deduce a common one.
    for (QWidget* field : std::initializer_list<QWidget*>{Text1, Text2, Text5, Combo1, Text3, Check1})
        EnterMovesOn(field);
    // The lambda takes box by value, since the loop variable is gone by the time the signal fires.
    for (QLineEdit* box : {Text1, Text2})
        connect(box, &QLineEdit::editingFinished, this, [box] { CheckDateBox(box); });
    connect(Command1, &QPushButton::clicked, this, &cointerest::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &cointerest::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &cointerest::Command2_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date From"), Text1);
    fields->addRow(QStringLiteral("Date To"), Text2);
    fields->addRow(QStringLiteral("Client"), Text5);
    fields->addRow(QStringLiteral("Group"), Combo1);
    fields->addRow(QStringLiteral("Int(Yr %)"), Text3);
    fields->addRow(Check1);
    auto* frame = new QGroupBox(QStringLiteral("Report Type"), this);
    auto* options = new QHBoxLayout(frame);
    for (QRadioButton* o : {Option1, Option2, Option5, Option3, Option4})
        options->addWidget(o);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command3, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(frame);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    resize(820, 600);

    // The empty first entry lets the user run the report with no group named. The groups come from
    // the session, so this part is guarded while the widgets above are already in place.
    ui::guard([&] {
        Combo1->addItem(QString());
        Combo1->addItems(latePaymentGroups(session_));
        Combo1->setCurrentIndex(0);
    });
}

// Both dates must read, or this throws; callers run it inside ui::guard. The client and group may
// be empty and are passed on that way. The rate goes through as typed text, neither trimmed nor
// converted here.
LatePaymentRequest cointerest::request() const {
    LatePaymentRequest r;
    r.from = readDateText(Text1->text().trimmed());
    r.to = readDateText(Text2->text().trimmed());
    if (!r.from.isValid() || !r.to.isValid())
        throw std::runtime_error("Invalid Date");
    r.client = Text5->text().trimmed();
    r.group = Combo1->currentText().trimmed();
    r.rateText = Text3->text();
    r.includeCredit = Check1->isChecked();
    const bool detail = Option3->isChecked();
    // "Group/Date/Client" is tested first and ignores Detail and Summary: with Summary checked it
    // still gives GroupMovements. For the other two the level decides, so "Group" with Summary
    // gives GroupSummary and "Client" with Detail gives ClientDetail.
    r.report = Option5->isChecked()   ? LatePaymentReport::GroupMovements
               : Option1->isChecked() ? (detail ? LatePaymentReport::GroupDetail : LatePaymentReport::GroupSummary)
                                      : (detail ? LatePaymentReport::ClientDetail : LatePaymentReport::ClientSummary);
    return r;
}

void cointerest::Command1_Click() {
    ui::guard([&] {
        // The report is computed before the grid is touched, so a bad date or a failed calculation
        // leaves the previous rows on show.
        const LatePaymentGrid report = latePaymentInterest(session_, request());
        // Cutting back to one row drops the old lines and keeps row 0 for the headings.
        Grid1->setRows(1);
        for (int c = 1; c < kColumns; ++c) {
            Grid1->setColWidth(c, 100);
            // Headings count from 0 and columns from 1. A report with four headings fills columns
            // 1 to 4 and blanks 5 and 6, which clears headings left by a wider report.
            Grid1->setText(0, c, c <= report.headings.size() ? report.headings[c - 1] : QString());
        }
        for (int c = 2; c <= 3; ++c) {
            Grid1->setColKind(c, grid::CellKind::Number);
            Grid1->setColFormat(c, QStringLiteral("0.00"));
        }
        Grid1->setColAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
        writeLineGrid(*Grid1, report.lines);
    });
}

// Collects headings and rows as text, shows them in the report viewer and then exports the grid.
// With only the heading row present, the preview gets an empty list of rows.
void cointerest::Command3_Click() {
    ui::guard([&] {
        QStringList headings;
        QList<QStringList> rows;
        for (int c = 1; c < kColumns; ++c)
            headings << Grid1->text(0, c);
        for (int r = 1; r < Grid1->rows(); ++r) {
            QStringList cells;
            // displayText is used for the body where the headings use text, so that the preview
            // follows the grid's display of a cell, such as the two decimals set on columns 2 and
            // 3.
            for (int c = 1; c < kColumns; ++c)
                cells << Grid1->displayText(r, c);
            rows << cells;
        }
        viewReportModal(latePaymentPrint(headings, rows, Text1->text(), Text2->text()),
                        QStringLiteral("Late Payment Charges Report"), this);
        // Older versions wrote c:\temp.xls over the last one without a word.
        Grid1->exportWorkbook(QStringLiteral("Late Payment Charges"), readDateText(Text2->text()), this);
    });
}

void cointerest::Command2_Click() { close(); }

}  // namespace velto::accounts
