#include "MarginEditNew.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

QCheckBox* check(const char* caption, QWidget* parent, bool ticked = false) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setChecked(ticked);
    return box;
}

QLineEdit* total(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

void MarginEditNew::buildControls() {
    Combo2 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text5 = new QLineEdit(this);
    Command10 = ui::button(QStringLiteral("Export "), this);
    Check30 = check("New Format", this, true);
    Check22 = check("NSE Interest Future Index", this);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("MG13"), QStringLiteral("RS13")});
    Frame1 = new QGroupBox(QStringLiteral("Row"), this);
    Command5 = ui::button(QStringLiteral("Delete(Ctr+D)"), this);
    Command5->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command3 = ui::button(QStringLiteral("Save(F9)"), this);
    Command6 = ui::button(QStringLiteral("Refresh(F2)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = new grid::Grid(this);
    Text2 = total(this);
    Text3 = total(this);
    Text4 = total(this);
    Check1 = check("Make Deposit Margin=Total Margin", this);
    Check2 = check("Make Deposit Margin=Total Margin +1500", this);
    Frame3 = new QGroupBox(this);
    Text6 = ui::textBox(this, 10);
    Command11 = ui::button(QStringLiteral("Update Deposit Margin"), this);
    Check3 = check("Fin. Balance", this, true);
    Check5 = check("Security Value", this, true);
    Check6 = check("Cash Margin Bal", this, true);
    Check7 = check("Consider All Exchange", this);
    Check8 = check("Include Margin- Oth Exch", this, true);
    Check9 = check("Include Balance of Capital", this);
    Check10 = check("Fin Bal of Commodity", this);
    Check11 = check("Fin Bal of MCX Currency", this);
    Check16 = check("Fin Bal of Bse DataBase", this);
    Check17 = check("Bank Receipt(T+1)", this);
    Check20 = check("DPPOA", this);
    Check23 = check("Include Capital FDR ", this);
    Check24 = check("Uncleared Cheque", this);
    Check25 = check("Ignore Option MTM Bal", this);
    Check26 = check("Include Margin A/c of Capital", this);
    Check27 = check("Include Option Sell Value(Cap)", this);
    Check28 = check("Exclude ELM Variance Apply", this);
    Check29 = check("Include Initmargin-FO", this);
    Check31 = check("Include MTM T1", this);
    Check12 = check("Include Capital Stock", this);
    Check13 = check("Ignore Iliquid Scrip(Cap)", this);
    Check14 = check("Variance Apply", this, true);
    Check15 = check("Include Capital Sec val", this);
    Check21 = check("Ignore Iliquid Scrip (Curr)", this);
    Frame4 = new QGroupBox(this);
    Option3 = new QRadioButton(QStringLiteral("Credit"), Frame4);
    Option4 = new QRadioButton(QStringLiteral("Debit"), Frame4);
    Option5 = new QRadioButton(QStringLiteral("Both"), Frame4);
    Option3->setChecked(true);
    Combo3 = new QComboBox(this);
    Combo3->setEditable(true);
    Combo4 = new QComboBox(this);
    Combo4->setEditable(true);
    Text8 = new QLineEdit(this);
    Frame2 = new QGroupBox(this);
    Option1 = new QRadioButton(QStringLiteral("Report1"), Frame2);
    Option2 = new QRadioButton(QStringLiteral("Report2"), Frame2);
    Option7 = new QRadioButton(QStringLiteral("Report3"), Frame2);
    Option6 = new QRadioButton(QStringLiteral("Daily Margin"), Frame2);
    Option1->setChecked(true);
    Check4 = check("Short Only", this);
    Check18 = check("New", this);
    Check19 = check("ClientWise Folder For Daily Margin Report", this);
    Text7 = new QLineEdit(this);
    Command9 = ui::button(QStringLiteral("View(F11)"), this);
    Command8 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command7 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Email With Log"), this);
    Command2->setAutoDefault(false);
    for (QWidget* field : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text5)})
        EnterMovesOn(field);
    // The upload path keeps its letters: file names are told apart by case here.
    UpperCaseBox(Text1);
}

void MarginEditNew::buildLayout() {
    auto* day = new QFormLayout;
    day->addRow(QStringLiteral("Exchange"), Combo2);
    day->addRow(QStringLiteral("Date"), Text1);
    day->addRow(QStringLiteral("File Type"), Combo1);
    auto* upload = new QHBoxLayout;
    upload->addWidget(new QLabel(QStringLiteral("Export File"), this));
    upload->addWidget(Text5, 1);
    upload->addWidget(Command10);
    upload->addWidget(Check30);
    upload->addWidget(Check22);
    auto* row = new QHBoxLayout(Frame1);
    row->addWidget(Command5);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Frame1);
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command3, Command6, Command2})
        buttons->addWidget(b);

    auto* totals = new QFormLayout;
    totals->addRow(QStringLiteral("Total Extreme Loss"), Text2);
    totals->addRow(QStringLiteral("Total Init Margin"), Text3);
    totals->addRow(QStringLiteral("Total Deposit Margin"), Text4);
    auto* saving = new QVBoxLayout;
    saving->addWidget(Check1);
    saving->addWidget(Check2);
    saving->addLayout(totals);

    auto* deposits = new QGridLayout(Frame3);
    deposits->addWidget(new QLabel(QStringLiteral("As on Date"), Frame3), 0, 0);
    deposits->addWidget(Text6, 0, 1);
    deposits->addWidget(Text8, 0, 2);
    deposits->addWidget(Command11, 0, 3);
    const QList<QCheckBox*> options{Check3,  Check5,  Check6,  Check7,  Check8,  Check9,  Check10, Check11,
                                    Check16, Check17, Check20, Check23, Check24, Check25, Check26, Check27,
                                    Check28, Check29, Check31, Check12, Check13, Check14, Check15, Check21};
    constexpr int perRow = 4;
    for (int i = 0; i < options.size(); ++i)
        deposits->addWidget(options[i], 1 + i / perRow, i % perRow);
    auto* sides = new QHBoxLayout(Frame4);
    for (QRadioButton* o : {Option3, Option4, Option5})
        sides->addWidget(o);
    const int below = 1 + int(options.size() + perRow - 1) / perRow;
    deposits->addWidget(Frame4, below, 0, 1, 2);
    auto* settlements = new QFormLayout;
    settlements->addRow(QStringLiteral("NSE SettNo"), Combo3);
    settlements->addRow(QStringLiteral("BSE SettNo"), Combo4);
    deposits->addLayout(settlements, below, 2, 1, 2);

    auto* statements = new QGridLayout(Frame2);
    int column = 0;
    for (QRadioButton* o : {Option1, Option2, Option7, Option6})
        statements->addWidget(o, 0, column++);
    statements->addWidget(Check4, 1, 0);
    statements->addWidget(Check18, 1, 1);
    statements->addWidget(Check19, 1, 2, 1, 2);
    statements->addWidget(new QLabel(QStringLiteral("Export File"), Frame2), 2, 0);
    statements->addWidget(Text7, 2, 1, 1, 3);
    column = 0;
    for (QPushButton* b : {Command9, Command8, Command7, Command4})
        statements->addWidget(b, 3, column++);

    auto* lower = new QHBoxLayout;
    lower->addLayout(saving);
    lower->addWidget(Frame3, 3);
    lower->addWidget(Frame2, 2);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addLayout(day);
    top->addLayout(upload, 1);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    layout->addLayout(lower);
}

}  // namespace velto::margin
