#pragma once

#include "common/Session.h"
#include "reports/positions/ActualPosition.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::reports {

// "Net Position on Actual Basis": one client's commodity contracts of a
// period, squared up in serial order, written as "report.txt", opened and
// printed on request. Opened by name.
class conetpos_act : public QWidget {
    Q_OBJECT
public:
    explicit conetpos_act(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;                                                // "Exchange"
    QLineEdit* Text1 = nullptr;                                                 // "Client"
    QPushButton* Command3 = nullptr;                                            // the client look-up
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;                        // "As On Date", "Date Range"
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr, *DTP3 = nullptr;                // From, To, closing rates
    QCheckBox* Check1 = nullptr;                                                // "First BF"
    QPushButton *Command1 = nullptr, *Command4 = nullptr, *Command2 = nullptr;  // View, Dos Print, Exit

    positions::ActualPositionRequest request() const;
    // Writes "report.txt" and opens it; its text, or empty after a refusal.
    QString Command1_Click();
    // The same, then the site's print command; nothing after a refusal.
    void Command4_Click();

private:
    void layOut();
    void Command3_Click();

    Session& session_;
};

}  // namespace velto::reports
