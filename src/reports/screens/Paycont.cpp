#include "Paycont.h"

#include "common/DateText.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "reports/paycontrol/PaymentGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::reports {

using namespace paycontrol;

Paycont::Paycont(Session& session, QWidget* parent)
    : PaymentControlWindow(session, QStringLiteral("Payment Control Report"), parent) {
    setObjectName(QStringLiteral("Paycont"));
    Text3 = ui::textBox(this);
    Text3->setReadOnly(true);
    auto* options = new QGroupBox(QStringLiteral("Report Options"), this);
    Check1 = new QCheckBox(QStringLiteral("Branchwise"), options);
    Check2 = new QCheckBox(QStringLiteral("Groupwise"), options);
    auto* optionRow = new QHBoxLayout(options);
    optionRow->addWidget(Check1);
    optionRow->addWidget(Check2);
    Check3 = new QCheckBox(QStringLiteral("P/L on Last Trading Date"), this);
    // The JUV companies value their bills' P/L on the last trading day.
    Check3->setChecked(session_.vars.compPrefix.startsWith(QStringLiteral("JUV")));
    auto* type = new QGroupBox(QStringLiteral("Report Type"), this);
    Option2 = new QRadioButton(QStringLiteral("Default"), type);
    Option5 = new QRadioButton(QStringLiteral("Type4"), type);
    Option2->setChecked(true);
    auto* typeRow = new QHBoxLayout(type);
    typeRow->addWidget(Option2);
    typeRow->addWidget(Option5);
    Command7 = ui::button(QStringLiteral("Show Grid"), this);
    Command9 = ui::button(QStringLiteral("X&LS"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(kColumns);
    // Branch, group, code and name stay in view; the user sorts by any column.
    Grid1->setFrozenCols(4);
    Grid1->setUserSort(true);
    Grid1->setRows(1);
    Grid1->setVisible(false);

    auto* menu = new QMenuBar(this);
    QMenu* m_options = menu->addMenu(QStringLiteral("&Options"));
    m_full = m_options->addAction(QStringLiteral("Full Screen"));
    m_full->setCheckable(true);

    fields()->addRow(QString(), Text3);
    fields()->addRow(options);
    fields()->addRow(Check3);
    fields()->addRow(type);
    buttons()->insertWidget(3, Command7);
    buttons()->insertWidget(4, Command9);
    auto* page = static_cast<QVBoxLayout*>(layout());
    page->setMenuBar(menu);
    page->insertWidget(1, Grid1, 1);

    connect(Command7, &QPushButton::clicked, this, &Paycont::Command7_Click);
    connect(Command9, &QPushButton::clicked, this, &Paycont::Command9_Click);
}

void Paycont::complete(PaymentControlRequest& request) const { request.plOnLastTradingDate = Check3->isChecked(); }

PaymentLayout Paycont::printedLayout() const {
    return Option5->isChecked() ? PaymentLayout::Type4 : PaymentLayout::Default;
}

void Paycont::clientChosen(const QString&, const QString& name) { Text3->setText(name); }

void Paycont::Command7_Click() {
    setWindowState(windowState() | Qt::WindowMaximized);
    Grid1->setVisible(true);
    SHOW_pcr_grid();
}

void Paycont::SHOW_pcr_grid() {
    const std::optional<PaymentControlRequest> r = request();
    if (!r)
        return;
    ui::BusyPointer busy;
    Grid1->setRows(kFirstDataRow);
    Grid1->setFixedRows(kFirstDataRow);
    Grid1->setText(0, 1, QStringLiteral("Payment Control Report    ") + Combo1->currentText());
    Grid1->merge({0, 1, 0, kColumns - 1});
    const QStringList& headings = paymentGridHeadings();
    for (int c = 1; c < kColumns; ++c)
        Grid1->setText(1, c, headings[c - 1]);
    Grid1->setBold({1, 1, 1, kColumns - 1}, true);
    for (int c = 6; c < kColumns; ++c)
        Grid1->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    try {
        const PaymentGrid grid = paymentControlGrid(paymentControlRows(session_, *r), Combo1->currentText());
        QList<QStringList> lines;
        for (const PaymentGridRow& row : grid.rows)
            lines << row.cells;
        Grid1->appendRows(lines);
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        for (int i = 0; i < int(grid.rows.size()); ++i) {
            const int at = kFirstDataRow + i;
            switch (grid.rows[i].kind) {
            case PaymentGridRowKind::Data:
                Grid1->setBold({at, 1, at, 3}, true);
                Grid1->setForeColor(grid::Range::cell(at, 2), QColor(0, 0, 255));
                Grid1->setForeColor(grid::Range::cell(at, 3), QColor(192, 0, 0));
                break;
            case PaymentGridRowKind::BranchTotal:
                Grid1->setBold({at, 1, at, kColumns - 1}, true);
                Grid1->setBackColor({at, 1, at, kColumns - 1}, buttonFace);
                break;
            case PaymentGridRowKind::GrandTotal:
                Grid1->setBold({at, 1, at, kColumns - 1}, true);
                Grid1->setBackColor({at, 1, at, kColumns - 1}, QColor(192, 192, 255));
                break;
            }
        }
        Grid1->autoFit();
    } catch (const std::exception& e) {
        busy.release();
        ui::messageBox(QString(), QString::fromUtf8(e.what()), ui::Icon::None, ui::Buttons::Ok, this);
    }
}

void Paycont::Command9_Click() {
    ui::guard([this] {
        const QString path = Grid1->exportWorkbook(QStringLiteral("PCR"), readDateText(DTP1->text().trimmed()), this);
        if (path.isEmpty())
            return;
        // The file as written: names differ by case on the servers' disks.
        ui::messageBox(QString(), QStringLiteral("File Exported in ") + QDir::toNativeSeparators(path), ui::Icon::None,
                       ui::Buttons::Ok, this);
    });
}

}  // namespace velto::reports
