#pragma once

#include "common/screens/ScreenRegistry.h"
#include "utilities/ClientMerge.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::utilities {

// "Client Merging": the records of one client code moved to another within
// an exchange and a date range (see ClientMerge).
class clntmerg : public QDialog {
    Q_OBJECT
public:
    clntmerg(Session& session, ScreenRegistry& registry, QWidget* parent = nullptr);

    void Command1_Click();  // "&Start"
    void Command3_Click();  // "Click here for Backup"
    void Command4_Click();  // the contract lookup
    void Command5_Click();  // the "From :" client lookup
    void Command6_Click();  // the "To :" client lookup
    // Leaving a code box: the client's name, or "Invalid Client Code!".
    void codeLeft(QLineEdit* code, QLineEdit* name);

    MergeRequest request() const;

    QLabel *Label4 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    QComboBox* Combo1 = nullptr;                   // "Exchange"
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;    // "Date From", "To :"
    QLineEdit *Text5 = nullptr, *Text6 = nullptr;  // "From :", "To :" client codes
    QLineEdit *Text7 = nullptr, *Text8 = nullptr;  // their names
    QLineEdit* Text9 = nullptr;                    // "Contract"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr,
                *Command6 = nullptr;

private:
    void pickClient(QLineEdit* code, QLineEdit* name);

    Session& session_;
    ScreenRegistry& registry_;
};

}  // namespace velto::utilities
