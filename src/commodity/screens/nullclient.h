#pragma once

#include "common/Session.h"

#include <QDialog>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace velto::report {
class Report;
}

namespace velto::commodity {

// "Null Client Code Trades Report": the day's trades of an exchange that
// carry no client code, viewed, exported to the print file or printed
// through the site's print command. Reads only.
class nullclient : public QDialog {
    Q_OBJECT
public:
    explicit nullclient(Session& session, QWidget* parent = nullptr);

    // The report of the window's exchange and date, built afresh.
    void shownullclnt();
    void Command1_Click();  // "View(F11)"
    void Command2_Click();  // "Dos Print(F12)"
    void Command3_Click();  // "Export(F7)"

    QComboBox* Combo1 = nullptr;     // "Exchange"
    QDateEdit* DTPicker1 = nullptr;  // "Trade Date"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;  // "Exit(Esc)"

    // The report the last View, Export or Dos Print built.
    const std::shared_ptr<report::Report>& shown() const { return report_; }

private:
    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::commodity
