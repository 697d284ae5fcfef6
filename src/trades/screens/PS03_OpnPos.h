#pragma once

#include "common/Session.h"
#include "trades/positions/OpenPositionImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::trades {

// "Generate Open Position": a commodity exchange's end-of-day position file
// into POS_OPN and, when ticked, the day's carried-forward trades with their
// reverse trades. The window asks and shows; OpenPositionImport does the work.
class PS03_OpnPos : public QDialog {
    Q_OBJECT
public:
    explicit PS03_OpnPos(Session& session, QWidget* parent = nullptr);

    // The press the fields ask for.
    OpenPositionRequest request() const;

    void Command2_Click();  // "&Import"
    void Command1_Click();  // the file chooser
    // The readers of the two exchanges: a press for the exchange each reads.
    void MCXImport();
    void NCDEXImport();

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QDateEdit* DTP1 = nullptr;    // "Date"
    QLineEdit* Text1 = nullptr;   // "File"
    QToolButton* Command1 = nullptr;
    QLineEdit* Text3 = nullptr;   // "PRO Code"
    QLineEdit* Text4 = nullptr;   // "Exch. Code"
    QCheckBox* Check1 = nullptr;  // "Delete Only"
    QCheckBox* Check2 = nullptr;  // "Generate Client Open Position"
    QLineEdit* Text2 = nullptr;   // the status line
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;  // "&Exit"

private:
    void press(const OpenPositionRequest& request);

    Session& session_;
};

}  // namespace velto::trades
