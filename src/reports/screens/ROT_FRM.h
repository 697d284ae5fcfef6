#pragma once

#include "common/Session.h"
#include "reports/positions/RegisterOfTransactions.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::reports {

// "Register of Transactions": every trade of an exchange's period, for the
// inspections, viewed, printed or written as "report.txt".
class ROT_FRM : public QDialog {
    Q_OBJECT
public:
    explicit ROT_FRM(Session& session, QWidget* parent = nullptr);

    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;  // exchange, branch, group
    QLineEdit *Text1 = nullptr, *Text4 = nullptr;                       // the trade dates
    QLineEdit *Text2 = nullptr, *Text3 = nullptr;                       // the client range
    QPushButton* Command6 = nullptr;                                    // the client look-up
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

    positions::RegisterRequest request() const;
    void showmbills();
    // The register to the file the user is asked for (none when cancelled);
    // the code and the batch flag are the older callers', which pass an
    // empty code and false.
    QString comtm_Export(const QString& clientCode = {}, bool batch = false);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    const std::shared_ptr<report::Report>& report() const { return report_; }

private:
    void layOut();
    void Text1_LostFocus();
    bool clientBoxValid(QLineEdit* box);

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
