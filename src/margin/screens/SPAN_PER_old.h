#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::margin {

// The older "Symbol Wise Margin (Per Lot)": one lot's SPAN and exposure
// margin of every instrument for one futures expiry of the risk parameters,
// of the session's current exchange.
class SPAN_PER_old : public QDialog {
    Q_OBJECT
public:
    explicit SPAN_PER_old(const Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // Show(F8)
    void Command3_Click();  // Print(F12)

    QComboBox* Combo1 = nullptr;  // "Near Month Expiry"
    grid::Grid* Grid1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

private:
    const Session& session_;
};

}  // namespace velto::margin
