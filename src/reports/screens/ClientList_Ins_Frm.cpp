/*
 * Lets the user choose an exchange, two date ranges and three switches, and turns them into a
 * client detail report for viewing, printing or export. request() reads the controls afresh at
 * each call, ShowReport() builds the report from it and keeps it in report_, and the buttons work
 * on that kept report. The controls exist from layOut() on, so nothing may read them earlier.
 */
#include "ClientList_Ins_Frm.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::reports {

using namespace positions;

// layOut() must come first: Combo1 is null until then, and the two lines after it fill the box and
// select the session's current exchange.
ClientList_Ins_Frm::ClientList_Ins_Frm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ClientList_Ins_Frm"));
    setWindowTitle(QStringLiteral("Client Detail"));
    layOut();
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
}

void ClientList_Ins_Frm::layOut() {
    // The box pointers are passed by reference so that the lambda can set the window's own
    // members, which request() reads later.
    const auto dateRange = [this](const QString& title, QLineEdit*& from, QLineEdit*& to) {
        auto* frame = new QGroupBox(title, this);
        from = ui::textBox(frame, 10);
        to = ui::textBox(frame, 10);
        auto* row = new QHBoxLayout(frame);
        row->addWidget(new QLabel(QStringLiteral("From "), frame));
        row->addWidget(from);
        row->addWidget(new QLabel(QStringLiteral("TO"), frame));
        row->addWidget(to);
        for (QLineEdit* box : {from, to}) {
            onGotFocus(box, [box] { SelectAllText(box); });
            // The box is captured by value, since the loop variable is gone by the time the focus
            // moves.
            onLostFocus(box, [this, box] {
                QString text = box->text();
                // An empty box passes without a message, so a range may be left open.
                if (text.isEmpty())
                    return;
                if (!CheckDateText(session_, text)) {
                    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), this);
                    box->setFocus();
                    return;
                }
                box->setText(text);
            });
        }
        return frame;
    };
    QGroupBox* opened = dateRange(QStringLiteral("A/c Open Date"), Text1, Text2);
    // The numbering runs backwards here: Text4 is the start of the active period and Text3 its
    // end. request() reads them in the same way.
    QGroupBox* active = dateRange(QStringLiteral("Active For the Period"), Text4, Text3);
    Combo1 = new QComboBox(this);
    Check2 = new QCheckBox(QStringLiteral("A/c Open Date Basis"), this);
    Check1 = new QCheckBox(QStringLiteral("Active Client Only"), this);
    Check3 = new QCheckBox(QStringLiteral("InActive Client Only"), this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* fields = new QFormLayout;
    fields->addRow(ui::inRow({opened, active}));
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(ui::inRow({Check2, Check1, Check3}));
    fields->addRow(ui::inRow({Command1, Command2, Command3, Command4}));
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);

    // The first function rebuilds the report before returning it, so a button never works on a
    // report made from older choices.
    connectReportButtons(
        this, Command1, Command2, Command3, QStringLiteral("TOP-N ANALYSIS"),
        [this] {
            ShowReport();
            return report_;
        },
        [this] { return request().openedTo; }, kClientDetailText);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
}

ClientDetailRequest ClientList_Ins_Frm::request() const {
    ClientDetailRequest r;
    r.exchange = Combo1->currentText();
    r.openedFrom = readDateText(Text1->text());
    r.openedTo = readDateText(Text2->text());
    r.activeFrom = readDateText(Text4->text());
    r.activeTo = readDateText(Text3->text());
    r.openedBasis = Check2->isChecked();
    r.activeOnly = Check1->isChecked();
    r.inactiveOnly = Check3->isChecked();
    return r;
}

void ClientList_Ins_Frm::ShowReport() {
    ui::BusyPointer busy;
    report_ = clientDetailReport(session_, request(), report::printerList());
}

// Builds the report anew before saving, so the file follows the controls as they stand. If the
// "TO" opening date gives no valid day, today's date is passed in its place.
QString ClientList_Ins_Frm::turnbrok_export() {
    ShowReport();
    const QDate day = request().openedTo;
    return report::exportText(*report_, kClientDetailText, windowTitle(), day.isValid() ? day : QDate::currentDate(),
                              this);
}

}  // namespace velto::reports
