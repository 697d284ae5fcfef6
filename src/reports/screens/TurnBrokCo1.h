#pragma once

#include "common/Session.h"
#include "reports/turnover/TurnoverGrid.h"
#include "reports/turnover/TurnoverReport.h"

#include <QDialog>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}
namespace velto::report {
class Report;
}

namespace velto::reports {

// "Turnover-Brokerage Statement": the trade book's brokerage, turnover,
// active and passive turnover and lots over a range of trade dates in one of
// thirteen groupings, shown in the grid ("Show(F8)"), as a report ("View(F11)",
// "Export(F7)", "Dos Print(F12)") or saved from the grid ("XLS").
class TurnBrokCo1 : public QDialog {
    Q_OBJECT
public:
    explicit TurnBrokCo1(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo2 = nullptr;  // "Exchange", with "All"
    QLineEdit* Text1 = nullptr;   // "Date From"
    QLineEdit* Text2 = nullptr;   // "Date To"
    QLineEdit* Text3 = nullptr;   // "Client"
    QPushButton* Command5 = nullptr;
    QComboBox* Combo3 = nullptr;  // "Branch"
    QComboBox* Combo4 = nullptr;  // "Only", "Exclude"
    QComboBox* Combo5 = nullptr;  // "Sub Branch"
    QLineEdit* Text7 = nullptr;   // "Group"
    QLineEdit* Text8 = nullptr;   // "Pro Client"
    QLineEdit* Text4 = nullptr;   // "Symbol"
    QPushButton* Command6 = nullptr;
    QComboBox* Combo1 = nullptr;                                              // "Report Type"
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;                      // "Premium", "Strikeprice+Premium"
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;  // "Normal", "In Lakh", "In Crore"
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
              *Check6 = nullptr;
    grid::Grid* Grid1 = nullptr;
    QLineEdit *Text5 = nullptr, *Text6 = nullptr, *Text9 = nullptr, *Text10 = nullptr;  // the four totals
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command4 = nullptr;

    // The boxes as a selection; "Invalid Date!" and nothing when a date box holds no date.
    std::optional<turnover::TurnoverSelection> selection() const;
    turnover::TurnoverReportRequest reportRequest() const;
    // The report's last day, its exports' files are named after.
    QDate reportDay() const;

    bool Validate();
    // The statement of a kind for the boxes as they stand (with the report's
    // columns while a report is prepared); the last one for a number that
    // names no kind.
    QString Get_Query(int flag);

    // The grid fills, one a report type.
    void DateClientSymbolWise();
    void DateClientSymbolWise_cust();
    void ClientWise();
    void CLIENTWISE_CUST();
    void ClientProWise();
    void ClientDateWise();
    void SymbolWise();
    void SymbolExpiry();
    void MonthWise();
    void UserIdWise();
    void ClientWiseinst();
    void instwise();
    void CtclIdWise();
    void branchwise();
    void subbranchwise();
    void GridHeadings();
    void GridHeadings_NEW();

    // Prepares the report of the boxes (nothing where the grid shows nothing).
    void showfoturnbrok();
    // ... and writes it to the file the user is asked for; the file, or none.
    QString turnbrok_export();
    std::shared_ptr<report::Report> report() const { return report_; }

    void Command1_Click();  // Show
    void Command2_Click();  // Dos Print
    void Command3_Click();  // Export
    void Command7_Click();  // View
    void Command8_Click();  // XLS
    void Command5_Click();  // client help
    void Command6_Click();  // symbol help
    void Combo3_LostFocus();
    void Text1_LostFocus();
    void Text2_LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void fill(turnover::TurnoverKind kind);
    void headings(const QStringList& titles);
    void setWidths(std::initializer_list<std::pair<int, int>> widths);
    bool dateLeft(QLineEdit* box);

    Session& session_;
    QString queryText_;
    bool reportColumns_ = false;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
