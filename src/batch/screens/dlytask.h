#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::batch {

// "Daily Task Check List": which steps of the daily chain were marked done
// for one exchange, a grid row per day. It only reads.
class dlytask : public QDialog {
    Q_OBJECT
public:
    explicit dlytask(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    void DTP1_LostFocus();  // the last day follows the first
    void Command1_Click();  // "&Show"

    QComboBox* Combo1 = nullptr;
    QDateEdit* DTP1 = nullptr;
    QDateEdit* DTP2 = nullptr;
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::batch
