#include "dlytrd.h"

#include "DatePicker.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::trades {

namespace {

const QStringList kHeadings{"Exchange",     "Client Code", "Client Name", "Org. Client", "Trade No.",   "Trade Time",
                            "Trade Date",   "Order No.",   "Order Time",  "Symbol",      "Expiry Date", "Option Type",
                            "Strike Price", "Multiplier",  "Buy/Sale",    "Qty.",        "Trade Price", "Value",
                            "Net. Price",   "Pan No.",     "Brok.",       "Userid"};
constexpr int kColumns = 22;
constexpr int kTitleRows = 3;  // company, period, exchange; the headings below them
constexpr int kQuantity = 16, kValue = 18, kBrokerage = 21;

}  // namespace

dlytrd::dlytrd(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("dlytrd"));
    setWindowTitle(QStringLiteral("Trade Check List"));
    Combo1 = new QComboBox(this);
    DTP1 = datePicker(this);
    DTP2 = datePicker(this);
    Combo2 = new QComboBox(this);
    Combo2->addItems({QStringLiteral("ACTUAL"), QStringLiteral("SHORT")});
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    Command5 = new QToolButton(this);
    Command5->setText(QStringLiteral("..."));
    Command5->setToolTip(QStringLiteral("Client Help"));
    Text2 = ui::textBox(this, 12);
    Text3 = ui::textBox(this, 20);
    Check1 = new QCheckBox(QStringLiteral("Include CM Trades"), this);
    Check2 = new QCheckBox(QStringLiteral("Cnote No"), this);
    auto* frame = new QGroupBox(QStringLiteral("Order By"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("Trade Date/Client"), frame);
    Option2 = new QRadioButton(QStringLiteral("Client/Trade Date"), frame);
    Option3 = new QRadioButton(QStringLiteral("Date/Trade No"), frame);
    Option1->setChecked(true);
    auto* order = new QHBoxLayout(frame);
    for (QRadioButton* o : {Option1, Option2, Option3})
        order->addWidget(o);
    Grid2 = new grid::Grid(this);
    CRViewer1 = new report::ReportViewer(this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command6 = ui::button(QStringLiteral("Show"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F12)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Picture1 = new QToolButton(this);
    Picture1->setText(QStringLiteral("XLS"));
    Picture1->setToolTip(QStringLiteral("Export to Excel"));

    auto* menus = new QMenuBar(this);
    QMenu* options = menus->addMenu(QStringLiteral("&Option"));
    options->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, &dlytrd::Command1_Click);
    options->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, &dlytrd::Command2_Click);
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, &dlytrd::Command3_Click);
    options->addAction(QStringLiteral("Client Help"), QKeySequence(Qt::Key_F3), this, &dlytrd::Command5_Click);
    options->addAction(QStringLiteral("Exit"), this, &dlytrd::Command4_Click);
    ui::exitOnEscape(*this, [this] { Command4_Click(); });

    auto* fields = new QGridLayout;
    const auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    fields->addWidget(label("Exchange"), 0, 0);
    fields->addWidget(Combo1, 0, 1);
    fields->addWidget(label("Trade Date"), 0, 2);
    fields->addWidget(DTP1, 0, 3);
    fields->addWidget(label("To"), 0, 4);
    fields->addWidget(DTP2, 0, 5);
    fields->addWidget(label("Actual/Short"), 0, 6);
    fields->addWidget(Combo2, 0, 7);
    fields->addWidget(label("Client"), 1, 0);
    fields->addLayout(ui::inRow({Text1, Command5}), 1, 1);
    fields->addWidget(label("User ID"), 1, 2);
    fields->addWidget(Text2, 1, 3);
    fields->addWidget(label("Value>="), 1, 4);
    fields->addWidget(Text3, 1, 5);
    fields->addWidget(Check1, 1, 6);
    fields->addWidget(Check2, 1, 7);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(frame);
    buttons->addStretch();
    for (QWidget* b : std::initializer_list<QWidget*>{Picture1, Command6, Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(Grid2, 1);
    layout->addWidget(CRViewer1, 1);

    connect(Command1, &QPushButton::clicked, this, &dlytrd::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &dlytrd::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &dlytrd::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &dlytrd::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &dlytrd::Command4_Click);
    connect(Command5, &QToolButton::clicked, this, &dlytrd::Command5_Click);
    connect(Picture1, &QToolButton::clicked, this, &dlytrd::Picture1_Click);
    onLostFocus(DTP1, [this] { DTP1_LostFocus(); });

    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Grid2->setCols(1 + kColumns);
    Grid2->setReadOnly(grid::Range::all(), true);
    Grid2->hide();
}

std::optional<TradeCheckRequest> dlytrd::request() {
    TradeCheckRequest r;
    const QString value = Text3->text().trimmed();
    if (!value.isEmpty()) {
        bool ok = false;
        const double minimum = QLocale::c().toDouble(value, &ok);
        if (!ok) {
            ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Value"), ui::Icon::Information,
                           ui::Buttons::Ok, this);
            return std::nullopt;
        }
        r.minimumValue = minimum;
    }
    r.exchange = Combo1->currentText();
    r.from = DTP1->date();
    r.to = DTP2->date();
    r.shortCodes = Combo2->currentText() != QLatin1String("ACTUAL");
    r.client = Text1->text();
    r.userId = Text2->text();
    r.ownTrades = Check1->isChecked();
    r.order = Option2->isChecked()   ? TradeCheckOrder::ClientDate
              : Option3->isChecked() ? TradeCheckOrder::DateTradeNo
                                     : TradeCheckOrder::DateClient;
    return r;
}

void dlytrd::DTP1_LostFocus() { DTP2->setDate(DTP1->date()); }

void dlytrd::ShowTrades() {
    const auto r = request();
    if (!r)
        return;
    ui::BusyPointer busy;
    Grid2->setRows(1 + kTitleRows);
    Grid2->setFixedRows(kTitleRows + 1);  // the headings row is fixed too
    for (int c = 0; c < kColumns; ++c)
        Grid2->setText(kTitleRows, c + 1, kHeadings[c]);
    // Appended a chunk at a time: the grid grows and repaints once per chunk.
    QList<QStringList> chunk;
    tradeCheckGridRows(session_, *r, [&](const QStringList& row) {
        chunk.append(row);
        if (chunk.size() == 5000) {
            Grid2->appendRows(chunk);
            chunk.clear();
        }
    });
    Grid2->appendRows(chunk);
    const QStringList titles{session_.vars.companyName, tradeCheckPeriod(*r),
                             QStringLiteral("Exchange :-") + r->exchange};
    for (int row = 0; row < kTitleRows; ++row) {
        Grid2->setText(row, 1, titles[row]);
        Grid2->merge({row, 1, row, kColumns});
        Grid2->setBold({row, 1, row, kColumns}, true);
        Grid2->setFontSize({row, 1, row, kColumns}, 11);
    }
    Grid2->setBold({kTitleRows, 1, kTitleRows, kColumns}, true);
    Grid2->setColFormat(kQuantity, QStringLiteral("0"));
    Grid2->setColFormat(kValue, QStringLiteral("0.00"));
    Grid2->setColFormat(kBrokerage, QStringLiteral("0.00"));
    Grid2->appendRows(QList<QStringList>(3));
    ShowGridTotal();
}

void dlytrd::ShowGridTotal() {
    Grid2->appendRows({{QStringLiteral("TOTAL : -")}});
    const int total = Grid2->rows() - 1;
    // The figures as the grid shows them, values already to two decimals.
    for (const int col : {kQuantity, kValue, kBrokerage})
        Grid2->setText(total, col, format::plainForm(Grid2->total(col, 1, total - 1)));
    Grid2->setBold({total, 1, total, kColumns}, true);
    Grid2->autoFit();
}

std::shared_ptr<report::Report> dlytrd::plainReport() {
    const auto r = request();
    if (!r)
        return nullptr;
    auto report = tradeCheckReport(session_, *r, false);
    report::choosePrinter(*report, report::kDotMatrixPrinters, true);
    return report;
}

void dlytrd::view(bool contractNotes) {
    const auto r = request();
    if (!r)
        return;
    ui::BusyPointer busy;
    auto report = tradeCheckReport(session_, *r, contractNotes);
    report::choosePrinter(*report, report::kDotMatrixPrinters, true);
    Grid2->hide();
    CRViewer1->show();
    CRViewer1->setReportSource(report);
    CRViewer1->ViewReport();
}

void dlytrd::showTRD() { view(false); }
void dlytrd::showTRD_new() { view(true); }

QString dlytrd::TRDexp() {
    // Built from the fields as they stand at each export, whatever the last
    // View showed: older versions printed the last View's report, another
    // period or exchange, or failed after a View of the contract notes.
    const auto report = plainReport();
    if (!report)
        return {};
    return report::exportText(*report, kTradeCheckText, windowTitle(), DTP2->date(), this);
}

void dlytrd::Command1_Click() {
    ui::guard([this] { Check2->isChecked() ? showTRD_new() : showTRD(); });
}

void dlytrd::Command6_Click() {
    CRViewer1->hide();
    Grid2->show();
    ui::guard([this] { ShowTrades(); });
}

void dlytrd::Command2_Click() {
    ui::guard([this] {
        const auto report = plainReport();
        if (report)
            report::dosPrint(*report, kTradeCheckText.charactersPerInch, kTradeCheckText.linesPerPage);
    });
}

void dlytrd::Command3_Click() {
    QString written;
    ui::guard([&] {
        ui::BusyPointer busy;
        written = TRDexp();
    });
    if (!written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("Report Exported Successfully"), this);
}

void dlytrd::Picture1_Click() {
    ui::guard([this] {
        const QString path = Grid2->exportWorkbook(QStringLiteral("Trade_Log_Register"), DTP2->date(), this);
        if (path.isEmpty())
            return;
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Export to ") + QDir::toNativeSeparators(path), this);
    });
}

void dlytrd::Command4_Click() { close(); }

void dlytrd::Command5_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (!help.v_client.isEmpty())
        Text1->setText(help.v_client);
}

}  // namespace velto::trades
