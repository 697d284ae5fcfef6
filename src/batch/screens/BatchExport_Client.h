#pragma once

#include "batch/NetPositionWriter.h"
#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::batch {

// "Batch Export For Report (Clientwise)": every client's net-position file
// for a date, each in a folder of its own. ClientNetPositionExport does the
// work.
class BatchExport_Client : public QDialog {
    Q_OBJECT
public:
    // `writer`: the program's client-wise net position, none while it has none.
    BatchExport_Client(Session& session, NetPositionWriter* writer, QWidget* parent = nullptr);

    void Form_Load();
    void Text7_LostFocus();
    void Text3_LostFocus();
    void Text8_LostFocus();
    void Command1_Click();  // "Export(F7)"

    QLineEdit* Text1 = nullptr;       // "Export Path"
    QComboBox* Combo1 = nullptr;      // "Branch"
    QComboBox* Combo2 = nullptr;      // "Exchange"
    QLineEdit* Text7 = nullptr;       // "As On Date"
    QLineEdit* Text3 = nullptr;       // "Client From"
    QLineEdit* Text8 = nullptr;       // "To Client"
    QRadioButton* Option2 = nullptr;  // "Client Wise"
    QCheckBox* Check4 = nullptr;      // "Clientwise Net Position"
    QCheckBox* Check1 = nullptr;      // "Open Position Only"
    QLabel* Label17 = nullptr;        // the client being exported
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;  // "Exit(Esc)"

private:
    void checkClient(QLineEdit* box);

    Session& session_;
    NetPositionWriter* writer_;
};

}  // namespace velto::batch
