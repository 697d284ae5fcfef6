#pragma once

#include "common/Session.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::report {
class Report;
}

namespace velto::reports {

// "Day Summary": per client, the range's bill postings by kind, viewed,
// printed and written as text; "Csv Export" writes a day's bills with the
// clients' margins.
class DaySummFrm : public QDialog {
    Q_OBJECT
public:
    explicit DaySummFrm(Session& session, QWidget* parent = nullptr);

    QLineEdit *Text1 = nullptr, *Text4 = nullptr, *Text2 = nullptr, *Text3 = nullptr;  // From, To, client, name
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;                 // branch, group, exchange
    QPushButton *Command5 = nullptr, *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

    void ShowSTTRep();
    void csvExport();
    void Command5_Click();

private:
    void layOut();
    bool Text2_Validate();

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
