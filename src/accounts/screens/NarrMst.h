#pragma once

#include "common/Session.h"

#include <QWidget>

class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Narration Master": the standard narrations edited in one grid and saved
// as a whole.
class NarrMst : public QWidget {
    Q_OBJECT
public:
    explicit NarrMst(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Save(F9)"
    void Command2_Click();  // "Delete"
    void Command3_Click();  // "Exit(Esc)"

    grid::Grid* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::accounts
