#include "UCC_Pending.h"

#include "clients/RegistrationLists.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "masters/screens/ScreenParts.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::clients {

UCC_Pending::UCC_Pending(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("UCC_Pending"));
    setWindowTitle(QStringLiteral("Pending Clients for UCC Export"));

    cboExchange = new QComboBox(this);
    cboExchange->setEditable(true);
    chkPan = new QCheckBox(QStringLiteral("Without PAN No"), this);
    chkAddress = new QCheckBox(QStringLiteral("Without Address"), this);
    Grid1 = masters::listGrid(
        {QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("PAN No"), QStringLiteral("Branch")}, this);
    const int character = Grid1->fontMetrics().averageCharWidth();
    Grid1->setColWidth(NameColumn, 20 * character);
    Grid1->setColWidth(PanColumn, 12 * character);
    cmdShow = ui::button(QStringLiteral("Show(F8)"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(cmdShow, &QPushButton::clicked, this, &UCC_Pending::cmdShow_Click);
    connect(cmdExit, &QPushButton::clicked, this, &UCC_Pending::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F8), this), &QShortcut::activated, this, &UCC_Pending::cmdShow_Click);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Exchange"), this));
    filters->addWidget(cboExchange);
    filters->addWidget(chkPan);
    filters->addWidget(chkAddress);
    filters->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdShow);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);
    resize(560, 420);

    FillExchangeCombo(session_, cboExchange);
    cboExchange->setCurrentText(session_.currentExchange);
    cmdShow_Click();
}

void UCC_Pending::cmdShow_Click() {
    ui::guard([&] {
        QList<QStringList> rows;
        for (const PendingClient& c :
             pendingRegistrations(session_, cboExchange->currentText(), chkPan->isChecked(), chkAddress->isChecked()))
            rows.append({c.code, c.name, c.pan, c.branch});
        masters::fillGrid(Grid1, rows);
    });
}

}  // namespace velto::clients
