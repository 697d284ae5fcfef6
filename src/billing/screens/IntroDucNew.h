#pragma once

#include "billing/introducers/IntroducerCommission.h"
#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "IntroDucer Report": the introducer's credit per client and trade day.
class IntroDucNew : public QDialog {
    Q_OBJECT
public:
    explicit IntroDucNew(Session& session, QWidget* parent = nullptr);

    IntroducerFilter filter() const;
    void intro();           // the grid from the boxes
    void Command1_Click();  // "Show(F8)"

    QLineEdit* Text1 = nullptr;   // "Date From"
    QLineEdit* Text2 = nullptr;   // the to date
    QLineEdit* Text3 = nullptr;   // "Introducer Cd"
    QLineEdit* Text4 = nullptr;   // "Client Code"
    QComboBox* Combo1 = nullptr;  // "Exchange", "All" for every one
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    grid::Grid* Grid1 = nullptr;

private:
    Session& session_;
};

// The filter boxes both introducer windows share: the exchange list with
// "All", the server's date in both date boxes, the date boxes normalised on
// leaving and the code boxes upper-cased.
void setUpIntroducerBoxes(const Session& s, QComboBox* exchange, QLineEdit* from, QLineEdit* to, QLineEdit* introducer,
                          QLineEdit* client);
// Whether the to date is on or after the from date; says "Invalid Date
// Range" when it is not. Throws when either box holds no date.
bool introducerRangeValid(const QLineEdit* from, const QLineEdit* to, QWidget* parent);

}  // namespace velto::billing
