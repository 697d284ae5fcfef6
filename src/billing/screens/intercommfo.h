#pragma once

#include "billing/introducers/IntroducerCommission.h"
#include "common/Session.h"
#include "platform/reports/Printing.h"

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::billing {

// "Introducer Commission Report": the detailed or branch-summary report of
// the introducers' commission, viewed, exported to "report.txt" or printed
// by the site's print command.
class intercommfo : public QDialog {
    Q_OBJECT
public:
    explicit intercommfo(Session& session, QWidget* parent = nullptr);

    IntroducerFilter filter() const;
    IntroducerForm form() const;
    void showintcomm();      // the report of the boxes
    QString intro_export();  // the report to the file asked for; the file, none when cancelled
    void Command1_Click();   // "View(F11)"
    void Command2_Click();   // "Dos Print(F12)"
    void Command3_Click();   // "Export(F7)"
    void m_Intronew_Click();

    // The report last built.
    const std::shared_ptr<report::Report>& report() const { return report_; }
    // The installed printers the report may go to.
    std::function<std::vector<report::PrinterInfo>()> printers = report::printerList;

    QLineEdit* Text1 = nullptr;       // "Date From"
    QLineEdit* Text2 = nullptr;       // "To"
    QLineEdit* Text3 = nullptr;       // "Introducer Cd"
    QLineEdit* Text4 = nullptr;       // "Client Code"
    QComboBox* Combo1 = nullptr;      // "Exchange"
    QComboBox* Combo2 = nullptr;      // "Branch"
    QComboBox* Combo4 = nullptr;      // "Sub Branch", typed
    QComboBox* Combo3 = nullptr;      // "Group"
    QRadioButton* Option1 = nullptr;  // "Detailed"
    QRadioButton* Option3 = nullptr;  // "Client Summary"
    QRadioButton* Option2 = nullptr;  // "Branch Summary"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QAction* m_Intronew = nullptr;

private:
    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::billing
