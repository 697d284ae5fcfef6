/*
 * Runs the voucher entry window: builds its widgets, fills its lists from the database and moves a
 * voucher between the grid and the store functions. voucher() gathers the screen into one value,
 * which the check, the save, the change and the totals all work from. The action text and loaded_
 * together decide whether Save adds a voucher or changes a stored one: ref() puts both back to
 * new, and vouedit() sets both once a voucher is on screen. Combo1_Click() must follow each change
 * of type made in code, since it refills the lists and locks the amount columns that depend on the
 * type.
 */
#include "Vou_Entry.h"

#include "accounts/VoucherChange.h"
#include "accounts/VoucherSeries.h"
#include "common/AccountsOwner.h"
#include "common/CompanySwitch.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/MenuRights.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "common/screens/BankAcHelp.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

// The form in which the server's date is put into the voucher date box, such as 05-04-2024.
const QString kDate = QStringLiteral("dd-MM-yyyy");

void tell(QWidget* parent, const ui::Message& message) { ui::dialogs().message(message, parent); }

// Returns the first field of each row as text, in the order the query gives; a query without rows
// gives an empty list.
QStringList column(Session& s, const QString& sql, const db::Params& params = {}) {
    QStringList out;
    auto q = s.db().query(sql, params);
    while (q.next())
        out << q.text(0);
    return out;
}

}  // namespace

// The order matters: buildMenu() hangs its bar on the layout that build() creates, and load() uses
// the widgets of the one and the m_save and m_delete actions of the other.
Vou_Entry::Vou_Entry(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QWidget(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("Vou_Entry"));
    setWindowTitle(QStringLiteral("Voucher Entry"));
    build();
    buildMenu();
    ui::guard([this] { load(); });
}

void Vou_Entry::build() {
    Combo6 = new QComboBox(this);
    Text6 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Text2 = ui::textBox(this, 25);
    Text2->setReadOnly(true);
    Combo3 = new QComboBox(this);
    Text5 = ui::textBox(this);
    Text5->setEnabled(false);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Combo4 = new QComboBox(this);
    Combo4->setEditable(true);
    Text10 = ui::textBox(this, 10);
    Combo7 = new QComboBox(this);
    Combo7->setEditable(true);
    seriesLabel = new QLabel(QStringLiteral("Vou Series"), this);
    Combo10 = new QComboBox(this);
    Combo10->setEditable(true);
    Combo11 = new QComboBox(this);
    Combo11->setEditable(true);
    Check15 = new QCheckBox(QStringLiteral("Brok"), this);
    Check16 = new QCheckBox(QStringLiteral("Stax"), this);
    Check1 = new QCheckBox(QStringLiteral("UnPosted Only"), this);
    Check1->setEnabled(false);
    Check2 = new QCheckBox(QStringLiteral("Cheque No. Mandatory"), this);
    Check3 = new QCheckBox(QStringLiteral("Bank A/c No. Mandatory"), this);
    Text3 = ui::textBox(this);
    Text4 = ui::textBox(this);
    Text1 = ui::textBox(this);
    Text7 = ui::textBox(this);
    Text8 = ui::textBox(this);
    Text9 = ui::textBox(this);
    // These boxes only show values, so typing in them is blocked while setText() from code still
    // works.
    for (QLineEdit* shown : {Text3, Text4, Text1, Text7, Text8, Text9})
        shown->setReadOnly(true);
    // Never shown: Command2_Click() collects here the row ids of loaded lines taken out of the
    // grid, and ref() empties it.
    Combo5 = new QComboBox(this);
    Combo5->hide();
    Grid1 = new grid::Grid(this);
    Command1 = ui::button(QStringLiteral("&Save(F9)"), this);
    Command2 = ui::button(QStringLiteral("Delete Row"), this);
    Command3 = ui::button(QStringLiteral("Delete Voucher (Ctrl+D) "), this);
    Command4 = ui::button(QStringLiteral("&Exit(Esc)"), this);
    Command5 = ui::button(QStringLiteral("&Refresh"), this);
    Command6 = ui::button(QStringLiteral("..."), this);

    // The activated signal comes only from a choice by the user, not from setCurrentText() or
    // setCurrentIndex(). Code that sets the type or the account therefore calls Combo1_Click() or
    // sets bankcode itself.
    connect(Combo1, &QComboBox::activated, this, &Vou_Entry::Combo1_Click);
    connect(Combo3, &QComboBox::activated, this, &Vou_Entry::Combo3_Click);
    connect(Command1, &QPushButton::clicked, this, &Vou_Entry::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Vou_Entry::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Vou_Entry::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Vou_Entry::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Vou_Entry::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Vou_Entry::Command6_Click);
    // Brok and Stax exclude each other, though both may be off. Unticking the other box sends
    // toggled(false), which its handler ignores, so the two cannot keep calling each other.
    connect(Check15, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            Check16->setChecked(false);
    });
    connect(Check16, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            Check15->setChecked(false);
    });
    onLostFocus(Text6, [this] { CheckDateBox(Text6); });
    onGotFocus(Text6, [this] { SelectAllText(Text6); });
    onLostFocus(Text10, [this] { setdateformat(Text10); });
    UpperCaseBox(Text10);
    for (QWidget* box : std::initializer_list<QWidget*>{Combo1, Combo3, Text2, Text6, Text10})
        EnterMovesOn(box);

    Grid1->setCols(ColumnCount);
    const QStringList headings = {QStringLiteral("Code"),      QStringLiteral("Account Description"),
                                  QStringLiteral("Narration"), QStringLiteral("Bank A/c No"),
                                  QStringLiteral("Cheque No"), QStringLiteral("Debit"),
                                  QStringLiteral("Credit"),    QStringLiteral("ROWID"),
                                  QStringLiteral("ROWID")};
    // Row 0 holds the headings. Grid columns count from 1 and the list from 0, hence col - 1:
    // Code, column 1, takes heading 0. A new column needs its heading at the same place in the
    // list.
    for (int col = Code; col < ColumnCount; ++col)
        Grid1->setText(0, col, headings[col - 1]);
    // Hidden but in use: voucher() reads this column to tell which stored line a grid row came
    // from.
    Grid1->setColHidden(RowId, true);
    Grid1->setColHidden(Spare, true);
    Grid1->setColMaxLength(Code, 10);
    Grid1->setColMaxLength(Narration, 100);
    Grid1->setColMaxLength(BankAccount, 30);
    // A line's bank account is one of its client's, listed when the client is accepted.
    Grid1->setColKind(BankAccount, grid::CellKind::List);
    Grid1->setEnterMovesOn(true);
    Grid1->setColMaxLength(Cheque, 7);
    // The name follows from the code in the first column, so it is filled by the program and not
    // typed.
    Grid1->setReadOnly(grid::Range::column(Name), true);
    connect(Grid1, &grid::Grid::leaveCell, this, &Vou_Entry::leaveCell);
    connect(Grid1, &grid::Grid::cellChanged, this, &Vou_Entry::cellChanged);
    connect(Grid1, &grid::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3)
            clientHelp();
    });
    // Rows start locked, so the current one is opened when the grid gets the focus. Row 0 is the
    // heading, hence at least 1.
    onGotFocus(Grid1->view(), [this] { openRow(std::max(1, Grid1->row())); });

    auto* header = new QGridLayout;
    // Each place takes two layout columns, the label at col * 2 and the field beside it: place(0,
    // 3, ...) fills columns 6 and 7.
    const auto place = [&](int row, int col, const char* label, QWidget* field) {
        header->addWidget(new QLabel(QString::fromLatin1(label), this), row, col * 2);
        header->addWidget(field, row, col * 2 + 1);
    };
    place(0, 0, "Exchange", Combo6);
    place(0, 1, "Voucher date", Text6);
    place(0, 2, "Voucher type ", Combo1);
    place(0, 3, "Voucher no", Text2);
    place(1, 0, "Bank/Cash code", Combo3);
    header->addWidget(Text5, 1, 2);
    place(1, 2, "Branch Code", Combo2);
    place(1, 3, "Sett No.", Combo4);
    place(2, 0, "Bill Date", Text10);
    // Added without place() because the label is kept as a member, so that load() can show or hide
    // it together with Combo7.
    header->addWidget(seriesLabel, 2, 2);
    header->addWidget(Combo7, 2, 3);
    place(2, 2, "Inst Type", Combo10);
    place(2, 3, "Reason", Combo11);
    auto* marks = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Check15), static_cast<QWidget*>(Check16), static_cast<QWidget*>(Check1),
                       static_cast<QWidget*>(Check2), static_cast<QWidget*>(Check3)})
        marks->addWidget(w);
    marks->addWidget(new QLabel(QStringLiteral("Press F3 for Client Help"), this));
    marks->addStretch();
    auto* boxes = new QHBoxLayout;
    for (const auto& [label, box] :
         {std::pair{"Balance", Text1}, std::pair{"Bank A/c No", Text7}, std::pair{"Bank Name", Text8},
          std::pair{"Total Debit", Text3}, std::pair{"Total Credit", Text4}, std::pair{"Vou No", Text9}}) {
        boxes->addWidget(new QLabel(QString::fromLatin1(label), this));
        boxes->addWidget(box);
    }
    boxes->addWidget(Command6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command2, Command3, Command5, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(marks);
    layout->addWidget(Grid1);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
}

void Vou_Entry::buildMenu() {
    auto* bar = new QMenuBar(this);
    // The layout made by build() must exist by now, since layout() would otherwise return null.
    layout()->setMenuBar(bar);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    // The action is kept because it carries the F9 shortcut: greying the Save button alone would
    // leave the key working. Delete with Ctrl+D is kept for the same reason.
    m_save = options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, &Vou_Entry::Command1_Click);
    m_delete = options->addAction(QStringLiteral("Delete Voucher"), QKeySequence(Qt::CTRL | Qt::Key_D), this,
                                  &Vou_Entry::Command3_Click);
    options->addAction(QStringLiteral("Paste Prev. Narr."), QKeySequence(Qt::Key_F2), this,
                       &Vou_Entry::m_prevnarr_Click);
    options->addAction(QStringLiteral("Exit"), this, &Vou_Entry::Command4_Click);
    ui::exitOnEscape(*this, [this] { Command4_Click(); });
    // The side windows of other parts of the program, greyed until attached.
    const struct {
        const char* caption;
        const char* window;
        Modality modality;
    } items[] = {
        {"Voucher Edit", "VouEditNew", Modality::Modal}, {"Narration", "NarrMst", Modality::Modal},
        {"Find Cheques", "misscheque", Modality::Modal}, {"Voucher Log(New)", "Voucher_Log", Modality::Modal},
        {"Copy Voucher", "VouCopy", Modality::Modal},    {"Vou Series MAster", "Series_Mst", Modality::Modeless},
        {"VoucherLog", "Vou_Log", Modality::Modal},      {"Voucher Release", "Vou_Rel", Modality::Modeless},
    };
    for (const auto& item : items) {
        const QString window = QString::fromLatin1(item.window);
        QAction* a = bar->addAction(QString::fromLatin1(item.caption));
        // Without a registry, or without that window in it, the entry stays grey. A disabled
        // action does not trigger, so the handler below can use registry_ without testing it.
        a->setEnabled(registry_ && registry_->hasWindow(window));
        // Copied, as is the window name, because the handler runs long after the local table and
        // the loop variable are gone.
        const Modality modality = item.modality;
        connect(a, &QAction::triggered, this, [this, window, modality] {
            ui::guard([&] {
                // The cheque list takes this window's exchange; the edit
                // list answers the voucher it picked, loaded here.
                const QVariantMap inputs{{QStringLiteral("exchange"), Combo6->currentText()}};
                // A modeless window is shown and left open, so there is no answer to read from it.
                if (modality == Modality::Modeless) {
                    registry_->show(window, inputs, modality);
                    return;
                }
                const ScreenAnswer answer = registry_->open(window, inputs, modality);
                const QVariantMap& r = answer.results;
                // Only the edit list's pick is acted on; the answers of the other modal windows
                // are dropped.
                if (answer.picked && window == QLatin1String("VouEditNew"))
                    vouedit(r.value(QStringLiteral("type")).toString(), r.value(QStringLiteral("controlNo")).toDouble(),
                            r.value(QStringLiteral("date")).toString(), r.value(QStringLiteral("number")).toString(),
                            r.value(QStringLiteral("posted")).toBool(), r.value(QStringLiteral("exchange")).toString());
            });
        });
    }
}

void Vou_Entry::load() {
    rereadAccountsOwner(session_);
    Combo10->addItems({QStringLiteral("REGISTERD"), QStringLiteral("RCM"), QStringLiteral("EXEMPTED")});
    auto reasons = session_.db().query(
        QStringLiteral("SELECT REASONCODE, REASONDESC, REASONTYPE FROM %1 WHERE EXCHANGE = 'NSE' AND REASONTYPE IN "
                       "('WITHDRAWAL', 'WITHDRAWAL CODE') ORDER BY REASONCODE")
            .arg(session_.table(tables::PAYOUTREASON)));
    while (reasons.next()) {
        // The query lets in just two reason types, so the other branch is WITHDRAWAL CODE. Those
        // codes join the three fixed entries of Combo10, while a WITHDRAWAL row goes to Combo11 as
        // code and description joined by a dash.
        if (reasons.text(2) == QLatin1String("WITHDRAWAL"))
            Combo11->addItem(reasons.text(0) + QLatin1Char('-') + reasons.text(1));
        else
            Combo10->addItem(reasons.text(0));
    }
    // Adding to an empty combo box selects its first item. Going back to -1 keeps a reason or
    // instrument type from being saved that nobody chose.
    Combo11->setCurrentIndex(-1);
    Combo10->setCurrentIndex(-1);
    FillExchangeCombo(session_, Combo6);
    Combo6->setCurrentText(session_.currentExchange);
    action = QStringLiteral("SAVE");
    Text2->setText(QStringLiteral("UnPosted"));
    Text6->setText(session_.db().serverDate().toString(kDate));
    // The flag is looked up by exchange, so Combo6 has to be filled and set before this.
    const bool bySeries = GetContVouNoFlag(session_, Combo6->currentText()) == QLatin1String("Y");
    Combo7->setVisible(bySeries);
    seriesLabel->setVisible(bySeries);
    // The description is what the user sees; the code goes along as item data, which type() and
    // vouedit() use to find the type.
    for (const VoucherType& t : VoucherType::all())
        Combo1->addItem(t.description, t.code);
    const auto first =
        session_.db().queryRow(QStringLiteral("SELECT COALESCE(VOUBANKAC, 'Y') FROM %1 ORDER BY EXCHANGE")
                                   .arg(session_.table(tables::CUPARA)));
    // Ticked when the first parameter row says Y, when its value is null, which the query turns
    // into Y, and when there is no row at all. Another value leaves it unticked.
    Check3->setChecked(!first || first->text(0) == QLatin1String("Y"));
    Combo2->addItems(column(session_, QStringLiteral("SELECT CODE FROM %1 WHERE CODE IS NOT NULL ORDER BY CODE")
                                          .arg(session_.table(tables::BRANCHMST))));
    Combo2->setCurrentIndex(-1);
    Grid1->setColKind(Narration, grid::CellKind::List,
                      column(session_, QStringLiteral("SELECT NARRATION FROM %1 WHERE NARRATION IS NOT NULL")
                                           .arg(session_.table(tables::NARRATION))),
                      true);
    emptyGrid();
    DrillFromFin = false;
    // A customer whose clerks may only look: every command that writes is greyed.
    const bool lookOnly = matchesCompany(session_.vars, {QStringLiteral("COR*"), QStringLiteral("XUPEN*")});
    for (QWidget* b : {Command1, Command2, Command3, Command5})
        b->setEnabled(!lookOnly);
    // The menu actions are greyed along with the buttons, since their shortcut keys would still
    // reach the same handlers.
    m_save->setEnabled(!lookOnly);
    m_delete->setEnabled(!lookOnly);
    // Setting the text sends no activated signal, so the handler is called by hand to load the
    // accounts, the series and the column locks of this type.
    Combo1->setCurrentText(QStringLiteral("Bank Payment Voucher"));
    Combo1_Click();
}

// Looks the type up by the code stored with the selected item, not by its caption. The result can
// be empty, so callers test it before use.
std::optional<VoucherType> Vou_Entry::type() const { return VoucherType::byCode(Combo1->currentData().toString()); }

// Brings the window in line with the selected type. It also puts action back to SAVE, so a caller
// that is loading a stored voucher must set UPDATE after this call.
void Vou_Entry::Combo1_Click() {
    ui::guard([this] {
        const auto t = type();
        if (!t)
            return;
        Combo3->clear();
        Combo3->setEnabled(!t->isJournal());
        if (!t->isJournal()) {
            // The accounts offered are those whose group starts with the first three letters of
            // the type's description: Bank Payment Voucher gives the pattern Ban%. Changing a
            // description's opening letters would change this list.
            auto q = session_.db().query(
                QStringLiteral("SELECT PAR_NAME, PAR_CODE FROM %1 WHERE GROUPLEVEL1 LIKE ? ORDER BY PAR_NAME")
                    .arg(session_.table(tables::CUPARTYMST)),
                {t->description.left(3) + QLatin1Char('%')});
            while (q.next())
                Combo3->addItem(q.text(0), q.text(1));
            // No account is preselected, and the code is cleared with it, so an account of the
            // former type cannot stay behind an empty box.
            Combo3->setCurrentIndex(-1);
            bankcode.clear();
        }
        // A receipt takes only credits and a payment only debits; a type that is neither leaves
        // both columns open.
        Grid1->setReadOnly(grid::Range::column(Debit), t->isReceipt());
        Grid1->setReadOnly(grid::Range::column(Credit), t->isPayment());
        // vouedit() sets this flag first, so that the series of the loaded voucher is not wiped
        // when it calls this handler.
        if (!seriesKept_) {
            Combo7->clear();
            for (const VoucherSeriesRow& series : loadSeries(session_, t->seriesType))
                Combo7->addItem(series.series);
            Combo7->setCurrentIndex(-1);
        }
        action = QStringLiteral("SAVE");
        // The remembered cheque number starts again with each choice of type. ref() leaves it
        // alone, so it lasts from one saved voucher to the next.
        lastChequeNo_ = 0;
    });
}

void Vou_Entry::Combo3_Click() { bankcode = Combo3->currentData().toString(); }

// Copies the screen as it stands and tests nothing; checkVoucher() and the store functions do the
// judging.
Voucher Vou_Entry::voucher() const {
    Voucher v;
    v.exchange = Combo6->currentText();
    v.dateText = Text6->text();
    v.typeDescription = Combo1->currentText();
    v.bankCashCode = bankcode;
    v.branch = Combo2->currentText();
    v.settlement = Combo4->currentText();
    v.billDateText = Text10->text();
    v.series = Combo7->currentText();
    v.instrumentType = Combo10->currentText();
    v.reason = Combo11->currentText();
    v.brokerage = Check15->isChecked();
    v.serviceTax = Check16->isChecked();
    v.chequeMandatory = Check2->isChecked();
    v.bankAccountMandatory = Check3->isChecked();
    // The grid holds a row id only as text, while the store needs the value as it was loaded. This
    // maps the text back to that value; a row typed new finds nothing and gets an invalid
    // QVariant.
    QHash<QString, QVariant> rowIds;
    if (loaded_)
        for (const VoucherLine& line : loaded_->voucher.lines)
            rowIds.insert(line.rowId.toString(), line.rowId);
    // Every row below the heading goes in, blank ones too, which usedLines() sorts out later. Each
    // line carries its grid row number, and confirmSave() and totaldrcr() rely on it to get back
    // to the cell.
    for (int row = 1; row < Grid1->rows(); ++row)
        v.lines.append({row, Grid1->text(row, Code), Grid1->text(row, Narration), Grid1->text(row, BankAccount),
                        Grid1->text(row, Cheque), Grid1->text(row, Debit), Grid1->text(row, Credit),
                        rowIds.value(Grid1->text(row, RowId))});
    return v;
}

bool Vou_Entry::confirmSave() {
    Voucher v = voucher();
    // The check comes before the question, so the user is asked to confirm only a voucher that
    // passed it.
    if (const auto refusal = checkVoucher(session_, v)) {
        tell(this, refusal->message);
        // A refusal with a row points at a grid cell; one without concerns the voucher as a whole
        // and sends the focus to the date.
        if (refusal->row > 0)
            moveTo(refusal->row, refusal->column);
        else
            Text6->setFocus();
        return false;
    }
    return ui::dialogs().message(
               ui::Message{QString(), QStringLiteral("Do you want to save it"), ui::Icon::None, ui::Buttons::YesNo},
               this) == ui::Answer::Yes;
}

bool Vou_Entry::SAVEDATA() {
    const SaveOutcome outcome = saveNewVoucher(session_, voucher());
    if (outcome.refusal) {
        tell(this, outcome.refusal->message);
        return false;
    }
    // The control number is a double, and QString::number() would write a large one with an
    // exponent: 1234567 would become 1.23457e+06. The cast to qint64 keeps every digit.
    Text5->setText(QString::number(qint64(outcome.controlNo)));
    Text9->setText(outcome.voucherNo);
    // Remembers the last cheque number filled in on a bank payment. It must be read here, because
    // ref() empties the grid right after the save. Where several lines have one, the lowest in the
    // grid counts; text that is no number gives 0.
    if (type() && type()->code == QLatin1String("BPV"))
        for (const VoucherLine& line : voucher().usedLines())
            if (!line.cheque.trimmed().isEmpty())
                lastChequeNo_ = line.cheque.toInt();
    tell(this, ui::Message{QString(), QStringLiteral("Save successful."), ui::Icon::Information});
    return true;
}

bool Vou_Entry::UPDATEDATA() {
    if (!loaded_)
        return false;
    // Both the voucher as loaded and the voucher as now on screen are passed, so the store
    // function has the two states to work from.
    const SaveOutcome outcome = changeVoucher(session_, *loaded_, voucher());
    if (outcome.refusal) {
        tell(this, outcome.refusal->message);
        return false;
    }
    return true;
}

void Vou_Entry::Command1_Click() {
    ui::guard([this] {
        if (!confirmSave())
            return;
        // When the save or the change is refused, the window is left untouched and the user can
        // correct the entry and try again.
        if (!(action == QLatin1String("SAVE") ? SAVEDATA() : UPDATEDATA()))
            return;
        saved();
    });
}

void Vou_Entry::saved() {
    ref();
    if (DrillFromFin)
        close();
}

// Takes the current row out of the grid only; the database is not touched until Save. The id of a
// loaded line is noted in Combo5, while a line typed new has none to note.
void Vou_Entry::Command2_Click() {
    const int row = Grid1->row();
    if (row < 1 || row >= Grid1->rows())
        return;
    if (!Grid1->text(row, RowId).isEmpty())
        Combo5->addItem(Grid1->text(row, RowId));
    Grid1->removeRows(row);
    // Keeps one row below the heading, so that there is still a place to type.
    if (Grid1->rows() < 2)
        Grid1->setRows(2);
}

// What this does depends on the state: with an empty action it only tells the user, for a new
// voucher it takes out the current grid row, and for a loaded one it deletes the whole stored
// voucher after a check and a question.
void Vou_Entry::Command3_Click() {
    ui::guard([this] {
        if (action.isEmpty()) {
            tell(this, ui::Message{QStringLiteral("Validate"), QStringLiteral("No Voucher to Delete!"),
                                   ui::Icon::Information});
            return;
        }
        if (action == QLatin1String("SAVE") || !loaded_) {
            const int row = Grid1->row();
            if (row >= 1 && row < Grid1->rows())
                Grid1->removeRows(row);
            return;
        }
        // The codes come from the loaded copy, not from the grid, because the stored voucher is
        // what gets deleted and the user may have changed the rows since.
        QStringList codes;
        for (const VoucherLine& line : loaded_->voucher.lines)
            codes << line.code;
        if (const auto refusal = checkStoredVoucher(session_, loaded_->exchange, loaded_->date, codes)) {
            tell(this, refusal->message);
            return;
        }
        if (ui::dialogs().message(ui::Message{QStringLiteral("Confirm?"),
                                              QStringLiteral("The Whole Voucher will be Deleted!,Are You Sure?"),
                                              ui::Icon::Question, ui::Buttons::YesNo},
                                  this) != ui::Answer::Yes)
            return;
        if (const auto refusal = deleteVoucher(session_, *loaded_)) {
            tell(this, refusal->message);
            return;
        }
        tell(this, ui::Message{QStringLiteral("Message"), QStringLiteral("Voucher Deleted"), ui::Icon::Information});
        Command5_Click();
    });
}

void Vou_Entry::Command4_Click() {
    // Lets the next choice of type fill the series list again after a loaded voucher had held it.
    seriesKept_ = false;
    close();
}

// Goes further than ref(), which keeps type and date for the next voucher: the type returns to
// Bank Payment Voucher and the date to the server's.
void Vou_Entry::Command5_Click() {
    ui::guard([this] {
        ref();
        Combo1->setEnabled(true);
        Combo1->setCurrentText(QStringLiteral("Bank Payment Voucher"));
        Combo1_Click();
        Text6->setText(session_.db().serverDate().toString(kDate));
        Text6->setFocus();
    });
}

void Vou_Entry::Command6_Click() {
    ui::guard([this] {
        const int row = std::max(1, Grid1->row());
        BankAcHelp help(session_, Grid1->text(row, Code), this);
        ui::runModal(help);
        // Leaving the look-up without a pick gives an empty number, and the cell then keeps what
        // it had.
        if (!help.v_BkAcno.isEmpty())
            Grid1->setText(row, BankAccount, help.v_BkAcno);
    });
}

void Vou_Entry::m_prevnarr_Click() {
    // Works only with the cursor in the narration column and below the heading, so F2 elsewhere
    // cannot overwrite another cell.
    if (Grid1->col() == Narration && Grid1->row() >= 1)
        Grid1->setText(Grid1->row(), Narration, lastNarration_);
}

void Vou_Entry::setdateformat(QLineEdit* TxtDate) {
    const QString text = TxtDate->text().trimmed();
    if (text.isEmpty())
        return;
    // Older screens rewrote any text here; one that makes no date is left for Save to refuse.
    const QString normal = normaliseDateText(text);
    // The rewritten text is tested before it replaces what was typed, so a failed reading never
    // destroys the user's input.
    if (readDateText(normal).isValid())
        TxtDate->setText(normal);
}

void Vou_Entry::totaldrcr() {
    // Adds up in whole paise, because doubles drift: 0.10 + 0.20 gives 0.30000000000000004,
    // whereas 10 + 20 is exactly 30 and shows as 0.30.
    qint64 debit = 0, credit = 0;
    for (const VoucherLine& line : voucher().usedLines()) {
        debit += paise(Grid1->number(line.row, Debit));
        credit += paise(Grid1->number(line.row, Credit));
    }
    Text3->setText(QString::number(double(debit) / 100, 'f', 2));
    Text4->setText(QString::number(double(credit) / 100, 'f', 2));
}

// A fresh grid's rows are locked; the entry opens them as it goes.
void Vou_Entry::emptyGrid() {
    // Shrinking to the heading row first throws away the old lines; going straight to 11 rows
    // would keep their text. The result is ten blank rows, 1 to 10, which the next line locks.
    Grid1->setRows(1);
    Grid1->setRows(11);
    Grid1->setReadOnly({1, -1, Grid1->rows() - 1, -1}, true);
}

void Vou_Entry::openRow(int row) {
    // Row 0 is the heading and must stay locked; a row past the end is ignored.
    if (row >= 1 && row < Grid1->rows())
        Grid1->setReadOnly(grid::Range::row(row), false);
}

// Empties the lines and totals but leaves the type, account, date and branch, so similar vouchers
// can be entered in a row. Text9 is left too, so the number just given stays readable after a
// save.
void Vou_Entry::ref() {
    emptyGrid();
    Text2->setText(QStringLiteral("UnPosted"));
    Text5->clear();
    // Reset together with loaded_: were one to stay behind, the next Save could be taken for a
    // change of the former voucher.
    action = QStringLiteral("SAVE");
    loaded_.reset();
    for (QLineEdit* box : {Text1, Text3, Text4, Text7, Text8})
        box->clear();
    Grid1->setCurrent(1, Code);
    Combo5->clear();
    Text6->setFocus();
    Check15->setChecked(false);
    Check16->setChecked(false);
    Combo7->setCurrentText(QString());
    // Undoes the lock that vouedit() puts on the type.
    Combo1->setEnabled(true);
    Combo6->setEnabled(true);
}

bool Vou_Entry::vouedit(const QString& VouType, double CONTROLNO, const QString& VouDate, const QString& VouNo,
                        bool Posted, const QString& EXCHANGE) {
    // Loading comes before ref(), but the window is cleared in either case: if nothing is found,
    // the caller gets false and an empty new voucher.
    const auto stored =
        loadVoucher(session_, VouType, CONTROLNO, readDateText(normaliseDateText(VouDate)), VouNo, Posted, EXCHANGE);
    ref();
    if (!stored)
        return false;
    const Voucher& v = stored->voucher;
    // Must be set before Combo1_Click() runs below, which would otherwise clear the series just
    // filled in.
    seriesKept_ = true;
    Combo7->setCurrentText(v.series);
    Combo10->setCurrentText(v.instrumentType);
    Combo11->setCurrentText(v.reason);
    Text10->setText(v.billDateText);
    Check15->setChecked(v.brokerage);
    Check16->setChecked(v.serviceTax);
    Text5->setText(QString::number(qint64(CONTROLNO)));
    Text6->setText(v.dateText);
    Text2->setText(VouNo);
    Check1->setChecked(!Posted);
    // Selected by type code, which is the item data. The call after it empties the account list
    // and bankcode, so the account is filled in only further down.
    Combo1->setCurrentIndex(Combo1->findData(stored->typeCode));
    Combo1_Click();
    // A loaded voucher keeps its type: another type would store a second voucher.
    Combo1->setEnabled(false);
    // The stored account is added as an item of its own and selected, so it shows even when the
    // list for this type does not contain it.
    if (!v.bankCashCode.isEmpty()) {
        Combo3->addItem(stored->bankCashName, v.bankCashCode);
        Combo3->setCurrentIndex(Combo3->count() - 1);
    }
    // Selecting the item in code does not run Combo3_Click(), so the code is set directly.
    bankcode = v.bankCashCode;
    Combo6->setCurrentText(EXCHANGE);
    Combo2->setCurrentText(v.branch);
    Combo4->setCurrentText(v.settlement);
    // The loaded lines, and the empty one below, open to change.
    Grid1->setRows(1);
    // One row for the heading, one for each line and a blank one: three lines give 5 rows, with
    // row 4 left empty for an addition.
    Grid1->setRows(int(v.lines.size()) + 2);
    int row = 1;
    for (const VoucherLine& line : v.lines) {
        Grid1->setText(row, Code, line.code);
        // The stored line has only the code, so the name is looked up for display.
        Grid1->setText(row, Name, GetPartyName(session_, line.code));
        Grid1->setText(row, Narration, line.narration);
        Grid1->setText(row, BankAccount, line.bankAccount);
        Grid1->setText(row, Cheque, line.cheque);
        Grid1->setText(row, Debit, line.debit);
        Grid1->setText(row, Credit, line.credit);
        Grid1->setText(row, RowId, line.rowId.toString());
        ++row;
    }
    // Has to come after ref(), which clears it, and before totaldrcr(), whose call of voucher()
    // takes the row ids from it.
    loaded_ = stored;
    totaldrcr();
    // Set near the end because both ref() and Combo1_Click() put SAVE here; set any earlier, Save
    // would store a second voucher.
    action = QStringLiteral("UPDATE");
    const bool locked = readMenuRights(session_).isLocked(QStringLiteral("Voucher Entry"));
    if (locked) {
        // The store refuses such a user too, whatever the buttons say.
        Command1->setEnabled(false);
        Command3->setEnabled(false);
        m_save->setEnabled(false);
        m_delete->setEnabled(false);
    }
    return true;
}

}  // namespace velto::accounts
