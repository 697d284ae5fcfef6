#pragma once

#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::commodity {

// "Delivery Obligation Posting ": the payout of a report date's delivery
// allocations against the clearing bank, or with "Delete Posting" its
// cancellation. DeliveryPayout does the work.
class delvpost : public QDialog {
    Q_OBJECT
public:
    explicit delvpost(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click();
    void posting();
    void DELPOST();

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Report Date"
    QLineEdit* Text2 = nullptr;   // "Posting Date"
    QCheckBox* Check1 = nullptr;  // "Delete Posting"
    QLabel* Label3 = nullptr;     // "Status :"
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;  // "&Start"
    QPushButton* Command2 = nullptr;  // "&Exit"

private:
    Session& session_;
};

}  // namespace velto::commodity
