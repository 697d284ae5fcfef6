/*
 * Runs the four statement buttons: view, export, print and mail. Each function first checks the
 * margin date and returns false without one; otherwise it does its work under a shared guard and
 * returns true, even when the statement was refused or the user cancelled. The caller can
 * therefore read false as "go back to the date box" and nothing else. Viewing and printing also
 * pass on the printer the statement chose, while exporting and mailing list the clients whose
 * files were refused.
 */
#include "MarginStatementActions.h"

#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

namespace velto::margin {

namespace {

bool dated(const MarginStatementRequest& request, QWidget* parent) {
    if (request.marginDate.isValid())
        return true;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Margin Date is Missing!"), parent);
    return false;
}

// The body under the screen kit's guard; a statement that cannot be made
// right says why.
void guarded(QWidget* parent, const std::function<void()>& body) {
    // StatementRefused is caught inside the guard, so its reason appears as a plain "Validate"
    // message; other exceptions pass on to the guard.
    ui::guard([&] {
        try {
            body();
        } catch (const StatementRefused& refused) {
            ui::inform(QStringLiteral("Validate"), refused.text(), parent);
        }
    });
}

// The dot-matrix printer a list went to stays the program's printer.
void keepPrinter(const QString& printer) {
    // An empty name means no printer was chosen for the list, and the current one stays.
    if (!printer.isEmpty())
        report::setCurrentPrinter(printer);
}

void listRefused(const QStringList& refused, QWidget* parent) {
    if (!refused.isEmpty())
        ui::inform(QStringLiteral("Validate"),
                   QStringLiteral("These statements were not written:\n") + refused.join(QLatin1Char('\n')), parent);
}

}  // namespace

bool viewMarginStatement(const Session& s, const MarginStatementRequest& request, QWidget* parent) {
    if (!dated(request, parent))
        return false;
    guarded(parent, [&] {
        const PreparedStatement prepared = prepareMarginStatement(s, request, report::printerList());
        // Set before the viewer opens, because the modal viewer holds this function until it is
        // closed.
        keepPrinter(prepared.printer);
        viewReportModal(prepared.report, QStringLiteral("Daily Margin Debit/Credit List"), parent);
    });
    return true;
}

bool exportMarginStatement(const Session& s, const MarginStatementRequest& request, const StatementFolders& folders,
                           QWidget* parent) {
    if (!dated(request, parent))
        return false;
    guarded(parent, [&] {
        // Stays empty for the lists, so listRefused has something to show only after "Daily
        // Margin".
        QStringList refused;
        if (request.kind == StatementKind::DailyMargin) {
            refused = writeClientStatements(s, request, folders).refused;
        } else {
            const QString file = report::chooseExportFile(QStringLiteral("Daily Margin Debit/Credit List"),
                                                          request.marginDate, QStringLiteral(".txt"), parent);
            // A cancelled file choice leaves only the lambda: no success message follows, and the
            // function still returns true.
            if (file.isEmpty())
                return;
            exportStatementText(s, request, folders, report::printerList(), file);
        }
        ui::inform(QStringLiteral("Message"), QStringLiteral("Margin Report Exported Successfully"), parent);
        listRefused(refused, parent);
    });
    return true;
}

bool dosPrintMarginStatement(const Session& s, const MarginStatementRequest& request, QWidget* parent) {
    if (!dated(request, parent))
        return false;
    // printStatement gives back the printer it used, which keepPrinter then makes current.
    guarded(parent, [&] { keepPrinter(printStatement(s, request, report::printerList())); });
    return true;
}

bool mailMarginStatement(const Session& s, ScreenRegistry& registry, const MarginStatementRequest& request,
                         const StatementFolders& folders, QWidget* parent) {
    if (!dated(request, parent))
        return false;
    guarded(parent, [&] {
        const StatementMailing mailing = prepareStatementMail(s, request, folders);
        // A refusal ends here, before the mail screen opens.
        if (mailing.refusal) {
            ui::dialogs().message(*mailing.refusal, parent);
            return;
        }
        listRefused(mailing.files.refused, parent);
        // "Get Data" is called only once the screen is shown, since it works on the inputs handed
        // over by show. Modeless leaves the margin window usable beside it.
        if (registry.show(QStringLiteral("frmsendmail"), mailing.mail.inputs(), Modality::Modeless))
            registry.call(QStringLiteral("frmsendmail"), QStringLiteral("Get Data"));
    });
    return true;
}

}  // namespace velto::margin
