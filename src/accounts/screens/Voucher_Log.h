#pragma once

#include "common/Session.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Voucher Log Details": the field log of changed voucher lines for a range
// of voucher or change dates, optionally of one voucher. VoucherFieldLog
// does the reading.
class Voucher_Log : public QDialog {
    Q_OBJECT
public:
    explicit Voucher_Log(Session& session, QWidget* parent = nullptr);

    QRadioButton* Option1;  // "Vou Date"
    QRadioButton* Option2;  // "Change Date"
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;       // "Vou No"
    QPushButton* Command1;  // "Show(F8)"
    QPushButton* Command2;  // "Exit(Esc)"
    grid::Grid* Grid1;

    void Command1_Click();

private:
    void showLabels();
    void emptyGrid(int dataRows);

    Session& session_;
};

}  // namespace velto::accounts
