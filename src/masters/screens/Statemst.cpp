#include "Statemst.h"

#include "ScreenParts.h"
#include "StateImport.h"
#include "common/ColumnLimits.h"
#include "common/SchemaSteps.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/Statehlp.h"
#include "masters/ReferenceSteps.h"
#include "masters/StateMaster.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

// The GSTIN a state keeps is one registration number.
constexpr int kGstinLength = 15;

}  // namespace

Statemst::Statemst(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Statemst"));
    setWindowTitle(QStringLiteral("State Master"));

    auto* menuBar = new QMenuBar(this);
    mnuImport = menuBar->addAction(QStringLiteral("UCC City/State Import"), this, &Statemst::mnuImport_Click);
    actSave = new QAction(this);
    actSave->setShortcut(Qt::Key_F9);
    connect(actSave, &QAction::triggered, this, &Statemst::cmdSave_Click);
    addAction(actSave);

    txtCode = entryBox(this);
    txtName = entryBox(this);
    cboUT = new QComboBox(this);
    cboUT->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    cboUT->setCurrentIndex(-1);
    cboStateId = new QComboBox(this);
    txtGstin = entryBox(this, kGstinLength);
    cmdHelp = button(QStringLiteral("..."), this);
    cmdSave = button(QStringLiteral("Save"), this);
    cmdDelete = button(QStringLiteral("Delete"), this);
    cmdExit = button(QStringLiteral("Exit(Esc)"), this);
    onLostFocus(txtCode, [this] { txtCode_LostFocus(); });
    connect(cmdHelp, &QPushButton::clicked, this, &Statemst::cmdHelp_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Statemst::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &Statemst::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Statemst::close);

    auto* code = new QHBoxLayout;
    code->addWidget(txtCode);
    code->addWidget(cmdHelp);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("State Code"), code);
    form->addRow(QStringLiteral("State Name"), txtName);
    form->addRow(QStringLiteral("Union Territory"), cboUT);
    form->addRow(QStringLiteral("State ID"), cboStateId);
    form->addRow(QStringLiteral("GSTIN"), txtGstin);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(form);
    layout->addLayout(buttons);
    ui::guard([&] { Form_Load(); });
}

void Statemst::Form_Load() {
    ensure(session_, stateMasterSteps());
    const ColumnLimits limits(session_, tables::STATEMST);
    if (const int width = limits.width(QStringLiteral("CODE")); width > 0)
        txtCode->setMaxLength(width);
    if (const int width = limits.width(QStringLiteral("NAME")); width > 0)
        txtName->setMaxLength(width);
    QStringList entries;
    for (const GstStateRow& state : gstStates(session_))
        entries << state.code + QLatin1Char('-') + state.name;
    entries.sort();
    cboStateId->addItems(entries);
    cboStateId->setCurrentIndex(-1);
}

void Statemst::showStateId(const QString& stateId) {
    cboStateId->setCurrentIndex(-1);
    if (stateId.isEmpty())
        return;
    for (int i = 0; i < cboStateId->count(); ++i)
        if (cboStateId->itemText(i).section(QLatin1Char('-'), 0, 0) == stateId)
            cboStateId->setCurrentIndex(i);
}

void Statemst::txtCode_LostFocus() {
    txtName->clear();
    if (txtCode->text().isEmpty())
        return;
    ui::guard([&] {
        const std::optional<StateRow> state = stateOfCode(session_, txtCode->text());
        if (!state)
            return;
        txtName->setText(state->name);
        cboUT->setCurrentText(state->ut.isEmpty() ? QStringLiteral("N") : state->ut);
        txtGstin->setText(state->gstin);
        showStateId(state->stateId);
    });
}

void Statemst::cmdSave_Click() {
    if (txtCode->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Enter the State Code"), this);
        txtCode->setFocus();
        return;
    }
    if (txtName->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Enter the State Name"), this);
        txtName->setFocus();
        return;
    }
    const StateRow state{txtCode->text(), txtName->text(), cboUT->currentText(), cboStateId->currentText().left(2),
                         txtGstin->text()};
    try {
        if (const QString refusal = stateSaveRefusal(session_, state); !refusal.isEmpty()) {
            ui::inform(QStringLiteral("Validate"), refusal, this);
            return;
        }
        const bool inserted = saveState(session_, state);
        ui::inform(QStringLiteral("Message"),
                   inserted ? QStringLiteral("Successfully Inserted") : QStringLiteral("Successfully Updated"), this);
    } catch (const std::exception& e) {
        ui::messageBox(QStringLiteral("Error"), db::errorDescription(e), ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    clearEntry();
}

void Statemst::clearEntry() {
    txtCode->clear();
    txtName->clear();
    cboStateId->setCurrentIndex(-1);
    txtGstin->clear();
    cboUT->setCurrentText(QStringLiteral("N"));
}

void Statemst::cmdDelete_Click() {
    if (txtCode->text().isEmpty())
        return;
    ui::guard([&] {
        if (const QString refusal = stateDeleteRefusal(session_, txtCode->text()); !refusal.isEmpty()) {
            ui::inform(QStringLiteral("Validate"), refusal, this);
            return;
        }
        if (ui::messageBox(QStringLiteral("Message"), QStringLiteral("Are U Sure to delete the State"),
                           ui::Icon::Question, ui::Buttons::YesNo, this) != ui::Answer::Yes)
            return;
        if (deleteState(session_, txtCode->text()) == 0) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("State Code not Found! Nothing Deleted."), this);
            return;
        }
        ui::inform(QStringLiteral("Message"), QStringLiteral("Successfully Deleted"), this);
        txtCode->clear();
        txtName->clear();
        cboUT->setCurrentText(QStringLiteral("N"));
    });
}

void Statemst::cmdHelp_Click() {
    Statehlp help(session_, this);
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    txtCode->setText(help.v_client);
    txtCode_LostFocus();
}

void Statemst::mnuImport_Click() {
    StateImport import(session_, this);
    ui::runModal(import);
}

}  // namespace velto::masters
