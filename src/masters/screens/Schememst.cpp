/*
 * Keeps the schemes of a client per date range, as ticks and schedules in a grid. The list ranges_
 * and the items of cboRange run in the same order, and selectedRange turns the chosen index into
 * dates. Each change of client goes through buildRanges, which reloads the ranges and then the
 * grid through refreshGrid. Save and delete send what request() gathers from the screen and then
 * call buildRanges again, so that the window shows what is stored.
 */
#include "Schememst.h"

#include "ScreenParts.h"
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
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

// Grid rows of the two schemes that a save refuses together. The rows are filled from schemeList()
// below the heading row 0, so OB has to stay second and LOT third in that list.
constexpr int kObRow = 2;
constexpr int kLotRow = 3;

QPushButton* pictureButton(QWidget* parent, QStyle::StandardPixmap picture, const QString& tip) {
    QPushButton* b = button(QString(), parent);
    b->setIcon(parent->style()->standardIcon(picture));
    b->setToolTip(tip);
    return b;
}

}  // namespace

Schememst::Schememst(Session& session, const QString& client, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Schememst"));
    setWindowTitle(QStringLiteral("Scheme Master"));

    txtClient = entryBox(this, 10);
    cmdClientHelp = button(QStringLiteral("..."), this);
    txtName = new QLineEdit(this);
    txtName->setReadOnly(true);
    cboRange = new QComboBox(this);
    cmdNewSlab = pictureButton(this, QStyle::SP_FileDialogNewFolder, QStringLiteral("New Slab"));
    txtNewFrom = entryBox(this, 10);
    txtNewTo = entryBox(this, 10);
    // The two boxes stay closed until cmdNewSlab_Click opens them; while both are empty, a save
    // adds no range.
    txtNewFrom->setEnabled(false);
    txtNewTo->setEnabled(false);
    cmdSave = pictureButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Refresh"));
    cmdDelete = pictureButton(this, QStyle::SP_TrashIcon, QStringLiteral("Delete"));
    cmdExit = pictureButton(this, QStyle::SP_DialogCloseButton, QStringLiteral("Exit"));

    fpSpread1 = listGrid(
        {QStringLiteral("Scheme"), QStringLiteral("Description"), QStringLiteral("Flag"), QStringLiteral("Schedule")},
        this);
    fpSpread1->setColKind(FlagColumn, grid::CellKind::CheckBox);
    fpSpread1->setColKind(ScheduleColumn, grid::CellKind::List, scheduleTexts());
    QList<QStringList> rows;
    for (const auto& [scheme, description] : schemeList())
        rows.append({scheme, description, QStringLiteral("0"), scheduleTexts().first()});
    fillGrid(fpSpread1, rows);
    // Flag and Schedule are opened for editing once the rows are in; they hold the choices that
    // request() reads back.
    fpSpread1->setReadOnly(grid::Range::column(FlagColumn), false);
    fpSpread1->setReadOnly(grid::Range::column(ScheduleColumn), false);

    onLostFocus(txtClient, [this] { txtClient_LostFocus(); });
    for (QLineEdit* box : {txtNewFrom, txtNewTo})
        onLostFocus(box, [box] { CheckDateBox(box); });
    connect(cmdClientHelp, &QPushButton::clicked, this, &Schememst::cmdClientHelp_Click);
    // `activated` fires only when the user picks an item, so buildRanges can clear and refill the
    // list without reloading the grid at each step.
    connect(cboRange, &QComboBox::activated, this, &Schememst::cboRange_Click);
    connect(cmdNewSlab, &QPushButton::clicked, this, &Schememst::cmdNewSlab_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Schememst::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &Schememst::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Schememst::close);

    auto* clientRow = new QHBoxLayout;
    clientRow->addWidget(txtClient);
    clientRow->addWidget(cmdClientHelp);
    clientRow->addWidget(txtName);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(cboRange);
    rangeRow->addWidget(cmdNewSlab);
    rangeRow->addWidget(txtNewFrom);
    rangeRow->addWidget(txtNewTo);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Client Code"), clientRow);
    form->addRow(QStringLiteral("Date Range"), rangeRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdSave, cmdDelete, cmdExit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(fpSpread1);
    layout->addLayout(buttons);
    resize(640, 380);

    // Setting the text does not run txtClient_LostFocus, so the name and the ranges are loaded
    // here, without its PartyExists test.
    txtClient->setText(client);
    ui::guard([&] {
        txtName->setText(GetPartyName(session_, txtClient->text()));
        buildRanges();
    });
}

void Schememst::buildRanges() {
    ranges_ = schemeRanges(session_, txtClient->text());
    // A client without ranges gets one open range, so the list has something to select and a first
    // save has a range to go under.
    if (ranges_.isEmpty())
        ranges_.append(openRange());
    cboRange->clear();
    for (const SchemeRange& range : ranges_)
        cboRange->addItem(range.text());
    // Selects the last range: of three, index 2. As this does not emit `activated`, the grid is
    // refreshed by hand.
    cboRange->setCurrentIndex(static_cast<int>(ranges_.size()) - 1);
    refreshGrid();
}

// With nothing selected the index is -1, for which value() returns the open range instead of
// reading outside the list.
SchemeRange Schememst::selectedRange() const { return ranges_.value(cboRange->currentIndex(), openRange()); }

void Schememst::refreshGrid() {
    const QHash<QString, QString> schemes = schemesOf(session_, txtClient->text(), selectedRange());
    // Row 0 is the heading. A scheme missing from the hash gets "0" and the schedule text of an
    // empty value, so ticks left from another range or client are overwritten.
    for (int row = 1; row < fpSpread1->rows(); ++row) {
        const QString scheme = fpSpread1->text(row, SchemeColumn);
        fpSpread1->setText(row, FlagColumn, schemes.contains(scheme) ? QStringLiteral("1") : QStringLiteral("0"));
        fpSpread1->setText(row, ScheduleColumn, scheduleText(schemes.value(scheme)));
    }
}

void Schememst::cboRange_Click() {
    ui::guard([&] { refreshGrid(); });
}

void Schememst::txtClient_LostFocus() {
    // An empty box may be left without a message; name, ranges and grid stay as they are.
    if (txtClient->text().isEmpty())
        return;
    ui::guard([&] {
        if (!PartyExists(session_, txtClient->text())) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
            txtClient->setFocus();
            return;
        }
        txtName->setText(GetPartyName(session_, txtClient->text()));
        buildRanges();
    });
}

void Schememst::cmdClientHelp_Click() {
    clienthelp help(session_, this);
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    // The code was picked in the help window, so it is loaded without the PartyExists test that a
    // typed one goes through.
    txtClient->setText(help.v_client);
    ui::guard([&] {
        txtName->setText(GetPartyName(session_, txtClient->text()));
        buildRanges();
    });
}

void Schememst::cmdNewSlab_Click() {
    ui::guard([&] {
        const std::optional<QDate> latest = latestSchemeEnd(session_, txtClient->text());
        // Only the range that ends last can be followed by a new one. With ranges ending on day
        // 100 and day 200, the first is refused and the second opens the boxes. A client without a
        // stored end passes at once.
        if (latest && *latest != selectedRange().to) {
            ui::inform(QStringLiteral("Error"), QStringLiteral("Latest Date Range Must Be Selected"), this);
            return;
        }
        txtNewFrom->setEnabled(true);
        txtNewTo->setEnabled(true);
        txtNewTo->setText(files::writeDdMmYyyy(openRange().to));
        txtNewFrom->setText(files::writeDdMmYyyy(GetServerDate(session_)));
    });
}

bool Schememst::newRange(std::optional<SchemeRange>& range) {
    range.reset();
    // Two empty boxes mean that no new range is wanted: the result is true with `range` unset. If
    // just one is empty, its date fails the tests below.
    if (txtNewFrom->text().trimmed().isEmpty() && txtNewTo->text().trimmed().isEmpty())
        return true;
    // The first failed test decides the message. Validity goes before comparison because an
    // invalid QDate sorts before valid ones and would be reported as too early. If the selected
    // range starts on day 10, a start on day 10 is refused and day 11 passes; an end equal to the
    // start passes too.
    const QDate from = readDateText(normaliseDateText(txtNewFrom->text().trimmed()));
    const QDate to = readDateText(normaliseDateText(txtNewTo->text().trimmed()));
    // A new range must start after the one it closes, or the closed rows
    // would end before they begin; and end on or after its own start, or the
    // closed schemes would never apply again.
    const char* refusal = !from.isValid()                ? "Invalid From Date!"
                          : from <= selectedRange().from ? "From Date must be after the selected From Date!"
                          : !to.isValid()                ? "Invalid To Date!"
                          : to < from                    ? "Date To is before Date From!"
                                                         : nullptr;
    if (refusal) {
        ui::inform(QStringLiteral("Validate"), QString::fromLatin1(refusal), this);
        return false;
    }
    range = SchemeRange{from, to};
    return true;
}

// Gathers each scheme row, ticked or not, with the selected range and the user's details. newRange
// is left unset here: cmdSave_Click fills it, and a delete sends it empty.
SchemeSave Schememst::request() const {
    SchemeSave save;
    save.client = txtClient->text();
    save.selected = selectedRange();
    for (int row = 1; row < fpSpread1->rows(); ++row)
        save.choices.append({fpSpread1->text(row, SchemeColumn), fpSpread1->text(row, FlagColumn) == QLatin1String("1"),
                             fpSpread1->text(row, ScheduleColumn)});
    save.userId = session_.vars.loginUserId;
    save.machineIp = session_.vars.machineIp;
    return save;
}

void Schememst::cmdSave_Click() {
    if (txtClient->text().isEmpty())
        return;
    // A ticked box reads as "1". The clash is caught before anything is gathered or written.
    if (fpSpread1->text(kObRow, FlagColumn) == QLatin1String("1") &&
        fpSpread1->text(kLotRow, FlagColumn) == QLatin1String("1")) {
        ui::messageBox(QStringLiteral("Validate"),
                       QStringLiteral("Both OB and LOT are Selected! Select Any One For Given Client"),
                       ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    SchemeSave save = request();
    // A refused range ends the save before the database is touched, and the typed dates stay for
    // correction.
    if (!newRange(save.newRange))
        return;
    ui::guard([&] {
        saveSchemes(session_, save);
        ui::inform(QStringLiteral("Confirm"), QStringLiteral("Successfully Updated"), this);
        // Emptied so that the next save does not ask for the same range again.
        txtNewFrom->clear();
        txtNewTo->clear();
        buildRanges();
    });
}

void Schememst::cmdDelete_Click() {
    if (txtClient->text().isEmpty())
        return;
    // The question names the range that request() will send, as both take it from selectedRange.
    if (!ui::askYesNo(QStringLiteral("Confirmation"),
                      QStringLiteral("Are you sure to delete the schemes of %1?").arg(selectedRange().text()), this))
        return;
    ui::guard([&] {
        deleteSchemeRange(session_, request());
        ui::inform(QStringLiteral("Confirm"), QStringLiteral("Brokerage Successfully Deleted"), this);
        // Drops the deleted range from the list; if no range is left, the open one takes its
        // place.
        buildRanges();
    });
}

}  // namespace velto::masters
