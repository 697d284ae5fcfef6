#pragma once

#include "common/Session.h"
#include "reports/positions/Portfolio.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::reports {

// "Exposure & Portfolio Report": the open positions up to a day with their
// closing rates and exposure, viewed, printed, written or mailed to each
// client.
class frmportfolio : public QWidget {
    Q_OBJECT
public:
    explicit frmportfolio(Session& session, QWidget* parent = nullptr);

    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;                  // exchange, branch
    QLineEdit *Text1 = nullptr, *Text3 = nullptr;                    // "On Date", "Clos. Price Date"
    QLineEdit *Text6 = nullptr, *Text4 = nullptr, *Text2 = nullptr;  // client range, group
    QPushButton* Command5 = nullptr;                                 // "Client Help(F3)"
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;             // "Client Code", "Original Code"
    QCheckBox* Check1 = nullptr;                                     // "Show Exchange"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command6 = nullptr, *Command4 = nullptr;

    positions::PortfolioRequest request() const;
    void show_portfolio();
    // The file the user is asked for (an empty tag) or "Portfolio_<tag>
    // <dd-mm-yyyy>.txt" of the export folder; the file written, none when
    // cancelled.
    QString portfolio_EXPORT(const QString& tag = {});
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    const std::shared_ptr<report::Report>& report() const { return report_; }

private:
    void layOut();
    // The closing day is there and holds each contract's price once.
    bool closingRatesUsable();
    void checkClient(QLineEdit* box, QLineEdit* copyTo);

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
