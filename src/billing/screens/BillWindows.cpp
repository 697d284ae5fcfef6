/*
 * Gives the bill report windows their common steps: choosing a printer, viewing, printing,
 * exporting and mailing a built report, filling the options menu and checking a client box. They
 * are free functions that keep no state between calls and work on the report, session or widgets
 * passed in. Printing and exporting both take their text layout from kBillText, so a change there
 * reaches both.
 */
#include "BillWindows.h"

#include "common/Lookups.h"
#include "common/screens/FrmMG13.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace velto::billing {

void chooseBillPrinter(report::Report& report, int paperLength, int paperWidth) {
    if (!report::choosePrinter(report, kBillPrinters, false).isEmpty())
        report.setUserPaperSize(paperLength, paperWidth);
}

void viewBills(std::shared_ptr<const report::Report> report, const QString& caption, QWidget* parent) {
    auto* viewer = new FrmMG13(parent);
    viewer->setWindowTitle(caption);
    viewer->CRV->setReportSource(std::move(report));
    viewer->CRV->ViewReport();
    viewer->showModeless();
}

void printBills(const report::Report& report) {
    report::dosPrint(report, kBillText.charactersPerInch, kBillText.linesPerPage);
}

QString exportBills(const report::Report& report, const QString& title, const QDate& day, QWidget* parent) {
    return report::exportText(report, kBillText, title, day, parent);
}

mail::SmtpAccount companyAccount(Session& s) { return mail::companyMailAccount(s.db(), s.user); }

BillMailResult sendBillMails(Session& s, const BillMail& mail, const MailAccountOf& account, QWidget* parent) {
    // The account function is called on every run, and its answer is not kept here between runs.
    BillMailResult result = mailBills(s, mail, account(s), askedIn(parent));
    ui::messageBox(result.message.title, result.message.text, result.message.icon, result.message.buttons, parent);
    return result;
}

void addReportItems(QMenu* options, const ReportButtons& b, const QKeySequence& view, const QKeySequence& print,
                    const QKeySequence& exportText) {
    const std::pair<const char*, QKeySequence> items[] = {{"Client Help", QKeySequence(Qt::Key_F3)},
                                                          {"View", view},
                                                          {"Dos Print", print},
                                                          {"Export", exportText},
                                                          {"Exit", QKeySequence()}};
    // Paired with items by position: index 2 joins "Dos Print" to b.print. A new item needs its
    // button at the same index, because the loop runs over the length of items alone.
    QPushButton* buttons[] = {b.help, b.view, b.print, b.exportText, b.exit};
    for (size_t i = 0; i < std::size(items); ++i) {
        QAction* item = options->addAction(QString::fromLatin1(items[i].first));
        item->setShortcut(items[i].second);
        // click() does nothing on a disabled button, so disabling a button also stops its menu
        // item and key.
        QObject::connect(item, &QAction::triggered, buttons[i], &QPushButton::click);
    }
}

bool checkClientBox(const Session& s, QLineEdit* box) {
    const QString code = box->text().trimmed();
    // A blank box passes before any lookup is made.
    if (code.isEmpty() || PartyExists(s, code))
        return true;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), box);
    box->setFocus();
    return false;
}

}  // namespace velto::billing
