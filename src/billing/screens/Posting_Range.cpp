/*
 * Posts bills for a range of days after showing which of them are ready. Show fills a grid with
 * one row of ticks per day and remembers the exchange and dates it was made for. Start refuses if
 * that selection has changed or the data is locked, then has checkedPlan turn the ticks into a
 * list of days and passes it to RangePosting. The grid is thus the store between the two steps:
 * the plan is read from its cells, not computed again. SingleDayBilling runs one day directly,
 * without the grid.
 */
#include "Posting_Range.h"

#include "common/DataLock.h"
#include "common/Lookups.h"
#include "common/Parameters.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "masters/screens/Holiday.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

// The expiry mark of a date cell (the grid's blue-green-red FF8080).
const QColor kExpiryMark(128, 128, 255);

// Date cells are written in this format and parsed back with it in checkedPlan, so it has to keep
// the full date, four-digit year included.
const QString kDayFormat = QStringLiteral("dd-MM-yyyy");

QDateEdit* dateBox(QWidget* parent) {
    auto* box = new QDateEdit(parent);
    box->setDisplayFormat(kDayFormat);
    box->setCalendarPopup(true);
    return box;
}

// checkedPlan compares the cells with exactly "1", so both sides must agree on these texts.
QString tick(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Only shows the message; the caller has to return by itself to stop.
void validate(const QString& text, QWidget* parent) {
    ui::messageBox(QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok, parent);
}

}  // namespace

Posting_Range::Posting_Range(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), prompts_(session, this), run_(session) {
    setObjectName(QStringLiteral("Posting_Range"));
    setWindowTitle(QStringLiteral("Bill Posting - Date Range"));
    DTP1 = dateBox(this);
    DTP2 = dateBox(this);
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    Command3 = ui::button(QStringLiteral("..."), this);
    Text3 = ui::textBox(this);
    Text3->setReadOnly(true);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Check2 = new QCheckBox(QStringLiteral("Check Blank Codes"), this);
    Check3 = new QCheckBox(QStringLiteral("Check Closing Rates"), this);
    Check2->setChecked(true);
    Check3->setChecked(true);
    Command4 = ui::button(QStringLiteral("Show"), this);
    Command5 = ui::button(QStringLiteral("Start"), this);
    // There is nothing to start from until Command4_Click has filled the grid once.
    Command5->setEnabled(false);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    Text2 = ui::textBox(this);
    Text2->setReadOnly(true);
    Label3 = new QLabel(this);
    Label3->setStyleSheet(QStringLiteral("color: blue"));
    prompts_.showCaptionsIn(Label3);

    Grid1 = new grid::Grid(this);
    // The width follows from ColExpiry, which therefore has to stay the last column.
    Grid1->setCols(ColExpiry + 1);
    Grid1->setRows(1);
    const QStringList headings{QString(),
                               QStringLiteral("Date"),
                               QStringLiteral("SunDay"),
                               QStringLiteral("HoliDay"),
                               QStringLiteral("Blank Codes"),
                               QStringLiteral("Closing Rates"),
                               QStringLiteral("Billing")};
    // Starts at ColDate because column 0 holds the row headings; the expiry column gets no
    // caption.
    for (int col = ColDate; col < headings.size(); ++col)
        Grid1->setText(0, col, headings[col]);
    for (int col = ColSunday; col <= ColBilling; ++col)
        Grid1->setColKind(col, grid::CellKind::CheckBox);
    // Hidden from the user but still needed: checkedPlan reads the expiry flag of each day from
    // it.
    Grid1->setColHidden(ColExpiry, true);

    auto* menu = new QMenuBar(this);
    m_holiday = menu->addAction(QStringLiteral("Holiday Master"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Trade Date"), DTP1);
    fields->addRow(QStringLiteral("Date To"), DTP2);
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Selective Client"), ui::inRow({Text1, Command3, Text3}));
    fields->addRow(ui::inRow({Check1, Check2, Check3}));
    fields->addRow(QStringLiteral("Current Date:"), Text2);
    fields->addRow(QStringLiteral("Status"), Label3);
    auto* buttons = ui::inRow({Command4, Command5, Command2});
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);

    onLostFocus(DTP1, [this] { DTP1_LostFocus(); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    connect(Command3, &QPushButton::clicked, this, &Posting_Range::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Posting_Range::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Posting_Range::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &Posting_Range::Command2_Click);
    connect(m_holiday, &QAction::triggered, this, [this] {
        masters::Holiday calendar(session_, this);
        ui::runModal(calendar);
    });

    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        // Has to follow the filling of the combo, as a text not yet in the list can't be selected.
        Combo1->setCurrentText(session_.currentExchange);
        DTP1->setDate(QDate::currentDate());
        DTP2->setDate(QDate::currentDate());
    });
}

// Runs each time the first date loses the focus, changed or not, so the end date has to be chosen
// after it. With 01 to 05 set, going back into the first box and leaving it makes the range 01 to
// 01.
void Posting_Range::DTP1_LostFocus() { DTP2->setDate(DTP1->date()); }

void Posting_Range::Text1_LostFocus() {
    ui::guard([this] {
        const QString code = Text1->text().trimmed();
        // No code is a valid entry, so it passes without a look-up.
        if (code.isEmpty())
            return;
        if (PartyExists(session_, code)) {
            Text3->setText(GetPartyName(session_, code));
            return;
        }
        validate(QStringLiteral("Invalid Client Code!"), this);
        // Sends the user back to the box; the name shown beside it isn't changed.
        Text1->setFocus();
    });
}

void Posting_Range::Command3_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        if (lookup.v_client.isEmpty())
            return;
        Text1->setText(lookup.v_client);
        // Setting the code by program doesn't run Text1_LostFocus, so the name is filled in here
        // from the same pick.
        Text3->setText(lookup.v_clname);
    });
}

void Posting_Range::Command2_Click() { close(); }

void Posting_Range::BillingStat(const QDate& first, const QDate& last, const QString& exchange) {
    const QList<ReadinessDay> days =
        postingReadiness(session_, {exchange, first, last, Check2->isChecked(), Check3->isChecked()});
    // Painting is held back while the cells are filled and resumes once all rows are in place.
    Grid1->setRedraw(false);
    Grid1->setRows(1 + int(days.size()));
    for (int row = 1; row <= days.size(); ++row) {
        // Row 0 is the heading, so row 1 shows days[0].
        const ReadinessDay& d = days[row - 1];
        Grid1->setText(row, ColDate, d.day.toString(kDayFormat));
        Grid1->setText(row, ColSunday, tick(d.sunday));
        Grid1->setText(row, ColHoliday, tick(d.holiday));
        Grid1->setText(row, ColBlankCodes, tick(d.blankCodes));
        Grid1->setText(row, ColClosingRates, tick(d.closingRates));
        Grid1->setText(row, ColBilling, tick(d.billing));
        Grid1->setText(row, ColExpiry, tick(d.expiry));
        if (d.expiry)
            Grid1->setBackColor(grid::Range::cell(row, ColDate), kExpiryMark);
        // ColHoliday is left out on purpose of this list, which makes it the one visible tick the
        // user can change. On a day that isn't ready and isn't a Sunday, ticking it turns the
        // refusal in checkedPlan into a question.
        for (int col : {int(ColDate), int(ColSunday), int(ColBlankCodes), int(ColClosingRates), int(ColBilling)})
            Grid1->setReadOnly(grid::Range::cell(row, col), true);
    }
    Grid1->setRedraw(true);
}

void Posting_Range::Command4_Click() {
    ui::guard([this] {
        const QString exchange = Combo1->currentText();
        // Comes before the two session values below are read, since they depend on the parameters
        // loaded for this exchange.
        LoadTaxParams(session_, exchange);
        const bool activated = session_.vars.staxTurnActivate == QLatin1String("Y");
        if (activated && session_.vars.staxTurnControl.isEmpty()) {
            validate(QStringLiteral("Control A/c for Stax on Trxn Tax is Missing in Parameters!"), this);
            return;
        }
        // Set only after the control account check, so a refused Show leaves the former value.
        staxTurn = activated;
        // The old rows go before readiness is asked for, so they don't remain on view if that
        // fails.
        Grid1->setRows(1);
        BillingStat(DTP1->date(), DTP2->date(), exchange);
        // Command5_Click compares the boxes with these three. They are stored after the grid is
        // filled, so they describe a completed Show.
        shownExchange_ = exchange;
        shownFrom_ = DTP1->date();
        shownTo_ = DTP2->date();
        Command5->setEnabled(true);
    });
}

// The first pass looks only at days not ticked for billing and decides whether they may be left
// out; the second collects the ticked ones. No value means stop, while an empty list means that
// nothing was refused but no day is to be billed. Example: Friday and Monday ticked for billing,
// Saturday a holiday, Sunday a Sunday, nothing missing: one question about Saturday, none about
// Sunday, and a plan of Friday and Monday.
std::optional<QList<PlannedDay>> Posting_Range::checkedPlan() {
    auto ticked = [this](int row, int col) { return Grid1->text(row, col) == QLatin1String("1"); };
    for (int row = 1; row < Grid1->rows(); ++row) {
        if (ticked(row, ColBilling))
            continue;
        const QString day = Grid1->text(row, ColDate);
        // Yes only lets the check go on; the holiday itself isn't billed. The tests below still
        // apply to it.
        if (ticked(row, ColHoliday) &&
            ui::messageBox(QString(), QStringLiteral("HoliDay on ") + day + QStringLiteral(",Do you Want to continue?"),
                           ui::Icon::None, ui::Buttons::YesNo, this) != ui::Answer::Yes)
            return std::nullopt;
        // Stops the whole range, even when the day is a Sunday or an accepted holiday.
        if (ticked(row, ColBlankCodes)) {
            validate(QStringLiteral("Blank Codes Exist in Trade Date: ") + day, this);
            return std::nullopt;
        }
        if (ticked(row, ColClosingRates)) {
            validate(QStringLiteral("Closing Rates Missing in Trade Date: ") + day, this);
            return std::nullopt;
        }
        // Neither billable nor excused by a Sunday or holiday tick, so the range can't pass over
        // the day.
        if (!ticked(row, ColSunday) && !ticked(row, ColHoliday)) {
            validate(QStringLiteral("Posting Conditions are not Cleared for Date:") + day, this);
            return std::nullopt;
        }
    }
    // Built only after every day has passed, so a refusal never yields part of a plan.
    QList<PlannedDay> plan;
    for (int row = 1; row < Grid1->rows(); ++row)
        if (ticked(row, ColBilling))
            plan << PlannedDay{QDate::fromString(Grid1->text(row, ColDate), kDayFormat), ticked(row, ColExpiry)};
    return plan;
}

void Posting_Range::Command5_Click() {
    ui::guard([this] {
        // The grid describes the selection of the last Show, not another.
        if (Combo1->currentText() != shownExchange_ || DTP1->date() != shownFrom_ || DTP2->date() != shownTo_) {
            validate(QStringLiteral("Press Show again: the exchange or the dates have changed"), this);
            return;
        }
        // Asked before checkedPlan, so the user doesn't answer holiday questions for a range that
        // is locked anyway.
        if (IsDateLocked(session_, shownFrom_, session_.vars.loginUserId, shownExchange_)) {
            ui::messageBox(QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical,
                           ui::Buttons::Ok, this);
            return;
        }
        const std::optional<QList<PlannedDay>> plan = checkedPlan();
        if (!plan)
            return;
        // Carries what is the same for all days; the trade dates and expiry flags come from the
        // plan. The client and the delete tick are read now, so changing them needs no new Show.
        BillRunRequest base;
        base.exchange = shownExchange_;
        base.client = Text1->text().trimmed();
        base.deleteOnly = Check1->isChecked();
        base.batchMode = session_.vars.batchMode;
        // The callback shows the day being worked on. The run holds the window's thread, so events
        // are processed for the date to paint; user input is kept out, and no second Start can
        // begin meanwhile.
        result_ = RangePosting(session_, run_, prompts_).post(base, *plan, [this](const QDate& day) {
            Text2->setText(day.toString(kDayFormat));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        Text2->clear();
        Label3->clear();
    });
}

// The unnamed flag is accepted but has no effect. The delete choice is still taken from the
// window's own box, not from a parameter.
BillRunResult Posting_Range::SingleDayBilling(const QDate& tradeDate, const QString& exchange, bool,
                                              const QString& billType, const QString& client) {
    BillRunRequest r;
    r.exchange = exchange;
    r.tradeDate = tradeDate;
    r.client = client;
    // A text that names no bill type falls back to DlyMtm instead of failing.
    r.type = billTypeOf(billType).value_or(BillType::DlyMtm);
    r.deleteOnly = Check1->isChecked();
    r.inRange = true;
    r.batchMode = session_.vars.batchMode;
    // Declared outside the guarded call, so if the run ends without giving a result the caller
    // gets a default one.
    BillRunResult result;
    ui::guard([&] { result = run_.run(r, prompts_); });
    return result;
}

}  // namespace velto::billing
