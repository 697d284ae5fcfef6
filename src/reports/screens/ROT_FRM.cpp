/*
 * Gathers an exchange, two trade dates, a client range, a branch and a group, and turns them into
 * a register that can be viewed, printed or exported. View, print and export all go through
 * showmbills(), which packs the boxes with request() and replaces report_; the viewer, the printer
 * and the text export then work on that report_. A box changed between two clicks therefore counts
 * at the next one. In the constructor layOut() has to run first, because the fills after it use
 * the widgets it creates.
 */
#include "ROT_FRM.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::reports {

using namespace positions;

ROT_FRM::ROT_FRM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ROT_FRM"));
    setWindowTitle(QStringLiteral("Register of Transactions"));
    layOut();
    FillExchangeCombo(session_, Combo1);
    // The combo is editable, so this puts the text in its edit line even when the list has no such
    // entry.
    Combo1->setCurrentText(session_.currentExchange);
    const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text4->setText(today);
    FillBranchCombo(session_, Combo2);
    // Cleared after the fill, because a QComboBox selects the first item added to it when it was
    // empty, and the window would then open with one branch chosen.
    Combo2->setCurrentText(QString());
    FillGroupClientCombo(session_, Combo3);
    Combo3->setCurrentText(QString());
}

void ROT_FRM::layOut() {
    Combo1 = new QComboBox(this);
    // Not made with dateBox(): leaving this box must also fill Text4, so it gets a handler of its
    // own.
    Text1 = ui::textBox(this, 10);
    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    Text4 = dateBox(this);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    for (QLineEdit* box : {Text2, Text3})
        onGotFocus(box, [box] { SelectAllText(box); });
    // Leaving the first code makes the range a single client: C10 here gives C10 to C10, and the
    // last code can then be raised to C20 in Text3. An empty box passes the check too and so
    // empties Text3.
    onLostFocus(Text2, [this] {
        if (clientBoxValid(Text2))
            Text3->setText(Text2->text());
    });
    onLostFocus(Text3, [this] { clientBoxValid(Text3); });
    Command6 = ui::button(QStringLiteral("?"), this);
    Combo2 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    for (QComboBox* box : {Combo1, Combo2, Combo3}) {
        // Must come before lineEdit(), which is null while a combo box is not editable.
        box->setEditable(true);
        UpperCaseBox(box->lineEdit());
        EnterMovesOn(box);
    }
    for (QLineEdit* box : {Text1, Text4, Text2, Text3}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), ui::inRow({Text1, Text4}));
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text2, Command6, Text3}));
    fields->addRow(QStringLiteral("Branch"), Combo2);
    fields->addRow(QStringLiteral("Group"), Combo3);
    fields->addRow(ui::inRow({Command1, Command2, Command3, Command4}));
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);

    // The keys click the buttons instead of calling the handlers, so they take the same path as
    // the mouse. Esc needs no entry, as QDialog rejects on it by itself.
    for (const auto& [key, button] :
         {std::pair{Qt::Key_F11, Command1}, std::pair{Qt::Key_F12, Command2}, std::pair{Qt::Key_F7, Command3}})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, button, &QPushButton::click);
    connect(Command6, &QPushButton::clicked, this, [this] { ui::guard([this] { Command6_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { ui::guard([this] { Command2_Click(); }); });
    // No guard here: Command3_Click() enters one itself, since it needs the guard's result to
    // decide on its message.
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
}

// A valid first day becomes the last day too.
void ROT_FRM::Text1_LostFocus() {
    QString text = Text1->text();
    if (!CheckDateText(session_, text)) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date!"), this);
        Text1->setFocus();
        return;
    }
    Text1->setText(text);
    // Replaces a last day typed earlier as well, so a longer period is entered by filling Text4
    // after Text1. A refused date returns above and leaves Text4 as it was.
    Text4->setText(text);
}

bool ROT_FRM::clientBoxValid(QLineEdit* box) {
    // An empty box is accepted without a look-up. After a refusal the false keeps the Text2
    // handler from copying the code into Text3.
    if (box->text().isEmpty() || PartyExists(session_, box->text()))
        return true;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
    box->setFocus();
    return false;
}

void ROT_FRM::Command6_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    // The one code picked fills both ends, giving a range of a single client.
    Text2->setText(lookup.v_client);
    Text3->setText(lookup.v_client);
}

RegisterRequest ROT_FRM::request() const {
    RegisterRequest r;
    r.exchange = Combo1->currentText();
    r.from = readDateText(Text1->text());
    r.to = readDateText(Text4->text());
    r.clientFrom = Text2->text().trimmed();
    r.clientTo = Text3->text().trimmed();
    r.branch = Combo2->currentText().trimmed();
    r.group = Combo3->currentText().trimmed();
    return r;
}

// The old report is released here unless somebody holds a copy of its pointer; a reference taken
// from report() shows the new one.
void ROT_FRM::showmbills() { report_ = registerReport(session_, request(), report::printerList()); }

QString ROT_FRM::comtm_Export(const QString&, bool) {
    ui::BusyPointer busy;
    showmbills();
    // The last day of the period goes along as the report's day. Both parameters are ignored.
    return report::exportText(*report_, kRegisterText, windowTitle(), request().to, this);
}

void ROT_FRM::Command1_Click() {
    if (Text1->text().isEmpty()) {
        Text1->setFocus();
        return;
    }
    {
        // The block ends the busy pointer before the modal viewer opens; otherwise it would last
        // until the viewer is closed.
        ui::BusyPointer busy;
        showmbills();
    }
    viewReportModal(report_, QStringLiteral("Register of Transaction"), this);
}

void ROT_FRM::Command2_Click() {
    if (Text1->text().isEmpty())
        return;
    showmbills();
    report::dosPrint(*report_, kRegisterText.charactersPerInch, kRegisterText.linesPerPage);
}

void ROT_FRM::Command3_Click() {
    if (Text1->text().isEmpty())
        return;
    // Said only once the file is there: a failed write reaches the guard.
    QString written;
    // Two cases stay silent: the guard gives false after a failure, and the name is empty when the
    // user cancels.
    if (ui::guard([&] { written = comtm_Export(); }) && !written.isEmpty())
        ui::messageBox(ui::applicationTitle(), QStringLiteral("File Exported"), ui::Icon::None, ui::Buttons::Ok, this);
}

}  // namespace velto::reports
