/*
 * Takes the name of a reassignment file, typed or picked in the file dialog, and hands it to
 * importReassignment with a callback that shows the running line count. The import runs to its end
 * inside the click handler, and the message it returns is then shown unchanged.
 */
#include "FrmUpdateBranch.h"

#include "masters/branches/Reassignment.h"
#include "masters/screens/ScreenParts.h"
#include "platform/dialogs/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

namespace {
// The count is repainted every so many lines while the import holds the window.
constexpr qint64 kRepaintEvery = 100;
}  // namespace

FrmUpdateBranch::FrmUpdateBranch(Session& session, QWidget* parent) : BranchWindow(session, parent) {
    setObjectName(QStringLiteral("FrmUpdateBranch"));
    setWindowTitle(QStringLiteral("Update Data"));
    Text1 = ui::textBox(this);
    Text2 = ui::textBox(this);
    Text2->setReadOnly(true);
    Text3 = ui::textBox(this);
    Text3->setReadOnly(true);
    Text3->setText(QStringLiteral("Client Code | Branch Code | RM Code"));
    Command1 = button(QStringLiteral("Import"), this);
    Command2 = button(QStringLiteral("<>"), this);
    Command3 = button(QStringLiteral("Exit"), this);
    connect(Command1, &QPushButton::clicked, this, &FrmUpdateBranch::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmUpdateBranch::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmUpdateBranch::close);

    auto* file = new QHBoxLayout;
    file->addWidget(Text1);
    file->addWidget(Command2);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("File Name"), file);
    form->addRow(QStringLiteral("Total Record"), Text2);
    form->addRow(QString(), Text3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(520, 160);
}

void FrmUpdateBranch::Command2_Click() {
    const QString picked = ui::dialogs().openFile(QStringLiteral("Open"), QString(), QString(), this);
    // An empty answer keeps the earlier pick in chosen_. The field is rewritten in both cases, so
    // it goes back to that pick even if another name was typed since.
    if (!picked.isEmpty())
        chosen_ = picked;
    Text1->setText(chosen_);
}

void FrmUpdateBranch::Command1_Click() {
    if (Text1->text().isEmpty())
        return;
    // Declared outside the block because the message is shown after it, once the BusyPointer has
    // gone out of scope.
    RunResult result;
    {
        ui::BusyPointer busy;
        ReassignmentRequest request;
        request.path = Text1->text();
        request.progress = [this](qint64 lines) {
            // setText only schedules a paint, which has to wait for the event loop; repaint draws
            // at once. If lines are reported one by one, a file of 250 is repainted at 100 and
            // 200.
            Text2->setText(QString::number(lines));
            if (lines % kRepaintEvery == 0)
                Text2->repaint();
        };
        result = importReassignment(session_, request);
    }
    ui::messageBox(result.message.title, result.message.text, result.message.icon, result.message.buttons, this);
}

}  // namespace velto::masters
