/*
 * Offers two data updates, each started by its own button and run to its end inside the click
 * handler. Neither asks for confirmation, so a click starts the work at once. The widening returns
 * a report that may hold partial failures, while the conversion returns nothing that is looked at
 * here. Both reset the pointer before they show their outcome.
 */
#include "oldbillupd.h"

#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "utilities/DataUpdation.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace velto::utilities {

namespace {
// As many failures as a message box shows whole on a screen.
constexpr size_t kListedFailures = 25;
}  // namespace

oldbillupd::oldbillupd(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("oldbillupd"));
    setWindowTitle(QStringLiteral("Data Update"));
    Command1 = ui::button(QStringLiteral("&Update"), this);
    Command3 = ui::button(QStringLiteral("Brokerage Convert"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    auto* layout = new QHBoxLayout(this);
    // The order of this list is the order on screen, which puts Exit last although its member
    // number comes before that of Command3.
    for (QPushButton* b : {Command1, Command3, Command2})
        layout->addWidget(b);
    connect(Command1, &QPushButton::clicked, this, &oldbillupd::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &oldbillupd::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
}

void oldbillupd::Command1_Click() {
    ui::guard([this] {
        // Another workstation upgrading the company refuses it through the guard.
        const schema::UpgradeReport report = widenClientCodes(session_);
        ui::dialogs().resetPointer();
        // A return from widenClientCodes is not yet a success: failures of single steps are
        // carried in the report. With 30 failed steps the summary is given a limit of 25.
        if (report.succeeded())
            ui::messageBox(QStringLiteral("Message"), QStringLiteral("Client Code Updated Succesfully!"),
                           ui::Icon::Information, ui::Buttons::Ok, this);
        else
            // Each column widens on its own: those that failed are named and
            // the next run tries them again.
            ui::messageBox(QStringLiteral("Message"),
                           QStringLiteral("Client Code Updation Completed With Errors. These steps failed and will "
                                          "be tried again by the next Update:\n\n") +
                               report.failureSummary(kListedFailures),
                           ui::Icon::Warning, ui::Buttons::Ok, this);
    });
}

void oldbillupd::Command3_Click() {
    ui::guard([this] {
        // Completion is reported only when this call returns. An exception skips the message and
        // is left to the guard around the handler.
        convertBrokerage(session_);
        ui::dialogs().resetPointer();
        ui::messageBox(QStringLiteral("Message"), QStringLiteral("Brokerage Conversion Completed"),
                       ui::Icon::Information, ui::Buttons::Ok, this);
    });
}

}  // namespace velto::utilities
