#pragma once

#include "billing/BillSummary.h"
#include "common/Session.h"

#include <QDialog>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Bill Summary": the bills of a period summed per client or per day with
// every charge and GST part, in a grid with its total row, as a report
// viewed, printed and exported, and as a spreadsheet.
class fosumm : public QDialog {
    Q_OBJECT
public:
    explicit fosumm(Session& session, QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;   // "Trade Date"
    QLineEdit* Text3 = nullptr;   // "To Date"
    QComboBox* Combo2 = nullptr;  // "Exchange", with "All"
    QLineEdit* Text2 = nullptr;   // "Client"
    QPushButton* Command6 = nullptr;
    QComboBox* Combo1 = nullptr;      // "A/c Group"
    QComboBox* Combo3 = nullptr;      // "Branch"
    QComboBox* Combo4 = nullptr;      // "Group"
    QRadioButton* Option1 = nullptr;  // "Future MTM Bill"
    QRadioButton* Option3 = nullptr;  // "Future Expiry Bill"
    QRadioButton* Option5 = nullptr;  // "Option Daily Bill"
    QRadioButton* Option4 = nullptr;  // "Option Expiry Bill"
    QRadioButton* Option2 = nullptr;  // "All"
    QRadioButton* Option6 = nullptr;  // "ClientWise"
    QRadioButton* Option7 = nullptr;  // "DateWise"
    QPushButton* Command5 = nullptr;  // "Show"
    QPushButton* Command9 = nullptr;  // "X&LS"
    QPushButton* Command1 = nullptr;  // "View(F11)"
    QPushButton* Command2 = nullptr;  // "Dos Print(F12)"
    QPushButton* Command3 = nullptr;  // "Export(F7)"
    QPushButton* Command4 = nullptr;  // "Exit(Esc)"
    grid::Grid* Grid1 = nullptr;

    // The grid's columns: the heading row, the title rows and the data.
    static constexpr int kColumns = 29;
    static constexpr int kFirstDataRow = 3;

    // The report of the selection, the window's current one; the selection
    // it reports.
    BillSummaryRequest showfosumm();
    // Its text as "report.txt" of the print folder; the file written.
    QString fosumm_export();
    void Command5_Click();  // "Show"
    void ShowGridTotal();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command9_Click();
    void Command6_Click();
    void Text1_LostFocus();
    void Text3_LostFocus();

    // The request of the fields; none (after "Invalid Date") when a date
    // cannot be read.
    std::optional<BillSummaryRequest> request() const;

private:
    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::billing
