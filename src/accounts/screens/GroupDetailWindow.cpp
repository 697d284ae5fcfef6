#include "GroupDetailWindow.h"

#include "PeriodBoxes.h"
#include "common/DateText.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

QVariantMap periodInputs(bool asOn, const QString& from, const QString& to, const QString& group) {
    return {{QStringLiteral("asOn"), asOn},
            {QStringLiteral("Text1"), from},
            {QStringLiteral("Text2"), to},
            {QStringLiteral("v_group"), group}};
}

GroupDetailWindow::GroupDetailWindow(Session& session, ScreenRegistry& windows, const QStringList& headings,
                                     const QList<int>& widths, QWidget* parent)
    : QDialog(parent), session_(session), windows_(windows) {
    setWindowTitle(QStringLiteral("Group Details"));
    auto* top = new QGridLayout;
    const PeriodBoxes boxes = makePeriodBoxes(this, top);
    Option1 = boxes.Option1;
    Option2 = boxes.Option2;
    Label1 = boxes.Label1;
    Text1 = boxes.Text1;
    Label3 = boxes.Label3;
    Text2 = boxes.Text2;
    Grid1 = new grid::Grid(this);
    Grid1->setCols(int(headings.size()) + 1);
    Grid1->setRows(2);
    for (int c = 0; c < headings.size(); ++c) {
        Grid1->setText(0, c + 1, headings[c]);
        Grid1->setColWidth(c + 1, widths[c] * 8);
    }
    Grid1->setColWidth(0, 12);
    for (int c = int(headings.size()) - 1; c <= int(headings.size()); ++c) {
        Grid1->setColKind(c, grid::CellKind::Number);
        Grid1->setColFormat(c, QStringLiteral("0.00"));
    }
    Grid1->setReadOnly(grid::Range::all(), true);
    Text4 = new QLineEdit(this);
    Text3 = new QLineEdit(this);
    for (QLineEdit* total : {Text4, Text3}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
    }
    Command1 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    connect(Grid1, &grid::Grid::cellDoubleClicked, this, [this](int row, int col) {
        if (col == 1)
            ui::guard([&] { drill(Grid1->text(row, 1)); });
    });

    auto* totals = new QHBoxLayout;
    totals->addWidget(Command1);
    totals->addStretch();
    totals->addWidget(Text4);
    totals->addWidget(Text3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    layout->addLayout(totals);
    resize(560, 420);
}

void GroupDetailWindow::take(const QVariantMap& inputs) {
    v_group = inputs.value(QStringLiteral("v_group")).toString();
    mainGroup_ = inputs.value(QStringLiteral("mainGroup")).toString();
    const bool asOn = inputs.value(QStringLiteral("asOn"), true).toBool();
    Option1->setChecked(asOn);
    Option2->setChecked(!asOn);
    Label1->setText(asOn ? QStringLiteral("As On Date") : QStringLiteral("Date From"));
    Text1->setText(inputs.value(QStringLiteral("Text1")).toString());
    Text2->setText(inputs.value(QStringLiteral("Text2")).toString());
    Text2->setVisible(!asOn);
    Label3->setVisible(!asOn);
    ShowTrial();
}

std::optional<Period> GroupDetailWindow::period() const {
    return periodOf({Option1, Option2, Label1, Text1, Label3, Text2});
}

QVariantMap GroupDetailWindow::inputsFor(const QString& group) const {
    auto inputs = periodInputs(Option1->isChecked(), Text1->text(), Text2->text(), group);
    inputs.insert(QStringLiteral("mainGroup"), v_group);
    return inputs;
}

void GroupDetailWindow::ShowTrial() {
    ui::guard([&] {
        Grid1->setRows(2);
        Grid1->setText(1, 1, {});
        const auto shown = period();
        const GroupDetail lines = shown ? detail(*shown) : GroupDetail{};
        const int amounts = Grid1->cols() - 2;
        int row = 0;
        for (const DetailLine& line : lines.lines) {
            if (Grid1->rows() == ++row)
                Grid1->setRows(row + 1);
            Grid1->setText(row, 1, line.key);
            if (amounts == 3)
                Grid1->setText(row, 2, line.name);
            Grid1->setText(row, amounts, line.debit.text());
            Grid1->setText(row, amounts + 1, line.credit.text());
        }
        if (Grid1->rows() == row + 1)
            Grid1->setRows(row + 2);
        for (int c = 1; c < Grid1->cols(); ++c)
            Grid1->setText(Grid1->rows() - 1, c, {});
        ShowTotal();
    });
}

void GroupDetailWindow::ShowTotal() {
    Paise debit, credit;
    const int amounts = Grid1->cols() - 2;
    for (int row = 1; row < Grid1->rows(); ++row) {
        if (Grid1->text(row, 1).isEmpty())
            continue;
        debit += Paise::fromAmount(Grid1->number(row, amounts));
        credit += Paise::fromAmount(Grid1->number(row, amounts + 1));
    }
    Text4->setText(debit.text());
    Text3->setText(credit.text());
}

}  // namespace velto::accounts
