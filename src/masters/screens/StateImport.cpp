#include "StateImport.h"

#include "ScreenParts.h"
#include "masters/CityStateImport.h"
#include "platform/dialogs/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

StateImport::StateImport(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("StateImport"));
    setWindowTitle(QStringLiteral("State Import"));
    setModal(true);

    txtFilePath = new QLineEdit(this);
    cmdBrowse = button(QStringLiteral("..."), this);
    txtRecords = new QLineEdit(this);
    txtRecords->setReadOnly(true);
    cmdImport = button(QStringLiteral("Import"), this);
    cmdExit = button(QStringLiteral("Exit"), this);
    connect(cmdBrowse, &QPushButton::clicked, this, &StateImport::cmdBrowse_Click);
    connect(cmdImport, &QPushButton::clicked, this, &StateImport::cmdImport_Click);
    connect(cmdExit, &QPushButton::clicked, this, &StateImport::close);

    auto* path = new QHBoxLayout;
    path->addWidget(txtFilePath);
    path->addWidget(cmdBrowse);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("File Path"), path);
    form->addRow(QStringLiteral("No of Records"), txtRecords);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void StateImport::cmdBrowse_Click() {
    txtFilePath->setText(ui::dialogs().openFile(QStringLiteral("City and State File"), QString(),
                                                QStringLiteral("Text Files (*.txt *.csv);;All Files (*.*)"), this));
}

void StateImport::cmdImport_Click() {
    // One import at a time: the counter repaints while it runs.
    cmdImport->setEnabled(false);
    RunResult result;
    {
        ui::BusyPointer busy;
        txtRecords->setText(QStringLiteral("0"));
        CityStateImportRequest request;
        request.path = txtFilePath->text();
        request.progress = [this](qint64 cities) {
            txtRecords->setText(QString::number(cities));
            txtRecords->repaint();
        };
        result = importCityStateFile(session_, request);
    }
    txtRecords->setText(QString::number(result.rows));
    ui::messageBox(result.message.title, result.message.text, result.message.icon, ui::Buttons::Ok, this);
    cmdImport->setEnabled(true);
}

}  // namespace velto::masters
