/*
 * Shows the order and trade percentages of one day in a grid, which can then be exported or
 * printed. Show passes the date, the chosen variant and the percentage to orderTradeReport and
 * puts the headings and rows it returns into the grid. Export and Print read the grid and do not
 * run the report again. They therefore give what Show last fetched, even if the fields have
 * changed since, and only the headings if nothing was fetched.
 */
#include "FrmOrdtrdper.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::trades {

FrmOrdtrdper::FrmOrdtrdper(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmOrdtrdper"));
    setWindowTitle(QStringLiteral("Order Trade Percentage(%)"));
    DTP1 = new QDateEdit(QDate::currentDate(), this);
    DTP1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    DTP1->setCalendarPopup(true);
    Check1 = new QCheckBox(QStringLiteral("Trade Per(%) >="), this);
    Text1 = new QLineEdit(QStringLiteral("0"), this);
    Option1 = new QRadioButton(QStringLiteral("Default"), this);
    Option2 = new QRadioButton(QStringLiteral("Query1"), this);
    Option2->setToolTip(QStringLiteral("Dravesk"));
    Option3 = new QRadioButton(QStringLiteral("Query2"), this);
    Option1->setChecked(true);
    Grid1 = new grid::Grid(this);
    // Column 0 stays free of report data, which leaves five columns for headings and values.
    Grid1->setCols(6);
    Grid1->setRows(1);
    // Older versions proposed C:\TradePer.xls; the platform writes xlsx, and
    // into the user's own folder.
    Text2 = new QLineEdit(report::exportPath(QStringLiteral("TradePer.xlsx")), this);
    Command1 = ui::button(QStringLiteral("Show"), this);
    Command2 = ui::button(QStringLiteral("Export"), this);
    Command3 = ui::button(QStringLiteral("Print"), this);
    Command4 = ui::button(QStringLiteral("Exit"), this);
    showHeadings(orderReportHeadings(OrderReportVariant::Default));

    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &FrmOrdtrdper::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmOrdtrdper::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmOrdtrdper::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &FrmOrdtrdper::Command4_Click);

    auto* threshold = new QHBoxLayout;
    threshold->addWidget(Check1);
    threshold->addWidget(Text1);
    threshold->addWidget(Option1);
    threshold->addWidget(Option2);
    threshold->addWidget(Option3);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date"), DTP1);
    fields->addRow(threshold);
    fields->addRow(QStringLiteral("Export (xls)"), Text2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    resize(720, 520);
}

// The buttons exclude each other through their common parent; Default is also the answer if none
// is ticked.
OrderReportVariant FrmOrdtrdper::variant() const {
    return Option3->isChecked()   ? OrderReportVariant::Query2
           : Option2->isChecked() ? OrderReportVariant::Query1
                                  : OrderReportVariant::Default;
}

// Follows the fields as they are now, so after a change of date or variant it need not name the
// table behind the rows in the grid.
QString FrmOrdtrdper::workingTable() const { return orderReportTable(DTP1->date(), variant()); }

// Heading i goes to column i + 1 of row 0, so the first one stands in column 1. Command3_Click
// skips column 0 for the same reason.
void FrmOrdtrdper::showHeadings(const QStringList& headings) {
    for (int i = 0; i < headings.size(); ++i)
        Grid1->setText(0, i + 1, headings[i]);
}

void FrmOrdtrdper::Command1_Click() {
    ui::guard([this] {
        // A text that is no number, the empty one included, counts as 0 here; " 12.5 " is trimmed
        // and gives 12.5.
        const std::optional<OrderReport> report =
            orderTradeReport(session_, DTP1->date(), variant(), Text1->text().trimmed().toDouble());
        // No report means that the day's order file is not there. The grid keeps the rows of the
        // last report.
        if (!report) {
            ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Order File Not Imported"), ui::Icon::Warning,
                           ui::Buttons::Ok, this);
            return;
        }
        // Drops the old rows but keeps row 0, which then takes the headings of the chosen variant.
        // Without this the new rows would be added below the previous report.
        Grid1->setRows(1);
        showHeadings(report->headings);
        Grid1->appendRows(report->rows);
    });
}

void FrmOrdtrdper::Text1_LostFocus() {
    const QString text = Text1->text().trimmed();
    bool number = false;
    text.toDouble(&number);
    if (!text.isEmpty() && !number) {
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Not Valid Per (%)"), ui::Icon::Warning,
                       ui::Buttons::Ok, this);
        Text1->clear();
    }
}

void FrmOrdtrdper::Command2_Click() {
    QString path = Text2->text().trimmed();
    if (path.isEmpty()) {
        ui::messageBox(QStringLiteral("Valdiate"), QStringLiteral("Please Specify Name For Export File"),
                       ui::Icon::Warning, ui::Buttons::Ok, this);
        return;
    }
    // Older versions said the file was written whatever the export
    // reported, and replaced a file that was there without asking.
    try {
        // No file name back means there is nothing to write, so the handler ends without a
        // message.
        const std::optional<QString> file = report::typedExportFile(path, QStringLiteral(".xlsx"), this);
        if (!file)
            return;
        // The path returned by the export replaces the typed one, so the closing message names the
        // file as it was written. An exception skips that message and shows its own text instead.
        path = Grid1->exportXlsx(*file, QStringLiteral("Trade"));
    } catch (const std::exception& error) {
        ui::messageBox(QStringLiteral("Validate"), QString::fromUtf8(error.what()), ui::Icon::Critical, ui::Buttons::Ok,
                       this);
        return;
    }
    ui::inform(QStringLiteral("Message"), QStringLiteral("File Exported As ") + QDir::toNativeSeparators(path), this);
}

// Older versions only switched the grid's print settings on and printed
// nothing; the button prints what the grid shows.
void FrmOrdtrdper::Command3_Click() {
    ui::guard([this] {
        QList<QStringList> rows;
        // Starts at row 0 so that the headings become the first printed row. With four report rows
        // this gives five lists of five cells each, as column 0 is left out.
        for (int r = 0; r < Grid1->rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < Grid1->cols(); ++c)
                cells << Grid1->text(r, c);
            rows << cells;
        }
        report::dosPrint(*orderTradePrintout(rows), kOrderTradeText.charactersPerInch, kOrderTradeText.linesPerPage);
    });
}

void FrmOrdtrdper::Command4_Click() { close(); }

}  // namespace velto::trades
