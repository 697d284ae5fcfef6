#pragma once

#include "brokerage/SchemeBrokerage.h"
#include "common/Session.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::brokerage {

// "Brok Calc": the scheme brokerage of a range of trade dates of one
// exchange, then the clients still without brokerage. The daily batch makes
// it without showing it, sets the exchange, both dates and Igmsg, and calls
// Command1_Click.
class Lotbrokcal : public QDialog {
    Q_OBJECT
public:
    explicit Lotbrokcal(Session& session, QWidget* parent = nullptr);

    // True: no completion message (the daily batch); the check list still shows.
    bool Igmsg = false;
    // The last run's outcome; empty before a run and after a failed one.
    std::optional<SchemeResult> result;

    void Form_Load();
    void Text1_LostFocus();
    void Text2_LostFocus();
    void Text3_LostFocus();
    void Command1_Click();  // "Proceed(F9)"

    // The run the controls ask for.
    SchemeRequest request() const;

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Trade Date From"
    QLineEdit* Text2 = nullptr;   // "To"
    QLineEdit* Text3 = nullptr;   // "Selective Client"
    QLineEdit* Text4 = nullptr;   // "Status"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;  // "Exit(Esc)"
    QLabel* StatusBar1 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::brokerage
