#pragma once

#include "common/Session.h"

#include <QDialog>
#include <memory>

class QPushButton;

namespace velto::report {
class Report;
}

namespace velto::trades {

// "Branch ID Details": the commodity segment's exchange user ids with their
// clients, viewed, exported or printed from "report.txt".
class CRUSER_PRINT : public QDialog {
    Q_OBJECT
public:
    explicit CRUSER_PRINT(Session& session, QWidget* parent = nullptr);

    // The list as the table now stands.
    std::shared_ptr<report::Report> ShowUserIDRep();
    // The list written to the file the user is asked for; answers the file,
    // none when cancelled.
    QString useridExport();

    void Command2_Click();  // "View(F11)"
    void Command3_Click();  // "Dos Print(F12)"

    QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::trades
