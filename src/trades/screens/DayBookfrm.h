#pragma once

#include "common/Session.h"
#include "trades/registers/DayBook.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::trades {

// "Day Book": one exchange's trades of one day in booking order, viewed,
// exported to a file of the user's or printed through the site's print command.
class DayBookfrm : public QDialog {
    Q_OBJECT
public:
    explicit DayBookfrm(Session& session, QWidget* parent = nullptr);

    // The day book of the fields as they stand, on the registers' printer.
    std::shared_ptr<report::Report> ShowDayBook();
    // It, to the file the user is asked for; answers the file, none when cancelled.
    QString DayBookExp();

    void Command1_Click();  // "View(F11)"
    void Command2_Click();  // "Dos Print(F12)"
    void Command3_Click();  // "Export(F7)"
    void Command4_Click();  // "Exit(Esc)"
    void Command5_Click();  // the contract lookup

    DayBookRequest request() const;

    QComboBox* Combo1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;  // "Date", "Contract"
    QCheckBox* Check1 = nullptr;                   // "Include BF/CF"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
    QToolButton* Command5 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::trades
