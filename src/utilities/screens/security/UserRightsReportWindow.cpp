/*
 * Builds a modal dialog that collects a user range and a menu, then shows, prints or exports the
 * report made from them. The constructor fills the boxes from the session's database and leaves
 * them unselected. The report handlers read the boxes through request() at each click, so the
 * boxes are the only state between clicks.
 */
#include "UserRightsReportWindow.h"

#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "utilities/security/MenuSecurity.h"
#include "utilities/security/UserAccounts.h"
#include "utilities/security/UserRightsReport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::utilities {

UserRightsReportWindow::UserRightsReportWindow(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("UserRightsReportWindow"));
    setWindowTitle(QStringLiteral("User Rights Report"));
    setModal(true);
    cboFromUser = new QComboBox(this);
    cboToUser = new QComboBox(this);
    cboMenu = new QComboBox(this);
    for (QComboBox* box : {cboFromUser, cboToUser})
        box->setEditable(true);
    cmdView = ui::button(QStringLiteral("&View"), this);
    cmdDosPrint = ui::button(QStringLiteral("&Dos Print"), this);
    cmdExport = ui::button(QStringLiteral("E&xport"), this);
    cmdExit = ui::button(QStringLiteral("E&xit"), this);
    connect(cmdView, &QPushButton::clicked, this, &UserRightsReportWindow::cmdView_Click);
    connect(cmdDosPrint, &QPushButton::clicked, this, &UserRightsReportWindow::cmdDosPrint_Click);
    connect(cmdExport, &QPushButton::clicked, this, &UserRightsReportWindow::cmdExport_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("From User"), cboFromUser);
    fields->addRow(QStringLiteral("To User"), cboToUser);
    fields->addRow(QStringLiteral("Menu"), cboMenu);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdView, cmdDosPrint, cmdExport, cmdExit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // Carries no item data, so request() reads an empty menu id from it.
    cboMenu->addItem(QString());
    ui::guard([&] {
        const QStringList ids = userIds(session_);
        cboFromUser->addItems(ids);
        cboToUser->addItems(ids);
        // The id goes along as item data, so request() need not cut it out of the shown text: id A
        // with caption "&Master" shows as "A-Master" and yields "A".
        for (const TopMenu& menu : topMenus(session_))
            cboMenu->addItem(menu.id + QLatin1Char('-') + withoutAccessKeys(menu.name), menu.id);
    });
    // Filling an empty combo box selects its first entry, so the selection is cleared last;
    // otherwise the range would open on the first user id.
    for (QComboBox* box : {cboFromUser, cboToUser, cboMenu})
        box->setCurrentIndex(-1);
}

// The user boxes are editable, so their text may be an id that is not in the list. For the menu,
// no selection gives the same empty string as the blank entry.
UserRightsRequest UserRightsReportWindow::request() const {
    return {cboFromUser->currentText(), cboToUser->currentText(), cboMenu->currentData().toString()};
}

void UserRightsReportWindow::cmdView_Click() {
    ui::guard([&] { viewReportModal(userRightsReport(session_, request()), QStringLiteral("User Rights"), this); });
}

void UserRightsReportWindow::cmdDosPrint_Click() {
    ui::guard([&] {
        report::dosPrint(*userRightsReport(session_, request()), kUserRightsText.charactersPerInch,
                         kUserRightsText.linesPerPage);
    });
}

void UserRightsReportWindow::cmdExport_Click() {
    const QString file =
        report::chooseExportFile(QStringLiteral("User Rights"), QDate::currentDate(), QStringLiteral(".pdf"), this);
    if (file.isEmpty())
        return;
    if (ui::guard([&] {
            const auto r = userRightsReport(session_, request());
            // The ending picks the format, whatever its case: "rights.TXT" is written as text, a
            // name with another ending as PDF.
            if (file.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
                r->exportText(file, kUserRightsText);
            else
                r->exportPdf(file);
        }))
        ui::inform(QStringLiteral("Message"), QStringLiteral("Report Exported Successfully!"), this);
}

}  // namespace velto::utilities
