#pragma once

#include "DigitalLogForm.h"

class QPushButton;

namespace velto::contracts {

// "Delete Log Report(Digital Mail)": clears the dispatch log of a period.
class FrmDelDigitalLOg : public DigitalLogForm {
    Q_OBJECT
public:
    explicit FrmDelDigitalLOg(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Delete"

    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;  // "Exit"
};

}  // namespace velto::contracts
