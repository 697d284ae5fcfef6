#pragma once

#include "BillWindow.h"

class QComboBox;
class QRadioButton;

namespace velto::billing {

// "Future Expiry Bills": the futures or option expiry bills of one expiry
// day in the daily bills' layout, viewed, printed, exported and mailed.
class cmtmexp : public BillWindow {
    Q_OBJECT
public:
    explicit cmtmexp(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QComboBox* Combo2 = nullptr;      // "Trade Date": the expiry day
    QRadioButton* Option1 = nullptr;  // "Future Expiry"
    QRadioButton* Option2 = nullptr;  // "Option Expiry"
    QComboBox* Combo4 = nullptr;      // "Branch"
    QComboBox* Combo3 = nullptr;      // "Group"

    // The typed expiry day is read here, not by the database: a text that
    // is no date is refused before any query.
    std::optional<BillReportRequest> request() const override;

protected:
    bool dayGiven(bool focus) override;
};

}  // namespace velto::billing
