/*
 * Runs the introducer commission window: the boxes become an IntroducerFilter, the option buttons
 * an IntroducerForm, and showintcomm builds the report from the two. View, print and export each
 * call it anew, so their output follows the boxes at that moment and report_ holds the latest
 * result. The menu entries lead to the same handlers as the buttons. A further menu entry opens
 * the separate IntroDucNew window, which shares the session but not the boxes.
 */
#include "intercommfo.h"

#include "IntroDucNew.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

// "report.txt" as the sites' print batch files take it.
const report::TextExport kCommissionText{60, 15};

// An editable list, so the user can leave it blank or type a value that is not among its entries.
QComboBox* typedList(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    return box;
}

}  // namespace

intercommfo::intercommfo(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("intercommfo"));
    setWindowTitle(QStringLiteral("Introducer Commission Report"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo2 = typedList(this);
    Combo4 = typedList(this);
    Combo3 = typedList(this);
    // The three options become exclusive as children of one parent; adding them to the group box's
    // layout further down moves them together, so that still holds.
    Option1 = new QRadioButton(QStringLiteral("Detailed"), this);
    Option3 = new QRadioButton(QStringLiteral("Client Summary"), this);
    Option2 = new QRadioButton(QStringLiteral("Branch Summary"), this);
    Option3->setChecked(true);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &intercommfo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &intercommfo::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &intercommfo::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    // Each entry pairs a caption and a key with the handler its button uses, so menu and button
    // cannot drift apart. The handlers take no arguments, and Qt drops the checked flag that
    // triggered sends.
    for (const auto& [caption, key, handler] : {std::tuple{"View", Qt::Key_F11, &intercommfo::Command1_Click},
                                                std::tuple{"Dos Print", Qt::Key_F12, &intercommfo::Command2_Click},
                                                std::tuple{"Export", Qt::Key_F7, &intercommfo::Command3_Click}}) {
        QAction* action = options->addAction(QString::fromLatin1(caption));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
    }
    // Needs no shortcut of its own, since QDialog already rejects on Esc.
    connect(options->addAction(QStringLiteral("Exit")), &QAction::triggered, this, &QDialog::reject);
    // Added to the bar itself and not to the Options menu, so one click triggers it.
    m_Intronew = bar->addAction(QStringLiteral("Introducer (New)"));
    connect(m_Intronew, &QAction::triggered, this, &intercommfo::m_Intronew_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date From"), Text1);
    fields->addRow(QStringLiteral("To"), Text2);
    fields->addRow(QStringLiteral("Introducer Cd"), Text3);
    fields->addRow(QStringLiteral("Client Code"), Text4);
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Branch"), Combo2);
    fields->addRow(QStringLiteral("Sub Branch"), Combo4);
    fields->addRow(QStringLiteral("Group"), Combo3);
    auto* kind = new QGroupBox(QStringLiteral("Report Type"), this);
    auto* kinds = new QHBoxLayout(kind);
    for (QRadioButton* option : {Option1, Option3, Option2})
        kinds->addWidget(option);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addWidget(kind);
    layout->addLayout(buttons);
    // Filled last, once the boxes exist. The sub branch list gets no entries here and serves for
    // typing only.
    ui::guard([this] {
        setUpIntroducerBoxes(session_, Combo1, Text1, Text2, Text3, Text4);
        FillBranchCombo(session_, Combo2);
        FillGroupClientCombo(session_, Combo3);
        // Blanked after the fills, because Qt selects the first item added to an empty box and the
        // report would then start out limited to one branch and group.
        for (QComboBox* box : {Combo2, Combo4, Combo3})
            box->setCurrentText(QString());
    });
}

// Takes the boxes as they are, without any message. Only the dates are trimmed and converted for
// the database; the codes and names are passed on exactly as typed.
IntroducerFilter intercommfo::filter() const {
    IntroducerFilter f;
    f.from = ToDbDate(Text1->text().trimmed());
    f.to = ToDbDate(Text2->text().trimmed());
    f.exchange = Combo1->currentText();
    f.introducer = Text3->text();
    f.client = Text4->text();
    f.branch = Combo2->currentText();
    f.subBranch = Combo4->currentText();
    f.group = Combo3->currentText();
    return f;
}

// "Detailed" and "Client Summary" both list the trades.
IntroducerForm intercommfo::form() const {
    // Only the branch option needs testing: the other two give the same form, so they lead to the
    // same report.
    return Option2->isChecked() ? IntroducerForm::Summary : IntroducerForm::Detailed;
}

// Has to run before anything uses report_, which is empty until the first call. The printer list
// is fetched through the replaceable printers member at each call. The report's printer becomes
// the current one only if it has a name and is installed, so the program is not switched to a
// printer this machine lacks.
void intercommfo::showintcomm() {
    report_ = introducerReport(session_, form(), filter(), printers());
    // The printer chosen becomes the program's current one too.
    if (!report_->printer().isEmpty() && report::installedPrinters().contains(report_->printer()))
        report::setCurrentPrinter(report_->printer());
}

// Builds the report first, so the file matches the boxes even if nothing was viewed before. The
// end date is passed along with it.
QString intercommfo::intro_export() {
    showintcomm();
    return report::exportText(*report_, kCommissionText, QStringLiteral("Introducer Commission Report"),
                              readDateText(Text2->text()), this);
}

void intercommfo::Command1_Click() {
    ui::guard([this] {
        // Checked before the report is built, so a refused range costs no query. The return leaves
        // only the lambda, which ends the click as nothing follows it.
        if (!introducerRangeValid(Text1, Text2, this))
            return;
        showintcomm();
        // Lives on the stack, so it is destroyed when the lambda ends; that suits a modal viewer,
        // which is finished with by the time showModal returns.
        FrmMG13 viewer(this);
        viewer.setWindowTitle(QStringLiteral("Introducer Commission Report"));
        viewer.CRV->setReportSource(report_);
        viewer.CRV->ViewReport();
        viewer.showModal();
    });
}

void intercommfo::Command2_Click() {
    ui::guard([this] {
        showintcomm();
        // Uses the same kCommissionText as the export, so the printed pages and the file share one
        // layout.
        report::dosPrint(*report_, kCommissionText.charactersPerInch, kCommissionText.linesPerPage);
    });
}

void intercommfo::Command3_Click() {
    QString written;
    // The message appears only if the guarded export succeeded and named a file; after a cancelled
    // choice the name is empty and nothing is said.
    if (ui::guard([&] { written = intro_export(); }) && !written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("Report Exported"), this);
}

void intercommfo::m_Intronew_Click() {
    // The parent is this dialog's own parent, so closing the dialog does not take the new window
    // with it.
    auto* window = new IntroDucNew(session_, parentWidget());
    // No pointer to the window is kept, so it has to free itself when closed. Each click opens
    // another one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

}  // namespace velto::billing
