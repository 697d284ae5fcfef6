#include "FrmBounceLog.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "mail/BounceLog.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::mail {

FrmBounceLog::FrmBounceLog(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmBounceLog"));
    setWindowTitle(QStringLiteral("Bounce Mail Log"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Command4 = ui::button(QStringLiteral("?"), this);
    Label3 = new QLabel(this);
    form->addRow(QStringLiteral("Date From"), Text1);
    form->addRow(QStringLiteral("Date To"), Text2);
    form->addRow(QStringLiteral("Client Code"), ui::inRow({Text3, Command4, Label3}));
    layout->addLayout(form);
    Command1 = ui::button(QStringLiteral("View"), this);
    Command2 = ui::button(QStringLiteral("Print"), this);
    Command3 = ui::button(QStringLiteral("Exit"), this);
    layout->addLayout(ui::inRow({Command1, Command2, Command3}));
    const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text2->setText(today);
    for (QLineEdit* box : {Text1, Text2, Text3})
        onGotFocus(box, [box] { SelectAllText(box); });
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    UpperCaseBox(Text3);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void FrmBounceLog::Text3_LostFocus() {
    Label3->clear();
    const QString code = Text3->text().trimmed();
    if (code.isEmpty())
        return;
    ui::guard([&] {
        const auto row = session_.db().queryRow(
            QStringLiteral("SELECT PAR_NAME FROM %1 WHERE PAR_CODE = ?").arg(session_.table(tables::CUPARTYMST)),
            {code});
        if (row) {
            Label3->setText(row->text(0));
            return;
        }
        Text3->clear();
        ui::messageBox(QStringLiteral("validate"), QStringLiteral("Invalid Client Code"), ui::Icon::Warning,
                       ui::Buttons::Ok, this);
    });
}

void FrmBounceLog::Command4_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    if (lookup.v_client.isEmpty())
        return;
    Text3->setText(lookup.v_client);
    Label3->setText(lookup.v_clname);
}

std::shared_ptr<report::Report> FrmBounceLog::Command1_Click() {
    std::shared_ptr<report::Report> shown;
    ui::guard([&] {
        BounceLogRequest request{readDateText(Text1->text()), readDateText(Text2->text()), Text3->text()};
        shown = bounceLogReport(session_, request);
        viewReportModal(shown, QStringLiteral("Bounce Mail Log Report"), this);
    });
    return shown;
}

void FrmBounceLog::Command2_Click() {
    const auto shown = Command1_Click();
    if (!shown)
        return;
    // The whole text without page breaks, in the user's report folder, for the site's print command.
    ui::guard([&] { report::dosPrint(*shown, 15, 0); });
}

}  // namespace velto::mail
