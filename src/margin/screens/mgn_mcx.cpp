/*
 * Lists MCX margin percentages in a grid and writes the typed values back. Show reads the date and
 * the "Zero entries only" tick, asks showMcxMarginPercentages for the rows and fills Grid1. Update
 * takes no notice of those boxes: typedRows reads the grid as it stands, and
 * updateMcxMarginPercentages receives the result. The grid is thus the only store between the two
 * buttons, and the column constants tie its filling to its reading.
 */
#include "mgn_mcx.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// Grid columns, counted from 1; column 0 gets no heading and is not read back. The loops over the
// columns rely on these numbers being consecutive.
constexpr int kSymbol = 1, kExpiry = 2, kExposure = 3, kLong = 4, kShort = 5;

// A null percentage becomes an empty cell, which keeps it apart from a stored 0.
QString cell(const QVariant& v) { return v.isNull() ? QString() : format::plainForm(v.toDouble()); }

}  // namespace

mgn_mcx::mgn_mcx(const Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("mgn_mcx"));
    setWindowTitle(QStringLiteral("Margin Manual Entry(MCX)"));
    Combo1 = new QComboBox(this);
    Combo1->addItem(QStringLiteral("MCX"));
    Text1 = new QLineEdit(files::writeDdMmYyyy(QDate::currentDate()), this);
    Check2 = new QCheckBox(QStringLiteral("Zero entries only"), this);
    Grid1 = new grid::Grid(this);
    // Columns count from 0, so kShort = 5 needs 6 of them.
    Grid1->setCols(kShort + 1);
    Grid1->setRows(1);
    Command4 = ui::button(QStringLiteral("&Show"), this);
    Command5 = ui::button(QStringLiteral("&Update"), this);
    Command1 = ui::button(QStringLiteral("Exit"), this);
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    connect(Command4, &QPushButton::clicked, this, &mgn_mcx::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &mgn_mcx::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Trade Date"), Text1);
    form->addRow(Check2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Grid1, 1);
    layout->addLayout(ui::inRow({Command4, Command5, Command1}));
    resize(560, 480);
}

void mgn_mcx::Command4_Click() {
    ui::guard([this] {
        // A date that does not read ends the run before the grid is touched, so the rows already
        // listed stay.
        const files::Parsed<QDate> asOn = files::readDate(Text1->text(), files::DateForm::DdMmYyyy);
        if (!asOn)
            return;
        // Cuts the grid back to its heading row; without it a second Show would append below the
        // first one's rows.
        Grid1->setRows(1);
        const QStringList headings{QStringLiteral("Symbol"), QStringLiteral("Expiry Dt"), QStringLiteral("Expo Mgn"),
                                   QStringLiteral("Long Mgn"), QStringLiteral("Short Mgn")};
        // The headings list starts at 0 and the columns at kSymbol: column 1 takes headings[0],
        // "Symbol", and column 5 takes headings[4], "Short Mgn".
        for (int c = kSymbol; c <= kShort; ++c)
            Grid1->setText(0, c, headings[c - kSymbol]);
        QList<QStringList> cells;
        for (const McxMarginPercent& p :
             showMcxMarginPercentages(session_, Combo1->currentText(), *asOn, Check2->isChecked()))
            cells << QStringList{p.symbol, files::writeDdMmYyyy(p.expiry), cell(p.exposure), cell(p.longMargin),
                                 cell(p.shortMargin)};
        Grid1->appendRows(cells);
        // Symbol and expiry tell which contract a row belongs to, and typedRows reads both back
        // from the grid, so only the percentages are left open to typing.
        Grid1->setReadOnly(grid::Range::column(kSymbol), true);
        Grid1->setReadOnly(grid::Range::column(kExpiry), true);
    });
}

QList<McxMarginCells> mgn_mcx::typedRows() const {
    QList<McxMarginCells> rows;
    // Row 0 holds the headings; a grid with nothing listed gives an empty list.
    for (int r = 1; r < Grid1->rows(); ++r) {
        // An expiry that does not read is passed on as a null QDate and the row is kept. The
        // percentages go on as typed text, unconverted here.
        const files::Parsed<QDate> expiry = files::readDate(Grid1->text(r, kExpiry), files::DateForm::DdMmYyyy);
        rows << McxMarginCells{Grid1->text(r, kSymbol), expiry ? *expiry : QDate(), Grid1->text(r, kExposure),
                               Grid1->text(r, kLong), Grid1->text(r, kShort)};
    }
    return rows;
}

void mgn_mcx::Command5_Click() {
    // The confirmation hangs on what ui::guard returns for the update, so it must stay behind this
    // test.
    if (ui::guard([this] { updateMcxMarginPercentages(session_, typedRows()); }))
        ui::messageBox(QStringLiteral("Information"), QStringLiteral("Margin % Successfully Updated"),
                       ui::Icon::Information, ui::Buttons::Ok, this);
}

}  // namespace velto::margin
