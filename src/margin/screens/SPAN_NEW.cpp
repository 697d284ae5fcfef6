/*
 * Runs the margin calculation for a day and shows, views or prints what it worked out. Calculate
 * gathers the form into a SpanRunRequest and hands it to SpanRun; Show, View and Dos Print read
 * the margins back through the span functions for the typed date and the chosen layout.
 * Calculation therefore comes first: Show finds no rows for a day without one and says so.
 * Calculate leaves the grid as it is, so Show must be pressed again to see new figures.
 */
#include "SPAN_NEW.h"

#include "common/ErrorReporter.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::margin {

// The order is shared with Show, which copies result cell 0 under "Code", cell 1 under "Name" and
// so on to cell 5. Moving a heading means moving the cell in the query result too.
QStringList spanGridHeadings() {
    return {QStringLiteral("Code"),
            QStringLiteral("Name"),
            QStringLiteral("Symbol"),
            QStringLiteral("SPAN Margin"),
            QStringLiteral("Exposure Margin"),
            QStringLiteral("Total Margin")};
}

namespace {

const QString kValidate = QStringLiteral("Validate");

}  // namespace

SPAN_NEW::SPAN_NEW(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("SPAN_NEW"));
    setWindowTitle(QStringLiteral("Clientwise Margin"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Check1 = new QCheckBox(QStringLiteral("Calculate for MG13 Posting"), this);
    Check2 = new QCheckBox(QStringLiteral("Include Premium Margin"), this);
    Option1 = new QRadioButton(QStringLiteral("Clientwise"), this);
    Option2 = new QRadioButton(QStringLiteral("Symbolwise"), this);
    // The two radio buttons have the same parent, so Qt lets only one of them be on. Starting with
    // Option1 means a layout is chosen from the outset.
    Option1->setChecked(true);
    Command1 = ui::button(QStringLiteral("Client Help"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command3 = ui::button(QStringLiteral("Calculate(F9)"), this);
    Command4 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command5 = ui::button(QStringLiteral("View(F11)"), this);
    Command6 = ui::button(QStringLiteral("Show(F8)"), this);

    FGrid1 = new grid::Grid(this);
    // Column 0 gets no heading and no data here; the six headings fill columns 1 to 6. That is why
    // headings and widths are indexed with c - 1.
    FGrid1->setCols(7);
    FGrid1->setRowHeight(0, 25);
    const QStringList headings = spanGridHeadings();
    const int widths[] = {10, 20, 10, 10, 10, 10};
    for (int c = 1; c <= 6; ++c) {
        FGrid1->setText(0, c, headings[c - 1]);
        FGrid1->setColWidth(c, widths[c - 1] * fontMetrics().averageCharWidth());
    }
    // Columns 4 to 6 are the three margin amounts, headings 3 to 5 of the list. If a column is
    // added before them, this range and the c >= 3 test in Show must move with it.
    for (int c = 4; c <= 6; ++c) {
        FGrid1->setColKind(c, grid::CellKind::Number);
        FGrid1->setColFormat(c, QStringLiteral("0.00"));
    }

    UpperCaseBox(Text2);
    EnterMovesOn(Text2);
    // The check on leaving the box does not replace asOnDate(), which reads the text again before
    // a day is used for showing or printing.
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    onLostFocus(Text4, [this] { CheckDateBox(Text4); });
    connect(Command1, &QPushButton::clicked, this, &SPAN_NEW::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &SPAN_NEW::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &SPAN_NEW::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &SPAN_NEW::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &SPAN_NEW::Command6_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("As on Date"), Text1);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text2, Command1}));
    fields->addRow(QStringLiteral("Near Expiry"), Text4);
    auto* options = new QVBoxLayout;
    // The casts give the braced list one element type. Without them the check boxes and radio
    // buttons are different pointer types and the loop does not compile.
    for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2), static_cast<QWidget*>(Option1),
                       static_cast<QWidget*>(Option2)})
        options->addWidget(w);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(options);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command6, Command3, Command5, Command4, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FGrid1, 1);
    layout->addLayout(buttons);
}

// Takes a snapshot of the form, with exchange and company name from the session. Both dates go in
// as typed text, unparsed; only the client code is trimmed, so " AB1 " is passed as "AB1".
span::SpanRunRequest SPAN_NEW::request() const {
    span::SpanRunRequest r;
    r.exchange = session_.currentExchange;
    r.asOnDate = Text1->text();
    r.client = Text2->text().trimmed();
    r.nearExpiry = Text4->text();
    r.marginRows = Check1->isChecked();
    r.premium = Check2->isChecked();
    r.companyName = session_.vars.companyName;
    return r;
}

// Testing Option2 alone is enough, since anything but Symbolwise falls back to Clientwise.
span::SpanMarginRows SPAN_NEW::layoutChosen() const {
    return Option2->isChecked() ? span::SpanMarginRows::Symbolwise : span::SpanMarginRows::Clientwise;
}

// An empty result means the user has already been told and the focus is back in the date box, so
// callers just stop without a message of their own.
std::optional<QDate> SPAN_NEW::asOnDate() {
    const files::Parsed<QDate> day = files::readDate(Text1->text(), files::DateForm::DdMmYyyy);
    if (day)
        return *day;
    ui::messageBox(kValidate, QStringLiteral("Invalid Date"), ui::Icon::Information, ui::Buttons::Ok, this);
    Text1->setFocus();
    return std::nullopt;
}

void SPAN_NEW::Command1_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // The help window lives on the stack of this method, so its choice has to be copied before the
    // method ends.
    Text2->setText(help.v_client);
}

void SPAN_NEW::Command3_Click() {
    ui::guard([&] {
        span::SpanRun run(session_);
        // The run is prepared on the same object before it is started; keep the two calls in this
        // order.
        run.prepare();
        const RunResult result = run.run(request());
        // A failure goes to ShowError, while any other outcome shows its message only when there
        // is one.
        if (result.outcome == Outcome::Failed)
            ShowError(result.message.text);  // the run rolled back
        else if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
    });
}

void SPAN_NEW::Command6_Click() {
    ui::guard([&] {
        const std::optional<QDate> day = asOnDate();
        if (!day)
            return;
        const report::ReportData margins = span::spanMarginGrid(session_, *day, layoutChosen());
        // The old list is cut to the heading and one blank row before the empty check, so a day
        // without margins does not leave another day's figures on view.
        FGrid1->setRows(2);
        for (int c = 1; c <= 6; ++c)
            FGrid1->setText(1, c, QString());
        if (margins.rows.empty()) {
            ui::messageBox(
                kValidate,
                QStringLiteral("Margin Not Calculated For Given Date!, First Calculate Date for given Date!"),
                ui::Icon::Information, ui::Buttons::Ok, this);
            return;
        }
        // One row more than the result, for the heading: 3 result rows give 4 grid rows, with the
        // data in rows 1 to 3.
        FGrid1->setRows(int(margins.rows.size()) + 1);
        for (int r = 0; r < int(margins.rows.size()); ++r)
            for (int c = 0; c < 6; ++c) {
                // A null cell stays blank instead of turning into 0.00. Result cell 3 holding
                // 1234.5 in the first row is written as "1234.50" to grid row 1, column 4; cells 0
                // to 2 keep their plain text.
                const QVariant& v = margins.rows[r][c];
                FGrid1->setText(r + 1, c + 1,
                                v.isNull() ? QString()
                                : c >= 3   ? QString::number(v.toDouble(), 'f', 2)
                                           : v.toString());
            }
    });
}

void SPAN_NEW::Command5_Click() {
    ui::guard([&] {
        // The report is built afresh from the date and layout on the form, so the grid need not
        // have been filled first.
        if (const std::optional<QDate> day = asOnDate())
            viewReportModal(span::spanMarginReport(session_, *day, layoutChosen(), report::printerList()),
                            QStringLiteral("Client Symbolwise Margin"), this);
    });
}

void SPAN_NEW::Command4_Click() {
    ui::guard([&] {
        // Builds the same report as View, but sends it out as text with the character pitch and
        // page length that kSpanMarginText lays down.
        if (const std::optional<QDate> day = asOnDate())
            report::dosPrint(*span::spanMarginReport(session_, *day, layoutChosen(), report::printerList()),
                             span::kSpanMarginText.charactersPerInch, span::kSpanMarginText.linesPerPage);
    });
}

}  // namespace velto::margin
