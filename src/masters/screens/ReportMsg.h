#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace velto::masters {

// "Report Message": the footer and mail texts the firm words itself, one
// report type at a time.
class ReportMsg : public QDialog {
    Q_OBJECT
public:
    explicit ReportMsg(const Session& session, QWidget* parent = nullptr);

    void Combo1_Click();    // shows the chosen type's text
    void Command1_Click();  // "Save" (F9)
    void Command2_Click();  // "Exit(Esc)"

    QComboBox* Combo1 = nullptr;      // "Report Type"
    QPlainTextEdit* Text1 = nullptr;  // "Report Message"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    const Session& session_;
};

}  // namespace velto::masters
