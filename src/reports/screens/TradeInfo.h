#pragma once

#include "common/Session.h"
#include "reports/positions/UserIdSummary.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "UseridWise Summary": an exchange's trades of a period per terminal user id
// and client, in the grid, the viewer or printed.
class TradeInfo : public QWidget {
    Q_OBJECT
public:
    explicit TradeInfo(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;                                     // "Exchange"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;  // From, To, "User ID"
    QCheckBox* Check1 = nullptr;                                     // "Include CL Transaction"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command4 = nullptr, *Command3 = nullptr;
    grid::Grid* Grid1 = nullptr;

    positions::UserIdSummaryRequest request() const;
    void Command1_Click();  // Show
    void Command2_Click();  // View
    void Command4_Click();  // Dos Print
    // The summary laid out, ready to view or print.
    void ShowUserIDSumm();
    // The summary to the file the user is asked for; the file, none when cancelled.
    QString UseridExp();
    const std::shared_ptr<report::Report>& report() const { return report_; }

private:
    void layOut();

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
