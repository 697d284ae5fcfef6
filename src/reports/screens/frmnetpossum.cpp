/*
 * Shows net positions in a grid, as sixteen detail columns or four summary ones, and exports that
 * grid as a workbook. Show checks the dates, lets FixHeader reset the grid, runs the query built
 * from request() and writes a grid row per record, finding each value by the field names in the
 * column tables. Export takes the grid as it stands and runs no query, so Show has to come first
 * for there to be data in it.
 */
#include "frmnetpossum.h"

#include "common/DateText.h"
#include "common/DuplicateChecks.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/symbolhelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"
#include "reports/screens/ReportBoxes.h"
#include "schema/Tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <span>

namespace velto::reports {

using namespace positions;
using View = NetPositionSummaryRequest::View;

namespace {

// Ties a grid heading to a field of the query and to its format. The position in the table is the
// position in the grid: entry 0 goes to column 1, as column 0 is left free. cell() understands an
// empty format, "dd-MM-yyyy", "0", and "0." followed by zeros; it does not interpret other
// patterns.
struct Column {
    const char* heading;
    const char* field;
    const char* format;  // empty: as read
};
// Sixteen entries, a number that FixHeader's loop and the grid's 17 columns rely on; another
// column means changing all three.
const Column kDetail[] = {{"Branch Code", "BRANCHIND", ""},
                          {"Code", "CODE", ""},
                          {"Name", "NAME", ""},
                          {"Symbol", "SYMBOL", ""},
                          {"Expiry Date", "EXPIRYDATE", "dd-MM-yyyy"},
                          {"Exchange", "EXCHANGE", ""},
                          {"Pur Qty", "PURQTY", ""},
                          {"Pur Value", "PUR_VALUE", "0.00"},
                          {"Sale Qty", "SALEQTY", ""},
                          {"Sale Value", "SALE_VALUE", "0.00"},
                          {"Net Qty", "NET_QTY", ""},
                          {"Net Value", "NET_VALUE", "0.00"},
                          {"Avg Rate", "AVGRATE", "0.0000"},
                          {"Close Rate", "CLOSE_RATE", "0.0000"},
                          {"MTM", "MTM", "0.00"},
                          {"Turnover", "TURNOVER", "0.00"}};
// Net Qty is rounded to a whole number here, while the detail table shows it as read.
const Column kSummary[] = {
    {"Code", "CODE", ""}, {"Name", "NAME", ""}, {"Net Qty", "NET_QTY", "0"}, {"MTM", "MTM", "0.00"}};

// A null gives an empty text, not a zero, and that covers a field the query did not return.
// Without a format, strings pass unchanged and other values are written as plain numbers.
QString cell(const QVariant& v, const QString& format) {
    if (v.isNull())
        return QString();
    if (format.isEmpty())
        return v.metaType().id() == QMetaType::QString ? v.toString() : format::plainForm(v.toDouble());
    if (format == QLatin1String("dd-MM-yyyy"))
        return v.toDate().toString(format);
    // The decimals come from the length of the format: "0.00" has 4 characters and gives 2, so
    // 12.5 becomes 12.50, and "0.0000" gives 4. "0" is handled apart because its length would give
    // -1.
    return QString::number(v.toDouble(), 'f', format == QLatin1String("0") ? 0 : int(format.size() - 2));
}

}  // namespace

frmnetpossum::frmnetpossum(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("frmnetpossum"));
    setWindowTitle(QStringLiteral("Net Position Summary"));
    layOut();
    auto exchanges = session_.db().query(
        QStringLiteral("SELECT EXCHANGE FROM %1 ORDER BY EXCHANGE").arg(session_.table(tables::CUPARA)));
    while (exchanges.next())
        Combo1->addItem(exchanges.text(0));
    // Command5_Click compares with this exact spelling, capitals included, so both must change
    // together.
    Combo1->addItem(QStringLiteral("ALL"));
    Combo1->setCurrentText(QStringLiteral("ALL"));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    // The expiry box, Text10, is not among these and gets no date here.
    for (QLineEdit* box : {Text1, Text2, Text4})
        box->setText(today);
}

void frmnetpossum::layOut() {
    // Each group box is the parent of its own radio buttons, which keeps the two choices
    // independent: buttons exclude one another only under the same parent.
    auto* period = new QGroupBox(QStringLiteral("Report Option"), this);
    Option1 = new QRadioButton(QStringLiteral("As On"), period);
    Option2 = new QRadioButton(QStringLiteral("Date Range"), period);
    auto* periodRow = new QHBoxLayout(period);
    periodRow->addWidget(Option1);
    periodRow->addWidget(Option2);
    auto* views = new QGroupBox(QStringLiteral("Summary Option"), this);
    Option3 = new QRadioButton(QStringLiteral("Client Wise"), views);
    Option4 = new QRadioButton(QStringLiteral("Consolidated"), views);
    Option5 = new QRadioButton(QStringLiteral("UserID Wise"), views);
    auto* viewRow = new QHBoxLayout(views);
    for (QRadioButton* b : {Option3, Option4, Option5})
        viewRow->addWidget(b);
    Option1->setChecked(true);
    Option3->setChecked(true);

    Combo1 = new QComboBox(this);
    Text1 = dateBox(this);
    Text2 = dateBox(this);
    // Set by hand, since Option1 is checked before its toggled signal is connected further down.
    Text2->setEnabled(false);
    Text4 = dateBox(this);
    Text10 = dateBox(this);
    Text3 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    Text7 = ui::textBox(this);
    Text7->setEnabled(false);
    Text8 = ui::textBox(this, 10);
    Text9 = ui::textBox(this, 20);
    Text11 = ui::textBox(this, 20);
    for (QLineEdit* box : {Text3, Text5, Text8, Text9}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    onLostFocus(Text5, [this] { Text5_Validate(); });
    Command4 = ui::button(QStringLiteral("?"), this);
    Command5 = ui::button(QStringLiteral("?"), this);
    Check1 = new QCheckBox(QStringLiteral("Include First BF"), this);
    Check1->setChecked(true);
    Check2 = new QCheckBox(QStringLiteral("Net Summary"), this);
    Check3 = new QCheckBox(QStringLiteral("Include BF/CF"), this);
    Command1 = ui::button(QStringLiteral("Show"), this);
    Command2 = ui::button(QStringLiteral("Export"), this);
    Command3 = ui::button(QStringLiteral("Exit"), this);
    Grid1 = new grid::Grid(this);
    // Column 0 plus the sixteen data columns, and a header row with one blank row under it.
    Grid1->setCols(17);
    Grid1->setRows(2);

    auto* fields = new QFormLayout;
    fields->addRow(ui::inRow({period, views}));
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date From"), ui::inRow({Text1, new QLabel(QStringLiteral("To"), this), Text2,
                                                           new QLabel(QStringLiteral("Clos. Date"), this), Text4}));
    fields->addRow(QStringLiteral("Group"), Text3);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text5, Command4, Text7}));
    fields->addRow(QStringLiteral("Branch"), Text8);
    fields->addRow(QStringLiteral("Symbol"), ui::inRow({Text9, Command5}));
    fields->addRow(QStringLiteral("Expiry Date"),
                   ui::inRow({Text10, new QLabel(QStringLiteral("Org Clientid"), this), Text11}));
    fields->addRow(ui::inRow({Check1, Check2, Check3}));
    fields->addRow(ui::inRow({Command1, Command2, Command3}));
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addWidget(Grid1);

    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { Text2->setEnabled(!on); });
    connect(Command4, &QPushButton::clicked, this, [this] { ui::guard([this] { Command4_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard([this] { Command5_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    // Not wrapped like its neighbours, because Command2_Click needs the guard's result to decide
    // on its message.
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

// An unknown code clears both code and name, so no name stays beside a rejected code. A known one
// has its name filled in here, as the name box is disabled for typing.
void frmnetpossum::Text5_Validate() {
    const QString code = Text5->text().trimmed();
    if (code.isEmpty())
        return;
    if (!PartyExists(session_, code)) {
        Text5->clear();
        Text7->clear();
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Not A Valid Client Code"), ui::Icon::Warning,
                       ui::Buttons::Ok, this);
        return;
    }
    Text7->setText(GetPartyName(session_, code));
}

void frmnetpossum::Command4_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    // Code and name are replaced together so that they stay a pair; an empty result empties both.
    Text5->setText(lookup.v_client);
    Text7->setText(lookup.v_clname);
}

void frmnetpossum::Command5_Click() {
    symbolhelp lookup(session_, this);
    if (Combo1->currentText() != QLatin1String("ALL"))
        lookup.v_exch = Combo1->currentText();
    ui::runModal(lookup);
    // Only the first three characters are taken over: GOLDM arrives in the box as GOL.
    Text9->setText(lookup.V_symbol.left(3));
}

// Reads every box whatever the mode, so dateTo is filled even for an as-on report and asOn tells
// which applies. Client Wise is the fallback when neither of the other two views is checked.
NetPositionSummaryRequest frmnetpossum::request() const {
    NetPositionSummaryRequest r;
    r.view = Option4->isChecked() ? View::Consolidated : Option5->isChecked() ? View::UserIdWise : View::ClientWise;
    r.asOn = Option1->isChecked();
    r.exchange = Combo1->currentText();
    r.dateFrom = readDateText(Text1->text());
    r.dateTo = readDateText(Text2->text());
    r.closingDate = readDateText(Text4->text());
    r.expiry = readDateText(Text10->text());
    r.group = Text3->text().trimmed();
    r.client = Text5->text().trimmed();
    r.branch = Text8->text().trimmed();
    r.symbol = Text9->text().trimmed();
    r.orgClientId = Text11->text().trimmed();
    r.firstBf = Check1->isChecked();
    r.netSummary = Check2->isChecked();
    r.includeBfCf = Check3->isChecked();
    return r;
}

void frmnetpossum::FixHeader() {
    // Going down to the header row first drops the records of the last run, row 1 included, before
    // a blank row is added again.
    Grid1->setRows(1);
    Grid1->setRows(2);
    const bool summary = Check2->isChecked();
    for (int col = 1; col <= 16; ++col) {
        // In the summary, columns 5 to 16 have no entry: the pointer is null, their heading is
        // blank and they are hidden below.
        const Column* c = summary ? (col <= 4 ? &kSummary[col - 1] : nullptr) : &kDetail[col - 1];
        Grid1->setText(0, col, c ? QLatin1String(c->heading) : QString());
        const bool number = c && *c->format && QLatin1String(c->format) != QLatin1String("dd-MM-yyyy");
        // Detail quantities carry no format, so they are recognised by the end of the field name
        // and aligned right like the formatted numbers. NET_QTY goes right by its name, MTM by its
        // format, and EXPIRYDATE stays left.
        const bool quantity = c && !*c->format && QByteArray(c->field).endsWith("QTY");
        Grid1->setColAlignment(
            col, number || quantity ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // Set for every column in both directions, so columns hidden by an earlier run come back.
        // This also undoes the hiding in Command1_Click, which therefore has to follow this
        // method.
        Grid1->setColHidden(col, summary && col > 4);
    }
}

// Both checks come before FixHeader, so a refused Show leaves the previous result in the grid.
void frmnetpossum::Command1_Click() {
    const bool range = Option2->isChecked();
    if (Text1->text().trimmed().isEmpty() || (range && Text2->text().trimmed().isEmpty())) {
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Please Specify The Date"), ui::Icon::Warning,
                       ui::Buttons::Ok, this);
        Text1->setFocus();
        return;
    }
    // An empty closing date is allowed and skips the search for duplicates.
    if (!Text4->text().trimmed().isEmpty() &&
        HasDuplicateContracts(session_, Text4->text().trimmed(), Combo1->currentText())) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Double Contract Found"), this);
        Text4->setFocus();
        return;
    }
    FixHeader();
    const bool summary = Check2->isChecked();
    if (!summary) {
        // Consolidated hides branch and code; the name shows only for Client Wise, so UserID Wise
        // keeps the first two and loses the third. The summary is left out because its columns 1
        // to 3 are code, name and net quantity.
        Grid1->setColHidden(1, Option4->isChecked());
        Grid1->setColHidden(2, Option4->isChecked());
        Grid1->setColHidden(3, !Option3->isChecked());
    }
    ui::BusyPointer busy;
    const PositionQuery q = netPositionSummary(session_, request());
    int row = 1;
    q.rows(session_).open([&](const QVariantList& values) {
        // Grows the grid by one row per record and keeps a blank one at the end: the first record,
        // in row 1, makes 3 rows. With no records the two rows from FixHeader remain.
        Grid1->setRows(row + 2);
        const auto& columns = summary ? std::span<const Column>(kSummary) : std::span<const Column>(kDetail);
        // Values are found by name, so the query's column order does not matter. A missing name
        // gives index -1, value() then returns an empty variant, and the cell stays blank.
        for (size_t i = 0; i < columns.size(); ++i)
            Grid1->setText(row, int(i) + 1,
                           cell(values.value(q.columns.indexOf(QLatin1String(columns[i].field))),
                                QLatin1String(columns[i].format)));
        ++row;
    });
}

void frmnetpossum::Command2_Click() {
    QString path;
    // Said only once the workbook is there: a failed write reaches the guard.
    if (ui::guard([&] {
            path = Grid1->exportWorkbook(QStringLiteral("NETPOSSUMM"), request().dateTo, this,
                                         QStringLiteral("NET POS SUM"));
        }) &&
        !path.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), this);
}

}  // namespace velto::reports
