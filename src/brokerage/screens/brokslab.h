#pragma once

#include "brokerage/SlabQueries.h"
#include "common/Session.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto {
class ScreenRegistry;
}
namespace velto::grid {
class Grid;
}

namespace velto::brokerage {

// "Brokerage Master": the rate slabs of a client, of the firm ("COMMON") or
// of a slab id, per exchange, slab type, instrument type, symbol and date
// range. Opened by "Brokerage Query" and by the client master, which presets
// the inputs "client" and "name".
class brokslab : public QDialog {
    Q_OBJECT
public:
    brokslab(Session& session, ScreenRegistry* windows, QWidget* parent = nullptr);

    void Option1_Click();  // "Client Id"
    void Option3_Click();  // "Common"
    void Text1_LostFocus();
    void Command1_Click();  // client look-up
    void Command2_Click();  // symbol look-up
    void Command8_Click();  // "&Help"
    void Combo1_Click();    // "Brok. Type"
    void Combo2_Click();    // side
    void Combo5_GotFocus();
    void Combo5_Click();
    void Combo6_Click();    // "Brokerage On"
    void Command7_Click();  // "New Slab"
    void Command6_Click();  // "&Save"
    void Command5_Click();  // "&Delete"
    void Command4_Click();  // "&Refresh"
    bool Validate();

    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QPushButton* Command8 = nullptr;
    grid::Grid* duplicates = nullptr;
    QComboBox* Combo4 = nullptr;  // exchange
    QLabel* Label33 = nullptr;    // status line
    QLineEdit* Text1 = nullptr;   // owner code
    QPushButton* Command1 = nullptr;
    QLineEdit* Text2 = nullptr;  // owner name
    QLineEdit* Text3 = nullptr;  // symbol
    QPushButton* Command2 = nullptr;
    QComboBox* Combo1 = nullptr;  // "Normal", "Delivery", "Same Day"
    QComboBox* Combo2 = nullptr;  // side
    QComboBox* Combo3 = nullptr;  // instrument type
    QComboBox* Combo5 = nullptr;  // date ranges
    QPushButton* Command7 = nullptr;
    QLineEdit* Text9 = nullptr;   // new range start
    QLineEdit* Text8 = nullptr;   // new range end
    QComboBox* Combo6 = nullptr;  // "Brokerage On"
    QLineEdit* Text13 = nullptr;  // "Share Rate"
    QLineEdit* Text11 = nullptr;  // "Fixed Brok" of "Upto Rate"
    QLineEdit* Text12 = nullptr;  // "Fixed Min" of "Upto Rate"
    QLineEdit* Text4 = nullptr;   // "Fixed Brok*"
    QLabel* Label12 = nullptr;
    QLineEdit* Text7 = nullptr;  // "Fixed Brok Sale"
    QLineEdit* Text6 = nullptr;  // "Expiry Brok."
    QLabel* Label7 = nullptr;
    QLineEdit* Text5 = nullptr;  // "Fix Min"
    QPushButton* Command6 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
    QAction* mnuAdvance = nullptr;
    QAction* mnuCallTrade = nullptr;
    QAction* mnuSlabCopy = nullptr;

private:
    void build();
    void fillDuplicates();
    void refillRanges();
    // The slab the screen shows, its range from the chosen item.
    SlabKey shownKey() const;
    QString slabType() const;
    void backToIdle();
    QList<QLineEdit*> rateBoxes() const;

    Session& session_;
    ScreenRegistry* windows_;
    QString side_ = QStringLiteral("B");
};

}  // namespace velto::brokerage
