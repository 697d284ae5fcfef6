/*
 * Two dialogs that export the client master and the user ids to text files. Both are laid out by
 * buildForm, which also proposes a path, and both run through runExport, which resolves the path,
 * calls the exporter it is given and shows the result. What differs is the file prefix, the
 * shortcut key, the exporter and the options menu that only one of them has.
 */
#include "MasterExportScreens.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "utilities/MasterExports.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::utilities {

namespace {

// The two windows' common form: the path box, preset; the status line; the
// buttons; Esc presses "&Exit (Esc)".
QVBoxLayout* buildForm(QDialog* window, const Session& session, const QString& prefix, const QString& exportCaption,
                       QLineEdit*& path, QLabel*& status, QPushButton*& run, QPushButton*& exit) {
    // The pointer parameters are references to the dialog's members, so the members are usable as
    // soon as this function returns, and not before.
    path = ui::textBox(window);
    // Typed as it stands: paths differ by letter case on the servers' file systems.
    EnterMovesOn(path);
    status = new QLabel(window);
    run = ui::button(exportCaption, window);
    exit = ui::button(QStringLiteral("&Exit (Esc)"), window);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Full File Path (Without Extension)"), path);
    fields->addRow(QStringLiteral("Status"), status);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(exit);
    // Constructed on the window, so it becomes the dialog's own layout; it is returned for a
    // caller that wants to add a menu bar.
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    QObject::connect(exit, &QPushButton::clicked, window, &QDialog::reject);
    // Clicking the button keeps Esc and the mouse on one path. The capture copies the pointer,
    // since the reference parameter ends with this call.
    ui::exitOnEscape(*window, [exit] { exit->click(); });
    ui::guard([&] { path->setText(proposedExportPath(session, prefix)); });
    return layout;
}

// The exporter is a plain function pointer, so a further export needs only a function with this
// signature.
void runExport(RunResult (*exporter)(const Session&, const QString&), const Session& session, QLineEdit* path,
               QWidget* window) {
    ui::guard([&] {
        // A file of the name typed is replaced only when the user says so.
        const std::optional<QString> base = report::typedExportBase(path->text(), QStringLiteral(".txt"), window);
        if (!base)
            return;
        // Starts only after the path is settled, so that any question to the user is asked under
        // the normal pointer; it is released again before the message.
        ui::BusyPointer busy;
        const RunResult result = exporter(session, *base);
        busy.release();
        ui::dialogs().message(result.message, window);
        if (result.failed())
            path->setFocus();
    });
}

}  // namespace

ClientExport::ClientExport(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ClientExport"));
    setWindowTitle(QStringLiteral("Client Master Export"));
    // Has to come before the connect calls, which need Command2 to exist. The returned layout is
    // not needed here.
    buildForm(this, session_, QStringLiteral("Client_"), QStringLiteral("E&xport (F7)"), Text3, status, Command2,
              Command3);
    connect(Command2, &QPushButton::clicked, this, &ClientExport::Command2_Click);
    auto* f7 = new QShortcut(Qt::Key_F7, this);
    f7->setContext(Qt::WindowShortcut);
    connect(f7, &QShortcut::activated, this, &ClientExport::Command2_Click);
}

void ClientExport::Command2_Click() { runExport(&exportClientMaster, session_, Text3, this); }

UseridExp::UseridExp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("UseridExp"));
    setWindowTitle(QStringLiteral("Userid Detail Export"));
    QVBoxLayout* layout = buildForm(this, session_, QStringLiteral("UserID_"), QStringLiteral("E&xport (F9)"), Text3,
                                    status, Command2, Command3);
    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    m_export = options->addAction(QStringLiteral("Export"), this, &UseridExp::Command2_Click);
    // The key sits on the menu action, so there is no QShortcut as in ClientExport; the same key
    // on both would be ambiguous to Qt, and neither would be triggered.
    m_export->setShortcut(Qt::Key_F9);
    m_exit = options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    layout->setMenuBar(menuBar);
    connect(Command2, &QPushButton::clicked, this, &UseridExp::Command2_Click);
}

void UseridExp::Command2_Click() { runExport(&exportUserIds, session_, Text3, this); }

}  // namespace velto::utilities
