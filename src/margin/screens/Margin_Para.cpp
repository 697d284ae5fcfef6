/*
 * Lets the user pick an exchange and store Y or N for its ELM exclusion. The constructor builds
 * the controls and then calls Form_Load, which selects the session's exchange and reads its value
 * through the same handler a user's choice runs. Saving writes the value shown for the exchange
 * shown, and reports when that exchange has no parameters to update.
 */
#include "Margin_Para.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "margin/ExcludeElmSetting.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

Margin_Para::Margin_Para(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Margin_Para"));
    setWindowTitle(QStringLiteral("Posting Parameters"));
    Combo5 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Combo2->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    Command1 = ui::button(QStringLiteral("Save"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo5);
    fields->addRow(QStringLiteral("Exclude ELM Variance Apply"), Combo2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // textActivated fires on a user's choice only, not on setCurrentText, which is why Form_Load
    // calls the handler itself.
    connect(Combo5, &QComboBox::textActivated, this, [this] { ui::guard([this] { Combo5_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, &Margin_Para::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    // Comes last, as it fills and reads both combo boxes.
    ui::guard([this] { Form_Load(); });
}

void Margin_Para::Form_Load() {
    FillExchangeCombo(session_, Combo5);
    // Needs the filled list: a combo box that is not editable ignores a text it does not hold.
    Combo5->setCurrentText(session_.currentExchange);
    Combo5_Click();
}

void Margin_Para::Combo5_Click() {
    // With no stored value Combo2 keeps what it shows; on opening that is "Y", the first item
    // added.
    if (const std::optional<QString> value = excludeElmOf(session_, Combo5->currentText()))
        Combo2->setCurrentText(*value);
}

void Margin_Para::Command1_Click() {
    ui::guard([this] {
        const QString exchange = Combo5->currentText();
        // False means no parameters exist for the exchange, so the handler leaves before the
        // success message.
        if (!saveExcludeElm(session_, exchange, Combo2->currentText())) {
            ui::dialogs().message(
                {QStringLiteral("Validate"),
                 QStringLiteral("No parameters of exchange %1 exist: nothing was saved.").arg(exchange),
                 ui::Icon::Information, ui::Buttons::Ok},
                this);
            return;
        }
        ui::dialogs().message({ui::applicationTitle(), QStringLiteral("Parameters Updated Successfully"),
                               ui::Icon::None, ui::Buttons::Ok},
                              this);
    });
}

}  // namespace velto::margin
