#pragma once

#include "PickList.h"
#include "common/Holidays.h"

class QPushButton;

namespace velto {

// "Holiday Help": the holidays of one exchange ("All": every row), by day;
// a pick gives the day as "dd-mm-yyyy" and its reason.
class HolidayHelp : public PickList {
    Q_OBJECT
public:
    explicit HolidayHelp(Session& session, QWidget* parent = nullptr);

    QString v_exch = QString::fromLatin1(kAllExchanges);  // input
    QString v_hdate;
    QString v_reason;

    void Form_Load();

    enum Column { PickColumn = kPickColumn, DateColumn, ReasonColumn, ExchangeColumn };

    QPushButton* cmdClose = nullptr;  // tool tip "Close"

protected:
    void showEvent(QShowEvent* event) override;
    void take(int index) override;
    void clearResults() override;

private:
    Session& session_;
    QList<HolidayRow> rows_;
    bool loaded_ = false;
};

}  // namespace velto
