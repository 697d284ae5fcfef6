#include "FrmDelDigitalLOg.h"

#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace velto::contracts {

FrmDelDigitalLOg::FrmDelDigitalLOg(Session& session, QWidget* parent)
    : DigitalLogForm(session,
                     {QStringLiteral("CONTRACT_NOTE"), QStringLiteral("BILL_FILE"), QStringLiteral("FIN_LEDGER"),
                      QStringLiteral("MARGIN_FILE")},
                     parent) {
    setObjectName(QStringLiteral("FrmDelDigitalLOg"));
    setWindowTitle(QStringLiteral("Delete Log Report(Digital Mail)"));
    Command1 = ui::button(QStringLiteral("Delete"), this);
    Command3 = ui::button(QStringLiteral("Exit"), this);
    buttons()->addWidget(Command1);
    buttons()->addWidget(Command3);
    connect(Command1, &QPushButton::clicked, this, &FrmDelDigitalLOg::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmDelDigitalLOg::Command1_Click() {
    const auto selection = request();
    if (!selection)
        return;
    if (ui::messageBox(QStringLiteral("Check"), QStringLiteral("Are Sure To Delete Log Report"), ui::Icon::None,
                       ui::Buttons::YesNo, this) != ui::Answer::Yes)
        return;
    if (ui::guard([&] { deleteDigitalLog(session_, *selection); }))
        ui::inform(QStringLiteral("Message"), QStringLiteral("Log Successfully Deleted"), this);
}

}  // namespace velto::contracts
