/*
 * Builds a report of trades without a client code for one exchange and date, then shows it,
 * exports it as text or prints it. Each of the three commands calls shownullclnt() first, so the
 * output follows the current choices and not an earlier report. The result is kept in report_,
 * which the viewer, the export and the print then use. The work runs inside ui::guard, and the
 * success messages wait until it has ended.
 */
#include "nullclient.h"

#include "commodity/trades/NullClientTrades.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {
// Shared by Export and Dos Print, so that both lay out the pages with the same settings.
const report::TextExport kPrintFile{60, 12};
}  // namespace

nullclient::nullclient(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("nullclient"));
    setWindowTitle(QStringLiteral("Null Client Code Trades Report"));
    setFont(QFont(QStringLiteral("Verdana")));
    Combo1 = new QComboBox(this);
    DTPicker1 = new QDateEdit(QDate::currentDate(), this);
    DTPicker1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* menus = new QMenuBar(this);
    QMenu* options = menus->addMenu(QStringLiteral("&Options"));
    // The menu gives the commands their function keys and calls the same methods as the buttons,
    // so a change to a method covers both ways in.
    options->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, &nullclient::Command1_Click);
    options->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, &nullclient::Command2_Click);
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, &nullclient::Command3_Click);
    // Needs no shortcut of its own, because QDialog already rejects on Escape.
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), DTPicker1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    // A QDialog has no menu bar area, so the layout is told to keep room for it above the fields.
    layout->setMenuBar(menus);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &nullclient::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &nullclient::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &nullclient::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    ui::guard([this] {
        // The list has to be filled before the session's exchange is selected, because a combo box
        // that is not editable can select only an entry it already holds.
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
    });
}

void nullclient::shownullclnt() {
    // report_ is replaced only once the new report has been built; if building throws, the
    // previous one stays and the printer is left alone.
    report_ = nullClientReport(session_, Combo1->currentText(), DTPicker1->date(), report::printerList());
    // The printer the report goes to serves the program's later prints too.
    if (!report_->printer().isEmpty())
        report::setCurrentPrinter(report_->printer());
}

void nullclient::Command1_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        shownullclnt();
        viewReportModal(report_, QStringLiteral("Trade Confirmation"), this);
    });
}

void nullclient::Command3_Click() {
    // Declared outside the guarded block so that the result can be tested after it. It stays empty
    // if the work fails before exportText returns, and an empty result gives no success message.
    QString written;
    ui::guard([&] {
        ui::BusyPointer busy;
        shownullclnt();
        written = report::exportText(*report_, kPrintFile, windowTitle(), DTPicker1->date(), this);
    });
    if (!written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), this);
}

// The page file goes to the site's print command, started without a shell,
// and is said written as the export's is.
void nullclient::Command2_Click() {
    // There is no returned text to test here as there is for the export, so the message depends on
    // ui::guard reporting that the whole block ran.
    if (ui::guard([this] {
            ui::BusyPointer busy;
            shownullclnt();
            report::dosPrint(*report_, kPrintFile.charactersPerInch, kPrintFile.linesPerPage);
        }))
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), this);
}

}  // namespace velto::commodity
