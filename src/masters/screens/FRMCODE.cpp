/*
 * Shows three registration codes of the company in text boxes and writes them back on Save. The
 * constructor reads the stored codes once, after the boxes exist; from then on the boxes hold the
 * values until cmdsave_Click collects them. The dialog stays open after a save.
 */
#include "FRMCODE.h"

#include "common/screens/ScreenKit.h"
#include "masters/CompanySettings.h"
#include "platform/dialogs/Dialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

FRMCODE::FRMCODE(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FRMCODE"));
    setWindowTitle(QStringLiteral("Code"));

    auto* frame = new QGroupBox(this);
    txtintermedite = ui::textBox(frame, 10);
    txtposcode = ui::textBox(frame, 37);
    txtpappno = ui::textBox(frame, 10);
    cmdsave = ui::button(QStringLiteral("Save"), frame);
    cmddelete = ui::button(QStringLiteral("Exit"), frame);
    connect(cmdsave, &QPushButton::clicked, this, &FRMCODE::cmdsave_Click);
    // cmddelete is the Exit button: it rejects the dialog and removes nothing.
    connect(cmddelete, &QPushButton::clicked, this, &FRMCODE::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Intermediary ID"), txtintermedite);
    form->addRow(QStringLiteral("POS CODE"), txtposcode);
    form->addRow(QStringLiteral("Application No"), txtpappno);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmddelete);
    auto* inside = new QVBoxLayout(frame);
    inside->addLayout(form);
    inside->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    ui::guard([&] {
        // The read comes before the first setText, so if it throws the boxes stay empty and the
        // window still opens.
        const RegistrationAgencyCodes codes = readRegistrationAgencyCodes(session_);
        txtintermedite->setText(codes.intermediaryId);
        txtposcode->setText(codes.posCode);
        txtpappno->setText(codes.applicationNo);
    });
}

void FRMCODE::cmdsave_Click() {
    // Filled by position in the order intermediary, POS code, application number. All three are
    // texts, so a swapped pair would compile and be stored in the wrong places.
    const RegistrationAgencyCodes codes{txtintermedite->text(), txtposcode->text(), txtpappno->text()};
    // A failed save returns here, so the success message can't follow it.
    if (!ui::guard([&] { saveRegistrationAgencyCodes(session_, codes); }))
        return;
    ui::inform(ui::applicationTitle(), QStringLiteral("Secuss Fully Update.."), this);
}

}  // namespace velto::masters
