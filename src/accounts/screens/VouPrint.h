#pragma once

#include "accounts/VoucherPrint.h"
#include "common/Session.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Voucher Printing": the vouchers of a type, exchange and period, the
// lines of a picked one, and their print, view and the bank's NEFT letter.
class VouPrint : public QWidget {
    Q_OBJECT
public:
    explicit VouPrint(Session& session, QWidget* parent = nullptr);

    void Combo1_Click();
    void Command1_Click();  // "Show(F8)"
    void Grid1_Click();
    void Grid1_Enter();
    void Check1_Click();
    void Command3_Click();  // "Print(F12)"
    void Command5_Click();  // "View"
    void Command4_Click();  // "NEFT-I"
    // The picked voucher's lines below the earlier picks in multiple selection.
    void VouDetail(const QString& number, const QString& controlNo);

    QComboBox* Combo1 = nullptr;  // "Voucher Type"
    QLineEdit* Text2 = nullptr;   // the type's code (hidden)
    QLineEdit* Text1 = nullptr;   // "Voucher Date From"
    QLineEdit* Text4 = nullptr;   // "Voucher Date to"
    QComboBox* Combo2 = nullptr;  // "Exchange"
    QCheckBox* Check1 = nullptr;  // "Multiple Selection of Voucher"
    QCheckBox* Check2 = nullptr;  // "RUDI"
    QLineEdit* Text3 = nullptr;   // the single pick's number (hidden)
    QLineEdit* Text6 = nullptr;   // and its control number (hidden)
    QComboBox* Combo3 = nullptr;  // the multiple picks' numbers (hidden)
    QLineEdit* Text5 = nullptr;   // the lines of the voucher shown last (hidden)
    grid::Grid* Grid1 = nullptr;  // "Voucher List"
    grid::Grid* Grid2 = nullptr;  // "Voucher Details"
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    VoucherPrintRequest request() const;
    bool datesGiven();
    void pickRow(bool addToPicks);

    Session& session_;
    QList<QPair<QString, QString>> types_;  // description, code as VOUTYPE lists them
    qint16 detailRow_ = 0;
};

}  // namespace velto::accounts
