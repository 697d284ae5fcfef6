#pragma once

#include "common/Session.h"
#include "reports/positions/NetPositionII.h"

#include <QWidget>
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

// "Clientwise Net Position-II": per client and contract, as on a day or over
// a range, viewed, written as "report.txt" or printed. It reads only.
class conetposNew : public QWidget {
    Q_OBJECT
public:
    explicit conetposNew(Session& session, QWidget* parent = nullptr);

    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;  // "Both", "Future", "Option"
    QRadioButton *Option6 = nullptr, *Option7 = nullptr;                      // "As on date", "Date Range"
    QLineEdit* Text6 = nullptr;                                               // "Client"
    QPushButton* Command6 = nullptr;                                          // the client look-up
    QCheckBox *Check1 = nullptr, *Check2 = nullptr;  // "Include BF/CF Transactions", "Open Position only"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;  // From, To, closing, expiry
    QComboBox* Combo1 = nullptr;                                                       // "Exchange"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

    // What the boxes ask for.
    positions::NetPositionIIRequest request() const;
    // The day the report is of: its as-on day, or the range's last.
    QDate reportDay() const;
    // Runs the query of the chosen mode into a fresh layout of that mode.
    void netposfo();
    // netposfo, then the file the user is asked for; the file, none when cancelled.
    QString CONETPOS_EXPORT();
    void Command6_Click();
    // The layout of the last run.
    const std::shared_ptr<report::Report>& report() const { return report_; }

private:
    void layOut();
    void modeChosen();
    void keepLookupKeys();

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
