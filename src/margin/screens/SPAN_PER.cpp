/*
 * Lists the margin of one lot per contract for the chosen exchange and symbol, and passes the list
 * on to print, view, workbook and PDF. Show fills the grid from lotMargins. Print, View and the
 * PDF do not read the grid: they have lotMarginReport build the list again from the two combo
 * boxes as they stand at that moment. The workbook export is the one that takes the grid itself,
 * so it holds what the last Show put there.
 */
#include "SPAN_PER.h"

#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "margin/span/SymbolMarginPerLot.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// Eleven headings for grid columns 1 to 11. Command1_Click builds its cells in this same order, so
// the two lists must be changed together.
const QStringList kHeadings{QStringLiteral("Symbol"),       QStringLiteral("Expiry Date"),   QStringLiteral("LotSize"),
                            QStringLiteral("Price"),        QStringLiteral("Span"),          QStringLiteral("Span %"),
                            QStringLiteral("Expo. Margin"), QStringLiteral("Expo. Mgn %"),   QStringLiteral("Total %"),
                            QStringLiteral("Total Margin"), QStringLiteral("Span per Share")};
constexpr int kFirstRow = 2;  // row 1 carries the headings; the grid's own is hidden

// Up to 15 significant digits without trailing zeros: 250.0 reads "250" and 1234.5 reads "1234.5".
// Very small values switch to exponent form, so 0.00001 reads "1e-05".
QString number(double v) { return QString::number(v, 'g', 15); }
// A value that is not there gives an empty cell, which keeps it apart from a real 0, shown as "0".
QString number(const std::optional<double>& v) { return v ? number(*v) : QString(); }

}  // namespace

SPAN_PER::SPAN_PER(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("SPAN_PER"));
    setWindowTitle(QStringLiteral("Symbol Wise Margin (Per Lot)"));
    Combo1 = new QComboBox(this);
    // The symbol can be typed as well as picked, which is why the handlers read the current text
    // and not the index.
    Combo1->setEditable(true);
    Combo2 = new QComboBox(this);
    Combo2->addItems({QStringLiteral("MCX"), QStringLiteral("NSE"), QStringLiteral("USE")});
    // The list alone would start on its first entry, MCX.
    Combo2->setCurrentText(QStringLiteral("NSE"));
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command3 = ui::button(QStringLiteral("Print(F12)"), this);
    Command4 = ui::button(QStringLiteral("EXPORT"), this);
    Command5 = ui::button(QStringLiteral("View"), this);
    Command6 = ui::button(QStringLiteral("Export In PDF"), this);
    // The button stays off until a Show has run through.
    Command3->setEnabled(false);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(12);
    // Row 0 is hidden below, row 1 has the headings and row 2 is the blank row of an empty list,
    // hence three rows.
    Grid1->setRows(kFirstRow + 1);
    Grid1->setRowHeight(0, 0);
    Grid1->setRowHeight(1, 20);
    for (int c = 1; c <= 11; ++c)
        Grid1->setText(1, c, kHeadings[c - 1]);
    const int unit = fontMetrics().averageCharWidth();
    Grid1->setColWidth(1, 12 * unit);
    // Columns 7 to 11 are given no width here and keep the grid's own.
    for (int c = 2; c <= 6; ++c)
        Grid1->setColWidth(c, 10 * unit);

    connect(Command1, &QPushButton::clicked, this, &SPAN_PER::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &SPAN_PER::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &SPAN_PER::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &SPAN_PER::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &SPAN_PER::Command6_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Symbol"), Combo1);
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    // The menu calls the same slots as the buttons, and it is the menu actions that carry F8 and
    // F12 in this constructor.
    options->addAction(QStringLiteral("Show"), this, &SPAN_PER::Command1_Click)->setShortcut(Qt::Key_F8);
    options->addAction(QStringLiteral("Print"), this, &SPAN_PER::Command3_Click)->setShortcut(Qt::Key_F12);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);

    ui::guard([&] {
        // The blank entry goes in first and is then selected, so a newly opened window passes an
        // empty symbol until the user picks or types one.
        Combo1->addItem(QString());
        Combo1->addItems(span::riskSymbols(session_));
        Combo1->setCurrentIndex(0);
    });
}

void SPAN_PER::Command1_Click() {
    ui::guard([&] {
        // The lots are fetched before the grid is touched, so if the fetch throws, the former list
        // is still in place.
        const std::vector<span::LotMargin> lots =
            span::lotMargins(session_, Combo2->currentText(), Combo1->currentText().trimmed());
        // One blank row always stays below the list.
        Grid1->setRows(kFirstRow + int(lots.size()) + 1);
        // Clears from row 2 down, which spares the headings in row 1. Three lots give 2 + 3 + 1 =
        // 6 rows: the lots go to rows 2 to 4 and row 5 stays blank.
        for (int r = kFirstRow; r < Grid1->rows(); ++r)
            for (int c = 1; c <= 11; ++c)
                Grid1->setText(r, c, QString());
        int row = kFirstRow;
        for (const span::LotMargin& m : lots) {
            // Must have exactly one entry per heading, because the loop below reads indexes 0 to
            // 10. Values that may be absent go through the optional form of number() and come out
            // blank.
            const QStringList cells{m.symbol,
                                    m.expiry.toString(QStringLiteral("dd-MM-yyyy")),
                                    number(m.lotSize),
                                    number(m.price),
                                    number(m.span),
                                    number(m.spanPercent),
                                    number(m.exposure),
                                    number(m.exposurePercent),
                                    number(m.totalPercent),
                                    number(m.total),
                                    number(m.perUnit)};
            for (int c = 1; c <= 11; ++c)
                Grid1->setText(row, c, cells[c - 1]);
            ++row;
        }
        // Reached after the list is filled, and also when no lots were found; nothing in this
        // class switches the button off again.
        Command3->setEnabled(true);
    });
}

void SPAN_PER::Command3_Click() {
    // The list as Show left it, on the current printer.
    ui::guard([&] {
        // Fetches the figures anew, so a symbol or exchange changed since the last Show counts
        // here although the grid does not show it yet.
        report::print(*span::lotMarginReport(session_, Combo2->currentText(), Combo1->currentText().trimmed(),
                                             report::printerList()));
    });
}

void SPAN_PER::Command4_Click() {
    ui::guard([&] {
        // Works on the grid's present contents, with today's date passed along for the file.
        const QString file = Grid1->exportWorkbook(QStringLiteral("SymbolMargin"), QDate::currentDate(), this,
                                                   QStringLiteral("Margin"), false);
        // No file name means there is nothing to announce, so the method ends quietly.
        if (file.isEmpty())
            return;
        ui::messageBox(QStringLiteral("Message"), QStringLiteral("File Successfully Exported : ") + file,
                       ui::Icon::Information, ui::Buttons::Ok, this);
    });
}

void SPAN_PER::Command5_Click() {
    ui::guard([&] {
        // Same report and same inputs as Print, opened in a modal viewer instead of sent to the
        // printer.
        viewReportModal(span::lotMarginReport(session_, Combo2->currentText(), Combo1->currentText().trimmed(),
                                              report::printerList()),
                        QStringLiteral("SymbolWise Margin Report"), this);
    });
}

void SPAN_PER::Command6_Click() {
    ui::guard([&] {
        // Older versions replaced the application folder's one
        // "SymbolMargin.pdf" without asking; the list is of today's
        // parameters, and its file carries today's date.
        const QString file = report::chooseExportFile(QStringLiteral("SymbolMargin"), QDate::currentDate(),
                                                      QStringLiteral(".pdf"), this);
        // Leaving here comes before the report is built, so no query is made when no file was
        // chosen.
        if (file.isEmpty())
            return;
        span::lotMarginReport(session_, Combo2->currentText(), Combo1->currentText().trimmed(), report::printerList())
            ->exportPdf(file);
        // Comes after exportPdf has returned; an exception from it skips this message.
        ui::messageBox(QStringLiteral("Information"), QStringLiteral("SymbolWise Margin Report Successfully Exported"),
                       ui::Icon::Information, ui::Buttons::Ok, this);
    });
}

}  // namespace velto::margin
