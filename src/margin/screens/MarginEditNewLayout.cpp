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

void MarginEditNew::buildControls() {
    Check22 = checkBox("NSE Interest Future Index", this);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("MG13"), QStringLiteral("RS13")});
    Frame3 = new QGroupBox(this);
    Check3 = checkBox("Fin. Balance", this, true);
    Check5 = checkBox("Security Value", this, true);
    Check6 = checkBox("Cash Margin Bal", this, true);
    Check7 = checkBox("Consider All Exchange", this);
    Check8 = checkBox("Include Margin- Oth Exch", this, true);
    Check9 = checkBox("Include Balance of Capital", this);
    Check10 = checkBox("Fin Bal of Commodity", this);
    Check11 = checkBox("Fin Bal of MCX Currency", this);
    Check16 = checkBox("Fin Bal of Bse DataBase", this);
    Check17 = checkBox("Bank Receipt(T+1)", this);
    Check20 = checkBox("DPPOA", this);
    Check23 = checkBox("Include Capital FDR ", this);
    Check24 = checkBox("Uncleared Cheque", this);
    Check25 = checkBox("Ignore Option MTM Bal", this);
    Check26 = checkBox("Include Margin A/c of Capital", this);
    Check27 = checkBox("Include Option Sell Value(Cap)", this);
    Check29 = checkBox("Include Initmargin-FO", this);
    Check31 = checkBox("Include MTM T1", this);
    Check12 = checkBox("Include Capital Stock", this);
    Check13 = checkBox("Ignore Iliquid Scrip(Cap)", this);
    Check15 = checkBox("Include Capital Sec val", this);
    Check21 = checkBox("Ignore Iliquid Scrip (Curr)", this);
    Frame4 = new QGroupBox(this);
    Option3 = new QRadioButton(QStringLiteral("Credit"), Frame4);
    Option4 = new QRadioButton(QStringLiteral("Debit"), Frame4);
    Option5 = new QRadioButton(QStringLiteral("Both"), Frame4);
    Option3->setChecked(true);
    Text8 = new QLineEdit(this);
    nextDayBox_ = Text8;
    Option1->setChecked(true);
    Check18 = checkBox("New", this);
    Check19 = checkBox("ClientWise Folder For Daily Margin Report", this);
    Text7 = new QLineEdit(this);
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
    // Three abreast, and the statements under the totals: with four the
    // window's least width is more than a laptop's screen, which squeezes
    // the ticks' captions cut.
    constexpr int perRow = 3;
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

    auto* left = new QVBoxLayout;
    left->addLayout(saving);
    left->addWidget(Frame2);
    auto* lower = new QHBoxLayout;
    lower->addLayout(left, 2);
    lower->addWidget(Frame3, 3);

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
