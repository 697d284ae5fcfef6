/*
 * Lists scrips that match the typed text, eight columns to a row, and gives back five fields of
 * the one picked. The constructor finishes with Form_Load(), which empties the results and makes
 * the first listing, so the dialog is filled before it is shown. Text1_Change() keeps scrips_ and
 * the grid in the same order. take() copies from scrips_ into the public fields, and answer()
 * packs those for an opener that knows the window only by name.
 */
#include "frmscriphelp.h"

#include "FormHelpers.h"
#include "ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// Capital MM is the month; small mm would give minutes. 7 August 2024 becomes "07-08-2024", and an
// invalid date gives an empty text, so its cell stays blank.
QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

frmscriphelp::frmscriphelp(Session& session, QWidget* parent)
    : PickList({QStringLiteral("SH_NAME"), QStringLiteral("SH_CODE"), QStringLiteral("SH_SYMBOL"),
                QStringLiteral("SH_SERIES"), QStringLiteral("ISINCODE"), QStringLiteral("SH_NODFROM"),
                QStringLiteral("SH_NODTO"), QStringLiteral("SH_SETTNO")},
               {3000, 1000, 1400, 800, 1500, 1100, 1100, 1000}, parent),
      session_(session) {
    setObjectName(QStringLiteral("frmscriphelp"));
    setWindowTitle(QStringLiteral("scrip help1"));
    pickOnAnyColumn();
    pickOnEnter();
    Text1 = new QLineEdit(this);
    UpperCaseBox(Text1);
    Command1 = ui::button(QStringLiteral("&Exit"), this);
    connect(Text1, &QLineEdit::textChanged, this, &frmscriphelp::Text1_Change);
    // Enter in the search box moves into the list, where Enter picks.
    connect(Text1, &QLineEdit::returnPressed, grid(), qOverload<>(&QWidget::setFocus));
    connect(Command1, &QPushButton::clicked, this, &frmscriphelp::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("SCRIP NAME"), this));
    top->addWidget(Text1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid(), 1);
    layout->addLayout(buttons);
    setTabOrder(Text1, grid());
    resize(760, 420);
    Form_Load();
}

void frmscriphelp::Form_Load() {
    clearResults();
    Text1_Change();
}

void frmscriphelp::Text1_Change() {
    // Emptied first, so after a failed look-up the list is empty and no row points at an old
    // scrip.
    scrips_.clear();
    ui::guard([&] { scrips_ = scripListing(session_, Text1->text()); });
    list(static_cast<int>(scrips_.size()));
    for (int row = 1; row <= scrips_.size(); ++row) {
        const ScripListing& s = scrips_[row - 1];
        // Same order as the headings and the Column enum: cells[4], the ISIN, lands in PickColumn
        // + 4, which is IsinColumn. A new column must be added in all three places, and to the
        // loop's limit of 8.
        const QString cells[] = {
            s.name, s.code, s.symbol, s.series, s.isin, dmy(s.noDeliveryFrom), dmy(s.noDeliveryTo), s.settlement};
        for (int i = 0; i < 8; ++i)
            grid()->setText(row, PickColumn + i, cells[i]);
    }
}

// The no-delivery dates and the settlement number are for display only and are not among the
// results.
void frmscriphelp::take(int index) {
    const ScripListing& s = scrips_[index];
    Scrip = s.name;
    s_code = s.code;
    V_symbol = s.symbol;
    v_series = s.series;
    v_ISIN = s.isin;
}

void frmscriphelp::clearResults() {
    for (QString* result : {&Scrip, &s_code, &V_symbol, &v_series, &v_ISIN})
        result->clear();
}

ScreenAnswer frmscriphelp::answer() const {
    // Openers find the values by these exact keys, upper and lower case included. They must test
    // the picked flag first, as the map holds all five keys even when the values are empty.
    return {picked(),
            {{QStringLiteral("s_code"), s_code},
             {QStringLiteral("Scrip"), Scrip},
             {QStringLiteral("V_symbol"), V_symbol},
             {QStringLiteral("v_series"), v_series},
             {QStringLiteral("v_ISIN"), v_ISIN}}};
}

}  // namespace velto
