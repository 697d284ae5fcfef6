#pragma once

#include "common/Session.h"
#include "margin/McxMarginPercentages.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::margin {

// "Margin Manual Entry(MCX)": MCX's margin percentages of the contracts not
// yet expired, listed and typed.
class mgn_mcx : public QWidget {
    Q_OBJECT
public:
    explicit mgn_mcx(const Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;  // "Exchange"
    QLineEdit* Text1;   // "Trade Date"
    QCheckBox* Check2;  // "Zero entries only"
    grid::Grid* Grid1;
    QPushButton* Command4;  // "&Show"
    QPushButton* Command5;  // "&Update"
    QPushButton* Command1;  // "Exit"

    void Command4_Click();
    void Command5_Click();

    QList<McxMarginCells> typedRows() const;

private:
    const Session& session_;
};

}  // namespace velto::margin
