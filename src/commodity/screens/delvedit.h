#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::commodity {

// "Delivery Delete": the deliveries entered by hand on a date, marked in the
// grid and deleted together with what they posted. HandEntryDeletion does
// the work.
class delvedit : public QDialog {
    Q_OBJECT
public:
    explicit delvedit(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    void showdata();
    void Command1_Click();  // "&Delete": marks the current row
    void Command3_Click();  // "&Save": deletes the marked entries
    void Command4_Click();  // "&View"

    QComboBox* Combo2 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Delivery Date"
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    grid::Grid* Grid1 = nullptr;
    QComboBox* Combo1 = nullptr;  // the marked entries' control numbers
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;  // "&Exit"

private:
    Session& session_;
};

}  // namespace velto::commodity
