/*
 * Edits a day's prices in one grid and reference rates in another, leaving the loading and storing
 * to the classes and functions of masters/prices. On the price side Command1_Click fills the grid
 * and records its scope in loaded_, and Command2_Click saves only while the window still describes
 * that scope. The rate side keeps no such record: its Show, Save and Proceed each read the fields
 * as they stand when clicked. Both sides take their day from the same trade date box, and messages
 * carried by a RunResult are shown through tell().
 */
#include "rateentry.h"

#include "ScreenParts.h"
#include "common/DateText.h"
#include "common/SchemaSteps.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/symbolhelp.h"
#include "masters/prices/ReferenceRates.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"
#include "platform/process/Process.h"
#include "platform/settings/SettingsFile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

// Both grids offer ten rows at the least, and a row more for each row beyond.
constexpr int kShownRows = 10;
// Command1_Click writes the expiry cells in this form and Command2_Click parses them back with it,
// both in the C locale, so month names stay English whatever the system's language: 28 March 2024
// is 28-Mar-2024. Changing one side alone would turn the expiries into invalid dates on saving.
const QString kExpiryFormat = QStringLiteral("dd-MMM-yyyy");

// Four decimals, as in the format of both number columns: 82.5 becomes 82.5000. A price with more
// decimals is rounded in the cell.
QString number(double value) { return QString::number(value, 'f', 4); }

}  // namespace

rateentry::rateentry(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("rateentry"));
    setWindowTitle(QStringLiteral("Closing Rate Entry"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    m_show = options->addAction(QStringLiteral("Show"), this, &rateentry::Command1_Click);
    m_show->setShortcut(Qt::Key_F8);
    m_save = options->addAction(QStringLiteral("Save"), this, &rateentry::Command2_Click);
    m_save->setShortcut(Qt::Key_F9);
    m_exit = options->addAction(QStringLiteral("Exit"), this, &rateentry::Command3_Click);

    Combo1 = new QComboBox(this);
    Text2 = ui::textBox(this, 10);
    Text1 = entryBox(this, 20);
    Command4 = new QToolButton(this);
    Command4->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Check1 = new QCheckBox(QStringLiteral("Remove Closing Price"), this);
    Check2 = new QCheckBox(QStringLiteral("Fair Price"), this);
    Check3 = new QCheckBox(QStringLiteral("Fair Price 2"), this);
    Command1 = button(QStringLiteral("Show(F8)"), this);
    Command2 = button(QStringLiteral("Save(F9)"), this);
    Command3 = button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = listGrid({QStringLiteral("Symbol"), QStringLiteral("Expiry Date"), QStringLiteral("Price"),
                      QStringLiteral("Strik Price"), QStringLiteral("Option Type"), QStringLiteral("Instrument Type")},
                     this);
    Grid1->setRowHeight(0, 25);
    Grid1->setColKind(PriceColumn, grid::CellKind::Number);
    Grid1->setColFormat(PriceColumn, QStringLiteral("0.0000"));
    for (int col = SymbolColumn; col <= InstrumentColumn; ++col)
        Grid1->setColWidth(col, col == SymbolColumn ? 80 : 96);
    Grid2 = listGrid({QStringLiteral("Symbol"), QStringLiteral("RBI Rate")}, this);
    Grid2->setColKind(RbiRateColumn, grid::CellKind::Number);
    Grid2->setColFormat(RbiRateColumn, QStringLiteral("0.0000"));
    Text4 = ui::textBox(this);
    Command10 = new QToolButton(this);
    Command10->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Command7 = button(QStringLiteral("Show"), this);
    Command8 = button(QStringLiteral("Save"), this);
    Command9 = button(QStringLiteral("Proceed"), this);

    settings::SettingsFile ini;
    // A settings file that cannot be read is reported; the bank's own page serves.
    ui::guard([&] {
        ini = settings::SettingsFile::read(QDir(session_.applicationFolder).filePath(QStringLiteral("velto.ini")));
    });
    archivePage_ = ini.value(QStringLiteral("ReferenceRates"), QStringLiteral("ArchivePage"),
                             QStringLiteral("https://www.rbi.org.in/scripts/ReferenceRateArchive.aspx"));
    Label8 = new QLabel(archivePage_.toHtmlEscaped(), this);
    Label8->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline"));
    Label8->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter watches it for the mouse release.
    Label8->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &rateentry::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &rateentry::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &rateentry::Command3_Click);
    connect(Command4, &QToolButton::clicked, this, &rateentry::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &rateentry::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &rateentry::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &rateentry::Command9_Click);
    connect(Command10, &QToolButton::clicked, this, &rateentry::Command10_Click);
    // The tick decides which table scope() names, so the grid is loaded again at once. The clicked
    // signal comes from the user's action and not from setChecked.
    connect(Check2, &QCheckBox::clicked, this, &rateentry::Command1_Click);
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    // Row 0 holds the headings, so row 1 is the first one with data.
    onGotFocus(Grid1->view(), [this] { Grid1->setCurrent(1, PriceColumn); });

    auto* symbol = new QHBoxLayout;
    symbol->addWidget(Text1, 1);
    symbol->addWidget(Command4);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text2);
    fields->addRow(QStringLiteral("Symbol"), symbol);
    auto* checks = new QHBoxLayout;
    for (QWidget* w : QWidgetList{Check1, Check2, Check3})
        checks->addWidget(w);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QWidget* w : QWidgetList{Command1, Command2, Command3})
        buttons->addWidget(w);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("RBI Ref.File"), this));
    file->addWidget(Text4, 1);
    file->addWidget(Command10);
    auto* rateButtons = new QHBoxLayout;
    for (QWidget* w : QWidgetList{Command7, Command8, Command9})
        rateButtons->addWidget(w);
    auto* archive = new QHBoxLayout;
    archive->addWidget(new QLabel(QStringLiteral("For RBI USD Reference Rate:-"), this));
    archive->addWidget(Label8, 1);
    auto* rates = new QVBoxLayout;
    rates->addWidget(Grid2);
    rates->addLayout(file);
    rates->addWidget(new QLabel(QStringLiteral("FTP\\CDSCOMMON\\CCRSett_prce_DDMMYYYY.csv"), this));
    rates->addLayout(rateButtons);
    rates->addLayout(archive);
    rates->addWidget(
        new QLabel(QStringLiteral("For----EURUSD Use USD RBI Ref Rate, For----GBPUSD Use USD RBI Ref Rate, "
                                  "For----USDJPY Use YEN RBI Ref Rate"),
                   this));
    auto* body = new QHBoxLayout;
    body->addWidget(Grid1, 3);
    body->addLayout(rates, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(fields);
    layout->addLayout(checks);
    layout->addLayout(buttons);
    layout->addLayout(body);
    resize(960, 560);

    // The date is set before the steps run, and the steps sit in a guard of their own, so a
    // failure there does not keep the exchange list from being filled.
    Text2->setText(files::writeDdMmYyyy(QDate::currentDate()));
    // The fair-price tables and the rates of older companies, before anything else runs.
    ui::guard([&] { ensure(session_, closingRateEntrySteps()); });
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
}

std::optional<QDate> rateentry::tradeDate() {
    if (Text2->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Trade Date is Missing!"), this);
        return std::nullopt;
    }
    // F8 and F9 act without moving the focus, so the check made on leaving the box may not have
    // run yet. The text is therefore normalised and read afresh here; the box itself is not
    // rewritten by this line.
    const QDate day = readDateText(normaliseDateText(Text2->text()));
    if (!day.isValid()) {
        CheckDateBox(Text2);
        return std::nullopt;
    }
    return day;
}

// Table, day, exchange and symbol together say what the price grid stands for. Show and Save both
// build it here, so that Command2_Click compares like with like.
PriceScope rateentry::scope(const QDate& day) const {
    return {priceTableFor(Check2->isChecked(), Check3->isChecked()), day, Combo1->currentText(), Text1->text()};
}

void rateentry::tell(const RunResult& result) {
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, this);
}

void rateentry::Command1_Click() {
    const std::optional<QDate> day = tradeDate();
    if (!day)
        return;
    // Taken once, so that the removal, the load and loaded_ all refer to the same table, day,
    // exchange and symbol.
    const PriceScope shown = scope(*day);
    ClosingRateEntry entry(session_);
    // The removal is carried out now, not at the next save, and comes before the load so that the
    // grid shows what is left after it. When it fails, its message is shown and the grid, loaded_
    // and the tick stay as they were.
    if (Check1->isChecked()) {
        const RunResult removed = entry.remove(shown, session_.vars.loginUserId);
        if (removed.failed()) {
            tell(removed);
            return;
        }
    }
    ui::guard([&] {
        const EntryList list = entry.load(shown);
        QList<QStringList> rows;
        // A row without a price gets a blank cell and not 0.0000, because Command2_Click reads a
        // blank as no price and a zero as a price.
        for (const EntryRow& r : list.rows)
            rows.append({r.symbol, QLocale::c().toString(r.expiry, kExpiryFormat),
                         r.price ? number(*r.price) : QString(), format::plainForm(r.strike), r.optionType,
                         r.instrumentType});
        // Three loaded rows are followed by seven blank ones; with ten or more nothing is added.
        while (rows.size() < kShownRows)
            rows.append(QStringList{});
        fillGrid(Grid1, rows);
        Grid1->setReadOnly(grid::Range::column(PriceColumn), false);
        Grid1->setReadOnly(grid::Range::column(InstrumentColumn), false);
        // Set only once the grid is filled: a load that throws leaves the older rows together with
        // the scope they belong to.
        loaded_ = shown;
        // Cleared so that the next Show does not remove the prices again.
        Check1->setChecked(false);
    });
}

void rateentry::Command2_Click() {
    const std::optional<QDate> day = tradeDate();
    if (!day)
        return;
    // Nothing is saved before a Show, or after the table, day, exchange or symbol was changed
    // since. Without this check, showing the 1st, changing the date to the 2nd and pressing F9
    // would write to the 1st while the window names the 2nd.
    if (!loaded_ || scope(*day) != *loaded_) {
        ui::inform(QStringLiteral("Validate"),
                   QStringLiteral("Show the Closing Rates of this Date and Exchange First!"), this);
        return;
    }
    QList<EntryRow> rows;
    // The blank rows added by Command1_Click are passed on as well, with an empty symbol, an
    // invalid expiry and no price unless one was typed there.
    for (int row = 1; row < Grid1->rows(); ++row) {
        // An empty price cell is a price not typed; a typed 0 is a price.
        const std::optional<double> price = Grid1->text(row, PriceColumn).trimmed().isEmpty()
                                                ? std::nullopt
                                                : std::optional<double>(Grid1->number(row, PriceColumn));
        rows.append({Grid1->text(row, SymbolColumn), QLocale::c().toDate(Grid1->text(row, ExpiryColumn), kExpiryFormat),
                     price, Grid1->number(row, StrikeColumn), Grid1->text(row, OptionColumn),
                     Grid1->text(row, InstrumentColumn)});
    }
    // loaded_ stays set after the save, so further corrections can be saved without another Show.
    tell(ClosingRateEntry(session_).save(*loaded_, session_.vars.loginUserId, rows));
}

void rateentry::Command3_Click() { close(); }

void rateentry::Command4_Click() {
    symbolhelp lookup(session_, this);
    // The look-up is told the exchange before it opens. Closing it without a pick leaves the
    // symbol box untouched.
    lookup.v_exch = Combo1->currentText();
    ui::runModal(lookup);
    if (lookup.picked())
        Text1->setText(lookup.V_symbol);
}

void rateentry::Command7_Click() {
    const std::optional<QDate> day = tradeDate();
    if (!day)
        return;
    ui::guard([&] {
        QList<QStringList> rows;
        // The rates are looked up by day alone; the exchange matters only to the save and the file
        // import.
        for (const ReferenceRate& r : showReferenceRates(session_, *day))
            rows.append({r.symbol, number(r.rate)});
        while (rows.size() < kShownRows)
            rows.append(QStringList{});
        fillGrid(Grid2, rows);
        Grid2->setReadOnly(grid::Range::column(RbiRateColumn), false);
    });
}

void rateentry::Command8_Click() {
    const std::optional<QDate> day = tradeDate();
    if (!day)
        return;
    // The rates go to the day and exchange in the window at this moment, which need not be the day
    // last shown. Blank rows are passed along with the filled ones.
    QList<ReferenceRate> rates;
    for (int row = 1; row < Grid2->rows(); ++row)
        rates.append({Grid2->text(row, RateSymbolColumn), Grid2->number(row, RbiRateColumn)});
    tell(saveReferenceRates(session_, *day, Combo1->currentText(), session_.vars.loginUserId, rates));
}

void rateentry::Command9_Click() {
    ReferenceRateRequest r;
    // The date is passed as read, without the messages of tradeDate(). What the import makes of it
    // comes back in the result.
    r.tradeDate = readDateText(normaliseDateText(Text2->text()));
    r.file = Text4->text();
    r.exchange = Combo1->currentText();
    r.userId = session_.vars.loginUserId;
    r.batchMode = session_.vars.batchMode;
    ui::BusyPointer busy;
    RunResult result = ReferenceRateImport(session_).run(r);
    // Released before the question below, so that the user does not answer it under a busy
    // pointer.
    busy.release();
    // AlreadyDone with Yes and No buttons is a question, not a final result. Yes runs the same
    // request again with Replace; any other answer ends here without a further message.
    // AlreadyDone with other buttons falls through to tell().
    if (result.outcome == Outcome::AlreadyDone && result.message.buttons == ui::Buttons::YesNo) {
        if (ui::dialogs().message(result.message, this) != ui::Answer::Yes)
            return;
        r.whenImported = WhenImported::Replace;
        // The second result takes the place of the first, so tell() reports the replacement and
        // does not repeat the question.
        result = ReferenceRateImport(session_).run(r);
    }
    tell(result);
}

void rateentry::Command10_Click() {
    const QString chosen = ui::dialogs().openFile(QStringLiteral("RBI Ref.File"), QString(),
                                                  QStringLiteral("CSV Files (*.csv);;All Files (*)"), this);
    // A cancelled dialog gives an empty path, and the one in the box is kept.
    if (!chosen.isEmpty())
        Text4->setText(chosen);
}

void rateentry::Label8_Click() {
    // The address may come from velto.ini, so the message quotes it for the user to see what was
    // refused.
    if (!process::OpenWebAddress(archivePage_))
        ui::inform(QStringLiteral("Validate"),
                   QStringLiteral("The reference-rate page \"%1\" cannot be opened: only an http or https address "
                                  "is opened.")
                       .arg(archivePage_),
                   this);
}

bool rateentry::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the handling of the release here; other events, and those of other
    // objects, go on to QDialog.
    if (watched == Label8 && event->type() == QEvent::MouseButtonRelease) {
        Label8_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velto::masters
