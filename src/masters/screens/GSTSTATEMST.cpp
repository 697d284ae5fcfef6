/*
 * Keeps GST states, each with a code, a name, a GSTIN and a union territory flag. Leaving the code
 * box looks the state up and fills the form, and the help window can supply a code as well. Save
 * checks code and name, stores the row and empties the form. Buttons and function keys are
 * connected to the same handlers, so both ways behave alike.
 */
#include "GSTSTATEMST.h"

#include "ScreenParts.h"
#include "common/ColumnLimits.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/GstStateHelp.h"
#include "common/screens/ScreenKit.h"
#include "masters/GstStateMaster.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

// Makes a shortcut for a window that has no menu. The action must be added to the window, since a
// shortcut works only through a widget the action belongs to. The window is also its parent and
// deletes it.
QAction* keyAction(QWidget* window, Qt::Key key) {
    auto* action = new QAction(window);
    action->setShortcut(key);
    window->addAction(action);
    return action;
}

}  // namespace

GSTSTATEMST::GSTSTATEMST(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("GSTSTATEMST"));
    setWindowTitle(QStringLiteral("GST State Master"));

    txtCode = entryBox(this, 10);
    txtGstin = entryBox(this);
    txtName = entryBox(this, 25);
    cboUT = new QComboBox(this);
    cboUT->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    // A combo box selects the first item added, here "Y", so "N" has to be set as the starting
    // value.
    cboUT->setCurrentText(QStringLiteral("N"));
    EnterMovesOn(cboUT);
    cmdHelp = button(QStringLiteral("..."), this);
    cmdSave = button(QStringLiteral("Save (F9)"), this);
    cmdRefresh = button(QStringLiteral("Refresh (F2)"), this);
    cmdExit = button(QStringLiteral("Exit(Esc)"), this);
    actSave = keyAction(this, Qt::Key_F9);
    actRefresh = keyAction(this, Qt::Key_F2);
    for (QLineEdit* box : {txtCode, txtName})
        onGotFocus(box, [box] { SelectAllText(box); });
    onLostFocus(txtCode, [this] { txtCode_LostFocus(); });
    connect(cmdHelp, &QPushButton::clicked, this, &GSTSTATEMST::cmdHelp_Click);
    connect(cmdSave, &QPushButton::clicked, this, &GSTSTATEMST::cmdSave_Click);
    connect(actSave, &QAction::triggered, this, &GSTSTATEMST::cmdSave_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &GSTSTATEMST::cmdRefresh_Click);
    connect(actRefresh, &QAction::triggered, this, &GSTSTATEMST::cmdRefresh_Click);
    connect(cmdExit, &QPushButton::clicked, this, &GSTSTATEMST::close);
    ui::guard([&] {
        // The limit is set only for a positive width, because a maximum length of 0 would stop all
        // typing. Without a width, or when the read fails, the box keeps the limit entryBox gave
        // it.
        if (const int width = ColumnLimits(session_, tables::GSTSTATEMST).width(QStringLiteral("STATE_GSTIN"));
            width > 0)
            txtGstin->setMaxLength(width);
    });

    auto* code = new QHBoxLayout;
    code->addWidget(txtCode);
    code->addWidget(cmdHelp);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("State Code"), code);
    form->addRow(QStringLiteral("GSTIN"), txtGstin);
    form->addRow(QStringLiteral("State Name"), txtName);
    form->addRow(QStringLiteral("Union Territory"), cboUT);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// An empty code is not looked up, so passing through a blank form changes nothing. For an unknown
// code the name and GSTIN of the state shown before are cleared, while the code stays for a new
// entry.
void GSTSTATEMST::txtCode_LostFocus() {
    if (txtCode->text().isEmpty())
        return;
    ui::guard([&] {
        const std::optional<GstStateRow> state = gstStateOfCode(session_, txtCode->text());
        if (!state) {
            txtName->clear();
            txtGstin->clear();
            return;
        }
        txtName->setText(state->name);
        txtGstin->setText(state->gstin);
        // An empty flag counts as "N". The list is not editable, so setCurrentText takes effect
        // only for a text that is exactly one of its two items.
        cboUT->setCurrentText(state->ut.isEmpty() ? QStringLiteral("N") : state->ut);
    });
}

void GSTSTATEMST::cmdHelp_Click() {
    GstStateHelp help(session_, this);
    // Unless a row was accepted, the form keeps what it shows.
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    txtCode->setText(help.v_code);
    txtName->setText(help.v_name);
    cboUT->setCurrentText(help.v_ut.isEmpty() ? QStringLiteral("N") : help.v_ut);
}

void GSTSTATEMST::cmdSave_Click() {
    if (txtCode->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("State Code is Missing"), this);
        txtCode->setFocus();
        return;
    }
    // Code is checked before name, so with both empty the user hears about the code first. The
    // GSTIN is not checked and may be empty.
    if (txtName->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("State Name is Missing"), this);
        txtName->setFocus();
        return;
    }
    ui::guard([&] {
        // The order here is code, name, union territory, GSTIN, which differs from the form, where
        // the GSTIN comes second.
        saveGstState(session_, {txtCode->text(), txtName->text(), cboUT->currentText(), txtGstin->text()});
        ui::inform(QStringLiteral("Message"), QStringLiteral("State Master Saved Successfully"), this);
        // The clearing is inside the guard, so it is skipped when the save throws and the entries
        // remain for another try.
        txtCode->clear();
        txtName->clear();
        txtGstin->clear();
        cboUT->setCurrentText(QStringLiteral("N"));
    });
}

void GSTSTATEMST::cmdRefresh_Click() {
    txtCode->clear();
    txtName->clear();
    cboUT->setCurrentText(QStringLiteral("N"));
}

}  // namespace velto::masters
