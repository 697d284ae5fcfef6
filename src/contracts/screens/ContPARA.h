#pragma once

#include "common/Session.h"
#include "contracts/ContractNoteParameters.h"

#include <QDialog>
#include <QMap>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velto::contracts {

// "Contract Note Parameters": the member's details the notes print.
// ContractNoteParameters does the work; it saves to the exchange it loaded.
class ContPARA : public QDialog {
    Q_OBJECT
public:
    explicit ContPARA(Session& session, QWidget* parent = nullptr);

    // The values of the boxes, for the exchange loaded.
    NoteParameters parameters() const;

    void Command1_Click();  // "SAVE(F9)"
    void Command2_Click();  // "EXIT(ESC)"

    QMap<QString, QLineEdit*> boxes;   // by column
    QPlainTextEdit* Text18 = nullptr;  // "Corporate Office Address"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    Session& session_;
    QString exchange_;
};

}  // namespace velto::contracts
