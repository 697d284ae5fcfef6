#pragma once

#include "billing/BillMail.h"
#include "billing/BillReport.h"
#include "common/Session.h"

#include <QString>
#include <memory>

class QKeySequence;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace velto::billing {

// What "Daily MTM Bills" and "Future Expiry Bills" do alike with a bill
// report, once built.

// The report on the last of the bills' dot-matrix printers installed, with
// the window's own paper; the report keeps its own without one.
void chooseBillPrinter(report::Report& report, int paperLength, int paperWidth);
// A new viewer window, modeless, for every View.
void viewBills(std::shared_ptr<const report::Report> report, const QString& caption, QWidget* parent);
// "Dos Print": the bills' text through the site's print command.
void printBills(const report::Report& report);
// "Export": the bills' text to the file the user is asked for; empty when cancelled.
QString exportBills(const report::Report& report, const QString& title, const QDate& day, QWidget* parent);
// The company's mail account, as the windows send through it; tests put
// their own server in its place.
using MailAccountOf = std::function<mail::SmtpAccount(Session&)>;
mail::SmtpAccount companyAccount(Session& s);
// A mail run of a window: the files in a folder of their own, removed with
// it; the closing message shown.
BillMailResult sendBillMails(Session& s, const BillMail& mail, const MailAccountOf& account, QWidget* parent);
// The report windows' "&Options" items "Client Help" (F3), "View", "Dos
// Print", "Export" with their keys, and "Exit", each pressing its button.
struct ReportButtons {
    QPushButton *help, *view, *print, *exportText, *exit;
};
void addReportItems(QMenu* options, const ReportButtons& buttons, const QKeySequence& view, const QKeySequence& print,
                    const QKeySequence& exportText);
// A client box left: "Invalid Client Code!" and back into the box for a
// code that is no client; true when the box may be left.
bool checkClientBox(const Session& s, QLineEdit* box);

}  // namespace velto::billing
