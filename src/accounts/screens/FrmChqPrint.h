#pragma once

#include "accounts/cheques/ChequePrint.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Cheque Printing": the day's bank payments, printed as cheques or NEFT
// forms through the site's layouts or CHEQUE.SET, or written as the bank's
// transfer file. ChequePrint and BankTransferFile do the work.
class FrmChqPrint : public QWidget {
    Q_OBJECT
public:
    explicit FrmChqPrint(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo2;  // "Exchange"
    QLineEdit* Text2;   // "Date"
    QLineEdit* Text3;   // "Client Code"
    QLineEdit* Text1;   // "Chq. No. From"
    QLineEdit* Text4;   // "Chq. No. To"
    QComboBox* Combo1;  // "Bank Code"
    QLabel* Label4;
    QComboBox* Combo3;      // "Cheque Type"
    QCheckBox* Check1;      // "Print A/C no with Name"
    QCheckBox* Check3;      // "Print Bank Name"
    QCheckBox* Check2;      // "Windows Print"
    QRadioButton* Option3;  // "Cheque"
    QRadioButton* Option4;  // "NEFT"
    QRadioButton* Option5;  // "RTGS"
    QLineEdit* Text5;       // "Remitter A/c No"
    QLineEdit* Text6;       // "Cash Deposited (Non Customer)"
    QLineEdit* Text7;       // "NEFT User Code"
    QLineEdit* Text8;       // "NEFT/RTGS File"
    QPushButton* Command1;  // "&Show"
    QPushButton* Command2;  // "&Print"
    QPushButton* Command4;  // "Export NEFT/RTGS File"
    QPushButton* Command3;  // "E&xit"
    grid::Grid* Grid1;

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();

    // The rows as listed, and which are ticked.
    const QList<ChequeRow>& listed() const { return rows_; }
    QList<ChequeRow> ticked() const;

private:
    // Names the transfer file in its box; false, after saying why, when the
    // typed user code cannot name one.
    bool transferName(const QString& defaultPrefix);
    ChequePrintJob job() const;

    Session& session_;
    QList<ChequeRow> rows_;
    QWidget* neftBoxes_;
};

}  // namespace velto::accounts
