#pragma once

#include "common/Session.h"

#include <QDialog>
#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::report {
class Report;
}

namespace velto::commodity {

// "Delivery Ledger": the deliveries of the stock ledger by symbol and
// client over a range of days.
class DelvLedgerFrm : public QDialog {
    Q_OBJECT
public:
    explicit DelvLedgerFrm(Session& session, QWidget* parent = nullptr);

    void ShowSTTRep();
    // The report to the file the user is asked for; the file, none when cancelled.
    QString STTExport();

    void Command8_Click();  // symbol look-up
    void Command1_Click();  // "View(F11)"
    void Command2_Click();  // "Dos Print(F12)"
    void Command3_Click();  // "Export(F7)"

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Date From"
    QLineEdit* Text2 = nullptr;   // "Date To"
    QLineEdit* Text3 = nullptr;   // "Symbol"
    QPushButton* Command8 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;  // "Exit(Esc)"
    QAction* m_symhelp = nullptr;
    QAction* m_view = nullptr;
    QAction* m_print = nullptr;
    QAction* m_export = nullptr;
    QAction* m_exit = nullptr;

    const std::shared_ptr<report::Report>& shown() const { return report_; }

private:
    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::commodity
