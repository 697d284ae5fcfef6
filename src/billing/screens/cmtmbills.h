#pragma once

#include "BillWindow.h"

class QComboBox;
class QRadioButton;

namespace velto::billing {

// "Daily MTM Bills": the posted daily bills of a date range, a bill a page,
// viewed, printed on the site's dot-matrix printer, exported as text and
// mailed to the clients as text or PDF.
class cmtmbills : public BillWindow {
    Q_OBJECT
public:
    explicit cmtmbills(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* Text1 = nullptr;       // "Trade Date": the first day
    QLineEdit* Text4 = nullptr;       // the last day
    QRadioButton* Option1 = nullptr;  // "Future MTM"
    QRadioButton* Option2 = nullptr;  // "Option Premium"
    QRadioButton* Option3 = nullptr;  // "All Bill"
    QComboBox* Combo2 = nullptr;      // "Branch"
    QComboBox* Combo3 = nullptr;      // "Group"
    QPushButton* Command7 = nullptr;  // "E-&Mail (PDF)"

    void Command7_Click();
    void Text1_LostFocus();
    void Text4_LostFocus();

    std::optional<BillReportRequest> request() const override;

protected:
    bool dayGiven(bool focus) override;
};

}  // namespace velto::billing
