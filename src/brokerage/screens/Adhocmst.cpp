/*
 * Builds and runs a dialog that edits one charge slab at a time. Client, charge type, calculation
 * type and date range form the slab's key; a change of charge or calculation type reloads the
 * ranges, selects the last and shows its slab in the grid's single row. Saving reads that row
 * back, hands it to the store with the new range if one was typed, then reloads the ranges. Calls
 * to the store's methods run inside ui::guard, whose result tells the save and delete handlers
 * whether to go on.
 */
#include "Adhocmst.h"

#include "brokerage/RangeText.h"
#include "common/AmountText.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::brokerage {

namespace {

const QString kEvery = QStringLiteral("ZZZZZZ");
constexpr int kRow = 1;  // the grid's one row under its headings

// The parent's style supplies the icon, so the parent must not be null. The button has no text,
// which leaves the tool tip as its only wording.
QPushButton* pictureButton(QWidget* parent, QStyle::StandardPixmap picture, const QString& tip) {
    QPushButton* b = ui::button(QString(), parent);
    b->setIcon(parent->style()->standardIcon(picture));
    b->setToolTip(tip);
    return b;
}

// Fifteen significant digits show a stored 0.1 as 0.1, where seventeen would give
// 0.10000000000000001. An unset value becomes an empty cell, not 0, and gridSlab skips empty
// cells.
QString cellText(const std::optional<double>& v) { return v ? QString::number(*v, 'g', 15) : QString(); }

// Only shows a message; the member Validate, with a capital, is the one that tests the form.
void validate(QWidget* parent, const QString& text) { ui::inform(QStringLiteral("Validate"), text, parent); }

}  // namespace

// Widgets are made first, then laid out, then connected. Form_Load comes last because it writes to
// widgets made here. They have this dialog as parent or ancestor, so Qt deletes them with it.
Adhocmst::Adhocmst(Session& session, QWidget* parent) : QDialog(parent), session_(session), store_(session) {
    setObjectName(QStringLiteral("Adhocmst"));
    setWindowTitle(QStringLiteral("Adhoc Charge Master"));

    optCommon = new QRadioButton(QStringLiteral("Common"), this);
    optClient = new QRadioButton(QStringLiteral("Client"), this);
    cmdSave = pictureButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Refresh"));
    cmdRefresh = pictureButton(this, QStyle::SP_BrowserReload, QStringLiteral("Refresh"));
    cmdDelete = pictureButton(this, QStyle::SP_TrashIcon, QStringLiteral("Delete"));
    cmdExit = pictureButton(this, QStyle::SP_DialogCloseButton, QStringLiteral("Exit"));
    txtClient = ui::textBox(this, 10);
    UpperCaseBox(txtClient);
    cmdClientHelp = ui::button(QStringLiteral("..."), this);
    txtName = new QLineEdit(this);
    txtName->setReadOnly(true);
    cboType = new QComboBox(this);
    cboType->addItems(chargeTypeItems());
    cboUnlimited = new QComboBox(this);
    cboUnlimited->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    lblCalc = new QLabel(QStringLiteral("Type"), this);
    cboCalc = new QComboBox(this);
    cboCalc->addItems({QStringLiteral("Value"), QStringLiteral("Unit")});
    cboRange = new QComboBox(this);
    cmdNewSlab = pictureButton(this, QStyle::SP_FileDialogNewFolder, QStringLiteral("New Slab"));
    txtNewFrom = ui::textBox(this, 10);
    txtNewTo = ui::textBox(this, 10);
    fpSpread1 = new grid::Grid(this);
    // Category is 6, so this makes seven columns: column 0, given no width on the next line, and 1
    // to 6 for the slab.
    fpSpread1->setCols(Category + 1);
    fpSpread1->setColWidth(0, 0);
    const QStringList headings{QStringLiteral("Turnover From"),          QStringLiteral("Turnover to"),
                               QStringLiteral("Fixed Amt / Percentage"), QStringLiteral("FUT % ON TurnOver"),
                               QStringLiteral("OPT % on TurnOver"),      QStringLiteral("Select")};
    // Columns count from 1 and the list from 0: Amount, column 3, takes headings[2]. cboCalc_Click
    // later rewrites the two rate headings.
    for (int col = TurnoverFrom; col <= Category; ++col)
        fpSpread1->setText(0, col, headings[col - 1]);
    fpSpread1->setColKind(Category, grid::CellKind::List, {QStringLiteral("Lower"), QStringLiteral("Higher")});

    auto* mode = new QGroupBox(QStringLiteral("Brokerage Type"), this);
    auto* modeRow = new QHBoxLayout(mode);
    modeRow->addWidget(optCommon);
    modeRow->addWidget(optClient);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdRefresh, cmdDelete, cmdExit})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* clientRow = new QHBoxLayout;
    clientRow->addWidget(txtClient);
    clientRow->addWidget(cmdClientHelp);
    clientRow->addWidget(txtName);
    auto* calcRow = new QHBoxLayout;
    calcRow->addWidget(cboUnlimited);
    calcRow->addWidget(lblCalc);
    calcRow->addWidget(cboCalc);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(cboRange);
    rangeRow->addWidget(cmdNewSlab);
    rangeRow->addWidget(txtNewFrom);
    rangeRow->addWidget(txtNewTo);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Client Code"), clientRow);
    form->addRow(QStringLiteral("Scheme/Adhoc"), cboType);
    form->addRow(QStringLiteral(" Unlimited            Turnover"), calcRow);
    form->addRow(QStringLiteral("Date Range"), rangeRow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mode);
    layout->addLayout(buttons);
    layout->addLayout(form);
    layout->addWidget(fpSpread1);
    resize(720, 360);

    EnterMovesOn(txtClient);
    onLostFocus(txtClient, [this] { txtClient_LostFocus(); });
    onLostFocus(cboType, [this] { cboType_LostFocus(); });
    onGotFocus(cboRange, [this] { cboRange_GotFocus(); });
    onLostFocus(txtNewFrom, [this] { CheckDateBox(txtNewFrom); });
    // clicked and activated fire on the user's action, not when code calls setChecked,
    // setCurrentText or setCurrentIndex. Code that changes these widgets has to call the follow-up
    // itself.
    connect(optCommon, &QRadioButton::clicked, this, &Adhocmst::optCommon_Click);
    connect(optClient, &QRadioButton::clicked, this, &Adhocmst::optClient_Click);
    connect(cmdClientHelp, &QPushButton::clicked, this, &Adhocmst::cmdClientHelp_Click);
    connect(cboCalc, &QComboBox::activated, this, &Adhocmst::cboCalc_Click);
    connect(cboRange, &QComboBox::activated, this, &Adhocmst::cboRange_Click);
    connect(cmdNewSlab, &QPushButton::clicked, this, &Adhocmst::cmdNewSlab_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Adhocmst::cmdSave_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &Adhocmst::cmdRefresh_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &Adhocmst::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Adhocmst::close);

    Form_Load();
}

// Sets the common mode field by field, since setChecked does not run optCommon_Click. No charge
// type is selected, so refreshRanges would return at once and the range list stays empty until a
// type is chosen.
void Adhocmst::Form_Load() {
    emptyGrid();
    cboUnlimited->setCurrentText(QStringLiteral("N"));
    optCommon->setChecked(true);
    txtClient->setText(kEvery);
    txtClient->setEnabled(false);
    cmdClientHelp->setEnabled(false);
    cboType->setCurrentIndex(-1);
    cboCalc->setCurrentText(QStringLiteral("Value"));
    setRateColumns(false);
    lblCalc->setVisible(true);
    cboCalc->setVisible(true);
    txtNewFrom->setEnabled(false);
    txtNewTo->setEnabled(false);
    // Comes last, so that the form already stands in its starting state if the store cannot be
    // prepared.
    ui::guard([&] { store_.prepare(); });
}

// Width 0 hides a column without removing it: its text stays in the grid, and gridSlab still reads
// it.
void Adhocmst::setRateColumns(bool shown) {
    const int character = fpSpread1->fontMetrics().averageCharWidth();
    fpSpread1->setColWidth(FuturesRate, shown ? 10 * character : 0);
    fpSpread1->setColWidth(OptionsRate, shown ? 10 * character : 0);
    fpSpread1->setColWidth(Category, shown ? 8 * character : 0);
}

// Cutting down to the heading row and growing again drops the old slab's cells, while row 0 keeps
// its headings.
void Adhocmst::emptyGrid() {
    fpSpread1->setRows(1);
    fpSpread1->setRows(kRow + 1);
}

// The refresh has to come first: it clears the client box, and would wipe the common code if that
// were written before it.
void Adhocmst::optCommon_Click() {
    cmdRefresh_Click();
    txtClient->setText(kEvery);
    txtClient->setEnabled(false);
    cmdClientHelp->setEnabled(false);
}

void Adhocmst::optClient_Click() {
    cmdRefresh_Click();
    txtClient->setEnabled(true);
    txtClient->clear();
    cmdClientHelp->setEnabled(true);
}

// An empty box is let through so that the focus can leave it; Validate and cmdDelete_Click refuse
// it later. The common code is not looked up as a party.
void Adhocmst::txtClient_LostFocus() {
    if (txtClient->text().isEmpty() || optCommon->isChecked())
        return;
    ui::guard([&] {
        if (!PartyExists(session_, txtClient->text())) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
            txtClient->setFocus();
            return;
        }
        txtName->setText(GetPartyName(session_, txtClient->text()));
    });
}

void Adhocmst::cmdClientHelp_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // Without a chosen code, the client and name already on the form stay.
    if (help.v_client.isEmpty())
        return;
    txtClient->setText(help.v_client);
    ui::guard([&] { txtName->setText(GetPartyName(session_, help.v_client)); });
}

// Only types whose text contains "OB" show the rates and the calculation type. The reset to
// "Value" matters for the others too, because key() and refreshRanges read cboCalc even while it
// is hidden.
void Adhocmst::cboType_LostFocus() {
    const bool order = cboType->currentText().contains(QLatin1String("OB"));
    setRateColumns(order);
    lblCalc->setVisible(order);
    cboCalc->setVisible(order);
    cboCalc->setCurrentText(QStringLiteral("Value"));
    refreshRanges();
}

// The calculation type is part of what the ranges are looked up by, so a change needs new ranges
// as well as new headings.
void Adhocmst::cboCalc_Click() {
    const bool unit = cboCalc->currentText() == QLatin1String("Unit");
    fpSpread1->setText(0, FuturesRate, unit ? QStringLiteral("FUT Lot %") : QStringLiteral("FUT % on TurnOver"));
    fpSpread1->setText(0, OptionsRate, unit ? QStringLiteral("OPT Lot %") : QStringLiteral("OPT % on TurnOver"));
    refreshRanges();
}

void Adhocmst::cboRange_GotFocus() { refreshRanges(); }

void Adhocmst::refreshRanges() {
    if (cboType->currentText().trimmed().isEmpty())
        return;
    ui::guard([&] {
        ranges_ = store_.ranges(txtClient->text(), chargeTypeCode(cboType->currentText()), cboCalc->currentText());
        // With nothing stored, one open range is offered, so that the list has an entry and a
        // first slab can be entered under it.
        if (ranges_.isEmpty())
            ranges_.append(masters::openRange());
        cboRange->clear();
        for (const masters::SchemeRange& range : ranges_)
            cboRange->addItem(range.text());
        // The list holds at least one range here; of three, index 2 is selected. Setting the index
        // does not emit activated, hence the direct call to cboRange_Click.
        cboRange->setCurrentIndex(static_cast<int>(ranges_.size()) - 1);
        cboRange_Click();
    });
}

// Reads the range from the combo box's text, not from ranges_. A text that is no range gives a
// default SchemeRange, so cmdDelete_Click tests the text itself before removing.
ChargeKey Adhocmst::key() const {
    const auto range = readRangeText(cboRange->currentText());
    return {txtClient->text().trimmed(), chargeTypeCode(cboType->currentText()), cboCalc->currentText(),
            range ? masters::SchemeRange{range->first, range->second} : masters::SchemeRange{}};
}

// The grid is emptied before the lookup, so a failed read cannot leave the previous slab under the
// newly chosen range. A range with no stored slab shows the defaults of newChargeSlab().
void Adhocmst::cboRange_Click() {
    emptyGrid();
    ui::guard([&] {
        const std::optional<ChargeSlab> stored = store_.slab(key());
        showSlab(stored.value_or(newChargeSlab()), stored.has_value());
    });
}

void Adhocmst::showSlab(const ChargeSlab& slab, bool stored) {
    fpSpread1->setText(kRow, TurnoverFrom, cellText(slab.turnoverFrom));
    fpSpread1->setText(kRow, TurnoverTo, cellText(slab.turnoverTo));
    fpSpread1->setText(kRow, Amount, cellText(slab.amount));
    fpSpread1->setText(kRow, FuturesRate, stored ? cellText(slab.futuresRate) : QString());
    fpSpread1->setText(kRow, OptionsRate, stored ? cellText(slab.optionsRate) : QString());
    fpSpread1->setText(kRow, Category, slab.category);
}

// Only prepares the two date boxes; nothing is stored until cmdSave_Click. The new range must
// follow on from the latest one, so another selection is refused, but with no latest end there is
// nothing to compare.
void Adhocmst::cmdNewSlab_Click() {
    ui::guard([&] {
        const std::optional<QDate> latest =
            store_.latestEnd(txtClient->text(), chargeTypeCode(cboType->currentText()), cboCalc->currentText());
        // The end date is the ten characters from index 11, after a ten-character start and one
        // separator. A change to the format of SchemeRange::text() would break this comparison.
        const QString selectedEnd = cboRange->currentText().mid(11, 10);
        if (latest && files::writeDdMmYyyy(*latest) != selectedEnd) {
            ui::inform(QStringLiteral("Error"), QStringLiteral("Latest Date Range Must Be Selected"), this);
            return;
        }
        // Only the start is opened for typing; the end box stays disabled and shows the open
        // range's end.
        txtNewFrom->setEnabled(true);
        txtNewFrom->setText(files::writeDdMmYyyy(GetServerDate(session_)));
        txtNewTo->setText(files::writeDdMmYyyy(masters::openRange().to));
    });
}

// Returns true with `range` empty when no new range is wanted, so callers must test both the
// result and the optional. One box filled and the other empty is an error, not "none".
bool Adhocmst::newRange(std::optional<masters::SchemeRange>& range) {
    range.reset();
    if (txtNewFrom->text().trimmed().isEmpty() && txtNewTo->text().trimmed().isEmpty())
        return true;
    // A new range whose start was emptied would close the selected one on no day.
    const QDate from = readDateText(normaliseDateText(txtNewFrom->text().trimmed()));
    const QDate to = readDateText(normaliseDateText(txtNewTo->text().trimmed()));
    const auto selected = readRangeText(cboRange->currentText());
    // A start equal to the selected range's start is refused too; the day after it is the first
    // accepted. If the selected text is no range, this comparison is skipped.
    if (!from.isValid() || !to.isValid() || (selected && from <= selected->first)) {
        validate(this, QStringLiteral("Invalid Date Entered!"));
        return false;
    }
    range = masters::SchemeRange{from, to};
    return true;
}

bool Adhocmst::Validate() {
    // The first missing field in this order decides the message, so one message appears at a time.
    const char* missing = txtClient->text().trimmed().isEmpty()         ? "Client Code is Missing!"
                          : cboType->currentText().trimmed().isEmpty()  ? "Scheme/Adhoc is Missing!"
                          : cboRange->currentText().trimmed().isEmpty() ? "Date Range is Missing!"
                                                                        : nullptr;
    if (missing) {
        validate(this, QString::fromLatin1(missing));
        return false;
    }
    // Called here for its checks and messages alone; cmdSave_Click calls newRange again to get the
    // value.
    std::optional<masters::SchemeRange> range;
    return newRange(range);
}

// Stops at the first unreadable cell, makes it current and returns none. A blank turnover or
// amount stays unset, while a blank rate becomes 0.
std::optional<ChargeSlab> Adhocmst::gridSlab() {
    ChargeSlab slab;
    std::optional<double> futuresRate, optionsRate;
    // Each pair ties a column to the address of its target. The two rates go to local optionals
    // first, so that a blank one can still be told from a typed 0 until the defaults are set
    // below.
    for (auto [col, value] : {std::pair{TurnoverFrom, &slab.turnoverFrom}, std::pair{TurnoverTo, &slab.turnoverTo},
                              std::pair{Amount, &slab.amount}, std::pair{FuturesRate, &futuresRate},
                              std::pair{OptionsRate, &optionsRate}}) {
        const QString text = fpSpread1->text(kRow, col).trimmed();
        if (text.isEmpty())
            continue;
        *value = readAmount(text);
        if (!*value) {
            validate(this, QStringLiteral("Invalid value!"));
            fpSpread1->setCurrent(kRow, col);
            return std::nullopt;
        }
    }
    // A rate left blank charges nothing, as older versions stored it.
    slab.futuresRate = futuresRate.value_or(0);
    slab.optionsRate = optionsRate.value_or(0);
    slab.category = fpSpread1->text(kRow, Category).trimmed();
    slab.unlimited = cboUnlimited->currentText();
    return slab;
}

void Adhocmst::cmdSave_Click() {
    if (!Validate())
        return;
    // A blank amount ends the save with no message and nothing stored.
    if (fpSpread1->text(kRow, Amount).trimmed().isEmpty())
        return;
    const std::optional<ChargeSlab> slab = gridSlab();
    std::optional<masters::SchemeRange> range;
    if (!slab || !newRange(range))
        return;
    // Read only when the guard reports success; after a failure the form keeps what was typed.
    AdhocChargeStore::Saved saved{};
    if (!ui::guard([&] { saved = store_.save(key(), *slab, range); }))
        return;
    switch (saved) {
    // The two refusals return before the date boxes are cleared, so the typed range stays for
    // correction. The store may refuse a selection even though cmdNewSlab_Click tested it, since
    // the selection can change in between.
    case AdhocChargeStore::Saved::LatestNotSelected:
        ui::inform(QStringLiteral("Error"), QStringLiteral("Latest Date Range Must Be Selected"), this);
        return;
    case AdhocChargeStore::Saved::StartNotAfter:
        validate(this, QStringLiteral("Invalid Date Entered!"));
        return;
    case AdhocChargeStore::Saved::Added:
        ui::inform(QStringLiteral("Confirm"), QStringLiteral("Brokerage Successfully Added"), this);
        break;
    case AdhocChargeStore::Saved::Updated:
        ui::inform(QStringLiteral("Confirm"), QStringLiteral("Brokerage Successfully Updated"), this);
        break;
    }
    // The saved range becomes the list's latest; a second press saves it again, not a second new range.
    txtNewFrom->clear();
    txtNewTo->clear();
    txtNewFrom->setEnabled(false);
    // Selects the last range again and reloads its slab, so the grid then shows what the store
    // holds.
    refreshRanges();
}

// Clears the form only and leaves the store alone. The charge type and calculation type keep their
// selection. The mode buttons and cmdDelete_Click use it too.
void Adhocmst::cmdRefresh_Click() {
    txtClient->clear();
    txtName->clear();
    cboRange->clear();
    ranges_.clear();
    cboUnlimited->setCurrentText(QStringLiteral("Y"));
    txtNewFrom->clear();
    txtNewTo->clear();
    emptyGrid();
}

void Adhocmst::cmdDelete_Click() {
    if (txtClient->text().trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("Error"), QStringLiteral("Client Code is Missing"), ui::Icon::Critical,
                       ui::Buttons::Ok, this);
        // In common mode the box is disabled and cannot take the focus.
        if (txtClient->isEnabled())
            txtClient->setFocus();
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Confirm"), QStringLiteral("Are You Sure"), this)) {
        if (txtClient->isEnabled())
            txtClient->setFocus();
        return;
    }
    int removed = 0;
    const ChargeKey k = key();
    // A range text that cannot be read removes nothing and counts as 0, which leads to the "No
    // Brokerage Details Found" message.
    if (!ui::guard([&] { removed = readRangeText(cboRange->currentText()) ? store_.remove(k) : 0; }))
        return;
    ui::inform(QStringLiteral("Message"),
               removed > 0 ? QStringLiteral("Brokerage Details Successfully Deleted")
                           : QStringLiteral("No Brokerage Details Found to Delete"),
               this);
    // Reached whether or not a slab was removed; a failed removal has already returned with the
    // form unchanged.
    cmdRefresh_Click();
}

}  // namespace velto::brokerage
