/*
 * Gathers the settings of one import from the fields, hands them to TradeImportRun and shows what
 * comes back. The exchange drives the defaults: it fills the codes, the member ID and the proposed
 * file name, and a valid trade date fills them again. Manual and timed imports take the same path
 * through Command3_Click and runImport, which reads the fields afresh through request(). Two
 * timers work together: TradeTimer supplies the seconds and timer_ holds the countdown. ImportFlag
 * and IMPFLAG tell a caller the outcome and are set separately, so neither follows from the other.
 */
#include "FrmFAndOTradeImport.h"

#include "Active_Passive_Imp.h"
#include "trd_ignore.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/SchemaSteps.h"
#include "common/screens/Dup_Check.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"
#include "trades/ImportDefaults.h"
#include "trades/TradeSteps.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::trades {

namespace {

// These texts are the entries of Combo2 and also the keys it is read by: Combo1_Click selects by
// them and request() compares with the short name, taking anything else as the actual code.
constexpr const char* kActualCode = "Actual Code";
constexpr const char* kShortName = "Short Name";

ui::Message validate(const QString& text) {
    return {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
}

}  // namespace

FrmFAndOTradeImport::FrmFAndOTradeImport(Session& session, ImportPricing pricing, ScreenRegistry* registry,
                                         QWidget* parent)
    : QDialog(parent),
      session_(session),
      pricing_(std::move(pricing)),
      registry_(registry),
      timer_(session.vars.batchMode, [this] {
          // Runs when a countdown ends; Option18 is still null while the lambda is made. Ticking
          // an option that is already ticked emits no signal, so a file name typed by hand
          // survives from one timed run to the next. If another layout was chosen meanwhile, the
          // tick changes and the exchange's defaults are filled in again first.
          Option18->setChecked(true);
          Command3_Click();
      }) {
    setObjectName(QStringLiteral("FrmFAndOTradeImport"));
    setWindowTitle(QStringLiteral("Trade Import"));

    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Combo2 = new QComboBox(this);
    Combo2->addItems({QLatin1String(kActualCode), QLatin1String(kShortName)});
    TxtFileName = new QLineEdit(this);
    Command2 = new QToolButton(this);
    Command2->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Command1 = ui::button(QStringLiteral("F3"), this);
    Label8 = new QLabel(this);
    Text6 = ui::textBox(this, 15);
    Text7 = new QLineEdit(this);
    Text4 = new QLineEdit(this);
    Text5 = new QLineEdit(this);
    // The run writes these two. Text5 also goes into the next request() as rejectedBox, so typing
    // must not alter it.
    for (QLineEdit* count : {Text4, Text5})
        count->setReadOnly(true);
    Grid1 = new grid::Grid(this);
    Check1 = new QCheckBox(QStringLiteral("Calculate Brokerage"), this);
    Check2 = new QCheckBox(QStringLiteral("User ID Wise Transfer"), this);
    Check3 = new QCheckBox(QStringLiteral("Using Speedy Import"), this);
    Check5 = new QCheckBox(QStringLiteral("Ignore Spread"), this);
    Check6 = new QCheckBox(QStringLiteral("JOV"), this);
    Check3->setChecked(true);
    Check5->setChecked(true);
    Command3 = ui::button(QStringLiteral("Import(F9)"), this);
    Command5 = ui::button(QStringLiteral("Exit(Esc)"), this);
    TradeTimer = new QTimer(this);
    // The countdown is kept in seconds and each timeout makes one tick, so this has to stay at one
    // second.
    TradeTimer->setInterval(1000);

    for (QLineEdit* code : {Text2, Text3}) {
        UpperCaseBox(code);
        EnterMovesOn(code);
    }
    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &FrmFAndOTradeImport::Command1_Click);
    connect(Command2, &QToolButton::clicked, this, &FrmFAndOTradeImport::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmFAndOTradeImport::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &FrmFAndOTradeImport::Command5_Click);
    connect(TradeTimer, &QTimer::timeout, this, &FrmFAndOTradeImport::TradeTimer_Timer);

    auto* file = new QHBoxLayout;
    file->addWidget(TxtFileName, 1);
    file->addWidget(Command2);
    auto* broker = new QHBoxLayout;
    broker->addWidget(Text3);
    broker->addWidget(Command1);
    broker->addWidget(Label8, 1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text1);
    fields->addRow(QStringLiteral("Import Basis"), Combo2);
    fields->addRow(QStringLiteral("File Name"), file);
    fields->addRow(QStringLiteral("Pro Sauda A/c Code"), Text2);
    fields->addRow(QStringLiteral("Broker Code"), broker);
    fields->addRow(QStringLiteral("Member ID"), Text6);
    fields->addRow(QStringLiteral("Custodian Code"), Text7);
    fields->addRow(QStringLiteral("Imported"), Text4);
    fields->addRow(QStringLiteral("Rejected"), Text5);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* check : {Check1, Check2, Check3, Check5, Check6})
        checks->addWidget(check);
    auto* missing = new QVBoxLayout;
    missing->addWidget(new QLabel(QStringLiteral("Missing Codes/TM"), this));
    missing->addWidget(Grid1, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(fields, 2);
    body->addWidget(fileTypes(), 2);
    auto* side = new QVBoxLayout;
    side->addLayout(checks);
    side->addLayout(missing, 1);
    body->addLayout(side, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(timerFrame(), 1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command5);
    auto* layout = new QVBoxLayout(this);
    // Needs the layout made just above: buildMenu attaches the bar to layout(), which is null
    // until then.
    buildMenu();
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(1100, 640);

    // Comes last because it uses Text8, TradeTimer and, through Combo1_Click, the option buttons.
    ui::guard([this] { Form_Load(); });
}

// The QTimer is a child object, deleted by the base class only after timer_ and the other members
// are gone. Stopped here, it cannot tick into them.
FrmFAndOTradeImport::~FrmFAndOTradeImport() { TradeTimer->stop(); }

void FrmFAndOTradeImport::buildMenu() {
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    mnuImport = options->addAction(QStringLiteral("Import"), this, &FrmFAndOTradeImport::Command3_Click);
    mnuImport->setShortcut(Qt::Key_F9);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &FrmFAndOTradeImport::Command5_Click);
    mnuUserId =
        bar->addAction(QStringLiteral("User ID Maintenenace"), this, [this] { openByName(QStringLiteral("cruser")); });
    mnuDuplicates = bar->addAction(QStringLiteral("Duplicate Checking"), this, [this] {
        Dup_Check duplicates(session_, this);
        duplicates.cboExchange->setCurrentText(Combo1->currentText());
        ui::runModal(duplicates);
    });
    mnuActivePassive = bar->addAction(QStringLiteral("Active Passive Imp File"), this, [this] {
        Active_Passive_Imp flags(session_, this);
        ui::runModal(flags);
    });
    // Modeless beside this window, even when this one is modal: a window of
    // its own that this one owns.
    mnuTradeIgnore = bar->addAction(QStringLiteral("Trade Ignore"), this, [this] {
        // The window deletes itself on close and the QPointer then turns null, so the next click
        // makes a new one. While it is open, a click only brings it to the front.
        if (!tradeIgnore_) {
            tradeIgnore_ = new trd_ignore(session_, this);
            tradeIgnore_->setAttribute(Qt::WA_DeleteOnClose);
        }
        tradeIgnore_->show();
        tradeIgnore_->raise();
        tradeIgnore_->activateWindow();
    });
    mnuTmOpenClose = bar->addAction(QStringLiteral("New TM Open Close"), this,
                                    [this] { openByName(QStringLiteral("FrmTmOpenAndClosed")); });
    // Asked once, while the window is made: a screen registered later leaves its entry greyed.
    mnuUserId->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("cruser")));
    mnuTmOpenClose->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("FrmTmOpenAndClosed")));
    layout()->setMenuBar(bar);
}

void FrmFAndOTradeImport::openByName(const QString& name) {
    if (registry_)
        ui::guard([&] { registry_->open(name, {}, Modality::Modal); });
}

// Makes the buttons in the order of FileType, whose values start at 1: slot 17 is Option18 and
// value 18. Their common parent is what makes them exclude each other. kFileTypes must not exceed
// the number of slots, and the order must match options(), from which fileType() reads the choice
// back.
QWidget* FrmFAndOTradeImport::fileTypes() {
    auto* frame = new QGroupBox(QStringLiteral("File Type"), this);
    auto* grid = new QGridLayout(frame);
    QRadioButton** const slots[] = {&Option1,  &Option2,  &Option3,  &Option4,  &Option5,  &Option6,  &Option7,
                                    &Option8,  &Option9,  &Option10, &Option11, &Option12, &Option13, &Option14,
                                    &Option15, &Option16, &Option17, &Option18, &Option19, &Option20, &Option21,
                                    &Option22, &Option23, &Option24, &Option25, &Option26};
    for (int i = 0; i < kFileTypes; ++i) {
        *slots[i] = new QRadioButton(fileTypeCaption(static_cast<FileType>(i + 1)), frame);
        // Thirteen to a column: index 12 lands in row 12 of column 0, index 13 in row 0 of column
        // 1.
        grid->addWidget(*slots[i], i % 13, i / 13);
    }
    // Ticked before its signal is connected, so that Combo1_Click does not run before Form_Load
    // has filled the exchange and the date.
    Option1->setChecked(true);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Combo1_Click();
    });
    connect(Option9, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Check3->setChecked(true);
    });
    connect(Option18, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        Combo1_Click();
        // Stays visible when another option is chosen later, so a running countdown can still be
        // paused.
        Frame2->show();
    });
    return frame;
}

QWidget* FrmFAndOTradeImport::timerFrame() {
    Frame2 = new QGroupBox(QStringLiteral("Auto Live Update NOTIS Admin"), this);
    Text8 = ui::textBox(Frame2, 10);
    Text8->setText(QStringLiteral("1"));
    Label13 = new QLabel(QStringLiteral("Next Import will start in"), Frame2);
    Command4 = ui::button(QStringLiteral("Start"), Frame2);
    Command7 = ui::button(QStringLiteral("Start Timer"), Frame2);
    Command6 = ui::button(QStringLiteral("Pause"), Frame2);
    connect(Command4, &QPushButton::clicked, this, &FrmFAndOTradeImport::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &FrmFAndOTradeImport::Command7_Click);
    connect(Command6, &QPushButton::clicked, this, &FrmFAndOTradeImport::Command6_Click);
    auto* row = new QHBoxLayout(Frame2);
    row->addWidget(new QLabel(QStringLiteral("Minutes Set"), Frame2));
    row->addWidget(Text8);
    row->addWidget(Label13, 1);
    row->addWidget(Command4);
    row->addWidget(Command7);
    row->addWidget(Command6);
    Frame2->hide();
    return Frame2;
}

QList<QRadioButton*> FrmFAndOTradeImport::options() const {
    return {Option1,  Option2,  Option3,  Option4,  Option5,  Option6,  Option7,  Option8,  Option9,
            Option10, Option11, Option12, Option13, Option14, Option15, Option16, Option17, Option18,
            Option19, Option20, Option21, Option22, Option23, Option24, Option25, Option26};
}

// The position plus one is the layout: with Option9 ticked, i is 8 and the result is 9. The last
// line covers the case that no button is ticked.
FileType FrmFAndOTradeImport::fileType() const {
    const QList<QRadioButton*> all = options();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->isChecked())
            return static_cast<FileType>(i + 1);
    return FileType::FtpFile;
}

FirmVariants FrmFAndOTradeImport::variants() const {
    return FirmVariants::of(session_.vars.companyName, session_.vars.compPrefix);
}

void FrmFAndOTradeImport::Form_Load() {
    // Set before Combo1_Click, which builds the file name from the date. Combo1's signal is
    // connected only after the combo is filled and set, so the defaults are worked out once, by
    // the direct call, and not while entries are being added.
    Text1->setText(files::writeDdMmYyyy(QDate::currentDate()));
    Grid1->setCols(4);
    Grid1->setRows(1);
    const int widths[] = {10, 90, 90, 90};
    for (int col = 0; col < 4; ++col)
        Grid1->setColWidth(col, widths[col]);
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Combo1_Click();
    connect(Combo1, &QComboBox::currentTextChanged, this, &FrmFAndOTradeImport::Combo1_Click);
    // Has to follow Combo1_Click, which unticks the box for MCX unless the firm has speedyMcx.
    if (Combo1->currentText() == QLatin1String("MCX") || Combo1->currentText() == QLatin1String("BSE"))
        Check3->setChecked(true);
    // What older companies lack; the start-up adds it too.
    ensure(session_, declaredSteps());
    ImportFlag = false;
    // A driver that wants an unattended run says so after the window is made.
    session_.vars.batchMode = false;
    // The default code was set by the program, so no lost focus has checked it. The focus is left
    // alone while the window opens.
    checkBroker(false);
    if (const std::optional<int> seconds = ImportTimer::intervalFor(Text8->text()))
        timer_.setCountdown(*seconds);
    TradeTimer->stop();
}

// Overwrites whatever was typed in these boxes. It runs on a change of exchange, when the date box
// is left with a valid date, and when Option1 or Option18 becomes ticked.
void FrmFAndOTradeImport::Combo1_Click() {
    ui::guard([this] {
        const QString exchange = Combo1->currentText();
        const ImportDefaults defaults = ImportDefaults::of(session_, exchange);
        Combo2->setCurrentText(QLatin1String(defaults.basis == ImportBasis::ActualCode ? kActualCode : kShortName));
        Text3->setText(defaults.brokerCode);
        Text2->setText(defaults.proCode);
        Text6->setText(defaults.memberId);
        const FirmVariants firm = variants();
        // Reads Text6 after it was filled above, so the name is made with the new exchange's
        // member ID and not the previous one's. Without a proposal the name in the box stays.
        const std::optional<QString> file =
            defaultTradeFile(defaults.folder, exchange, fileType(), readDateText(Text1->text()), Text6->text(), firm);
        if (file)
            TxtFileName->setText(*file);
        // Sets the box both ways, so a choice made by hand is lost: any exchange but MCX ticks it,
        // MCX only if the firm has speedyMcx.
        Check3->setChecked(exchange != QLatin1String("MCX") || firm.speedyMcx);
    });
}

// Proposes the name as for a firm with fixed folders, whatever variants() says: the flag is set on
// a local copy and no default folder is passed. The codes and the member ID stay as they are.
void FrmFAndOTradeImport::XUPEN_FOLDER() {
    FirmVariants firm = variants();
    firm.fixedFolders = true;
    if (const std::optional<QString> file =
            defaultTradeFile({}, Combo1->currentText(), fileType(), readDateText(Text1->text()), Text6->text(), firm))
        TxtFileName->setText(*file);
}

void FrmFAndOTradeImport::Text1_LostFocus() {
    // The date is judged after this check. An invalid one leaves the defaults alone; a valid one
    // refills them each time the box is left, even if it has not changed.
    CheckDateBox(Text1);
    // The defaults follow the date, the file name with them.
    if (readDateText(Text1->text()).isValid())
        Combo1_Click();
}

void FrmFAndOTradeImport::Text2_LostFocus() {
    ui::guard([this] {
        if (Text2->text().isEmpty() || PartyExists(session_, Text2->text()))
            return;
        ui::dialogs().message(validate(QStringLiteral("Invalid Client Code!")), this);
        Text2->setFocus();
    });
}

void FrmFAndOTradeImport::Text3_LostFocus() { checkBroker(true); }

// Shows the broker's name in Label8. An empty or unknown code leaves the label as it was, and an
// unknown one also stays in the box for correction.
void FrmFAndOTradeImport::checkBroker(bool refocus) {
    ui::guard([&] {
        if (Text3->text().isEmpty())
            return;
        if (PartyExists(session_, Text3->text())) {
            Label8->setText(GetPartyName(session_, Text3->text()));
            return;
        }
        ui::dialogs().message(validate(QStringLiteral("Invalid Client Code!")), this);
        if (refocus)
            Text3->setFocus();
    });
}

void FrmFAndOTradeImport::Command1_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    // An empty code means nothing was picked, and the broker already entered stays.
    if (lookup.v_client.isEmpty())
        return;
    Text3->setText(lookup.v_client);
    Label8->setText(lookup.v_clname);
}

void FrmFAndOTradeImport::Command2_Click() {
    const QString chosen =
        ChooseImportFile(session_, Combo1->currentText(), QStringLiteral("Trade File"),
                         QStringLiteral("Text files (*.txt);;Comma Files (*.csv);;All files (*.*)"), this);
    if (!chosen.isEmpty())
        TxtFileName->setText(chosen);
}

void FrmFAndOTradeImport::Command5_Click() { close(); }

// Takes the fields as they stand and checks nothing: a date that cannot be read goes on as an
// invalid one.
ImportParams FrmFAndOTradeImport::request() const {
    ImportParams p;
    p.exchange = Combo1->currentText();
    p.tradeDate = readDateText(Text1->text());
    p.basis = Combo2->currentText() == QLatin1String(kShortName) ? ImportBasis::ShortName : ImportBasis::ActualCode;
    p.fileType = fileType();
    p.path = TxtFileName->text();
    p.proCode = Text2->text();
    p.brokerCode = Text3->text();
    p.memberId = Text6->text();
    p.custodianCodes = Text7->text();
    p.calculateBrokerage = Check1->isChecked();
    p.userIdWiseTransfer = Check2->isChecked();
    p.speedy = Check3->isChecked();
    p.ignoreSpread = Check5->isChecked();
    p.jov = Check6->isChecked();
    // What the previous run left in the box, since the new run has not written its counts yet.
    p.rejectedBox = Text5->text();
    p.batchMode = session_.vars.batchMode;
    return p;
}

// The button, F9, Start and the timer all import through here. runImport sets IMPFLAG from the
// result; if an error ends the run before that, guard returns false and the flag is raised here.
// The whole run, questions included, lies inside timer_.during.
void FrmFAndOTradeImport::Command3_Click() {
    IMPFLAG = false;
    timer_.during([this] {
        if (!ui::guard([this] { runImport(); }))
            IMPFLAG = true;
    });
}

bool FrmFAndOTradeImport::ask(const QString& text) {
    // "Trade Imported Successfully" reads as a notice, but Cancel still
    // undoes the import: the icon says it waits for an answer.
    return ui::dialogs().message({QStringLiteral("Confirm"), text, ui::Icon::Question, ui::Buttons::OkCancel}, this) ==
           ui::Answer::Ok;
}

// Replaces the list from row 1 on, one row for each line. An empty list changes nothing, so the
// rows of an earlier run stay.
void FrmFAndOTradeImport::showMissing(const QStringList& lines) {
    if (lines.isEmpty())
        return;
    Grid1->setRows(1);
    for (const QString& line : lines)
        Grid1->addItem(line);
}

void FrmFAndOTradeImport::runImport() {
    // Kept for the steps after the run, so they go by the settings it had even if a field has
    // changed since.
    const ImportParams params = request();
    ImportQuestions questions;
    questions.imported = [this] { return ask(QStringLiteral("Trade Imported Successfully")); };
    // The missing codes are listed before the question, so the user sees what held the transfer
    // back when deciding about the staged trades.
    questions.staged = [this](const ValidationResult& validation) {
        showMissing(validation.missing);
        if (!validation.message.isEmpty())
            ui::dialogs().message(validate(validation.message), this);
        return ask(QStringLiteral("Trades Staged, NOT Transferred! Save the staged trades?"));
    };
    // The run keeps the event loop waiting, so a new text would not be drawn until it ended;
    // repaint() draws it at once. The counts do the same.
    const auto caption = [this](const QString& text) {
        Label8->setText(text);
        Label8->repaint();
    };
    const auto counts = [this](qint64 imported, qint64 rejected) {
        Text4->setText(QString::number(imported));
        Text5->setText(QString::number(rejected));
        Text4->repaint();
        Text5->repaint();
    };
    // Cleared first, so an error thrown by the run leaves it false.
    ImportFlag = false;
    ui::BusyPointer busy;
    const TradeImportResult result = TradeImportRun(session_, pricing_).run(params, questions, caption, counts);
    // Released before the messages below, so the pointer is not busy while the user has to answer
    // them.
    busy.release();
    // Needs a reader that ran to its end. IMPFLAG comes from the run itself, so trades left staged
    // by an unattended run can leave both flags true.
    ImportFlag = result.reader && result.reader->completed;
    IMPFLAG = result.impFlag;
    if (result.reader) {
        if (result.reader->countsShown)
            counts(result.reader->imported, result.reader->rejected);
        // Unattended, nobody was asked: the codes that held the transfer back are listed all the same;
        // so are the contracts or codes that stopped a reader.
        if ((params.batchMode || !result.reader->completed) && result.reader->validation)
            showMissing(result.reader->validation->missing);
    }
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, this);
    if (result.duplicates) {
        Dup_Check duplicates(session_, this);
        duplicates.cboExchange->setCurrentText(params.exchange);
        ui::runModal(duplicates);
    }
}

// With bad minutes neither timer is touched, so a countdown under way goes on. Otherwise both must
// start together: TradeTimer_Timer does nothing unless timer_ is on, and timer_ gets no ticks
// without TradeTimer.
bool FrmFAndOTradeImport::startTimer() {
    const std::optional<int> seconds = ImportTimer::intervalFor(Text8->text());
    if (!seconds) {
        ui::dialogs().message(validate(QStringLiteral("Minutes Set must be a number of minutes from 1 to 1440!")),
                              this);
        Text8->setFocus();
        return false;
    }
    timer_.start(*seconds);
    TradeTimer->start();
    showCountdown();
    return true;
}

void FrmFAndOTradeImport::Command7_Click() {
    if (startTimer())
        ImportFlag = true;
}

void FrmFAndOTradeImport::Command4_Click() {
    // Tested before anything is stopped, so bad minutes neither import nor halt a running
    // countdown.
    if (!ImportTimer::intervalFor(Text8->text())) {
        startTimer();  // says why it cannot
        return;
    }
    // The import's questions run an event loop of their own, in which a timeout could begin a
    // timed run in the middle of this one. startTimer() below begins a full interval once the
    // import has ended, whether or not it succeeded.
    TradeTimer->stop();
    timer_.stop();
    Option18->setChecked(true);
    // Asked as any run of the user's; the timed runs that follow are not.
    Command3_Click();
    if (startTimer())
        ImportFlag = true;
}

// The button's caption is the state. Resuming counts a full interval from Minutes Set: paused with
// 20 seconds left of 5 minutes, it starts again at 5 minutes. If startTimer() refuses, the caption
// stays at Resume.
void FrmFAndOTradeImport::Command6_Click() {
    if (Command6->text() == QLatin1String("Pause")) {
        TradeTimer->stop();
        timer_.stop();
        Command6->setText(QStringLiteral("Resume"));
    } else if (startTimer()) {
        Command6->setText(QStringLiteral("Pause"));
    }
}

void FrmFAndOTradeImport::TradeTimer_Timer() {
    if (!timer_.isOn())
        return;
    // May run a whole import through the constructor's lambda and return only after it, so the
    // label is written afterwards.
    timer_.tick();
    showCountdown();
}

void FrmFAndOTradeImport::showCountdown() {
    Label13->setText(QStringLiteral("Next Import will start in: %1").arg(timer_.countdown()));
    Label13->repaint();
}

}  // namespace velto::trades
