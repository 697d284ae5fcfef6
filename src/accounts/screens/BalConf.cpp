/*
 * Collects the choices for balance confirmation letters and previews, exports or prints them.
 * View, export and print share one path: check that the as-on date is filled in, turn the boxes
 * into a BalanceLetterRequest, and have balanceLetterReport build the report, which may come back
 * null. Buttons and menu keys lead to the same handlers. The request is built inside ui::guard
 * because request() throws on a date it cannot read.
 */
#include "BalConf.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace velto::accounts {

namespace {

const QString kValidate = QStringLiteral("Validate");
// Shared by the text export and the dot-matrix print, so both use 60 lines a page at 12 characters
// per inch.
constexpr report::TextExport kLetterText{.linesPerPage = 60, .charactersPerInch = 12};

}  // namespace

// Builds the boxes, connects buttons and menu, lays everything out, and then fills the group and
// branch lists from the database. The two default texts are set after the filling, since adding
// items to an empty combo box changes what it shows.
BalConf::BalConf(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("BalConf"));
    setWindowTitle(QStringLiteral("Balance Confirmation Letter"));
    Combo3 = new QComboBox(this);
    Combo3->addItems({QStringLiteral("All"), QStringLiteral("NSE"), QStringLiteral("MCX"), QStringLiteral("USE")});
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 18);
    Text1->setText(today);
    Text2->setText(today);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        onGotFocus(box, [box] { SelectAllText(box); });
    for (QLineEdit* box : {Text1, Text2})
        onLostFocus(box, [box] { CheckDateBox(box); });
    // An empty client is allowed and skips the check. Otherwise the code is put in upper case
    // before PartyExists looks it up, and an unknown one brings the focus back here.
    onLostFocus(Text5, [this] {
        if (Text5->text().isEmpty())
            return;
        Text5->setText(Text5->text().toUpper());
        if (!PartyExists(session_, Text5->text())) {
            ui::messageBox(kValidate, QStringLiteral("Invalid Client Code!"), ui::Icon::Information, ui::Buttons::Ok,
                           this);
            Text5->setFocus();
        }
    });
    Command1 = ui::button(QStringLiteral("..."), this);
    Combo1 = new QComboBox(this);
    // Editable, so a group can be typed that the list does not hold; the same goes for the branch
    // below.
    Combo1->setEditable(true);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Check1 = new QCheckBox(QStringLiteral("Active Clients Only"), this);
    Check2 = new QCheckBox(QStringLiteral("Ignore Nill Balance"), this);
    Check2->setChecked(true);
    auto* kind = new QGroupBox(QStringLiteral("Report Type"), this);
    Option1 = new QRadioButton(QStringLiteral("Both"), kind);
    Option2 = new QRadioButton(QStringLiteral("Debtors"), kind);
    Option3 = new QRadioButton(QStringLiteral("Creditors"), kind);
    Option1->setChecked(true);
    auto* kinds = new QHBoxLayout(kind);
    for (QRadioButton* o : {Option1, Option2, Option3})
        kinds->addWidget(o);
    Command2 = ui::button(QStringLiteral("View(F11)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command5 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &BalConf::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &BalConf::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &BalConf::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &BalConf::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    ui::exitOnEscape(*this);
    auto* menu = new QMenuBar(this);
    QMenu* options = menu->addMenu(QStringLiteral("&Options"));
    // These actions carry the function keys that the button captions announce. F3 is the
    // exception: it opens the client help, whose button shows only dots.
    options->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, [this] { Command2_Click(); });
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, [this] { Command3_Click(); });
    options->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, [this] { Command4_Click(); });
    options->addAction(QStringLiteral("Client Help"), QKeySequence(Qt::Key_F3), this, [this] { Command1_Click(); });
    // Has no key of its own; Escape is set up by exitOnEscape above.
    options->addAction(QStringLiteral("Exit"), this, [this] { close(); });

    auto* layout = new QGridLayout(this);
    layout->setMenuBar(menu);
    // The order here is the order on the screen. The eight entries take rows 0 to 7, both check
    // boxes share row 8, the report type gets row 9 and the buttons row 10, so an added entry
    // shifts the rest by itself.
    const std::pair<const char*, QWidget*> fields[] = {
        {"Exchange ", Combo3},  {"As On Date", Text1}, {"Report Date", Text2}, {"Client", Text5},
        {"Group Sel.", Combo1}, {"Branch", Combo2},    {"Group Code", Text3},  {"Filter Value", Text4}};
    int row = 0;
    for (const auto& [label, field] : fields) {
        layout->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        layout->addWidget(field, row, 1);
        // The "..." button belongs to the client box and sits beside it in the third column.
        if (field == Text5)
            layout->addWidget(Command1, row, 2);
        ++row;
    }
    layout->addWidget(Check1, row, 0);
    layout->addWidget(Check2, row++, 1);
    layout->addWidget(kind, row++, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command2, Command3, Command4, Command5})
        buttons->addWidget(b);
    layout->addLayout(buttons, row, 0, 1, 3);

    // Groups and branches are loaded under separate guards, so trouble with one list is kept apart
    // from the loading of the other.
    ui::guard([&] {
        auto groups = session_.db().query(
            QStringLiteral("SELECT DISTINCT GROUPLEVEL1 FROM %1 WHERE GROUPLEVEL1 IS NOT NULL ORDER BY GROUPLEVEL1")
                .arg(session_.table(tables::CUPARTYMST)));
        while (groups.next())
            Combo1->addItem(groups.text(0));
    });
    ui::guard([&] {
        auto branches = session_.db().query(QStringLiteral("SELECT CODE FROM %1 WHERE CODE IS NOT NULL ORDER BY CODE")
                                                .arg(session_.table(tables::BRANCHMST)));
        while (branches.next())
            Combo2->addItem(branches.text(0));
    });
    // An editable combo box takes this text even when the query returned no such group.
    Combo1->setCurrentText(QStringLiteral("Sundry Debtors/Creditors"));
    // Without this the box would show the first branch loaded, and request() would pass that
    // branch on although nobody chose it.
    Combo2->setCurrentText(QString());
}

// Reads the boxes anew on each call and keeps nothing between calls. Throws when the as-on date is
// not valid, so callers must run it inside ui::guard.
BalanceLetterRequest BalConf::request() const {
    BalanceLetterRequest r;
    // The trimmed text travels along with the parsed date, so the report receives both forms.
    r.asOnText = Text1->text().trimmed();
    r.asOn = readDateText(r.asOnText);
    if (!r.asOn.isValid())
        throw std::runtime_error("Please enter a valid As on Date.");
    r.printDate = Text2->text();
    r.exchange = Combo3->currentText();
    // The session's exchange goes in separately, whatever Combo3 shows.
    r.companyExchange = session_.currentExchange;
    r.client = Text5->text();
    r.subGroup = Combo1->currentText();
    r.branch = Combo2->currentText();
    r.groupClient = Text3->text();
    // A blank box leaves the filter at the request's own default.
    if (!Text4->text().trimmed().isEmpty()) {
        // As older installations read the box: the number it begins with, else 0.
        const QString text = Text4->text().trimmed();
        qsizetype end = 0;
        while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.')))
            ++end;
        r.filter = text.left(end).toDouble();
    }
    r.ignoreNil = Check2->isChecked();
    // Both is what remains when neither Debtors nor Creditors is checked.
    r.side = Option2->isChecked()   ? BalanceLetterRequest::Side::Debtors
             : Option3->isChecked() ? BalanceLetterRequest::Side::Creditors
                                    : BalanceLetterRequest::Side::Both;
    return r;
}

void BalConf::Command1_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // The dialog object is still alive after it closes, so its choice can be read here. An empty
    // choice keeps the client already typed.
    if (!help.v_client.isEmpty())
        Text5->setText(help.v_client);
}

void BalConf::Command2_Click() {
    // Only View explains a missing date and returns the focus to it; export and print simply do
    // nothing.
    if (Text1->text().trimmed().isEmpty()) {
        ui::messageBox(kValidate, QStringLiteral("As on Date is missing!"), ui::Icon::Information, ui::Buttons::Ok,
                       this);
        Text1->setFocus();
        return;
    }
    ui::guard([&] {
        const auto report = balanceLetterReport(session_, request());
        // A null report ends the action without opening a preview.
        if (!report)
            return;
        viewReportModal(report, QStringLiteral("Balance Confirmation Letter"), this);
    });
}

void BalConf::Command3_Click() {
    if (Text1->text().trimmed().isEmpty())
        return;
    // Lives outside the lambda because the message below needs two things: the guard's success,
    // and an export that returned a file name. A null report or an empty name leaves it false, and
    // no success is announced.
    bool written = false;
    if (ui::guard([&] {
            // Kept in a variable because its date is needed again for the export, so the report
            // and the export call use the same one.
            const BalanceLetterRequest r = request();
            if (const auto report = balanceLetterReport(session_, r))
                written = !report::exportText(*report, kLetterText, windowTitle(), r.asOn, this).isEmpty();
        }) &&
        written)
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), this);
}

void BalConf::Command4_Click() {
    if (Text1->text().trimmed().isEmpty())
        return;
    // Builds its own report from the current boxes, so printing does not depend on an earlier
    // preview.
    ui::guard([&] {
        if (const auto report = balanceLetterReport(session_, request()))
            report::dosPrint(*report, kLetterText.charactersPerInch, kLetterText.linesPerPage);
    });
}

}  // namespace velto::accounts
