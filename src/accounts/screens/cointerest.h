#pragma once

#include "accounts/interest/LatePaymentInterest.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Interest Calculation Report(Commoidty)": late-payment charges on the
// balance records of the commodity desk's clients, by client or by group,
// shown in the grid and exported for printing. Nothing is posted.
class cointerest : public QWidget {
    Q_OBJECT
public:
    explicit cointerest(const Session& session, QWidget* parent = nullptr);

    QLineEdit* Text1;       // "Date From"
    QLineEdit* Text2;       // "Date To"
    QLineEdit* Text5;       // "Client"
    QComboBox* Combo1;      // "Group"
    QLineEdit* Text3;       // "Int(Yr %)"
    QCheckBox* Check1;      // "Include Credit"
    QRadioButton* Option1;  // "Group"
    QRadioButton* Option2;  // "Client"
    QRadioButton* Option5;  // "Group/Date/Client"
    QRadioButton* Option3;  // "Detail"
    QRadioButton* Option4;  // "Summary"
    QPushButton* Command1;  // "&View"
    QPushButton* Command3;  // "Preview"
    QPushButton* Command2;  // "&Exit"
    grid::Grid* Grid1;

    // The request the boxes describe; throws on a date that does not read.
    LatePaymentRequest request() const;

    void Command1_Click();
    // The grid's rows previewed as "Late Payment Charges", then written as a
    // workbook, headings included, to the user's own export folder
    // ("temp.xls"), where no other user's report replaces it.
    void Command3_Click();
    void Command2_Click();

private:
    const Session& session_;
};

}  // namespace velto::accounts
