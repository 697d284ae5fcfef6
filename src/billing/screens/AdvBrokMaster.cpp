#include "AdvBrokMaster.h"

#include "common/AmountText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

AdvBrokMaster::AdvBrokMaster(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("AdvBrokMaster"));
    setWindowTitle(QStringLiteral("Advance Brok. Master"));
    Text1 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 100);
    Text5->setReadOnly(true);
    Command4 = ui::button(QStringLiteral("F3"), this);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 17);
    Text4->setText(QStringLiteral("0.00"));
    Check1 = new QCheckBox(QStringLiteral("NSE"), this);
    Check2 = new QCheckBox(QStringLiteral("MCX"), this);
    Check3 = new QCheckBox(QStringLiteral("USE"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(8);
    Grid1->setRows(1);
    const QStringList headings{"Code", "Date From", "Date To", "Amount", "NSE", "MCX", "USE"};
    for (int col = 1; col <= headings.size(); ++col)
        Grid1->setText(0, col, headings[col - 1]);
    Grid1->setReadOnly(grid::Range::all(), true);
    Command1 = ui::button(QStringLiteral("&Save"), this);
    Command2 = ui::button(QStringLiteral("&Delete"), this);
    Command3 = ui::button(QStringLiteral("&Exit"), this);

    UpperCaseBox(Text1);
    EnterMovesOn(Text1);
    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    onLostFocus(Text1, [this] { ui::guard([this] { Text1_LostFocus(); }); });
    for (QLineEdit* box : {Text2, Text3})
        onLostFocus(box, [this, box] { dateLeft(box); });
    onLostFocus(Text4, [this] { Text4_LostFocus(); });
    connect(Command4, &QPushButton::clicked, this, &AdvBrokMaster::Command4_Click);
    new QShortcut(Qt::Key_F3, this, [this] { Command4_Click(); });
    connect(Grid1, &grid::Grid::cellClicked, this, [this](int row, int) { Grid1_Click(row); });
    connect(Command1, &QPushButton::clicked, this, &AdvBrokMaster::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &AdvBrokMaster::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    auto* client = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Command4, Text5})
        client->addWidget(w);
    fields->addRow(QStringLiteral("Code"), client);
    fields->addRow(QStringLiteral("Date From"), Text2);
    fields->addRow(QStringLiteral("Date To"), Text3);
    fields->addRow(QStringLiteral("Amount"), Text4);
    auto* segment = new QGroupBox(QStringLiteral("Segment"), this);
    auto* segments = new QHBoxLayout(segment);
    for (QCheckBox* box : {Check1, Check2, Check3})
        segments->addWidget(box);
    fields->addRow(segment);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);
}

OlderAdvanceForm AdvBrokMaster::form() const {
    return {Text1->text(),       Text2->text(),       Text3->text(),      Text4->text(),
            Check1->isChecked(), Check2->isChecked(), Check3->isChecked()};
}

void AdvBrokMaster::Text1_LostFocus() {
    const QString code = Text1->text().trimmed();
    if (code.isEmpty())
        return;
    if (!PartyExists(session_, code)) {
        Text1->clear();
        Text5->clear();
        return;
    }
    Text5->setText(GetPartyName(session_, code));
    QList<QStringList> rows;
    for (const OlderAdvance& a : olderAdvances(session_, code)) {
        const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
        rows << QStringList{a.code,      dmy(a.from), dmy(a.to),  QString::number(a.amount, 'f', 2),
                            flag(a.nse), flag(a.mcx), flag(a.use)};
    }
    Grid1->setRows(1);
    Grid1->appendRows(rows);
}

void AdvBrokMaster::Command4_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        Text1->setText(lookup.v_client);
        Text1->setFocus();
    });
}

void AdvBrokMaster::Grid1_Click(int row) {
    if (row < 1 || row >= Grid1->rows())
        return;
    Text2->setText(Grid1->text(row, 2));
    Text3->setText(Grid1->text(row, 3));
    Text4->setText(Grid1->text(row, 4));
    Check1->setChecked(Grid1->text(row, 5) == QLatin1String("1"));
    Check2->setChecked(Grid1->text(row, 6) == QLatin1String("1"));
    Check3->setChecked(Grid1->text(row, 7) == QLatin1String("1"));
}

void AdvBrokMaster::dateLeft(QLineEdit* box) {
    if (!box->text().trimmed().isEmpty())
        CheckDateBox(box);
}

void AdvBrokMaster::Text4_LostFocus() {
    Text4->setText(QString::number(readAmount(Text4->text()).value_or(0), 'f', 2));
}

void AdvBrokMaster::answer(const OlderAdvanceResult& r) {
    if (!r.message.text.isEmpty())
        ui::dialogs().message(r.message, this);
    switch (r.focus) {
    case OlderAdvanceField::Code:
        Text1->setFocus();
        break;
    case OlderAdvanceField::From:
        Text2->setFocus();
        break;
    case OlderAdvanceField::To:
        Text3->setFocus();
        break;
    case OlderAdvanceField::Amount:
        Text4->setFocus();
        break;
    case OlderAdvanceField::None:
        break;
    }
}

void AdvBrokMaster::Command1_Click() {
    ui::guard([this] { answer(saveOlderAdvance(session_, form())); });
}

void AdvBrokMaster::Command2_Click() {
    ui::guard([this] { answer(deleteOlderAdvance(session_, form())); });
}

}  // namespace velto::billing
