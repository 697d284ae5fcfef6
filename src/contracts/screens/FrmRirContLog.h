#pragma once

#include "DigitalLogForm.h"

class QPushButton;

namespace velto::contracts {

// "Digital Mail Sending Log Report": the documents the mail screen sent in a
// period, viewed or printed as text.
class FrmRirContLog : public DigitalLogForm {
    Q_OBJECT
public:
    explicit FrmRirContLog(Session& session, QWidget* parent = nullptr);

    // "View(F11)"; the report shown, or nothing when the fields stopped it.
    std::shared_ptr<report::Report> Command1_Click();
    void Command2_Click();  // "Print(F12)"

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;  // "Exit"
};

}  // namespace velto::contracts
