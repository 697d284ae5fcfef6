#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::mail {

// "Bounce Mail Log": the recorded bounces of a range of days, optionally
// of one client, viewed and printed (BounceLog builds the report).
class FrmBounceLog : public QDialog {
    Q_OBJECT
public:
    explicit FrmBounceLog(Session& session, QWidget* parent = nullptr);

    // "View": the report shown; nothing when it could not be made.
    std::shared_ptr<report::Report> Command1_Click();
    void Command2_Click();  // "Print": shown first, then the site's print command
    void Command4_Click();  // "?": the client look-up
    void Text3_LostFocus();

    QLineEdit* Text1 = nullptr;  // "Date From"
    QLineEdit* Text2 = nullptr;  // "Date To"
    QLineEdit* Text3 = nullptr;  // "Client Code"
    QLabel* Label3 = nullptr;    // the client's name
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::mail
