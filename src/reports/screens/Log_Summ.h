#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Log Summary": a day's changes to the client master and to vouchers, by
// kind, opening on the changed clients or voucher lines of a range and on
// one client's logged versions, each change marked in red.
class Log_Summ : public QDialog {
    Q_OBJECT
public:
    explicit Log_Summ(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;  // "Exch"
    QLineEdit* Text1 = nullptr;   // "Date "
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    grid::Grid* Grid1 = nullptr;
    // "Client Log Summary"
    QGroupBox* Frame1 = nullptr;
    QLineEdit *Text2 = nullptr, *Text3 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QPushButton *Command3 = nullptr, *Picture2 = nullptr;
    grid::Grid* Grid2 = nullptr;
    // "Voucher Log Summary"
    QGroupBox* Frame3 = nullptr;
    QLineEdit *Text8 = nullptr, *Text7 = nullptr;
    QRadioButton *Option9 = nullptr, *Option8 = nullptr, *Option7 = nullptr;
    QPushButton *Command5 = nullptr, *Picture1 = nullptr;
    grid::Grid* Grid4 = nullptr;
    // "Client Log Detail"
    QGroupBox* Frame2 = nullptr;
    QLineEdit *Text6 = nullptr, *Text5 = nullptr, *Text4 = nullptr;
    QRadioButton *Option6 = nullptr, *Option5 = nullptr, *Option4 = nullptr;
    QPushButton *Command4 = nullptr, *Picture3 = nullptr;
    grid::Grid* Grid3 = nullptr;

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Grid1_Click(int row, int col);
    void Grid2_Click(int row, int col);
    void exportGrid(grid::Grid* grid);

private:
    void layOut();

    Session& session_;
};

}  // namespace velto::reports
