#include "CLNTEXP_EHAS.h"

#include "clients/RegistrationLists.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::clients {

CLNTEXP_EHAS::CLNTEXP_EHAS(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("CLNTEXP_EHAS"));
    setWindowTitle(QStringLiteral("Client Profile Export for eHastakshar"));

    txtFrom = ui::textBox(this, 10);
    txtTo = ui::textBox(this, 10);
    txtPath = ui::textBox(this);
    cmdExport = ui::button(QStringLiteral("Export(F12)"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    for (QLineEdit* box : {txtFrom, txtTo}) {
        onGotFocus(box, [box] { SelectAllText(box); });
        onLostFocus(box, [box] { CheckDateBox(box); });
    }
    connect(cmdExport, &QPushButton::clicked, this, &CLNTEXP_EHAS::cmdExport_Click);
    connect(cmdExit, &QPushButton::clicked, this, &CLNTEXP_EHAS::close);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F12), this, &CLNTEXP_EHAS::cmdExport_Click);
    options->addAction(QStringLiteral("Exit"), this, &CLNTEXP_EHAS::close);

    auto* dates = new QHBoxLayout;
    dates->addWidget(txtFrom);
    dates->addWidget(txtTo);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("A/c Open Date From "), dates);
    form->addRow(QString(), txtPath);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(480, 160);

    ui::guard([&] {
        const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
        txtFrom->setText(today);
        txtTo->setText(today);
    });
}

void CLNTEXP_EHAS::cmdExport_Click() {
    if (txtFrom->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("A/c Open Date is Missing!"), this);
        txtFrom->setFocus();
        return;
    }
    // An empty "To" selects nothing; text that is no day is refused. A file
    // that is there is replaced only when the user says so.
    bool written = false;
    if (!ui::guard([&] {
            const QDate to = txtTo->text().isEmpty() ? QDate() : ToDbDate(txtTo->text());
            const std::optional<QString> file = report::typedExportFile(txtPath->text(), QString(), this);
            if (!file)
                return;
            writeESignProfileFile(session_, ToDbDate(txtFrom->text()), to, *file);
            written = true;
        }) ||
        !written)
        return;
    ui::inform(QStringLiteral("Message"), QStringLiteral("Client Profile Exported Successfully"), this);
}

}  // namespace velto::clients
