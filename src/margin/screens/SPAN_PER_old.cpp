/*
 * Shows one lot's margins for the futures expiry picked in the combo box, on the session's current
 * exchange. The constructor loads the expiries with none selected, Show turns the selected date
 * into grid rows, and Print puts out the grid as Show left it. Print makes no query of its own, so
 * picking another expiry changes nothing on paper until Show is pressed again.
 */
#include "SPAN_PER_old.h"

#include "common/screens/ScreenKit.h"
#include "margin/span/SymbolMarginPerLot.h"
#include "platform/grids/Grid.h"
#include "platform/grids/GridPrint.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// Command1_Click lists its cells in this order, from grid column 1 on.
const QStringList kHeadings{QStringLiteral("Symbol"),     QStringLiteral("LotSize"), QStringLiteral("Price"),
                            QStringLiteral("Span"),       QStringLiteral("Span %"),  QStringLiteral("Expo. Margin"),
                            QStringLiteral("Expo. Mgn %")};
// One entry fewer than the headings: the seventh column has no width here and keeps the grid's
// own.
const QList<int> kWidths{15, 5, 10, 10, 10, 10};

QString number(double v) { return QString::number(v, 'g', 15); }
// An absent value becomes an empty cell, not a zero.
QString number(const std::optional<double>& v) { return v ? number(*v) : QString(); }

}  // namespace

SPAN_PER_old::SPAN_PER_old(const Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("SPAN_PER_old"));
    setWindowTitle(QStringLiteral("Symbol Wise Margin (Per Lot)"));
    Combo1 = new QComboBox(this);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command3 = ui::button(QStringLiteral("Print(F12)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command3->setEnabled(false);
    Grid1 = new grid::Grid(this);
    // Seven headings and the unused column 0 make eight columns.
    Grid1->setCols(int(kHeadings.size()) + 1);
    Grid1->setRows(2);
    Grid1->setRowHeight(0, 20);
    const int unit = fontMetrics().averageCharWidth();
    for (int c = 1; c <= kHeadings.size(); ++c) {
        Grid1->setText(0, c, kHeadings[c - 1]);
        // Keeps the index inside kWidths: for c = 7 there is no kWidths[6] to read.
        if (c <= kWidths.size())
            Grid1->setColWidth(c, kWidths[c - 1] * unit);
    }
    connect(Command1, &QPushButton::clicked, this, &SPAN_PER_old::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &SPAN_PER_old::Command3_Click);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Show"), this, &SPAN_PER_old::Command1_Click)->setShortcut(Qt::Key_F8);
    options->addAction(QStringLiteral("Print"), this, &SPAN_PER_old::Command3_Click)->setShortcut(Qt::Key_F12);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Near Month Expiry"), Combo1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addWidget(Grid1, 1);
    layout->addLayout(ui::inRow({Command1, Command3, Command2}));
    resize(640, 480);
    ui::guard([this] {
        // Each entry shows an English month name whatever the system's language, and carries the
        // QDate itself as its data. Show reads that data, so the caption can change without any
        // parsing to adapt.
        for (const QDate& expiry : span::firstRiskExpiries(session_, session_.currentExchange))
            Combo1->addItem(QLocale::c().toString(expiry, QStringLiteral("dd-MMM-yyyy")), expiry);
        // Qt selects the first entry as soon as a combo box gets one; this undoes it, so the user
        // has to choose an expiry.
        Combo1->setCurrentIndex(-1);
    });
}

void SPAN_PER_old::Command1_Click() {
    ui::guard([this] {
        // With nothing selected the data is an invalid variant and the date is invalid too. The
        // query is then skipped and the list comes out empty, without a message.
        const QDate expiry = Combo1->currentData().toDate();
        const std::vector<span::LotMargin> lots =
            expiry.isValid() ? span::expiryLotMargins(session_, session_.currentExchange, expiry)
                             : std::vector<span::LotMargin>{};
        // Leaves only the heading row, so the appended rows start directly below it and nothing of
        // the former list remains.
        Grid1->setRows(1);
        QList<QStringList> cells;
        for (const span::LotMargin& m : lots)
            cells << QStringList{
                m.symbol,           number(m.lotSize),        number(m.price), number(m.span), number(m.spanPercent),
                number(m.exposure), number(m.exposurePercent)};
        cells << QStringList{};  // the grid keeps a row below the list
        // Two lots append three rows, the last one blank; no lots still append that one.
        Grid1->appendRows(cells);
        Command3->setEnabled(true);
    });
}

void SPAN_PER_old::Command3_Click() {
    // The window title serves as the title of the print.
    ui::guard([this] { grid::printGrid(*Grid1, windowTitle()); });
}

}  // namespace velto::margin
