/*
 * Adds four file imports to the day screen of its base class: reference rates, BSE trades, BSE
 * closing rates and stamp duty. Each has a tick box, a path box and a file button, created here
 * and laid out among the base's own controls. showPlan() and plan() carry these rows to and from
 * the BatchPlan, each calling the base first for the fields both share.
 */
#include "Batch_qut.h"

#include "common/screens/ScreenKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::batch {

Batch_qut::Batch_qut(Session& session, BatchEngines& engines, QWidget* parent)
    : BatchDayScreen(session, engines, BatchVariant::Customer, QStringLiteral("Batch Processing"), parent) {
    setObjectName(QStringLiteral("Batch_qut"));
    // The pointers are taken by reference so that one call creates a row and sets its three
    // members. They are null until then, so the calls below must precede the button loop and
    // layOut().
    const auto row = [this](const char* caption, QCheckBox*& check, QLineEdit*& box, QPushButton*& button) {
        check = new QCheckBox(QString::fromLatin1(caption), this);
        check->setChecked(true);
        box = ui::textBox(this);
        button = fileButton(box);
    };
    row("Rbi Ref File Import", Check12, Text14, Command10);
    row("Trade Import BSE", Check17, Text17, Command7);
    row("Closing Rate BSE", Check18, Text18, Command8);
    row("Stamp File Import", Check10, Text13, Command9);
    // Covers the base's four file buttons as well as the four made above, so that all eight read
    // alike.
    for (QPushButton* button : {Command10, Command1, Command7, Command2, Command8, Command6, Command3, Command9})
        button->setText(QStringLiteral("Select Trade File"));
    // No menu here: START's key is the window's own.
    connect(new QShortcut(Qt::Key_F9, this), &QShortcut::activated, this, &Batch_qut::Command4_Click);
    // The layout needs the controls of both classes, so it is built here and not by the base
    // constructor.
    layOut();
    // Runs once the extra rows exist and virtual calls reach this class's showPlan() and plan();
    // during the base constructor they would still reach the base's.
    ui::guard([this] { Form_Load(); });
}

void Batch_qut::layOut() {
    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Exchange"), Combo1);
    top->addRow(QStringLiteral("Trade Date"), Text1);
    auto* imports = new QGroupBox(QStringLiteral("Imports"), this);
    auto* files = new QGridLayout(imports);
    // The order of these calls is the order on screen, with each BSE row after its counterpart
    // from the base. Check12, Check17, Check18 and Check10 are this class's; the other four rows
    // are the base's, two of them with a combo box.
    addFileRow(files, Check12, Text14, Command10);
    addFileRow(files, Check1, Text2, Command1, Combo3);
    addFileRow(files, Check17, Text17, Command7);
    addFileRow(files, Check2, Text3, Command2);
    addFileRow(files, Check18, Text18, Command8);
    addFileRow(files, Check9, Text12, Command6);
    addFileRow(files, Check3, Text4, Command3, Combo2);
    addFileRow(files, Check10, Text13, Command9);
    auto* processing = new QGroupBox(QStringLiteral("Processing"), this);
    auto* steps = new QGridLayout(processing);
    const auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    steps->addWidget(Check6, 0, 0);
    steps->addWidget(Check14, 0, 1);
    steps->addWidget(Check5, 1, 0);
    steps->addLayout(ui::inRow({label("Posting Date"), Text6, label("Previous Day"), Text10}), 1, 1);
    steps->addWidget(Check8, 2, 0);
    steps->addLayout(ui::inRow({label("Posting Date"), Text11}), 2, 1);
    steps->addWidget(Check4, 3, 0);
    steps->addLayout(ui::inRow({Combo4, label("Posting Date"), Text5, label("Reversal Date"), Text7}), 3, 1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(label("Status"));
    foot->addWidget(Text8, 1);
    foot->addWidget(Check7);
    foot->addWidget(Command4);
    foot->addWidget(Command5);
    // Constructed on the window, this becomes its layout; the group boxes already own theirs, so
    // the widgets placed in them become their children.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(imports);
    layout->addWidget(processing);
    layout->addLayout(foot);
    layout->addWidget(txtReport);
}

// Keep in step with plan(): a field shown here but not read there would lose the user's change,
// and one read but not shown would replace the proposal with whatever the control held.
void Batch_qut::showPlan(const BatchPlan& p) {
    BatchDayScreen::showPlan(p);
    const std::pair<QCheckBox*, bool> switches[] = {
        {Check12, p.referenceRates}, {Check17, p.bseTrades}, {Check18, p.bseClosingPrices}, {Check10, p.stampDuty}};
    for (const auto& [box, on] : switches)
        box->setChecked(on);
    Text14->setText(p.referenceRateFile);
    Text17->setText(p.bseTradeFile);
    Text18->setText(p.bseClosingFile);
    Text13->setText(p.stampFile);
}

// Starts from the base's plan and overwrites only the fields of the four extra rows. Paths are
// taken as typed, even when their box is unticked, so the switch and not the path tells whether a
// file is wanted.
BatchPlan Batch_qut::plan() const {
    BatchPlan p = BatchDayScreen::plan();
    p.referenceRates = Check12->isChecked();
    p.referenceRateFile = Text14->text();
    p.bseTrades = Check17->isChecked();
    p.bseTradeFile = Text17->text();
    p.bseClosingPrices = Check18->isChecked();
    p.bseClosingFile = Text18->text();
    p.stampDuty = Check10->isChecked();
    p.stampFile = Text13->text();
    return p;
}

}  // namespace velto::batch
