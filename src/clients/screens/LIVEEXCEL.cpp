/*
 * Collects a depository choice and a file path, hands them to importStaticCodes and reports what
 * comes back. The import runs synchronously inside cmdImport_Click, so the dialog stays alive
 * through its progress callback, which feeds the record count box.
 */
#include "LIVEEXCEL.h"

#include "clients/StaticCodeList.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::clients {

LIVEEXCEL::LIVEEXCEL(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("LIVEEXCEL"));
    setWindowTitle(QStringLiteral("Form2"));

    optNsdl = new QRadioButton(QStringLiteral("NSDL"), this);
    optCdsl = new QRadioButton(QStringLiteral("CDSL"), this);
    txtFile = ui::textBox(this);
    cmdBrowse = ui::button(QStringLiteral("<>"), this);
    txtCount = ui::textBox(this);
    txtCount->setReadOnly(true);
    cmdImport = ui::button(QStringLiteral("Import"), this);
    cmdExit = ui::button(QStringLiteral("Exit"), this);
    connect(cmdBrowse, &QPushButton::clicked, this, &LIVEEXCEL::cmdBrowse_Click);
    connect(cmdImport, &QPushButton::clicked, this, &LIVEEXCEL::cmdImport_Click);
    connect(cmdExit, &QPushButton::clicked, this, &LIVEEXCEL::reject);

    // Adding the radio buttons to the frame's layout makes them its children, and Qt keeps sibling
    // radio buttons exclusive. Neither is checked at the start.
    auto* frame = new QGroupBox(this);
    auto* options = new QHBoxLayout(frame);
    options->addWidget(optNsdl);
    options->addWidget(optCdsl);
    auto* file = new QHBoxLayout;
    file->addWidget(txtFile);
    file->addWidget(cmdBrowse);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("File Name"), file);
    form->addRow(QStringLiteral("Record Count"), txtCount);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(520, 200);
}

void LIVEEXCEL::cmdBrowse_Click() {
    const QString path = ui::dialogs().openFile(QStringLiteral("File Name"), QString(),
                                                QStringLiteral("Text files (*.txt *.csv);;All files (*)"), this);
    // A cancelled dialog gives an empty path and leaves the box as it was.
    if (!path.isEmpty())
        txtFile->setText(path);
}

void LIVEEXCEL::cmdImport_Click() {
    StaticCodeRequest request;
    request.path = txtFile->text();
    // With neither button checked the request goes out with Depository::None.
    request.depository = optNsdl->isChecked()   ? Depository::Nsdl
                         : optCdsl->isChecked() ? Depository::Cdsl
                                                : Depository::None;
    // Repaints the count while the import holds the event loop. User input is held back until
    // later, so a second click on Import cannot start a run inside this one.
    request.progress = [this](qint64 read) {
        txtCount->setText(QString::number(read));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    RunResult result;
    // After a failure there is no result to show, so the handler stops here.
    if (!ui::guard([&] { result = importStaticCodes(session_, request); }))
        return;
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, this);
}

}  // namespace velto::clients
