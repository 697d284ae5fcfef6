#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::commodity {

struct Warehouse;

// "Warehouse Location Master": the delivery warehouses, one row per code and
// exchange, with their location, address, phone and status.
class warehouse : public QDialog {
    Q_OBJECT
public:
    explicit warehouse(Session& session, QWidget* parent = nullptr);

    void ref();       // clears the window, the code box apart
    void showdata();  // the stored row of the code and exchange

    void Command1_Click();  // "&Save(F9)"
    void Command2_Click();  // "&Delete(Ctr+D)"
    void Command3_Click();  // "&Refresh(F2)"
    void Command5_Click();  // the look-up

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Warehouse Code"
    QLineEdit* Text2 = nullptr;   // "Location"
    QLineEdit* Text3 = nullptr;   // "Address", three lines
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;   // fourth address line, digits
    QLineEdit* Text7 = nullptr;   // "Phone No.", digits
    QComboBox* Combo2 = nullptr;  // "Status"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;  // "&Exit (Esc)"
    QPushButton* Command5 = nullptr;
    QAction* m_whelp = nullptr;
    QAction* m_save = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_refresh = nullptr;
    QAction* m_exit = nullptr;

private:
    void show(const Warehouse& w);
    void afterWrite();

    Session& session_;
};

}  // namespace velto::commodity
