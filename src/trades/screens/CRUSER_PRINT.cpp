/*
 * Shows or prints the list of commodity user ids. Each command has `ShowUserIDRep` build a new
 * report and keeps none in the window, so a second view or print reads the data again. Viewing,
 * printing and exporting share that one builder, and the two text outputs also share the layout in
 * `kUserIdText`.
 */
#include "CRUSER_PRINT.h"

#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "trades/UserIdList.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::trades {

CRUSER_PRINT::CRUSER_PRINT(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("CRUSER_PRINT"));
    setWindowTitle(QStringLiteral("Branch ID Details"));
    setFont(QFont(QStringLiteral("Verdana")));
    Command2 = ui::button(QStringLiteral("View(F11)"), this);
    Command3 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command2, &QPushButton::clicked, this, &CRUSER_PRINT::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &CRUSER_PRINT::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    // The menu clicks the button instead of calling the handler, so a disabled button would also
    // stop its key.
    options->addAction(QStringLiteral("View"), Qt::Key_F11, Command2, &QPushButton::click);
    options->addAction(QStringLiteral("Dos Print"), Qt::Key_F12, Command3, &QPushButton::click);
    // No shortcut is set here because `QDialog` itself rejects on Esc.
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(buttons);
}

std::shared_ptr<report::Report> CRUSER_PRINT::ShowUserIDRep() {
    // Covers the building alone; the pointer's scope has ended before the viewer opens.
    ui::BusyPointer busy;
    return commodityUserIdReport(session_);
}

// Has no guard of its own: an exception from the report or the writing reaches the caller.
QString CRUSER_PRINT::useridExport() {
    return report::exportText(*ShowUserIDRep(), kUserIdText, windowTitle(), QDate::currentDate(), this);
}

void CRUSER_PRINT::Command2_Click() {
    ui::guard([this] { viewReportModal(ShowUserIDRep(), windowTitle(), this); });
}

void CRUSER_PRINT::Command3_Click() {
    ui::guard([this] {
        // The local pointer keeps the report alive until `dosPrint` returns.
        const auto r = ShowUserIDRep();
        report::dosPrint(*r, kUserIdText.charactersPerInch, kUserIdText.linesPerPage);
    });
}

}  // namespace velto::trades
