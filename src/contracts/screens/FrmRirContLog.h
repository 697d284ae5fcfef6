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

protected:
    // A window of the same log with its own caption and document types,
    // with or without the exchange box.
    FrmRirContLog(Session& session, const QString& name, const QString& caption, const QStringList& docTypes,
                  bool exchangeBox, QWidget* parent);
};

// "Digital Log Report": the documents of one type sent in a range of send
// dates, of every exchange, viewed or printed as text.
class frmcontlog : public FrmRirContLog {
    Q_OBJECT
public:
    explicit frmcontlog(Session& session, QWidget* parent = nullptr);
};

}  // namespace velto::contracts
