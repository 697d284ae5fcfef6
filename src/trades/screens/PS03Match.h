#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace velto::trades {

// "Position Matching": the trade book of the member's own clearing code
// against the day's position file per symbol and expiry, and in its right
// frame the position merger, open to an administrator who typed his own
// password. The window asks and shows; PositionMatch and PositionMerge work.
class PS03Match : public QDialog {
    Q_OBJECT
public:
    explicit PS03Match(Session& session, QWidget* parent = nullptr);

    void Command1_Click();    // "Show(F8)"
    void Command2_Click();    // "Exit(Esc)"
    void Command3_Click();    // the symbol look-up of the exchange
    void Command4_Click();    // the client look-up
    void Text10_LostFocus();  // the merger's gate
    void Command5_Click();    // "Check Max CF Date"
    void Command6_Click();    // "Start"
    void contraLeft(QLineEdit* box, const QString& refusal);

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* Text6 = nullptr;       // "Date"
    QRadioButton* Option1 = nullptr;  // "MTM Summary"
    QRadioButton* Option2 = nullptr;  // "Position"
    QLineEdit* Text1 = nullptr;       // "Symbol"
    QToolButton* Command3 = nullptr;
    QLineEdit* Text2 = nullptr;  // "Client"
    QToolButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QTableWidget* Grid1 = nullptr;
    QLineEdit* Text3 = nullptr;  // "OUR"
    QLineEdit* Text4 = nullptr;  // "Exchange"
    QLineEdit* Text5 = nullptr;  // "Difference"

    QGroupBox* Frame2 = nullptr;  // the position merger
    QLineEdit* Text10 = nullptr;  // "Admin Password"
    QPushButton* Command5 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* AsOnDate = nullptr;  // "Max CF Position Date"
    QComboBox* CmbFromExch = nullptr;
    QComboBox* CmbToExch = nullptr;
    QLineEdit* TxtFromExchContra = nullptr;
    QLineEdit* TxtToExchContra = nullptr;
    QPushButton* Command6 = nullptr;

private:
    void buildMerger();
    void lockMerger(bool locked);

    Session& session_;
    QList<QWidget*> mergerInputs_;
};

}  // namespace velto::trades
