#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace velto::utilities {

struct UserRightsRequest;

// "User Rights Report": the users of a range with their menu rights, for
// one top menu or all. Views the report, prints it as text on the site's
// printer, or exports it to a PDF or text file. Opened modal from the menu
// security screen.
class UserRightsReportWindow : public QDialog {
    Q_OBJECT
public:
    explicit UserRightsReportWindow(Session& session, QWidget* parent = nullptr);

    void cmdView_Click();
    void cmdDosPrint_Click();
    void cmdExport_Click();

    QComboBox* cboFromUser = nullptr;
    QComboBox* cboToUser = nullptr;
    QComboBox* cboMenu = nullptr;  // blank for all, then "A-Master"...
    QPushButton* cmdView = nullptr;
    QPushButton* cmdDosPrint = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    UserRightsRequest request() const;

    Session& session_;
};

}  // namespace velto::utilities
