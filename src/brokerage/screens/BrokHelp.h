#pragma once

#include "common/Session.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}
namespace velto::report {
class Report;
class ReportViewer;
}  // namespace velto::report

namespace velto::brokerage {

// "Brokerage List": the client slabs of an exchange, narrowed to the clients
// whose code begins with the typed text, or as a report that prints as text;
// the brokerage master opens it to pick a client. After it closes, v_client
// holds the picked client's code, empty when nothing was picked.
class BrokHelp : public QDialog {
    Q_OBJECT
public:
    explicit BrokHelp(Session& session, QWidget* parent = nullptr);
    ~BrokHelp() override;

    QString v_client;

    void SHOWGRID();
    void ShowBrok();
    void cmdShow_Click();      // "&Show"
    void cmdDosPrint_Click();  // "&Dos Print"
    void cmdClientHelp_Click();
    void MSHFlexGrid1_Click(int row, int col);
    void MSHFlexGrid1_KeyPress(int key);
    void cmdExit_Click();  // "&Exit": nothing picked

    // Grid columns after the hidden row headings.
    enum Column { PickColumn = 1, ClientColumn, DateFromColumn, DateToColumn };

    QLineEdit* txtClient = nullptr;  // "Client"
    QPushButton* cmdClientHelp = nullptr;
    QComboBox* cboExchange = nullptr;  // "Exchange"
    QRadioButton* optView = nullptr;
    QRadioButton* optReport = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdDosPrint = nullptr;
    grid::Grid* MSHFlexGrid1 = nullptr;
    report::ReportViewer* CRViewer1 = nullptr;

private:
    void pick(int row);

    Session& session_;
    std::shared_ptr<report::Report> report_;  // the last one shown
};

}  // namespace velto::brokerage
