#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::clients {

// "Depositry Partisipants Detail": one depository participant of an exchange
// at a time, added, changed, shown or deleted.
class DEPDETAIL : public QDialog {
    Q_OBJECT
public:
    explicit DEPDETAIL(Session& session, QWidget* parent = nullptr);

    // Empties the details and puts the main window's exchange back; the code stays.
    void ref();
    // The participant of the code and exchange on the screen, or empty details.
    void showdata();

    void Text1_LostFocus();
    void Command1_Click();  // "&Save(F9)"
    void Command2_Click();  // "&Delete(Ctr+D)"
    void Command3_Click();  // "&Refresh(F2)"
    void Command5_Click();  // the lookup

    QComboBox* Combo1 = nullptr;                                     // "Exchange"
    QLineEdit* Text1 = nullptr;                                      // "Deposity Code"
    QLineEdit* Text2 = nullptr;                                      // "Deposity Name"
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;  // "Address"
    QLineEdit* Text6 = nullptr;                                      // "Phone No."
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr;

private:
    void clearAll();

    Session& session_;
};

}  // namespace velto::clients
