#pragma once

#include "common/Session.h"
#include "margin/collateral/PledgeImport.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::margin {

// "Sec. Pledge", the deposit entry's frame for the clearing corporation's
// pledge file. PledgeImport does the work; the frame gathers the request
// and shows "Rec." as it rises.
class SecPledgeFrame : public QGroupBox {
    Q_OBJECT
public:
    SecPledgeFrame(Session& session, QWidget* parent);

    PledgeImportRequest request() const;
    void SEC_PLEDGE();
    // The current exchange and the server's day, as the window opens.
    void preset();
    // The window's Refresh empties the day and the file.
    void clear();

    QComboBox* cboExchange = nullptr;  // "Exch"
    QLineEdit* txtDate = nullptr;      // "Date", dd-mm-yyyy
    QLineEdit* txtFile = nullptr;      // "File"
    QToolButton* picFile = nullptr;    // the file-open button
    QLabel* lblRecords = nullptr;      // "Rec."
    QPushButton* CmdImport = nullptr;  // "Import"

private:
    Session& session_;
};

}  // namespace velto::margin
