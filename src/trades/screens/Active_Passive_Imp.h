#pragma once

#include "common/Session.h"
#include "trades/ActivePassiveImport.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::trades {

// "A/P Imp": an exchange's active/passive file of one trade date. The window
// asks and shows; ActivePassiveImport does the work.
class Active_Passive_Imp : public QDialog {
    Q_OBJECT
public:
    explicit Active_Passive_Imp(Session& session, QWidget* parent = nullptr);

    // The import's request as the fields give it.
    ActivePassiveRequest request() const;

    void cmdFile_Click();    // the file chooser
    void cmdImport_Click();  // "&Import"
    void cmdExit_Click();    // "E&xit"

    QComboBox* cboExchange = nullptr;  // "Exchange"
    QLineEdit* txtFile = nullptr;      // "File "
    QToolButton* cmdFile = nullptr;
    QLabel* lblRecords = nullptr;  // the records read, beside "Records"
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::trades
