#pragma once

#include "common/Session.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Clearing Charges": each own code's clearing-charge slab rows per
// exchange, kept behind the clearing-charges password.
class FrmClearingChargesEntry : public QDialog {
    Q_OBJECT
public:
    explicit FrmClearingChargesEntry(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click();  // Save
    void Command2_Click();  // Refresh(F3)
    void Command6_Click();  // Show
    void Command7_Click();  // Delete
    void ViewCharges();
    void txtowncode_LostFocus();   // the own-code check
    void txtpassword_LostFocus();  // the password check
    void txtexcd_LostFocus();      // the firm number follows the exchange
    void listPick(int row, int col);

    // The box of a column of the slab table (kSlabBoxes).
    QLineEdit* box(const QString& column) const { return boxes_.value(column); }

    QComboBox* txtexcd = nullptr;
    QLineEdit* txtfirmnumber = nullptr;
    QLineEdit* txtowncode = nullptr;
    QLineEdit* TXTRID = nullptr;  // the held row
    QLineEdit* TXTMODDATE = nullptr;
    QLineEdit* txttrdatefrom = nullptr;
    QLineEdit* txttrdateto = nullptr;
    QLineEdit* txtpassword = nullptr;
    grid::Grid* Grid3 = nullptr;
    QPushButton* Command6 = nullptr;  // "Show"
    QPushButton* Command1 = nullptr;  // "Save"
    QPushButton* Command2 = nullptr;  // "Refresh(F3)"
    QPushButton* Command7 = nullptr;  // "Delete"
    QPushButton* Command3 = nullptr;  // "Exit"
    QPushButton* Command5 = nullptr;  // the own-code look-up

private:
    void guarded(bool open);
    void inform(const QString& text);

    Session& session_;
    QHash<QString, QLineEdit*> boxes_;
};

}  // namespace velto::billing
