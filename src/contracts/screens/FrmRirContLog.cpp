#include "FrmRirContLog.h"

#include "DotMatrixPrinter.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/reports/ReportSite.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace velto::contracts {

FrmRirContLog::FrmRirContLog(Session& session, QWidget* parent)
    : FrmRirContLog(session, QStringLiteral("FrmRirContLog"), QStringLiteral("Digital Mail Sending Log Report"),
                    {QStringLiteral("CONTRACT_NOTE"), QStringLiteral("CUST_CONTRACT_NOTE"), QStringLiteral("BILL_FILE"),
                     QStringLiteral("FIN_LEDGER"), QStringLiteral("MARGIN_FILE"), QStringLiteral("Quarterly_Settle"),
                     QStringLiteral("Trade_Confirmation")},
                    true, parent) {}

frmcontlog::frmcontlog(Session& session, QWidget* parent)
    : FrmRirContLog(session, QStringLiteral("frmcontlog"), QStringLiteral("Digital Log Report"),
                    {QStringLiteral("CONTRACT_NOTE"), QStringLiteral("BILL_FILE"), QStringLiteral("FIN_LEDGER"),
                     QStringLiteral("MARGIN_FILE")},
                    false, parent) {
    periodOfSending();
}

FrmRirContLog::FrmRirContLog(Session& session, const QString& name, const QString& caption, const QStringList& docTypes,
                             bool exchangeBox, QWidget* parent)
    : DigitalLogForm(session, docTypes, parent, exchangeBox) {
    setObjectName(name);
    setWindowTitle(caption);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Exit"), this);
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons()->addWidget(b);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &FrmRirContLog::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    new QShortcut(Qt::Key_F11, this, [this] { Command1_Click(); });
    new QShortcut(Qt::Key_F12, this, [this] { Command2_Click(); });
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    UpperCaseBox(Text3);
    EnterMovesOn(Text3);
}

std::shared_ptr<report::Report> FrmRirContLog::Command1_Click() {
    const auto selection = request();
    if (!selection)
        return nullptr;
    std::shared_ptr<report::Report> shown;
    ui::guard([&] {
        auto r = digitalLogReport(session_, *selection);
        chooseDotMatrixPrinter(*r, 2200, 3800);
        shown = r;
        viewReportModal(r, QStringLiteral("Digital Log Report"), this);
    });
    return shown;
}

void FrmRirContLog::Command2_Click() {
    const auto shown = Command1_Click();
    if (!shown)
        return;
    // The plain text of the report, without page breaks, for the site's print.bat.
    ui::guard([&] { report::dosPrint(*shown, 12, 0); });
}

}  // namespace velto::contracts
