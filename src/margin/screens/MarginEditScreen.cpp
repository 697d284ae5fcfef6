#include "MarginEditScreen.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/ExcludeElmSetting.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"
#include "platform/numbers/Decimal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace velto::margin {

namespace {

const QColor kSheet(187, 210, 221);
const QColor kShort(187, 204, 187);
constexpr int kShownRows = 15;
constexpr int kRefreshedRows = 10;
constexpr int kWidened = 3;  // characters the three margin columns gain

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }
QString amount(double v) { return format::formatValue(v, QStringLiteral("0.00"), db::FieldKind::Number); }
QString plain(double v) { return QString::number(decimalValue(v), 'g', 15); }

QLineEdit* total(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// The value a cell shows of a row; text cells have none.
std::optional<double> numberOf(MarginCell cell, const MarginRow& r) {
    switch (cell) {
    case MarginCell::TotalMargin:
        return r.margin;
    case MarginCell::ExtremeLoss:
        return r.extremeLoss;
    case MarginCell::InitialMargin:
        return r.initialMargin;
    case MarginCell::RegularMargin:
        return r.regularMargin;
    case MarginCell::SpecialMargin:
        return r.specialMargin;
    case MarginCell::DepositMargin:
        return r.deposit();
    case MarginCell::MarginAc:
        return r.marginCredit;
    case MarginCell::SecurityAc:
        return r.securityCredit;
    case MarginCell::DemVal:
        return r.dematValue;
    case MarginCell::FinBal:
        return r.financialBalance;
    case MarginCell::ShortFall:
        return r.shortfall();
    case MarginCell::CommBal:
        return r.commodityBalance;
    case MarginCell::CurrencyBal:
        return r.mcxBalance;
    case MarginCell::BseBal:
        return r.bseBalance;
    case MarginCell::ShortFallWithBalances:
        return r.shortfallAfterBalances();
    case MarginCell::BankReceipt:
        return r.bankReceipts;
    case MarginCell::DpPoa:
        return r.dpPoa;
    case MarginCell::Fdr:
        return r.fdrValue;
    case MarginCell::MtmT1:
        return r.mtmT1;
    default:
        return std::nullopt;
    }
}

QString textOf(const MarginColumn& c, const MarginRow& r) {
    switch (c.cell) {
    case MarginCell::FileCode:
        return r.actualCode;
    case MarginCell::ClientName:
        return r.clientName;
    case MarginCell::ClientId:
        return r.clientCode;
    case MarginCell::RowId:
        return r.key.text();
    case MarginCell::AdjustMgDr:
        return {};
    default:
        break;
    }
    const double v = numberOf(c.cell, r).value_or(0);
    return c.twoDecimals ? amount(v) : plain(v);
}

}  // namespace

QCheckBox* MarginEditScreen::checkBox(const char* caption, QWidget* parent, bool ticked) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setChecked(ticked);
    return box;
}

MarginEditScreen::MarginEditScreen(Session& session, ScreenRegistry* registry, const QString& exchange, QWidget* parent)
    : QDialog(parent),
      rules(MarginEditRules::of(exchange)),
      variants(MarginFirmVariants::of(session.vars)),
      session_(session),
      registry_(registry) {
    Combo2 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text5 = new QLineEdit(this);
    Command10 = ui::button(QStringLiteral("Export "), this);
    Check30 = checkBox("New Format", this, true);
    Frame1 = new QGroupBox(QStringLiteral("Row"), this);
    Command5 = ui::button(QStringLiteral("Delete(Ctr+D)"), this);
    Command5->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command3 = ui::button(QStringLiteral("Save(F9)"), this);
    Command6 = ui::button(QStringLiteral("Refresh(F2)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command2->setAutoDefault(false);
    Grid1 = new grid::Grid(this);
    Text2 = total(this);
    Text3 = total(this);
    Text4 = total(this);
    Check1 = checkBox("Make Deposit Margin=Total Margin", this);
    Check2 = checkBox("Make Deposit Margin=Total Margin +1500", this);
    Text6 = ui::textBox(this, 10);
    Command11 = ui::button(QStringLiteral("Update Deposit Margin"), this);
    Check14 = checkBox("Variance Apply", this, true);
    Check28 = checkBox("Exclude ELM Variance Apply", this);
    Combo3 = new QComboBox(this);
    Combo3->setEditable(true);
    Combo4 = new QComboBox(this);
    Combo4->setEditable(true);
    Frame2 = new QGroupBox(this);
    Option1 = new QRadioButton(QStringLiteral("Report1"), Frame2);
    Option2 = new QRadioButton(QStringLiteral("Report2"), Frame2);
    Option7 = new QRadioButton(QStringLiteral("Report3"), Frame2);
    Option6 = new QRadioButton(QStringLiteral("Daily Margin"), Frame2);
    Check4 = checkBox("Short Only", this);
    Command9 = ui::button(QStringLiteral("View(F11)"), this);
    Command8 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command7 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Email With Log"), this);
    for (QWidget* field : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text5)})
        EnterMovesOn(field);
    // The upload path keeps its letters: file names are told apart by case here.
    UpperCaseBox(Text1);
}

QMenu* MarginEditScreen::connectShared() {
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    auto item = [&](const char* caption, const QKeySequence& key, auto handler) {
        QAction* a = options->addAction(QString::fromLatin1(caption), this, handler);
        a->setShortcut(key);
        return a;
    };
    item("Show", Qt::Key_F8, [this] { Command1_Click(); });
    item("Save", Qt::Key_F9, [this] { Command3_Click(); });
    item("Refresh", Qt::Key_F2, [this] { Command6_Click(); });
    mnuView = item("View", Qt::Key_F11, [this] { Command9->click(); });
    mnuDosPrint = item("Dos Print", Qt::Key_F12, [this] { Command8->click(); });
    mnuExport = item("Export", Qt::Key_F7, [this] { Command7->click(); });
    layout()->setMenuBar(bar);

    connect(Command11, &QPushButton::clicked, this, &MarginEditScreen::Command11_Click);
    connect(Command10, &QPushButton::clicked, this, &MarginEditScreen::Command10_Click);
    connect(Command9, &QPushButton::clicked, this, &MarginEditScreen::Command9_Click);
    connect(Command8, &QPushButton::clicked, this, &MarginEditScreen::Command8_Click);
    connect(Command7, &QPushButton::clicked, this, &MarginEditScreen::Command7_Click);
    connect(Command4, &QPushButton::clicked, this, &MarginEditScreen::Command4_Click);
    // The statements are mailed by the mail screen: greyed while none is attached.
    Command4->setEnabled(isAttached(QStringLiteral("frmsendmail")));

    connect(Command1, &QPushButton::clicked, this, &MarginEditScreen::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &MarginEditScreen::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &MarginEditScreen::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &MarginEditScreen::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    connect(Check28, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            Check14->setChecked(false);
    });
    connect(Check14, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            Check28->setChecked(false);
    });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onGotFocus(Text6, [this] { SelectAllText(Text6); });
    onLostFocus(Text6, [this] { Text6_LostFocus(); });
    connect(Grid1, &grid::Grid::keyPress, this, [](QChar& c) { c = c.toUpper(); });
    connect(Grid1, &grid::Grid::leaveCell, this,
            [this](int row, int col, int, int, bool&) { Grid1_LeaveCell(row, col); });
    return options;
}

void MarginEditScreen::loadDay(const QString& exchange) {
    Combo2->addItems(rules.exchanges);
    Combo2->setCurrentText(exchange);
    Grid1->setCols(int(rules.columns.size()) + 1);
    for (int col = 1; col <= rules.columns.size(); ++col) {
        Grid1->setText(0, col, rules.columns[col - 1].heading);
        Grid1->setColHidden(col, rules.columns[col - 1].hidden);
    }
    const int character = fontMetrics().averageCharWidth();
    for (int col = rules.columnOf(MarginCell::TotalMargin), last = col + 2; col <= last; ++col)
        Grid1->setColWidth(col, Grid1->colWidth(col) + kWidened * character);
    Grid1->setColMaxLength(rules.columnOf(MarginCell::FileCode), 20);
    Grid1->setColMaxLength(rules.columnOf(MarginCell::ClientId), 10);
    Grid1->setRowHeight(0, 30);
    Grid1->setRows(kShownRows + 1);
    Grid1->setBackColor(grid::Range::all(), kSheet);

    const QDate today = GetServerDate(session_);
    Text1->setText(dmy(today));
    Text6->setText(dmy(today));
    collateralPriceDate = today;
    presetExclElm();
}

void MarginEditScreen::presetExclElm() {
    const std::optional<QString> value = excludeElmOf(session_, Combo2->currentText());
    if (!value)
        return;
    (*value == QLatin1String("Y") ? Check28 : Check14)->setChecked(true);
}

QString MarginEditScreen::fileType() const { return QStringLiteral("MG13"); }
bool MarginEditScreen::interestFutures() const { return false; }

QDate MarginEditScreen::marginDate() const { return ToDbDate(Text1->text()); }
QDate MarginEditScreen::asOnDate() const { return ToDbDate(Text6->text()); }

void MarginEditScreen::Command1_Click() {
    ui::guard([this] { showDay(); });
}

void MarginEditScreen::showDay() {
    showRows(
        readMarginRows(session_, {marginDate(), Combo2->currentText(), fileType(), interestFutures(), rules.parts}));
    shownDate = marginDate();
    shownExchange = Combo2->currentText();
}

void MarginEditScreen::showRows(const MarginRows& rows) {
    const qsizetype count = rows.rows.size();
    Grid1->setRows(1);
    Grid1->setRows(int(count < kShownRows ? kShownRows : count + 1) + 1);
    Grid1->setBackColor(grid::Range::all(), kSheet);
    for (qsizetype i = 0; i < count; ++i)
        writeRow(int(i) + 1, rows.rows[i]);
    if (rules.totalsOfRegularMargin) {
        Text2->setText(plain(0));
        Text3->setText(plain(rows.regularMargin));
    } else {
        Text2->setText(plain(rows.extremeLoss));
        Text3->setText(plain(rows.initialMargin + (variants.specialMarginInInitialTotal ? rows.specialMargin : 0)));
    }
    Text4->setText(plain(rows.deposit));
}

void MarginEditScreen::writeRow(int row, const MarginRow& r) {
    const bool shortOfMargin = rules.shortOnShownDeposit ? r.deposit() < r.margin : r.belowMargin();
    if (shortOfMargin)
        Grid1->setBackColor(grid::Range::row(row), kShort);
    for (int col = 1; col <= rules.columns.size(); ++col)
        Grid1->setText(row, col, textOf(rules.columns[col - 1], r));
}

QString MarginEditScreen::gridText(MarginCell cell, int row) const {
    const int col = rules.columnOf(cell);
    return col ? Grid1->text(row, col) : QString();
}

MarginSaveRequest MarginEditScreen::saveRequest() const {
    MarginSaveRequest r = rules.saveRequest(Combo2->currentText());
    r.marginDate = marginDate();
    r.fileType = fileType();
    r.interestFutures = interestFutures();
    r.depositIsMargin = Check1->isChecked();
    r.depositIsMarginPlus = Check2->isChecked();
    r.shownDate = shownDate;
    r.shownExchange = shownExchange;
    const bool regular = rules.parts == MarginParts::RegularAndSpecial;
    for (int row = 1; row < Grid1->rows(); ++row)
        r.rows << MarginEdit{gridText(MarginCell::FileCode, row),
                             gridText(MarginCell::ClientId, row),
                             gridText(MarginCell::TotalMargin, row),
                             gridText(regular ? MarginCell::RegularMargin : MarginCell::ExtremeLoss, row),
                             gridText(regular ? MarginCell::SpecialMargin : MarginCell::InitialMargin, row),
                             gridText(MarginCell::DepositMargin, row),
                             gridText(MarginCell::SecurityAc, row),
                             gridText(MarginCell::RowId, row)};
    r.deletions = pendingDeletions;
    return r;
}

void MarginEditScreen::Command3_Click() {
    const MarginSaveRequest request = saveRequest();
    if (const QString refusal = MarginSave::shownDayRefusal(request); !refusal.isEmpty()) {
        ui::dialogs().message({QStringLiteral("Validate"), refusal, ui::Icon::Information, ui::Buttons::Ok}, this);
        return;
    }
    const bool saved = ui::guard([this, &request] {
        MarginSave(session_).run(request);
        pendingDeletions.clear();
    });
    if (!saved)
        return;
    if (!ui::guard([this] { showDay(); }))
        return;
    ui::dialogs().message({QStringLiteral("Message"), QStringLiteral("Margin File Saved Successfully"),
                           ui::Icon::Information, ui::Buttons::Ok},
                          this);
}

void MarginEditScreen::Command5_Click() {
    const int row = Grid1->row();
    if (row < 1)
        return;
    if (const std::optional<MarginRowKey> key = MarginRowKey::parse(gridText(MarginCell::RowId, row)))
        pendingDeletions << *key;
    Grid1->removeRows(row);
}

void MarginEditScreen::Command6_Click() {
    ui::guard([this] {
        Grid1->setRows(1);
        Grid1->setRows(kRefreshedRows + 1);
        Grid1->setBackColor(grid::Range::all(), kSheet);
        if (rules.refreshEmptiesDate)
            Text1->clear();
        else
            Text1->setText(dmy(GetServerDate(session_)));
        Check1->setChecked(false);
        for (QLineEdit* box : {Text2, Text3, Text4})
            box->clear();
    });
}

void MarginEditScreen::Text1_LostFocus() {
    CheckDateBox(Text1);
    ui::guard([this] {
        const std::optional<MarginDay> day =
            MarginDay::derive(session_, Combo2->currentText(), readDateText(Text1->text()));
        if (!day)
            return;
        Text5->setText(day->uploadPath);
        Text6->setText(dmy(day->asOnDate));
        if (nextDayBox_)
            nextDayBox_->setText(dmy(day->nextDay));
        showSettlements(day->settlements);
        rateDate = day->rateDate;
        collateralPriceDate = day->collateralPriceDate;
    });
}

void MarginEditScreen::Text6_LostFocus() {
    CheckDateBox(Text6);
    ui::guard([this] {
        const QDate day = readDateText(Text6->text());
        if (day.isValid())
            showSettlements(settlementsBefore(session_, day));
    });
}

void MarginEditScreen::showSettlements(const std::optional<MarginSettlements>& settlements) {
    // Without a separate NSE database the boxes keep what they held.
    if (!settlements)
        return;
    Combo3->setCurrentText(settlements->nse);
    Combo4->setCurrentText(settlements->bse);
}

void MarginEditScreen::Grid1_LeaveCell(int row, int col) {
    const int fileCode = rules.columnOf(MarginCell::FileCode);
    if (col != fileCode || row < 1)
        return;
    ui::guard([this, row, fileCode] {
        const std::optional<db::Row> client = session_.db().queryRow(
            QStringLiteral("SELECT PAR_NAME FROM %1 WHERE PAR_CODE = ?").arg(session_.table(tables::CUPARTYMST)),
            {Grid1->text(row, fileCode)});
        if (client)
            Grid1->setText(row, rules.columnOf(MarginCell::ClientName), client->text(0));
    });
}

bool MarginEditScreen::isAttached(const QString& name) const { return registry_ && registry_->hasWindow(name); }

void MarginEditScreen::openByName(const QString& name, bool modal) {
    if (registry_)
        registry_->open(name, {}, modal ? Modality::Modal : Modality::Modeless);
}

}  // namespace velto::margin
