#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::billing {

// The confirmation of a bill posting: the caller fills Text1, shows it modal
// and reads BILL_OK when it returns.
class MessageFrm : public QDialog {
    Q_OBJECT
public:
    explicit MessageFrm(QWidget* parent = nullptr);

    void Command1_Click();  // "OK"
    void Command2_Click();  // "CANCEL"

    // True after "OK", false after "CANCEL" or the close box; kept until the next answer.
    bool BILL_OK = false;

    QLabel* Label1 = nullptr;  // "TRIAL DIFFERENCE"
    QLabel* Label2 = nullptr;  // "BILL POSTED"
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // The close box and Escape answer as "CANCEL" does: nothing is posted
    // on an answer the user did not give.
    void reject() override;
};

}  // namespace velto::billing
