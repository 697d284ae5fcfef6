/*
 * Turns the boxes of the trial balance window into a TrialRequest and views, prints or exports the
 * report made from it, or opens it as a grid. request() is the one path from the boxes to all four
 * outputs; it throws on bad dates, so its callers run it inside ui::guard. chooseKind() keeps the
 * date boxes in step with the radio buttons, enabling only those that request() will read. No
 * report is kept between commands, so each one reflects the current boxes.
 */
#include "TRIALFRM.h"

#include "FRmTrialNet.h"
#include "accounts/TrialReport.h"
#include "common/AccountChart.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace velto::accounts {

namespace {

const QString kDay = QStringLiteral("dd-MM-yyyy");

QCheckBox* check(const QString& caption, bool ticked, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setChecked(ticked);
    return box;
}

}  // namespace

TRIALFRM::TRIALFRM(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("TRIALFRM"));
    setWindowTitle(QStringLiteral("Trial Balance"));
    Option1 = new QRadioButton(QStringLiteral("As On Date"), this);
    Option2 = new QRadioButton(QStringLiteral("Date Range"), this);
    Text3 = ui::textBox(this, 10);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    // The handlers take the pointer by value, because they outlive the loop variable.
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        onGotFocus(box, [box] { SelectAllText(box); });
        onLostFocus(box, [box] { CheckDateBox(box); });
    }
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    // Branch and group can be typed as well as picked, so request() may receive text that is not
    // in the list.
    Combo2->setEditable(true);
    Combo3 = new QComboBox(this);
    Combo3->setEditable(true);
    Check1 = check(QStringLiteral("Opening Only"), false, this);
    Check2 = check(QStringLiteral("Ignore Nil Balances"), true, this);
    Check3 = check(QStringLiteral("Include NSE"), false, this);
    Check4 = check(QStringLiteral("Show Margin"), true, this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &TRIALFRM::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TRIALFRM::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TRIALFRM::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    ui::exitOnEscape(*this);
    auto* menu = new QMenuBar(this);
    QMenu* options = menu->addMenu(QStringLiteral("&Options"));
    // The function keys belong to these menu actions alone. A second shortcut on the same key in
    // this window would make it ambiguous, and Qt would then trigger neither in the usual way.
    options->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, [this] { Command1_Click(); });
    options->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, [this] { Command2_Click(); });
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, [this] { Command3_Click(); });
    options->addAction(QStringLiteral("Exit"), this, [this] { close(); });
    menu->addAction(QStringLiteral("New Trial Balance"), this, [this] { NewTrialBalance_Click(); });
    // The two options exclude each other, so every switch between them toggles Option1 and one
    // connection covers both directions.
    connect(Option1, &QRadioButton::toggled, this, [this] { chooseKind(); });

    auto* layout = new QGridLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(Option1, 0, 0);
    layout->addWidget(Text3, 0, 1);
    layout->addWidget(Option2, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("From"), this), 1, 1);
    layout->addWidget(Text1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("To"), this), 1, 3);
    layout->addWidget(Text2, 1, 4);
    const std::pair<const char*, QComboBox*> combos[] = {{"Exchange", Combo1}, {"Branch", Combo2}, {"Group", Combo3}};
    // The combos take rows 2 to 4. The row is raised only after both the label and its box are
    // placed, which leaves row 5 for the check boxes and row 6 for the buttons.
    int row = 2;
    for (const auto& [label, box] : combos) {
        layout->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        layout->addWidget(box, row++, 1, 1, 2);
    }
    layout->addWidget(Check1, row, 0);
    layout->addWidget(Check2, row, 1);
    layout->addWidget(Check3, row, 2);
    layout->addWidget(Check4, row++, 3);
    layout->addWidget(Command1, row, 0);
    layout->addWidget(Command2, row, 1);
    layout->addWidget(Command3, row, 2);
    layout->addWidget(Command4, row, 3);

    ui::guard([&] {
        FillExchangeCombo(session_, Combo1);
        Combo1->addItem(QStringLiteral("All"));
        Combo1->setCurrentText(QStringLiteral("All"));
        Combo2->addItem(QString());
        FillBranchCombo(session_, Combo2);
        Combo3->addItem(QString());
        // A group is chosen by its description alone, so one without a description could not be
        // told from the blank entry and is left out.
        for (const ChartMainGroup& group : readAccountChart(session_))
            if (!group.description.isEmpty())
                Combo3->addItem(group.description);
    });
    // Outside the guard, so the branch and group boxes start blank even when the filling above
    // stopped on an error.
    Combo2->setCurrentText(QString());
    Combo3->setCurrentText(QString());
    Option1->setChecked(true);
    chooseKind();
}

// Each switch resets all three boxes, so dates typed for one kind are lost on changing to the
// other. For a year from 01-04-2024 to 31-03-2025, "As On Date" puts 31-03-2025 in Text3 and
// clears the range; "Date Range" clears Text3 and puts both days in Text1 and Text2.
void TRIALFRM::chooseKind() {
    const bool asOn = Option1->isChecked();
    Text3->setEnabled(asOn);
    Text1->setEnabled(!asOn);
    Text2->setEnabled(!asOn);
    Text3->setText(asOn ? session_.vars.finYrTo.toString(kDay) : QString());
    Text1->setText(asOn ? QString() : session_.vars.finYrFrom.toString(kDay));
    Text2->setText(asOn ? QString() : session_.vars.finYrTo.toString(kDay));
}

TrialRequest TRIALFRM::request() const {
    TrialRequest r;
    r.period = Option2->isChecked();
    // For an as-on request the start stays a null date, and the end comes from Text3 instead of
    // Text2.
    r.from = r.period ? readDateText(Text1->text().trimmed()) : QDate();
    r.to = readDateText((r.period ? Text2 : Text3)->text().trimmed());
    // A range of a single day is accepted, while 05-04-2024 to 04-04-2024 is refused. The start is
    // tested only for a range, since it is null on purpose otherwise.
    if (!r.to.isValid() || (r.period && (!r.from.isValid() || r.to < r.from)))
        throw std::runtime_error("Please enter valid dates.");
    r.exchange = Combo1->currentText();
    r.branch = Combo2->currentText().trimmed();
    r.group = Combo3->currentText().trimmed();
    r.openingOnly = Check1->isChecked();
    r.ignoreNil = Check2->isChecked();
    r.includeNse = Check3->isChecked();
    r.showMargin = Check4->isChecked();
    return r;
}

void TRIALFRM::Command1_Click() {
    ui::guard([&] {
        // Bad dates throw here, before a viewer has been made.
        const auto report = trialBalanceReport(session_, request());
        // Made on the heap and without a parent, because a modeless viewer must outlive this call
        // and is not tied to this window's lifetime.
        auto* viewer = new FrmMG13;
        viewer->setWindowTitle(QStringLiteral("Trial Balance Report"));
        viewer->CRV->setReportSource(report);
        viewer->CRV->ViewReport();
        viewer->showModeless();
    });
}

void TRIALFRM::Command2_Click() {
    ui::guard([&] {
        report::dosPrint(*trialBalanceReport(session_, request()), kTrialText.charactersPerInch,
                         kTrialText.linesPerPage);
    });
}

void TRIALFRM::Command3_Click() {
    // Success is told only of an export that was written.
    QString written;
    if (ui::guard([&] {
            // Kept in a variable because its end date is also passed to the export, so the report
            // and the export call share one date.
            const TrialRequest r = request();
            written = report::exportText(*trialBalanceReport(session_, r), kTrialText, windowTitle(), r.to, this);
        }) &&
        !written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("Report Exported Successfully!"), this);
}

void TRIALFRM::NewTrialBalance_Click() {
    // The grid window can live on the stack because runModal() returns only when the user is done
    // with it.
    FRmTrialNet grid(session_, this);
    if (!ui::guard([&] { grid.request = request(); }))
        return;
    grid.withoutCode = session_.vars.companyName.startsWith(QLatin1String("KORUB"));
    // The request and the code flag are set before this call. When it returns false the window is
    // not shown at all.
    if (grid.Command5_Click())
        ui::runModal(grid);
}

}  // namespace velto::accounts
