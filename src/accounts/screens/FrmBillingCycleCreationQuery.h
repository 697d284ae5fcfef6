#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::accounts {

// "Interest Cycle Creation Query": creates a cycle from two days, and
// deletes the one picked through "Interest Cycle Help" while no interest of
// it is posted. InterestCycles does the work.
class FrmBillingCycleCreationQuery : public QDialog {
    Q_OBJECT
public:
    explicit FrmBillingCycleCreationQuery(Session& session, QWidget* parent = nullptr);

    QLineEdit* Text1;  // "Interest Cycle From"
    QLineEdit* Text2;  // "Interest Cycle To"
    QPushButton* CmdHelp;
    QPushButton* CmdCreate;
    QPushButton* cmddelete;
    QPushButton* Command1;  // "Exit"

    void CmdHelp_Click();
    void CmdCreate_Click();
    void cmddelete_Click();

    // The cycle picked through the look-up; empty until one is.
    const QString& selectedCycle() const { return cycleNo_; }

private:
    Session& session_;
    QString cycleNo_;
};

}  // namespace velto::accounts
