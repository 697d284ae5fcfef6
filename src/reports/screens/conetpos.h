#pragma once

#include "common/Session.h"
#include "reports/positions/CommodityNetPosition.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::report {
class Report;
}

namespace velto::reports {

// "Net Position" of the commodity book: per client and contract, as on a
// day, over a range, or over a range with the ledger's charges; viewed,
// written as "report.txt", printed, or mailed to each client. It reads
// only, and no menu item opens it: it is opened by name.
class conetpos : public QWidget {
    Q_OBJECT
public:
    explicit conetpos(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;                                                       // "Exchange"
    QRadioButton *Option6 = nullptr, *Option7 = nullptr, *Option1 = nullptr;           // the dates
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text5 = nullptr, *Text3 = nullptr;  // From, To, expiry, closing
    QComboBox* Combo2 = nullptr;                                                       // "Branch"
    QLineEdit *Text6 = nullptr, *Text4 = nullptr;                                      // the client range
    QPushButton* Command5 = nullptr;                                                   // "F3": client look-up
    QComboBox* Combo3 = nullptr;                                                       // "Group"
    QLineEdit* Text7 = nullptr;                                                        // "Contract"
    QPushButton* Command6 = nullptr;                                                   // "F4": contract look-up
    QLineEdit *Text8 = nullptr, *Text9 = nullptr;                                      // "User Id", "Symbol"
    QPushButton* Command8 = nullptr;                                                   // "F5": symbol look-up
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
              *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check9 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command7 = nullptr, *Command4 = nullptr;

    // Runs the query of the chosen dates into a fresh layout of theirs.
    void netposfo();
    // netposfo, then the file the user is asked for; the file, none when cancelled.
    QString CONETPOS_EXPORT();
    // The statements of the as-on and range dates, and of the ledger-charge
    // range, every value bound.
    positions::PositionQuery GetQuery() const;
    positions::PositionQuery GetQueryRange() const;

    // What the boxes ask for.
    positions::CommodityNetPositionRequest request() const;
    // The layout of the last run.
    const std::shared_ptr<report::Report>& report() const { return report_; }

private:
    void layOut();
    void datesChosen();
    // Applies one report option's rule to the boxes.
    void keepOptions(const std::function<void(positions::CommodityNetPositionRequest&)>& change);
    bool checkClient(QLineEdit* box);
    bool usable();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
