#include "frmomniexp.h"

#include "clients/RegistrationLists.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::clients {

frmomniexp::frmomniexp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("frmomniexp"));
    setWindowTitle(QStringLiteral("Omni File Upload "));

    txtPath = ui::textBox(this);
    txtPath->setText(QDir(session_.applicationFolder).filePath(QStringLiteral("OMNI_Client_Enable_List.txt")));
    cmdBrowse = ui::button(QString(), this);
    cmdBrowse->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdExport = ui::button(QStringLiteral("Export"), this);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmomniexp::cmdBrowse_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmomniexp::cmdExport_Click);

    auto* path = new QHBoxLayout;
    path->addWidget(txtPath);
    path->addWidget(cmdBrowse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Client Enable Lists"), this));
    layout->addLayout(path);
    layout->addWidget(cmdExport, 0, Qt::AlignRight);
    resize(520, 140);
}

void frmomniexp::cmdBrowse_Click() {
    // A cancelled choice leaves the path as it was.
    const QString chosen = ui::dialogs().saveFile(QStringLiteral("Save As"), txtPath->text(),
                                                  QStringLiteral("Text files (*.txt);;All files (*)"), this);
    if (!chosen.isEmpty())
        txtPath->setText(chosen);
}

void frmomniexp::cmdExport_Click() {
    const QFileInfo file(txtPath->text());
    if (txtPath->text().isEmpty() || !file.absoluteDir().exists()) {
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Not A Valid File Path"), ui::Icon::Warning,
                       ui::Buttons::Ok, this);
        txtPath->setFocus();
        return;
    }
    std::optional<QString> written;
    if (!ui::guard([&] {
            // A list that is there is replaced only when the user says so.
            const std::optional<QString> chosen = report::typedExportFile(txtPath->text(), QString(), this);
            if (!chosen)
                return;
            writeCommodityEnableList(session_, *chosen);
            written = chosen;
        }) ||
        !written)
        return;
    ui::inform(QStringLiteral("Message"), QStringLiteral("Client Enable List Successfully Exorted At ") + *written,
               this);
}

}  // namespace velto::clients
