#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::commodity {

// "Expiry List": the symbols and expiry dates an exchange traded in a window
// of working days.
class expirylist : public QDialog {
    Q_OBJECT
public:
    explicit expirylist(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "&View"

    // The delivery stations into `box`, the first selected; the code of a station.
    void GET_EXCHANGE(QComboBox* box);
    QString GET_STNCODE(const QString& name);

    enum Column { SymbolColumn = 1, ExpiryColumn, ExpiryValueColumn };

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Date From"
    QComboBox* Combo2 = nullptr;  // "Days After Date"
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;  // "&Exit"
    grid::Grid* Grid1 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::commodity
