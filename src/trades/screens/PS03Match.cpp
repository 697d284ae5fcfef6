/*
 * Compares the house's positions with the exchange's for one exchange and date, and in a second
 * panel merges positions from one exchange to another. Show asks PositionMatch for rows, writes
 * them into the grid and takes the totals from the same rows. The merger panel starts locked, and
 * leaving the password box opens or locks it again by the result of the check. PositionMerge does
 * its work and calls back here for each question it needs answered.
 */
#include "PS03Match.h"

#include "common/AdministratorCheck.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/symbolhelp.h"
#include "platform/dialogs/Dialogs.h"
#include "trades/positions/PositionMatch.h"
#include "trades/positions/PositionMerge.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::trades {

namespace {

// Rows the grid has before the first Show and after one that finds nothing, so that it does not
// shrink to a bare heading.
constexpr int kEmptyRows = 15;
const QColor kDiffColour(164, 197, 247);

// Twips as older screens gave widths: 15 to a pixel.
int pixels(int twips) { return twips / 15; }

QToolButton* lookupButton(QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(QStringLiteral("..."));
    return b;
}

// A figure to four places, as the amounts are priced, without trailing zeros.
QString shown(double value) {
    // 12.5 becomes "12.5000" and then "12.5"; 100 becomes "100.0000", "100." and then "100". Four
    // places are always written, so the loop stops at the decimal point at the latest and the
    // zeros of the whole number stay.
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is cut to "-0"; it is shown as
    // plain 0.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

}  // namespace

PS03Match::PS03Match(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("PS03Match"));
    setWindowTitle(QStringLiteral("Position Matching(Velto Vs PS03)"));
    Combo1 = new QComboBox(this);
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    // The date comes from the server, so a wrong clock on the workstation does not decide the day
    // proposed.
    Text6 = new QLineEdit(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")), this);
    Option1 = new QRadioButton(QStringLiteral("MTM Summary"), this);
    Option2 = new QRadioButton(QStringLiteral("Position"), this);
    Option1->setChecked(true);
    Text1 = new QLineEdit(this);
    Command3 = lookupButton(this);
    Text2 = new QLineEdit(this);
    Command4 = lookupButton(this);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = new QTableWidget(kEmptyRows, 6, this);
    // The table's own headers are hidden because Command1_Click writes the headings as cells of
    // row 0.
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Text3 = new QLineEdit(this);
    Text4 = new QLineEdit(this);
    Text5 = new QLineEdit(this);
    for (QLineEdit* total : {Text3, Text4, Text5})
        total->setReadOnly(true);

    onGotFocus(Text6, [this] { SelectAllText(Text6); });
    onLostFocus(Text6, [this] { CheckDateBox(Text6); });
    connect(Command1, &QPushButton::clicked, this, &PS03Match::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PS03Match::Command2_Click);
    connect(Command3, &QToolButton::clicked, this, &PS03Match::Command3_Click);
    connect(Command4, &QToolButton::clicked, this, &PS03Match::Command4_Click);
    connect(new QShortcut(QKeySequence(Qt::Key_F8), this), &QShortcut::activated, this, [this] { Command1->click(); });

    auto* mode = new QGroupBox(this);
    auto* modes = new QHBoxLayout(mode);
    modes->addWidget(Option1);
    modes->addWidget(Option2);
    auto* symbol = new QHBoxLayout;
    symbol->addWidget(Text1, 1);
    symbol->addWidget(Command3);
    auto* client = new QHBoxLayout;
    client->addWidget(Text2, 1);
    client->addWidget(Command4);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date"), Text6);
    fields->addRow(mode);
    fields->addRow(QStringLiteral("Symbol"), symbol);
    fields->addRow(QStringLiteral("Client"), client);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* totals = new QFormLayout;
    totals->addRow(QStringLiteral("OUR"), Text3);
    totals->addRow(QStringLiteral("Exchange"), Text4);
    totals->addRow(QStringLiteral("Difference"), Text5);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(buttons);
    left->addWidget(Grid1, 1);
    left->addLayout(totals);
    // Has to run before Frame2 goes into the layout below, since it is what creates Frame2.
    buildMerger();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addWidget(Frame2, 2);
    resize(980, 560);
}

void PS03Match::buildMerger() {
    Frame2 = new QGroupBox(QStringLiteral("---------------------Position Merger--------------------"), this);
    Text10 = newPasswordBox(Frame2);
    Command5 = ui::button(QStringLiteral("Check Max CF Date"), Frame2);
    List1 = new QListWidget(Frame2);
    AsOnDate = new QLineEdit(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")), Frame2);
    CmbFromExch = new QComboBox(Frame2);
    CmbToExch = new QComboBox(Frame2);
    for (QComboBox* box : {CmbFromExch, CmbToExch}) {
        FillExchangeCombo(session_, box);
        box->setCurrentText(session_.currentExchange);
    }
    TxtFromExchContra = new QLineEdit(Frame2);
    TxtToExchContra = new QLineEdit(Frame2);
    for (QLineEdit* box : {TxtFromExchContra, TxtToExchContra})
        UpperCaseBox(box);
    Command6 = ui::button(QStringLiteral("Start"), Frame2);

    // Text10 is the one input that controls the lock, so it must stay usable while the others are
    // disabled.
    onLostFocus(Text10, [this] { Text10_LostFocus(); });
    onLostFocus(AsOnDate, [this] { CheckDateBox(AsOnDate); });
    onLostFocus(TxtFromExchContra,
                [this] { contraLeft(TxtFromExchContra, QStringLiteral("Invalid FromExch Contra Client Code!")); });
    onLostFocus(TxtToExchContra,
                [this] { contraLeft(TxtToExchContra, QStringLiteral("Invalid ToExch Contra Client Code!")); });
    connect(Command5, &QPushButton::clicked, this, &PS03Match::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &PS03Match::Command6_Click);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Admin Password"), Text10);
    // Puts the caption in mergerInputs_ along with its field, so both grey out together. The
    // password row is added without this helper and so stays outside the lock.
    const auto labelled = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(QLatin1String(caption), Frame2);
        form->addRow(label, field);
        mergerInputs_ << label << field;
    };
    labelled("Max CF Position Date", AsOnDate);
    labelled("From Exchange", CmbFromExch);
    labelled("To Exchange", CmbToExch);
    labelled("From Exch Contra", TxtFromExchContra);
    labelled("To Exch Contra", TxtToExchContra);
    // The two buttons have no caption row and are added by hand; left out, they would stay enabled
    // while the panel is locked.
    mergerInputs_ << Command5 << Command6;
    auto* frame = new QVBoxLayout(Frame2);
    frame->addWidget(new QLabel(QStringLiteral("Take Backup Before Use this Option"), Frame2));
    frame->addWidget(
        new QLabel(QStringLiteral("Please Ensure that All Exchange Posting should be done on Till Date!"), Frame2));
    frame->addLayout(form);
    frame->addWidget(Command5);
    frame->addWidget(List1, 1);
    frame->addWidget(Command6);
    // Comes last because lockMerger reaches just the widgets already in mergerInputs_; an input
    // added later would start enabled.
    lockMerger(true);
}

void PS03Match::lockMerger(bool locked) {
    // as_const keeps the loop from detaching, and so copying, the shared Qt list.
    for (QWidget* input : std::as_const(mergerInputs_))
        input->setEnabled(!locked);
}

void PS03Match::Command1_Click() {
    ui::guard([this] {
        // MTM summary is the fallback: Position is used when Option2 is checked, and everything
        // else counts as the summary.
        const MatchMode mode = Option2->isChecked() ? MatchMode::Position : MatchMode::MtmSummary;
        const QList<PositionMatchRow> rows =
            PositionMatch(session_).rows({Combo1->currentText(), ToDbDate(Text6->text()), mode, Text1->text()});
        // Removes the old cells with their colours, and the headings in row 0 too, which is why
        // those are written again on each Show.
        Grid1->clearContents();
        // Two more than the matches: 3 rows make 5 grid rows, with the headings in row 0, data in
        // rows 1 to 3 and a blank row 4. No match gives the 15 empty rows.
        Grid1->setRowCount(rows.isEmpty() ? kEmptyRows : int(rows.size()) + 2);
        const QStringList headings{QString(),
                                   QStringLiteral("Symbol"),
                                   QStringLiteral("Expiry Date"),
                                   QStringLiteral("OUR"),
                                   QStringLiteral("EXCH"),
                                   QStringLiteral("Diff.")};
        for (int column = 0; column < headings.size(); ++column)
            Grid1->setItem(0, column, new QTableWidgetItem(headings[column]));
        // Widths come out as 20, 120, 80, 66 and 66 pixels; 1000 / 15 is cut to 66 by whole-number
        // division. The sixth column, Diff., keeps its default width.
        for (int column = 0; column < 5; ++column)
            Grid1->setColumnWidth(column, pixels(QList<int>{300, 1800, 1200, 1000, 1000}[column]));
        for (int i = 0; i < rows.size(); ++i) {
            const PositionMatchRow& row = rows[i];
            const QStringList cells{row.symbol, row.expiry.toString(QStringLiteral("dd-MM-yyyy")), shown(row.our),
                                    shown(row.exch), shown(row.diff())};
            // Both offsets are one: row 0 holds the headings and column 0 stays blank, so the five
            // cells of the first match land in row 1, columns 1 to 5.
            for (int column = 0; column < cells.size(); ++column)
                Grid1->setItem(i + 1, column + 1, new QTableWidgetItem(cells[column]));
            // Must follow the loop above, because item() returns null for a cell that has not been
            // set.
            Grid1->item(i + 1, 5)->setBackground(kDiffColour);
        }
        // The mode goes along with the rows, so the totals follow the same choice as the grid.
        // They arrive as ready text and are not passed through shown().
        const PositionMatchTotals totals = matchTotals(rows, mode);
        Text3->setText(totals.our);
        Text4->setText(totals.exch);
        Text5->setText(totals.diff);
    });
}

void PS03Match::Command2_Click() { close(); }

void PS03Match::Command3_Click() {
    symbolhelp look(session_, this);
    look.v_exch = Combo1->currentText();
    // Both an accepted dialog and an actual pick are needed; otherwise the symbol already typed is
    // kept.
    if (ui::runModal(look) == QDialog::Accepted && look.picked())
        Text1->setText(look.V_symbol);
}

void PS03Match::Command4_Click() {
    clienthelp look(session_, this);
    ui::runModal(look);
    // Here the filled v_client, not the dialog's result, tells that a client was picked; when it
    // is empty Text2 keeps its text.
    if (!look.v_client.isEmpty())
        Text2->setText(look.v_client);
}

void PS03Match::Text10_LostFocus() {
    // Runs each time the box is left, so an entry that fails the check locks a panel that an
    // earlier one had opened.
    ui::guard([this] { lockMerger(!administratorConfirms(session_, Text10->text())); });
}

// Shared by both contra boxes, each with its own refusal text. An empty code passes without a
// lookup, and an unknown one brings a message while the text stays as typed.
void PS03Match::contraLeft(QLineEdit* box, const QString& refusal) {
    ui::guard([&] {
        if (!box->text().isEmpty() && !PartyExists(session_, box->text()))
            ui::inform(QStringLiteral("Validate"), refusal, this);
    });
}

void PS03Match::Command5_Click() {
    ui::guard([this] {
        // Cleared before the lookup, so that dates found for an earlier day do not remain if the
        // new lookup fails.
        List1->clear();
        List1->addItems(PositionMerge(session_).latestOwnTradeDates(ToDbDate(AsOnDate->text())));
    });
}

void PS03Match::Command6_Click() {
    ui::guard([this] {
        // Filled by position: from and to exchange, date, from and to contra, user. The
        // neighbouring pairs are all texts, so exchanging from and to would compile and reverse
        // the merge.
        PositionMergeRequest r{CmbFromExch->currentText(), CmbToExch->currentText(), ToDbDate(AsOnDate->text()),
                               TxtFromExchContra->text(),  TxtToExchContra->text(),  session_.vars.loginUserId};
        // The merge runs inside this call and stops at each question until the box is answered;
        // the callback returns true for Yes and false for anything else.
        const RunResult result = PositionMerge(session_).run(r, [this](const QString& question) {
            return ui::messageBox(QStringLiteral("Confirm"), question, ui::Icon::Question, ui::Buttons::YesNo, this) ==
                   ui::Answer::Yes;
        });
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::trades
