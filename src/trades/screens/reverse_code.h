#pragma once

#include "common/Session.h"
#include "trades/editing/ReverseCodeMaster.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::trades {

// "Reverse Code Utility": the reverse codes of client codes and terminal
// user ids, per exchange. ReverseCodeMaster does the work; the list is for
// reading only, what is typed into the boxes is what Save and Delete use.
class reverse_code : public QDialog {
    Q_OBJECT
public:
    explicit reverse_code(Session& session, QWidget* parent = nullptr);

    ReverseKey mode() const;
    void showdata();
    void Text1_LostFocus();
    void Command1_Click();  // save
    void Command5_Click();  // delete
    void Command3_Click();  // client look-up into the code
    void Command4_Click();  // client look-up into the reverse code

    QRadioButton *Option1 = nullptr, *Option2 = nullptr;  // "CODE", "USERID"
    QComboBox* Combo1 = nullptr;                          // "Exchange"
    QLabel* Label1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    grid::Grid* va1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr;

private:
    void modeChosen(bool byCode);
    void clearBoxes();
    void pickClient(QLineEdit* code, QLineEdit* name);

    Session& session_;
    ReverseCodeMaster master_;
};

}  // namespace velto::trades
