#pragma once

#include "common/Session.h"
#include "contracts/ContractNoteReport.h"
#include "contracts/PrePrintedNumbering.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::contracts {

// "Contract Note": views, prints and exports the day's contract notes, in
// the firm's own text layout where it has one, else in the standard or the
// pre-printed report.
class contfo : public QDialog {
    Q_OBJECT
public:
    explicit contfo(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    // What the fields select, the exchange being the main window's.
    NoteReportRequest request() const;
    PrePrintedRequest prePrintedRequest() const;

    // The report the fields ask for, pre-printed or standard; nothing after
    // "Enter Trade Date" when there is no trade date.
    std::shared_ptr<report::Report> viewcont();

    void Command2_Click();  // "View(F11)"
    void Command3_Click();  // "Dos Print(F12)"
    void Command4_Click();  // "Export(F7)"
    void Command1_Click();  // the client look-up
    void ContractView_Click();
    void Text1_LostFocus();
    void Text2_LostFocus();

    // The firms' text contract notes on their pre-printed stationery, each
    // through the one text run, then the site's "printcont.bat".
    void YIBU();
    void FUXAN();
    void WOZALI();
    void EKVOLA();
    void OQUELTA();
    void HBQ();
    void QJ();
    void QVJ();

    QLineEdit* Text1 = nullptr;   // "Trade Date Fr."
    QLineEdit* Text4 = nullptr;   // "To"
    QLineEdit* Text2 = nullptr;   // "Client"
    QLineEdit* Text3 = nullptr;   // the last client
    QComboBox* Combo1 = nullptr;  // "Branch"
    QComboBox* Combo2 = nullptr;  // "Group"
    QCheckBox* Check1 = nullptr;  // "Pre Printed"
    QCheckBox* Check2 = nullptr;  // "Date Range"
    QCheckBox* Check3 = nullptr;  // "Without Taxes"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;  // "Exit(Esc)"

private:
    // The pre-printed notes' text: the page length the parameters give them.
    report::TextExport prePrintedText() const;
    // The trade date, or after a message nothing.
    std::optional<QDate> tradeDate();
    // The text notes of `layout` for the fields as typed; the fields stay so.
    void printTextNotes(const QString& layout);

    Session& session_;
    ScreenRegistry* registry_;
};

}  // namespace velto::contracts
