#pragma once

#include "common/Session.h"
#include "reports/turnover/CommodityTurnover.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::reports {

// "Turnover Brokerage Report": the commodity segment's turnover, brokerage
// and posted transaction tax per branch, group and client over a range of
// trade dates, viewed, exported as "report.txt" or printed from it.
class turnbrokco : public QDialog {
    Q_OBJECT
public:
    explicit turnbrokco(Session& session, QWidget* parent = nullptr);

    // The request the boxes make.
    turnover::CommodityTurnoverRequest request() const;
    // The report of the boxes as they stand, made afresh.
    std::shared_ptr<report::Report> showfoturnbrok();
    // The report written to the file the user is asked for; answers the file,
    // none when cancelled.
    QString turnbrok_export();

    void Form_Load();
    void Text3_LostFocus();  // the first client copied into the last
    void Command5_Click();   // Client Help(F3)

    QComboBox* Combo2 = nullptr;  // "Exchange", with "All"
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QComboBox* Combo1 = nullptr;  // "Branch"
    QLineEdit *Text3 = nullptr, *Text4 = nullptr;
    QPushButton* Command5 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;  // "Net Rate", "Mkt Rate"
    QCheckBox *Check4 = nullptr, *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QPushButton *Command1 = nullptr, *Command3 = nullptr, *Command2 = nullptr, *Command4 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::reports
