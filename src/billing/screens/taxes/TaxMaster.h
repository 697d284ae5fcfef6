#pragma once

#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::billing {

// "Tax Master": the charge rates of TAXMASTER per exchange, tax type and
// code (a client, a state, a branch or the default "ZZZZZZ"), in chains of
// date ranges.
class TaxMaster : public QDialog {
    Q_OBJECT
public:
    explicit TaxMaster(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    // The save checks, each refusal with its message (title "Validate").
    bool Validate();

    void Command1_Click();  // "N": a new range
    void Command2_Click();  // Save
    void Command5_Click();  // Delete
    void Command6_Click();  // Refresh
    void Command4_Click();  // "F3": the code's look-up

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QRadioButton* Option2 = nullptr;  // "Client"
    QRadioButton* Option3 = nullptr;  // "State"
    QRadioButton* Option4 = nullptr;  // "Branch"
    QRadioButton* Option1 = nullptr;  // "Common"
    QComboBox* Combo2 = nullptr;      // "Tax Type"
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;  // the code
    QPushButton* Command4 = nullptr;
    QComboBox* Combo3 = nullptr;  // "Date Range"
    QPushButton* Command1 = nullptr;
    QLineEdit* Text2 = nullptr;  // start of the new range
    QLineEdit* Text3 = nullptr;  // its end
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option5 = nullptr;  // "Premium"
    QRadioButton* Option6 = nullptr;  // "Strikeprice"
    QRadioButton* Option7 = nullptr;  // "Strikeprice + Premium"
    QLineEdit* Text7 = nullptr;       // "Future %"
    QLineEdit* Text8 = nullptr;       // "Option %"
    QLineEdit* Text9 = nullptr;       // "Fut Interest %"
    QLineEdit* Text4 = nullptr;       // "Tax %"
    QLineEdit* Text6 = nullptr;       // "Maximum"
    QLineEdit* Text5 = nullptr;       // the code type
    QLineEdit* Text10 = nullptr;      // "Fut Passive Tax %"
    QLineEdit* Text11 = nullptr;      // "Opt. Passive Tax %"
    QGroupBox* Frame3 = nullptr;      // "Separate"
    QCheckBox* Check1 = nullptr;      // "StampDuty"
    QCheckBox* Check2 = nullptr;      // "Trnx Tax"
    QCheckBox* Check3 = nullptr;      // "Tax1"
    QCheckBox* Check4 = nullptr;      // "Consider as Fix Amt" / "TradeWise"
    QPushButton* Command2 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command3 = nullptr;

private:
    void taxTypeChosen();
    void codeTypeChosen(QRadioButton* option);
    void checkCode();
    void listRanges();
    void showRange();
    void clearRates();
    // Another exchange, tax type, code type or code: the range list and the
    // rates of the chain before are gone, so that Save cannot write them
    // into this one.
    void forgetRange();
    void checkNewStart();
    QList<QPair<QString, QVariant>> fieldValues() const;
    QString code() const { return Text1->text(); }

    Session& session_;
    ScreenRegistry* registry_;
    QLabel* futureInterestLabel_ = nullptr;
    QLabel* passiveLabel_ = nullptr;
    // What of the rates the bills of the chosen tax type do not read.
    QLabel* noEffect_ = nullptr;
};

}  // namespace velto::billing
