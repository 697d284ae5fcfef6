#pragma once

#include "common/Session.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::report {
class Report;
class ReportViewer;
}  // namespace velto::report

namespace velto::commodity {

struct StockDetailRequest;

// "Stock Detail": the stock ledger's position, mismatch and symbol-wise
// reports of an exchange as on a day.
class stkpos : public QDialog {
    Q_OBJECT
public:
    explicit stkpos(Session& session, QWidget* parent = nullptr);

    void show_pos();
    void show_mismatch();
    void show_sympos();
    void stock_export();

    void Command1_Click();  // client look-up
    void Command6_Click();  // symbol look-up
    void Command2_Click();  // "&View"
    void Command3_Click();  // "&Dos Print"
    void Command4_Click();  // "E&xport"
    void Text2_LostFocus();

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "On Date"
    QLineEdit* Text2 = nullptr;   // "Client Code"
    QPushButton* Command1 = nullptr;
    QLineEdit* Text3 = nullptr;       // the client's name
    QRadioButton* Option1 = nullptr;  // "Stock Position"
    QRadioButton* Option2 = nullptr;  // "Mismatch Report"
    QCheckBox* Check1 = nullptr;      // "Print Difference Only"
    QLineEdit* Text4 = nullptr;       // "Symbol"
    QPushButton* Command6 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;  // "&Exit"
    report::ReportViewer* crv = nullptr;

    // The report the last View, Export or Dos Print built.
    const std::shared_ptr<report::Report>& shown() const { return report_; }

private:
    // Builds the view the window asks for and shows it; false without a date.
    bool view();
    void show(const StockDetailRequest& request);

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::commodity
