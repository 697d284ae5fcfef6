/*
 * Collects the choices for the exposure and portfolio report and sends the result to the viewer,
 * the printer, a text file or the clients' mail. Viewing, printing and exporting go through
 * show_portfolio, which rebuilds report_ from the boxes as they stand; mailing hands request()
 * straight to mailPortfolios and leaves report_ alone. Each of these four button handlers stops
 * when closingRatesUsable answers false. portfolio_EXPORT does not make that check itself, so code
 * calling it directly has to see to the closing day first.
 */
#include "frmportfolio.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileNames.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::reports {

using namespace positions;

// layOut has to run first, because it creates the boxes filled here. The session's exchange is
// selected after the list and "All" are in, since a combo box that cannot be edited only accepts a
// text it already holds.
frmportfolio::frmportfolio(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("frmportfolio"));
    setWindowTitle(QStringLiteral("Exposure & Portfolio Report"));
    layOut();
    FillExchangeCombo(session_, Combo1);
    Combo1->addItem(QStringLiteral("All"));
    Combo1->setCurrentText(session_.currentExchange);
    FillBranchCombo(session_, Combo2);
    // This box is editable, so the empty text goes into its edit field without needing a matching
    // item, and the screen opens with no branch named.
    Combo2->setCurrentText(QString());
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text3->setText(today);
}

void frmportfolio::layOut() {
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Text1 = dateBox(this);
    Text3 = dateBox(this);
    // Each time this box takes the focus, the "On Date" is copied over it. A different closing day
    // therefore has to be typed after entering the box.
    onGotFocus(Text3, [this] { Text3->setText(Text1->text()); });
    Text6 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    // Leaving the first code also fills the last one, so a single client needs one entry: "ab12"
    // becomes "AB12" in both boxes if the code exists. For a wider range the last code is changed
    // afterwards, and leaving that box copies nothing.
    onLostFocus(Text6, [this] { checkClient(Text6, Text4); });
    onLostFocus(Text4, [this] { checkClient(Text4, nullptr); });
    Command5 = ui::button(QStringLiteral("?"), this);
    Command5->setToolTip(QStringLiteral("Client Help(F3)"));
    Text2 = ui::textBox(this, 20);
    auto* basis = new QGroupBox(QStringLiteral("Report"), this);
    Option1 = new QRadioButton(QStringLiteral("Client Code"), basis);
    Option2 = new QRadioButton(QStringLiteral("Original Code"), basis);
    Option1->setChecked(true);
    auto* basisRow = new QHBoxLayout(basis);
    basisRow->addWidget(Option1);
    basisRow->addWidget(Option2);
    Check1 = new QCheckBox(QStringLiteral("Show Exchange"), this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command6 = ui::button(QStringLiteral("Email"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* menu = new QMenuBar(this);
    QMenu* items = menu->addMenu(QStringLiteral("&Options"));
    // The menu entries click the buttons instead of calling the handlers, so a key and its button
    // share one path, including the guard.
    items->addAction(QStringLiteral("Client Help"), QKeySequence(Qt::Key_F3), this, [this] { Command5->click(); });
    items->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, [this] { Command1->click(); });
    items->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, [this] { Command2->click(); });
    items->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, [this] { Command3->click(); });
    items->addAction(QStringLiteral("Exit"), this, [this] { Command4->click(); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("On Date"), ui::inRow({Text1}));
    fields->addRow(QStringLiteral("Clos. Price Date"), ui::inRow({Text3}));
    fields->addRow(QStringLiteral("Branch"), Combo2);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text6, Command5, Text4}));
    fields->addRow(QStringLiteral("Group"), Text2);
    fields->addRow(ui::inRow({basis, Check1}));
    fields->addRow(ui::inRow({Command1, Command2, Command3, Command6, Command4}));
    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menu);
    page->addLayout(fields);

    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard([this] { Command5_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { ui::guard([this] { Command2_Click(); }); });
    // Connected without a guard, unlike its neighbours: Command3_Click runs the guard itself
    // because it needs the answer to decide on its message.
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { ui::guard([this] { Command6_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
}

// An empty box ends the check at once and leaves copyTo as it was. An unknown code is reported but
// stays in its box in capitals, and it is not copied on.
void frmportfolio::checkClient(QLineEdit* box, QLineEdit* copyTo) {
    const QString typed = box->text();
    if (typed.isEmpty())
        return;
    box->setText(typed.toUpper());
    if (!PartyExists(session_, typed)) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
        return;
    }
    if (copyTo)
        copyTo->setText(box->text());
}

void frmportfolio::Command5_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    // Both ends take the same code, so the range covers that one client. Setting the text here
    // does not run checkClient, which is tied to a box losing the focus.
    Text4->setText(lookup.v_client);
    Text6->setText(lookup.v_client);
}

PortfolioRequest frmportfolio::request() const {
    PortfolioRequest r;
    r.exchange = Combo1->currentText();
    r.onDate = readDateText(Text1->text());
    r.closingDate = readDateText(Text3->text());
    r.branch = Combo2->currentText().trimmed();
    r.group = Text2->text().trimmed();
    r.clientFrom = Text6->text().trimmed();
    r.clientTo = Text4->text().trimmed();
    r.originalCode = Option2->isChecked();
    r.showExchange = Check1->isChecked();
    return r;
}

// Every action checks the closing day, since doubled prices would double
// the positions printed, written or mailed as much as those viewed.
bool frmportfolio::closingRatesUsable() {
    // Blank text is caught first, so the price look-up is only asked about a day that was entered.
    if (Text3->text().trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Closing Rate Date is Missing!"), this);
        Text3->setFocus();
        return false;
    }
    if (hasDoubleClosingRates(session_, readDateText(Text3->text()))) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Double Closing Rates Exist for This Date!"), this);
        Text3->setFocus();
        return false;
    }
    return true;
}

// The new report replaces the shared pointer, not the object behind it: whoever still holds the
// earlier pointer keeps the earlier report.
void frmportfolio::show_portfolio() { report_ = portfolioReport(session_, request()); }

QString frmportfolio::portfolio_EXPORT(const QString& tag) {
    ui::BusyPointer busy;
    show_portfolio();
    if (tag.isEmpty())
        return report::exportText(*report_, kPortfolioText, windowTitle(), request().onDate, this);
    // The tag becomes part of a file name, so an unusable one is refused by an exception before
    // anything is written. Callers that pass a tag must be ready for ReportError.
    if (!files::canBeFileName(tag))
        throw report::ReportError(QStringLiteral("%1 cannot name a file").arg(tag));
    // The tag's own file of the day: another day's is another file.
    const QString file =
        report::datedExportFile(QStringLiteral("Portfolio_") + tag, request().onDate, QStringLiteral(".txt"));
    report_->exportText(file, kPortfolioText);
    return file;
}

void frmportfolio::Command1_Click() {
    if (Text1->text().isEmpty()) {
        ui::messageBox(ui::applicationTitle(), QStringLiteral("Date is Missing! "), ui::Icon::None, ui::Buttons::Ok,
                       this);
        return;
    }
    if (!closingRatesUsable())
        return;
    show_portfolio();
    viewReportModal(report_, QStringLiteral("Exposure & Portfolio Report"), this);
}

void frmportfolio::Command2_Click() {
    if (!closingRatesUsable())
        return;
    // report_ is null until show_portfolio has run, so this must come before the dereference
    // below. It also makes the print follow the boxes as they are now, not the report last viewed.
    show_portfolio();
    report::dosPrint(*report_, kPortfolioText.charactersPerInch, kPortfolioText.linesPerPage);
}

void frmportfolio::Command3_Click() {
    if (!closingRatesUsable())
        return;
    // Said only once the file is there: a failed write reaches the guard.
    QString written;
    // Success needs both conditions: a false guard means the export failed, and an empty name
    // means the user cancelled. Neither case may claim that a file was exported.
    if (ui::guard([&] { written = portfolio_EXPORT(); }) && !written.isEmpty())
        ui::inform(ui::applicationTitle(), QStringLiteral("File Exported"), this);
}

void frmportfolio::Command6_Click() {
    if (Option2->isChecked()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Report can be email only on Clientcode basis"), this);
        return;
    }
    if (!closingRatesUsable())
        return;
    ClientMailResult result;
    {
        // The inner block ends the busy pointer's life before the message box below waits for the
        // user.
        ui::BusyPointer busy;
        result = mailPortfolios(session_, request(), askedIn(this));
    }
    // The client range is cleared only after request() has read it for the mailing. An exception
    // from mailPortfolios skips this, so the range is still there for another try.
    Text4->clear();
    Text6->clear();
    // The information icon needs both an empty notReached and the title "Message". One client not
    // reached is enough to turn it into a warning, even under that title.
    ui::messageBox(result.title, result.text,
                   result.notReached.isEmpty() && result.title == QLatin1String("Message") ? ui::Icon::Information
                                                                                           : ui::Icon::Warning,
                   ui::Buttons::Ok, this);
}

}  // namespace velto::reports
