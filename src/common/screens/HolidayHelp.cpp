/*
 * Lists the holidays of the exchange in v_exch in the grid of PickList and hands back a chosen day
 * and its reason as text. Reading waits for the first show event, so v_exch has to be set between
 * construction and showing. Grid row r shows rows_[r - 1], below the heading row.
 */
#include "HolidayHelp.h"

#include "common/ErrorReporter.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velto {

HolidayHelp::HolidayHelp(Session& session, QWidget* parent)
    : PickList({QString(), QStringLiteral("Date"), QStringLiteral("Reason"), QStringLiteral("EXCHANGE")},
               {300, 1500, 3000, 0}, parent),
      session_(session) {
    setObjectName(QStringLiteral("HolidayHelp"));
    setWindowTitle(QStringLiteral("Holiday Help"));
    pickOnEnter();

    cmdClose = new QPushButton(this);
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setToolTip(QStringLiteral("Close"));
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &HolidayHelp::reject);

    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid());
    resize(520, 400);
}

void HolidayHelp::showEvent(QShowEvent* event) {
    // The caller names the exchange before showing the look-up.
    if (!loaded_) {
        // Set before loading, so that a further show event does not load again. A v_exch changed
        // after the first showing takes effect only through a direct call of Form_Load.
        loaded_ = true;
        Form_Load();
    }
    PickList::showEvent(event);
}

void HolidayHelp::Form_Load() {
    try {
        rows_ = holidays(session_, v_exch);
    } catch (const std::exception& e) {
        // After a failed read the list is shown empty, with no rows left from an earlier load.
        rows_.clear();
        ShowError(e);
    }
    list(static_cast<int>(rows_.size()));
    for (int r = 1; r <= rows_.size(); ++r) {
        const HolidayRow& holiday = rows_[r - 1];
        grid()->setText(r, DateColumn, files::writeDdMmYyyy(holiday.day));
        grid()->setText(r, ReasonColumn, holiday.reason);
        // The constructor gives this column a width of 0.
        grid()->setText(r, ExchangeColumn, holiday.exchange);
    }
}

void HolidayHelp::take(int index) {
    // Written by the same function as the grid cell, so the result reads exactly as the row
    // picked.
    v_hdate = files::writeDdMmYyyy(rows_[index].day);
    v_reason = rows_[index].reason;
}

void HolidayHelp::clearResults() {
    v_hdate.clear();
    v_reason.clear();
}

}  // namespace velto
