#include "TurnOver_1LFrm.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/reports/Printing.h"
#include "reports/compliance/TurnoverAboveLakh.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::reports {

using namespace compliance;

namespace {

const QStringList kHeadings{
    "Trade Date",      "Client Code",    "Client Name", "Address", "PinCode", "Selling Turnover",
    "Buying Turnover", "Total Turnover", "Pan No",      "FNAME",   "Ref No"};

QString amount(double value) { return QString::number(value, 'f', 2); }

}  // namespace

TurnOver_1LFrm::TurnOver_1LFrm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TurnOver_1LFrm"));
    setWindowTitle(QStringLiteral("Turnover Report(Over 1 Lakh)"));
    layOut();
    FillExchangeCombo(session_, Combo2);
    Combo2->addItem(QStringLiteral("All"));
    Combo2->setCurrentText(session_.currentExchange);
    Text1->setText(session_.vars.finYrFrom.toString(QStringLiteral("dd-MM-yyyy")));
    Text2->setText(session_.vars.finYrTo.toString(QStringLiteral("dd-MM-yyyy")));
    FillBranchCombo(session_, Combo1);
    Combo1->setCurrentText(QString());
}

void TurnOver_1LFrm::layOut() {
    Combo2 = new QComboBox(this);
    Text1 = dateBox(this);
    Text2 = dateBox(this);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    for (QWidget* field : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Combo1)})
        EnterMovesOn(field);
    UpperCaseBox(Text1);
    UpperCaseBox(Text2);
    UpperCaseBox(Combo1->lineEdit());
    Check2 = new QCheckBox(QStringLiteral("Exclude"), this);
    Check1 = new QCheckBox(QStringLiteral("Consolidated"), this);
    Check3 = new QCheckBox(QStringLiteral("Incl.Custodian"), this);
    auto* select = new QGroupBox(QStringLiteral("Select"), this);
    Option3 = new QRadioButton(QStringLiteral("Premium"), select);
    Option2 = new QRadioButton(QStringLiteral("Strikeprice+Premium"), select);
    Option2->setChecked(true);
    auto* options = new QHBoxLayout(select);
    options->addWidget(Option3);
    options->addWidget(Option2);
    Command5 = ui::button(QStringLiteral("Show(F8)"), this);
    Command8 = ui::button(QStringLiteral("E&xport (Excel)"), this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = listGrid(this, kHeadings);
    Grid1->setRows(11);
    for (int col : {6, 7, 8}) {
        Grid1->setColKind(col, grid::CellKind::Number);
        Grid1->setColFormat(col, QStringLiteral("0.00"));
    }

    auto* menu = new QMenuBar(this);
    QMenu* items = menu->addMenu(QStringLiteral("&Options"));
    items->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, [this] { Command1->click(); });
    items->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, [this] { Command2->click(); });
    items->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, [this] { Command3->click(); });
    items->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    // The caption names F8: the key shows the grid.
    new QShortcut(QKeySequence(Qt::Key_F8), this, [this] { Command5->click(); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    fields->addRow(QStringLiteral("Date From"), ui::inRow({Text1, new QLabel(QStringLiteral("Date To"), this), Text2}));
    fields->addRow(QStringLiteral("Branch"), ui::inRow({Combo1, Check2, Check1, Check3, select}));
    fields->addRow(ui::inRow({Command5, Command8, Command1, Command2, Command3, Command4}));
    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menu);
    page->addLayout(fields);
    page->addWidget(Grid1, 1);

    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard([this] { Command5_Click(); }); });
    connect(Command8, &QPushButton::clicked, this, [this] { ui::guard([this] { Command8_Click(); }); });
    connectReportButtons(
        this, Command1, Command2, Command3, QStringLiteral("TurnOver Report(Above 1 Lac)"),
        [this] {
            ShowSTTRep();
            return report_;
        },
        [this] { return readDateText(Text2->text()); }, kLakhTurnoverText);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
}

namespace {

LakhTurnoverRequest requestOf(const TurnOver_1LFrm& w) {
    LakhTurnoverRequest r;
    r.exchange = w.Combo2->currentText();
    r.from = readDateText(w.Text1->text());
    r.to = readDateText(w.Text2->text());
    r.branch = w.Combo1->currentText().trimmed();
    r.excludeBranch = w.Check2->isChecked();
    r.consolidated = w.Check1->isChecked();
    r.strikePlusPremium = w.Option2->isChecked();
    r.custodian = w.Check3->isChecked();
    return r;
}

}  // namespace

void TurnOver_1LFrm::Command5_Click() {
    QList<QStringList> rows;
    for (const LakhTurnoverRow& t : turnoverAboveLakh(session_, requestOf(*this)))
        rows << QStringList{t.day.isValid() ? QLocale::c().toString(t.day, QStringLiteral("dd-MMM-yyyy")) : QString(),
                            t.client,
                            t.name,
                            t.address,
                            t.pinCode,
                            amount(t.sale),
                            amount(t.purchase),
                            amount(t.sale + t.purchase),
                            t.pan,
                            t.fatherName.isEmpty() ? QStringLiteral(" ") : t.fatherName,
                            t.reference};
    fillList(Grid1, rows, 10);
}

// Said only once the file is there: a failed write reaches the guard.
void TurnOver_1LFrm::Command8_Click() {
    const QString path = Grid1->exportWorkbook(QStringLiteral("TurnOver"), readDateText(Text2->text()), this,
                                               QStringLiteral("TurnOver"));
    if (path.isEmpty())
        return;
    ui::inform(QStringLiteral("Message"),
               QStringLiteral("File Successfully Exported : ") + QDir::toNativeSeparators(path), this);
}

void TurnOver_1LFrm::ShowSTTRep() {
    ui::BusyPointer busy;
    report_ = turnoverAboveLakhReport(session_, requestOf(*this), report::printerList());
}

}  // namespace velto::reports
