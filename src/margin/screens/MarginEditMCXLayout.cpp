#include "MarginEditMCX.h"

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

void MarginEditMCX::buildControls() {
    Frame3 = new QGroupBox(this);
    Check3 = checkBox("Fin. Balance", this, true);
    Check5 = checkBox("Security Value", this, true);
    Check6 = checkBox("Cash Margin Bal", this, true);
    Check7 = checkBox("Consider All Exchange", this);
    Check8 = checkBox("Ignore Margin-Oth Exch", this);
    Check9 = checkBox("Include Balance of Capital", this);
    Check10 = checkBox("Fin Bal of Commodity", this);
    Check11 = checkBox("Fin Bal of NSE Currency", this);
    Check16 = checkBox("Fin Bal of Bse DataBase", this);
    Check17 = checkBox("Bank Receipt(T+1)", this);
    Check20 = checkBox("DPPOA", this);
    Check21 = checkBox("Include Capital FDR", this);
    Check22 = checkBox("Include Margin A/C of Capital", this);
    Check23 = checkBox("Include Option Sell Value(Cap)", this);
    Check24 = checkBox("Uncleared Cheque", this);
    Check25 = checkBox("Ignore Option MTM Bal", this);
    Check12 = checkBox("Include Capital Stock", this);
    Check13 = checkBox("Ignore Iliquid Scrip(Cap)", this);
    Check18 = checkBox("Ignore PRO", this);
    Check19 = checkBox("Ignore Iliquid Scrip (Curr)", this);
    Frame4 = new QGroupBox(this);
    Option3 = new QRadioButton(QStringLiteral("Debit"), Frame4);
    Option4 = new QRadioButton(QStringLiteral("Credit"), Frame4);
    Option5 = new QRadioButton(QStringLiteral("Both"), Frame4);
    Option4->setChecked(true);
    Option6->setChecked(true);
    Check15 = checkBox("New", this);
    penalpos = ui::button(QStringLiteral("Penality Posting on the Basis of File"), this);
}

void MarginEditMCX::buildLayout() {
    auto* day = new QFormLayout;
    day->addRow(QStringLiteral("Exchange"), Combo2);
    day->addRow(QStringLiteral("Date"), Text1);
    auto* upload = new QHBoxLayout;
    upload->addWidget(new QLabel(QStringLiteral("Export File"), this));
    upload->addWidget(Text5, 1);
    upload->addWidget(Command10);
    upload->addWidget(Check30);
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
    deposits->addWidget(Command11, 0, 3);
    const QList<QCheckBox*> options{Check3,  Check5,  Check6,  Check7,  Check8,  Check9,  Check10,
                                    Check11, Check16, Check17, Check20, Check21, Check22, Check23,
                                    Check24, Check25, Check14, Check28, Check18, Check19};
    constexpr int perRow = 4;
    for (int i = 0; i < options.size(); ++i)
        deposits->addWidget(options[i], 1 + i / perRow, i % perRow);
    auto* sides = new QHBoxLayout(Frame4);
    for (QRadioButton* o : {Option3, Option4, Option5})
        sides->addWidget(o);
    const int below = 1 + int(options.size() + perRow - 1) / perRow;
    deposits->addWidget(Frame4, below, 0, 1, 2);
    // "Include Capital Balance": the capital-market stock and its settlements.
    auto* capital = new QGroupBox(QStringLiteral("Include Capital Balance"), Frame3);
    auto* capitalBoxes = new QFormLayout(capital);
    capitalBoxes->addRow(Check12);
    capitalBoxes->addRow(Check13);
    capitalBoxes->addRow(QStringLiteral("NSE SettNo"), Combo3);
    capitalBoxes->addRow(QStringLiteral("BSE SettNo"), Combo4);
    deposits->addWidget(capital, below, 2, 1, 2);

    auto* statements = new QGridLayout(Frame2);
    int column = 0;
    for (QRadioButton* o : {Option1, Option2, Option7, Option6})
        statements->addWidget(o, 0, column++);
    statements->addWidget(Check15, 1, 0);
    statements->addWidget(Check4, 1, 1);
    column = 0;
    for (QPushButton* b : {Command9, Command8, Command7, Command4})
        statements->addWidget(b, 2, column++);
    statements->addWidget(penalpos, 3, 0, 1, 4);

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
