#pragma once

#include "common/Session.h"
#include "reports/positions/ClientDetail.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::reports {

// "Client Detail": an exchange's clients with their opening day, contact,
// bank and tax details, narrowed by opening day and by trading activity.
class ClientList_Ins_Frm : public QDialog {
    Q_OBJECT
public:
    explicit ClientList_Ins_Frm(Session& session, QWidget* parent = nullptr);

    QLineEdit *Text1 = nullptr, *Text2 = nullptr;                       // "A/c Open Date"
    QLineEdit *Text4 = nullptr, *Text3 = nullptr;                       // "Active For the Period"
    QComboBox* Combo1 = nullptr;                                        // "Exchange"
    QCheckBox *Check2 = nullptr, *Check1 = nullptr, *Check3 = nullptr;  // opened, active, inactive
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

    positions::ClientDetailRequest request() const;
    void ShowReport();
    // The report to the file the user is asked for; the file, none when cancelled.
    QString turnbrok_export();
    const std::shared_ptr<report::Report>& report() const { return report_; }

private:
    void layOut();

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
