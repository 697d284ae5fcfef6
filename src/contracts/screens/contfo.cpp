#include "contfo.h"

#include "FrmContView.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/TextPad.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/clienthelp.h"
#include "contracts/textnotes/TextNoteRun.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::contracts {

contfo::contfo(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("contfo"));
    setWindowTitle(QStringLiteral("Contract Note"));
    Text1 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    for (QComboBox* box : {Combo1, Combo2})
        box->setEditable(true);
    Check1 = new QCheckBox(QStringLiteral("Pre Printed"), this);
    Check2 = new QCheckBox(QStringLiteral("Date Range"), this);
    Check3 = new QCheckBox(QStringLiteral("Without Taxes"), this);
    Command1 = ui::button(QStringLiteral("..."), this);
    Command2 = ui::button(QStringLiteral("View(F11)"), this);
    Command3 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command4 = ui::button(QStringLiteral("Export(F7)"), this);
    Command5 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &contfo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &contfo::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &contfo::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &contfo::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &QDialog::reject);
    // F2 on the exit button shows the scrip look-up beside the window, for reference only.
    new QShortcut(
        Qt::Key_F2, Command5, this,
        [this] {
            if (registry_)
                registry_->show(QStringLiteral("frmscriphelp"), {}, Modality::Modeless);
        },
        Qt::WidgetShortcut);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    UpperCaseBox(Text2);
    for (QWidget* field : std::initializer_list<QWidget*>{Text1, Text4, Text2, Text3, Combo1, Combo2})
        EnterMovesOn(field);

    auto* menu = new QMenuBar(this);
    auto* options = menu->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("View"), Qt::Key_F11, this, &contfo::Command2_Click);
    options->addAction(QStringLiteral("Dos Print"), Qt::Key_F12, this, &contfo::Command3_Click);
    options->addAction(QStringLiteral("Export"), Qt::Key_F7, this, &contfo::Command4_Click);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    menu->addAction(QStringLiteral("Contract View"), this, &contfo::ContractView_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Trade Date Fr."), ui::inRow({Text1, new QLabel(QStringLiteral("To"), this), Text4}));
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text2, Text3, Command1}));
    fields->addRow(QStringLiteral("Branch"), Combo1);
    fields->addRow(QStringLiteral("Group"), Combo2);
    fields->addRow(Check1);
    fields->addRow(Check2);
    fields->addRow(Check3);
    auto* buttons = ui::inRow({Command2, Command3, Command4, Command5});
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    ui::guard([&] {
        const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
        Text1->setText(today);
        Text4->setText(today);
        Combo1->addItem(QString());
        FillBranchCombo(session_, Combo1);
        Combo2->addItem(QString());
        FillGroupClientCombo(session_, Combo2);
    });
}

NoteReportRequest contfo::request() const {
    return {readDateText(Text1->text()), readDateText(Text4->text()), Text2->text().trimmed(), Text3->text().trimmed(),
            session_.currentExchange,    session_.USERFLAG,           session_.BRANCHNAME,     session_.SubBranchname};
}

PrePrintedRequest contfo::prePrintedRequest() const {
    return {readDateText(Text1->text()), Check2->isChecked(), Combo1->currentText().trimmed(),
            Combo2->currentText().trimmed(), Text2->text().trimmed()};
}

std::optional<QDate> contfo::tradeDate() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::messageBox(windowTitle(), QStringLiteral("Enter Trade Date"), ui::Icon::Critical, ui::Buttons::Ok, this);
        Text1->setFocus();
        return std::nullopt;
    }
    const QDate day = readDateText(Text1->text());
    if (!day.isValid()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), this);
        Text1->setFocus();
        return std::nullopt;
    }
    return day;
}

std::shared_ptr<report::Report> contfo::viewcont() {
    if (!tradeDate())
        return nullptr;
    return Check1->isChecked() ? showcontfo(session_, request()) : showcontnew(session_, request());
}

void contfo::Command2_Click() {
    const QString firmLayout = firmLayoutFor(session_.vars.compPrefix);
    if (!firmLayout.isEmpty()) {
        // The firms' own text layouts read this window's fields themselves.
        const auto run = registry_ ? registry_->windowAction(objectName(), firmLayout) : ScreenRegistry::WindowAction();
        if (run)
            ui::guard([&] { run(this); });
        else
            ui::inform(QStringLiteral("Validate"),
                       QStringLiteral("Contract note layout %1 is not installed.").arg(firmLayout), this);
        return;
    }
    ui::guard([&] {
        if (const auto shown = viewcont())
            viewReportModal(shown, QStringLiteral("Contract Note"), this);
    });
}

report::TextExport contfo::prePrintedText() const {
    return {.linesPerPage = prePrintedLinesPerPage(session_), .charactersPerInch = kNoteCharactersPerInch};
}

void contfo::Command3_Click() {
    if (Check1->isChecked()) {
        if (!tradeDate())
            return;
        ui::guard([&] {
            report::printThroughBatch(*showcontfo(session_, request()), prePrintedText(),
                                      QStringLiteral("printcont.bat"));
        });
        return;
    }
    ui::guard([&] {
        const auto shown = viewcont();
        if (!shown)
            return;
        report::dosPrint(*shown, {.linesPerPage = kStandardLinesPerPage, .charactersPerInch = kNoteCharactersPerInch});
    });
}

void contfo::Command4_Click() {
    if (!tradeDate())
        return;
    QString written;
    const bool done = ui::guard([&] {
        if (Check1->isChecked())
            PrePrintedNumbering(session_).run(prePrintedRequest());
        const NoteReportRequest r = request();
        written = report::exportText(*showcontfo(session_, r), prePrintedText(), windowTitle(), r.to, this);
    });
    if (done && !written.isEmpty())
        ui::messageBox(ui::applicationTitle(), QStringLiteral("CDS Contract Note Exported"), ui::Icon::None,
                       ui::Buttons::Ok, this);
}

void contfo::Command1_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    if (lookup.v_client.isEmpty())
        return;
    Text2->setText(lookup.v_client);
    Text3->setText(lookup.v_client);
}

void contfo::ContractView_Click() {
    FrmContView view(session_, request(), this);
    ui::runModal(view);
}

void contfo::printTextNotes(const QString& layout) {
    if (!tradeDate())
        return;
    if (!readDateText(Text4->text()).isValid()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), this);
        Text4->setFocus();
        return;
    }
    TextNoteRequest r{layout, request(), Check3->isChecked()};
    r.selection.branch = Combo1->currentText().trimmed();
    TextNoteResult result;
    {
        ui::BusyPointer busy;
        result = TextNoteRun(session_).run(r);
    }
    ui::dialogs().message(result.message, this);
    if (const ui::Message problems = notWrittenMessage(result.notWritten); !problems.text.isEmpty())
        ui::dialogs().message(problems, this);
    if (result.outcome == Outcome::Done)
        ui::guard([] { report::startSiteBatch(QStringLiteral("printcont.bat")); });
}

void contfo::YIBU() { printTextNotes(QStringLiteral("YIBU")); }
void contfo::FUXAN() { printTextNotes(QStringLiteral("FUXAN")); }
void contfo::WOZALI() { printTextNotes(QStringLiteral("WOZALI")); }
void contfo::EKVOLA() { printTextNotes(QStringLiteral("EKVOLA")); }
void contfo::OQUELTA() { printTextNotes(QStringLiteral("OQUELTA")); }
void contfo::HBQ() { printTextNotes(QStringLiteral("HBQ")); }
void contfo::QJ() { printTextNotes(QStringLiteral("QJ")); }
void contfo::QVJ() { printTextNotes(QStringLiteral("QVJ")); }

void contfo::Text1_LostFocus() {
    Text1->setText(setdateformat(Text1->text()));
    if (readDateText(Text1->text()).isValid())
        Text4->setText(Text1->text());
}

void contfo::Text2_LostFocus() {
    const QString code = Text2->text().trimmed();
    if (code.isEmpty())
        return;
    bool exists = false;
    ui::guard([&] { exists = PartyExists(session_, code); });
    if (exists) {
        Text3->setText(code);
        return;
    }
    ui::inform(QStringLiteral("Message"), QStringLiteral("Invalid Client Code!"), this);
    Text2->setFocus();
}

}  // namespace velto::contracts
