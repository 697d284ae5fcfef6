#pragma once

#include "accounts/DebtorsLists.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class QAction;

namespace velto::accounts {

// "Debtors / Creditors List": the balance of every account of a group as on a date.
class codrcrlist : public QWidget {
    Q_OBJECT
public:
    explicit codrcrlist(Session& session, QWidget* parent = nullptr);

    // Appends every item of `b` to `a` and takes `b`'s text: callable with no list open.
    static void com_ex(QComboBox* a, QComboBox* b);

    QLineEdit* Text1;                           // "On Date"
    QComboBox* Combo1;                          // account group (GROUPLEVEL1)
    QComboBox* Combo2;                          // exchange or "All"
    QComboBox* Combo3;                          // branch
    QComboBox* Combo4;                          // group client
    QLineEdit* Text5;                           // "Filter Value"
    QRadioButton *Option1, *Option2, *Option3;  // "Both", "Debtors", "Creditors"
    QCheckBox *Check2, *Check3, *Check4;
    QPushButton *Command1, *Command2, *Command3, *Command4;

    DebtorsRequest request() const;
    void Command1_Click();  // View
    void Command2_Click();  // Dos Print
    void Command3_Click();  // Export
    // The file Export writes, asked for (the report and its date in the
    // user's export folder); empty when the user cancels.
    QString exportFile();

    QAction* m_full;  // "Full Screen"

private:
    Session& session_;
};

}  // namespace velto::accounts
