#include "MarginEditNew.h"

#include "Margin_Para.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/ExcludeElmSetting.h"
#include "margin/MarginDay.h"
#include "margin/MarginEditRules.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"
#include "platform/numbers/Decimal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

const QColor kSheet(187, 210, 221);
const QColor kShort(187, 204, 187);
constexpr int kShownRows = 15;
constexpr int kRefreshedRows = 10;
constexpr int kWidened = 3;  // characters the three margin columns gain

const char* const kHeadings[] = {"File Code",
                                 "Client Name",
                                 "Client Id",
                                 "Total Margin",
                                 "Extreme Loss",
                                 "Initial Margin",
                                 "Deposit Margin",
                                 "Margin A/c",
                                 "Security A/c",
                                 "Dem Val",
                                 "Fin Bal",
                                 "Adjust-Mg Dr",
                                 "Row Id",
                                 "Spec Margin",
                                 "Short Fall",
                                 "Comm Bal",
                                 "MCX Currency",
                                 "BSE Bal",
                                 "ShortFall with Comm+MCX+BSE Bal",
                                 "Bank Receipt(T+1)",
                                 "DP POA",
                                 "FDR",
                                 "MTM T1"};

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }
QString amount(double v) { return format::formatValue(v, QStringLiteral("0.00"), db::FieldKind::Number); }
QString plain(double v) { return QString::number(decimalValue(v), 'g', 15); }

}  // namespace

MarginEditNew::MarginEditNew(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), variants(MarginFirmVariants::of(session.vars)), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("MarginEditNew"));
    setWindowTitle(QStringLiteral("Margin Edit"));
    buildControls();
    buildLayout();
    connectHandlers();
    resize(1200, 760);
    ui::guard([this] { Form_Load(); });
}

void MarginEditNew::connectHandlers() {
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    auto item = [&](const char* caption, QKeySequence key, auto handler) {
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
    options->addSeparator();
    // The penalty windows belong to the penalty screens; greyed until attached.
    const std::pair<const char*, const char*> penalties[] = {
        {"Penality Posting on the Basis of File(NSE)", "ShortPenal"}, {"Prov Penality Posting", "Prov_Penality"}};
    for (const auto& [caption, name] : penalties) {
        QAction* a = options->addAction(QString::fromLatin1(caption), this,
                                        [this, name = QString::fromLatin1(name)] { openByName(name, false); });
        a->setEnabled(registry_ && registry_->hasWindow(QString::fromLatin1(name)));
    }
    options->addAction(QStringLiteral("Default Parameter"), this, [this] { mnuDefaultParameter_Click(); });
    QAction* log = options->addAction(QStringLiteral("Penality Log"), this,
                                      [this] { openByName(QStringLiteral("Penality_Log"), true); });
    log->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("Penality_Log")));
    layout()->setMenuBar(bar);

    connect(Command11, &QPushButton::clicked, this, &MarginEditNew::Command11_Click);
    connect(Command10, &QPushButton::clicked, this, &MarginEditNew::Command10_Click);
    connect(Command9, &QPushButton::clicked, this, &MarginEditNew::Command9_Click);
    connect(Command8, &QPushButton::clicked, this, &MarginEditNew::Command8_Click);
    connect(Command7, &QPushButton::clicked, this, &MarginEditNew::Command7_Click);
    connect(Command4, &QPushButton::clicked, this, &MarginEditNew::Command4_Click);
    // The statements are mailed by the mail screen: greyed while none is attached.
    Command4->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("frmsendmail")));

    connect(Command1, &QPushButton::clicked, this, &MarginEditNew::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &MarginEditNew::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &MarginEditNew::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &MarginEditNew::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    connect(Combo2, &QComboBox::textActivated, this, [this] { ui::guard([this] { Combo2_Click(); }); });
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
}

void MarginEditNew::Form_Load() {
    Combo2->addItems({QStringLiteral("NSE"), QStringLiteral("USE"), QStringLiteral("BSE")});
    Combo1->setCurrentText(QStringLiteral("MG13"));
    Combo2->setCurrentText(session_.currentExchange == QLatin1String("USE") ? QStringLiteral("USE")
                                                                            : QStringLiteral("NSE"));
    Grid1->setCols(ColumnCount + 1);
    for (int col = FileCode; col <= ColumnCount; ++col)
        Grid1->setText(0, col, QString::fromLatin1(kHeadings[col - 1]));
    const int character = fontMetrics().averageCharWidth();
    for (int col : {TotalMargin, ExtremeLoss, InitialMargin})
        Grid1->setColWidth(col, Grid1->colWidth(col) + kWidened * character);
    Grid1->setColMaxLength(FileCode, 20);
    Grid1->setColMaxLength(ClientId, 10);
    Grid1->setColHidden(RowId, true);
    Grid1->setColHidden(AdjustMgDr, true);
    Grid1->setRowHeight(0, 30);
    Grid1->setRows(kShownRows + 1);
    Grid1->setBackColor(grid::Range::all(), kSheet);

    const QString exchange = Combo2->currentText();
    const QDate today = GetServerDate(session_);
    Text1->setText(dmy(today));
    Text7->setText(marginExportFolder(session_, exchange));
    Text5->setText(marginUploadPath(session_, exchange, today));
    Text6->setText(dmy(today));

    if (variants.capitalBalanceByDefault)
        Check9->setChecked(true);
    if (variants.chequesAndOptionMtmByDefault) {
        Check24->setChecked(true);
        Check25->setChecked(true);
    }
    presetExclElm();
    if (variants.siblingsByDefault) {
        for (QCheckBox* box : {Check7, Check11, Check9, Check26, Check16, Check15, Check12, Check29})
            box->setChecked(true);
        Option5->setChecked(true);
    }
}

void MarginEditNew::presetExclElm() {
    const std::optional<QString> value = excludeElmOf(session_, Combo2->currentText());
    if (!value)
        return;
    (*value == QLatin1String("Y") ? Check28 : Check14)->setChecked(true);
}

void MarginEditNew::Combo2_Click() { presetExclElm(); }

QDate MarginEditNew::marginDate() const { return ToDbDate(Text1->text()); }
QDate MarginEditNew::asOnDate() const { return ToDbDate(Text6->text()); }

void MarginEditNew::Command1_Click() {
    ui::guard([this] { showDay(); });
}

void MarginEditNew::showDay() {
    showRows(
        readMarginRows(session_, {marginDate(), Combo2->currentText(), Combo1->currentText(), Check22->isChecked()}));
    shownDate = marginDate();
    shownExchange = Combo2->currentText();
}

void MarginEditNew::showRows(const MarginRows& rows) {
    const qsizetype count = rows.rows.size();
    Grid1->setRows(1);
    Grid1->setRows(int(count < kShownRows ? kShownRows : count + 1) + 1);
    Grid1->setBackColor(grid::Range::all(), kSheet);
    for (qsizetype i = 0; i < count; ++i)
        writeRow(int(i) + 1, rows.rows[i]);
    Text2->setText(plain(rows.extremeLoss));
    Text3->setText(plain(rows.initialMargin + (variants.specialMarginInInitialTotal ? rows.specialMargin : 0)));
    Text4->setText(plain(rows.deposit));
}

void MarginEditNew::writeRow(int row, const MarginRow& r) {
    if (r.belowMargin())
        Grid1->setBackColor(grid::Range::row(row), kShort);
    const std::pair<Column, QString> cells[] = {
        {FileCode, r.actualCode},
        {ClientName, r.clientName},
        {ClientId, r.clientCode},
        {TotalMargin, amount(r.margin)},
        {ExtremeLoss, amount(r.extremeLoss)},
        {InitialMargin, amount(r.initialMargin)},
        {DepositMargin, amount(r.deposit())},
        {MarginAc, plain(r.marginCredit)},
        {SecurityAc, plain(r.securityCredit)},
        {DemVal, plain(r.dematValue)},
        {FinBal, plain(r.financialBalance)},
        {RowId, r.key.text()},
        {SpecMargin, plain(r.specialMargin)},
        {ShortFall, plain(r.shortfall())},
        {CommBal, plain(r.commodityBalance)},
        {McxCurrency, plain(r.mcxBalance)},
        {BseBal, plain(r.bseBalance)},
        {ShortFallWithBalances, plain(r.shortfallAfterBalances())},
        {BankReceipt, plain(r.bankReceipts)},
        {DpPoa, plain(r.dpPoa)},
        {Fdr, plain(r.fdrValue)},
        {MtmT1, plain(r.mtmT1)},
    };
    for (const auto& [col, text] : cells)
        Grid1->setText(row, col, text);
}

MarginSaveRequest MarginEditNew::saveRequest() const {
    MarginSaveRequest r = MarginEditRules::of(Combo2->currentText()).saveRequest(Combo2->currentText());
    r.marginDate = marginDate();
    r.fileType = Combo1->currentText();
    r.interestFutures = Check22->isChecked();
    r.depositIsMargin = Check1->isChecked();
    r.depositIsMarginPlus = Check2->isChecked();
    r.shownDate = shownDate;
    r.shownExchange = shownExchange;
    for (int row = 1; row < Grid1->rows(); ++row)
        r.rows << MarginEdit{Grid1->text(row, FileCode),      Grid1->text(row, ClientId),
                             Grid1->text(row, TotalMargin),   Grid1->text(row, ExtremeLoss),
                             Grid1->text(row, InitialMargin), Grid1->text(row, DepositMargin),
                             Grid1->text(row, SecurityAc),    Grid1->text(row, RowId)};
    r.deletions = pendingDeletions;
    return r;
}

void MarginEditNew::Command3_Click() {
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

void MarginEditNew::Command5_Click() {
    const int row = Grid1->row();
    if (row < 1)
        return;
    if (const std::optional<MarginRowKey> key = MarginRowKey::parse(Grid1->text(row, RowId)))
        pendingDeletions << *key;
    Grid1->removeRows(row);
}

void MarginEditNew::Command6_Click() {
    ui::guard([this] {
        Grid1->setRows(1);
        Grid1->setRows(kRefreshedRows + 1);
        Grid1->setBackColor(grid::Range::all(), kSheet);
        Text1->setText(dmy(GetServerDate(session_)));
        Check1->setChecked(false);
        for (QLineEdit* box : {Text2, Text3, Text4})
            box->clear();
    });
}

void MarginEditNew::Text1_LostFocus() {
    CheckDateBox(Text1);
    ui::guard([this] {
        const std::optional<MarginDay> day =
            MarginDay::derive(session_, Combo2->currentText(), readDateText(Text1->text()));
        if (!day)
            return;
        Text5->setText(day->uploadPath);
        Text6->setText(dmy(day->asOnDate));
        Text8->setText(dmy(day->nextDay));
        showSettlements(day->settlements);
        rateDate = day->rateDate;
    });
}

void MarginEditNew::Text6_LostFocus() {
    CheckDateBox(Text6);
    ui::guard([this] {
        const QDate day = readDateText(Text6->text());
        if (day.isValid())
            showSettlements(settlementsBefore(session_, day));
    });
}

void MarginEditNew::showSettlements(const std::optional<MarginSettlements>& settlements) {
    // Without a separate NSE database the boxes keep what they held.
    if (!settlements)
        return;
    Combo3->setCurrentText(settlements->nse);
    Combo4->setCurrentText(settlements->bse);
}

void MarginEditNew::Grid1_LeaveCell(int row, int col) {
    if (col != FileCode || row < 1)
        return;
    ui::guard([this, row] {
        const std::optional<db::Row> client = session_.db().queryRow(
            QStringLiteral("SELECT PAR_NAME FROM %1 WHERE PAR_CODE = ?").arg(session_.table(tables::CUPARTYMST)),
            {Grid1->text(row, FileCode)});
        if (client)
            Grid1->setText(row, ClientName, client->text(0));
    });
}

void MarginEditNew::mnuDefaultParameter_Click() {
    Margin_Para window(session_, this);
    ui::runModal(window);
}

void MarginEditNew::openByName(const QString& name, bool modal) {
    if (registry_)
        registry_->open(name, {}, modal ? Modality::Modal : Modality::Modeless);
}

}  // namespace velto::margin
