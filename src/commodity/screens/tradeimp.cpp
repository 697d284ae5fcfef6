/*
 * Gathers the input for one day's commodity trade import, runs it and reports how it ended.
 * Picking an exchange loads its defaults from PARA, and exchange, file type and date together
 * decide the file proposed in Text2, which can be replaced by typing or browsing. The widgets hold
 * the input until Proceed turns them into one CommodityImportRequest. The run reports back through
 * two callbacks while it works; its messages and the duplicates window come once it has returned.
 */
#include "tradeimp.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/Parameters.h"
#include "common/screens/Dup_Check.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileNames.h"
#include "platform/files/Files.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {
ui::Message invalidCode() {
    return {QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), ui::Icon::Information, ui::Buttons::Ok};
}
}  // namespace

// Form_Load comes last because it writes to the widgets made here. The pricing is moved into the
// window and used by each run. The registry may be null, which leaves the two menu entries that
// open windows by name disabled.
tradeimp::tradeimp(Session& session, trades::ImportPricing pricing, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), pricing_(std::move(pricing)), registry_(registry) {
    setObjectName(QStringLiteral("tradeimp"));
    setWindowTitle(QStringLiteral("Daily Trade Import"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Check2 = new QCheckBox(QStringLiteral("Using Sql Loader"), this);
    Check2->setEnabled(false);
    // Radio buttons exclude each other within one parent, so the two group boxes keep file type
    // and import basis as separate choices.
    auto* types = new QGroupBox(QStringLiteral("File Type"), this);
    Option4 = new QRadioButton(QStringLiteral("Text File"), types);
    Option3 = new QRadioButton(QStringLiteral("Csv File"), types);
    Option5 = new QRadioButton(QStringLiteral("Text File(NEAT)"), types);
    // No DEFTRADETYPE value selects this button in Combo1_Click; it stays chosen until T or C, or
    // the user, picks another.
    Option5->setChecked(true);
    auto* typeRow = new QHBoxLayout(types);
    for (QRadioButton* option : {Option4, Option3, Option5})
        typeRow->addWidget(option);
    auto* basis = new QGroupBox(QStringLiteral("Import Basis"), this);
    Option1 = new QRadioButton(QStringLiteral("Actual"), basis);
    Option2 = new QRadioButton(QStringLiteral("Short"), basis);
    Option1->setChecked(true);
    auto* basisRow = new QHBoxLayout(basis);
    basisRow->addWidget(Option1);
    basisRow->addWidget(Option2);
    Text2 = new QLineEdit(this);
    Command1 = new QToolButton(this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Command1->setToolTip(QStringLiteral("Click to Browse the file"));
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Text4 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    for (QLineEdit* code : {Text4, Text5})
        UpperCaseBox(code);
    EnterMovesOn(Text4);
    Text3 = new QLineEdit(this);
    Text6 = new QLineEdit(this);
    Check1 = new QCheckBox(QStringLiteral("Calculate Brokerage"), this);
    Label8 = new QLabel(this);
    Command2 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);

    // clicked fires for the user's clicks but not for setChecked. Code that selects a type itself
    // has to call SetImpPath and loaderSwitch afterwards, as Combo1_Click does.
    connect(Option3, &QRadioButton::clicked, this, &tradeimp::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &tradeimp::Option4_Click);
    connect(Option5, &QRadioButton::clicked, this, &tradeimp::loaderSwitch);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text4, [this] { Text4_LostFocus(); });
    onLostFocus(Text5, [this] { Text5_LostFocus(); });
    connect(Command1, &QToolButton::clicked, this, &tradeimp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &tradeimp::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &tradeimp::Command3_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(Combo1);
    top->addWidget(new QLabel(QStringLiteral("Trade Date"), this));
    top->addWidget(Text1);
    top->addWidget(Check2);
    auto* options = new QHBoxLayout;
    options->addWidget(types);
    options->addWidget(basis);
    auto* file = new QHBoxLayout;
    file->addWidget(Text2, 1);
    file->addWidget(Command1);
    auto* codes = new QHBoxLayout;
    codes->addWidget(Text4);
    codes->addWidget(new QLabel(QStringLiteral("Exchange Code"), this));
    codes->addWidget(Text5);
    auto* counts = new QHBoxLayout;
    counts->addWidget(Text3);
    counts->addWidget(new QLabel(QStringLiteral("Rejected Records"), this));
    counts->addWidget(Text6);
    counts->addWidget(Check1);
    auto* status = new QHBoxLayout;
    status->addWidget(Label8, 1);
    status->addWidget(Command2);
    status->addWidget(Command3);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), top);
    fields->addRow(options);
    fields->addRow(QStringLiteral("File To Import"), file);
    fields->addRow(QStringLiteral("User ID"), Combo2);
    fields->addRow(QStringLiteral("Pro Code"), codes);
    fields->addRow(QStringLiteral("Imported Records"), counts);
    fields->addRow(QStringLiteral("Status"), status);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    // The menu bar is attached through layout(), so this has to follow the creation of the
    // window's layout.
    buildMenu();
    ui::guard([this] { Form_Load(); });
}

void tradeimp::buildMenu() {
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    m_proceed = options->addAction(QStringLiteral("Proceed"), this, &tradeimp::Command2_Click);
    m_proceed->setShortcut(Qt::Key_F9);
    // No shortcut is set here: QDialog itself answers Esc by rejecting the window.
    m_exit = options->addAction(QStringLiteral("Exit"), this, &tradeimp::Command3_Click);
    m_userid = bar->addAction(QStringLiteral("UserID Maintenance"), this,
                              [this] { openByName(QStringLiteral("cruser"), true); });
    m_dup_check = bar->addAction(QStringLiteral("Duplicate Checking"), this, [this] {
        Dup_Check duplicates(session_, this);
        ui::runModal(duplicates);
    });
    acpimp = bar->addAction(QStringLiteral("Active Passive File Imp"), this,
                            [this] { openByName(QStringLiteral("Active_Passive_Imp"), false); });
    // An entry is enabled only when there is a registry and it knows the window's name, so the
    // menu does not offer what cannot be opened.
    m_userid->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("cruser")));
    acpimp->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("Active_Passive_Imp")));
    layout()->setMenuBar(bar);
}

// Does nothing without a registry, so callers need not test for one.
void tradeimp::openByName(const QString& name, bool modal) {
    if (registry_)
        ui::guard([&] { registry_->open(name, {}, modal ? Modality::Modal : Modality::Modeless); });
}

// The date goes in first because Combo1_Click builds the proposed file name from it. The combo's
// signal is connected only after the list is filled and the session's exchange selected; connected
// earlier, selection changes during the fill would each query PARA and rewrite the boxes. The one
// explicit call stands in for them.
void tradeimp::Form_Load() {
    Text1->setText(files::writeDdMmYyyy(QDate::currentDate()));
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Combo1_Click();
    connect(Combo1, &QComboBox::currentTextChanged, this, &tradeimp::Combo1_Click);
    db::Connection& c = session_.db();
    db::Query users = c.query(QStringLiteral("SELECT DISTINCT BRANCHCODE FROM %1 WHERE BRANCHCODE IS NOT NULL")
                                  .arg(session_.table(tables::COBRANCHFILE)));
    while (users.next())
        Combo2->addItem(users.text(0));
    // The first item added to an empty combo becomes the current one and would reach request() as
    // the user filter. Blanking the text lets the window start with no filter.
    Combo2->setCurrentText({});
    ImportOk = false;
}

// Values that the PARA row lacks leave the widgets as they are: a null COMCMID or PROCODE keeps
// its code box, and a type other than T or C or a basis other than A or S keeps the radio buttons.
// A row with T and S, for example, selects "Text File" and "Short".
void tradeimp::Combo1_Click() {
    ui::guard([this] {
        if (const std::optional<db::Row> row = session_.db().queryRow(
                QStringLiteral("SELECT COMCMID, DEFTRADETYPE, DEFTRADEIMPORTBASIS, PROCODE FROM %1 WHERE EXCHANGE = ?")
                    .arg(session_.table(tables::PARA)),
                {Combo1->currentText()})) {
            if (!row->isNull(0))
                Text5->setText(row->text(0));
            // Each exchange's own code of the member, not the first one's.
            if (!row->isNull(3))
                Text4->setText(row->text(3));
            if (row->text(1) == QLatin1String("T"))
                Option4->setChecked(true);
            else if (row->text(1) == QLatin1String("C"))
                Option3->setChecked(true);
            if (row->text(2) == QLatin1String("A"))
                Option1->setChecked(true);
            else if (row->text(2) == QLatin1String("S"))
                Option2->setChecked(true);
        }
        // Needed even when PARA has no row, as the exchange alone can change the name and the
        // loader box. It follows the defaults because the name depends on the file type they set.
        SetImpPath();
        loaderSwitch();
    });
}

// MCX with "Csv File" is the one pair that enables the box; NCDEX with "Csv File", for example,
// leaves it grey.
void tradeimp::loaderSwitch() {
    Check2->setEnabled(Combo1->currentText() == QLatin1String("MCX") && Option3->isChecked());
}

void tradeimp::Option3_Click() {
    SetImpPath();
    loaderSwitch();
}

void tradeimp::Option4_Click() { SetImpPath(); }

void tradeimp::Text1_LostFocus() {
    // The check comes first so that the file name is built from the date box as the check leaves
    // it.
    CheckDateBox(Text1);
    SetImpPath();
}

// The value becomes part of the NCDEX csv name. With no PARA row the empty text leaves two
// underscores together, as in NCDEX_TR01__05032024.CSV.
QString tradeimp::GETTRDID(const QString& exchange) {
    const std::optional<db::Row> row = session_.db().queryRow(
        QStringLiteral("SELECT NSETRDID FROM %1 WHERE EXCHANGE = ?").arg(session_.table(tables::PARA)), {exchange});
    return row ? row->text(0) : QString();
}

// Works from the exchange, the selected type and the date box. A pair without a branch below, such
// as "Text File(NEAT)" or another exchange, leaves Text2 untouched, so a path already there stays.
void tradeimp::SetImpPath() {
    ui::guard([this] {
        const QString exchange = Combo1->currentText();
        const QString folder = GetImportFolder(session_, exchange);
        // text() returns a copy, so the box keeps its 05-03-2024 while digits becomes 05032024.
        const QString digits = Text1->text().remove(QLatin1Char('-'));
        // The folder joined as the workstation's own paths are: a name
        // joined with a backslash is no file of that folder off Windows.
        const auto propose = [&](const QString& name) { Text2->setText(files::joinPath(folder, {name})); };
        // With 05-03-2024 in the box, the NCDEX csv name keeps the order of the box and ends in
        // _05032024.CSV, while the MCX one is cut into year, month and day: TRD20240305.CSV.
        if (exchange == QLatin1String("NCDEX") && Option3->isChecked())
            propose(QStringLiteral("%1_TR01_%2_%3.CSV").arg(exchange, GETTRDID(exchange), digits));
        else if (exchange == QLatin1String("NCDEX") && Option4->isChecked())
            propose(QStringLiteral("TRADECOM.TXT"));
        else if (exchange == QLatin1String("MCX") && Option3->isChecked())
            propose(QStringLiteral("TRD%1%2%3.CSV").arg(digits.mid(4, 4), digits.mid(2, 2), digits.mid(0, 2)));
        else if (exchange == QLatin1String("MCX") && Option4->isChecked()) {
            // This name is made from a parsed date, 0305TRD.TXT for 05-03-2024. A text that is no
            // date proposes nothing and the earlier path stays.
            const QDate date = readDateText(Text1->text());
            if (date.isValid())
                propose(date.toString(QStringLiteral("MMdd")) + QStringLiteral("TRD.TXT"));
        }
    });
}

// Serves both code boxes as they lose focus. The message comes before setFocus, so the cursor
// returns to the refused box after the dialog has closed.
void tradeimp::checkCode(QLineEdit* box) {
    ui::guard([&] {
        if (PartyExists(session_, box->text()))
            return;
        ui::dialogs().message(invalidCode(), this);
        box->setFocus();
    });
}

void tradeimp::Text4_LostFocus() { checkCode(Text4); }

void tradeimp::Text5_LostFocus() { checkCode(Text5); }

void tradeimp::Command1_Click() {
    ui::guard([this] {
        QString folder;
        if (const std::optional<db::Row> row = session_.db().queryRow(
                QStringLiteral("SELECT FOLDERS FROM %1 WHERE EXCHANGE = ?").arg(session_.table(tables::PARA)),
                {Combo1->currentText()}))
            folder = row->text(0);
        // The dialog starts in the exchange's FOLDERS value, or is given an empty folder when PARA
        // has no row for it.
        const QString chosen = ui::dialogs().openFile(QString(), folder, QString(), this);
        // An empty name means that nothing was chosen. Text2 then goes back to the file browsed
        // last, which is empty text before the first choice.
        if (!chosen.isEmpty())
            lastChosen_ = chosen;
        Text2->setText(lastChosen_);
    });
}

void tradeimp::Command3_Click() { close(); }

// Neat is what remains when neither "Csv File" nor "Text File" is selected, so a fourth type would
// need a test of its own here.
CommodityFileType tradeimp::fileType() const {
    if (Option3->isChecked())
        return CommodityFileType::Csv;
    return Option4->isChecked() ? CommodityFileType::Text : CommodityFileType::Neat;
}

// Reads the widgets anew at each call and changes none of them, so the run gets the window as it
// stands when Proceed is pressed. The codes, path and user filter go in as the boxes show them;
// the date is parsed from its text.
CommodityImportRequest tradeimp::request() const {
    CommodityImportRequest r;
    r.fileType = fileType();
    r.userFilter = Combo2->currentText();
    trades::ImportParams& p = r.params;
    p.exchange = Combo1->currentText();
    p.tradeDate = readDateText(Text1->text());
    p.basis = Option2->isChecked() ? trades::ImportBasis::ShortName : trades::ImportBasis::ActualCode;
    p.path = Text2->text();
    p.proCode = Text4->text();
    p.brokerCode = Text5->text();
    p.calculateBrokerage = Check1->isChecked();
    p.speedy = Check2->isChecked();
    return r;
}

void tradeimp::Command2_Click() {
    if (Text1->text().isEmpty())
        return;
    // Cleared before the run, so that a run ending in an exception cannot leave the true of an
    // earlier one.
    ImportOk = false;
    ui::guard([this] {
        // The run keeps the event loop from painting, and setText alone only schedules a repaint.
        // repaint() draws the status line at once.
        const auto caption = [this](const QString& text) {
            Label8->setText(text);
            Label8->repaint();
        };
        const auto counts = [this](qint64 imported, qint64 rejected) {
            Text3->setText(QString::number(imported));
            Text6->setText(QString::number(rejected));
        };
        ui::BusyPointer busy;
        const CommodityImportResult result = CommodityTradeImport(session_, pricing_).run(request(), caption, counts);
        // The messages below wait for the user, so the busy pointer is given back before them.
        busy.release();
        ImportOk = result.run.committed;
        // The reader can be null, and the boxes then keep what the callback wrote last. Otherwise
        // its final totals replace the running figures.
        if (result.run.reader)
            counts(result.run.reader->imported, result.run.reader->rejected);
        for (const ui::Message& shown : result.messages)
            ui::dialogs().message(shown, this);
        // Opened after the messages, so the user has seen how the run ended before looking at the
        // duplicates.
        if (result.run.duplicates) {
            Dup_Check duplicates(session_, this);
            ui::runModal(duplicates);
        }
    });
}

}  // namespace velto::commodity
