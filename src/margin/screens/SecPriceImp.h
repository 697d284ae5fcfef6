#pragma once

#include "common/Session.h"
#include "margin/collateral/ClosingRateImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::margin {

// "Closing Rate Import": the day's collateral prices from the PD, MD or CP
// file. ClosingRateImport does the work, by the reader the firm's prefix
// picks; the screen gathers the request and shows the count and the
// closing message.
class SecPriceImp : public QDialog {
    Q_OBJECT
public:
    explicit SecPriceImp(Session& session, QWidget* parent = nullptr);

    ClosingRateRequest request() const;

    void Form_Load();
    void Check2_Click();
    void Proceed_Click();

    QComboBox* Combo1 = nullptr;      // "Fiile Type"
    QDateEdit* DTPicker1 = nullptr;   // "Trade Date"
    QLineEdit* Text1 = nullptr;       // "File Name"
    QToolButton* Picture1 = nullptr;  // the file-open button
    QCheckBox* Check1 = nullptr;      // "Merge BE into EQ"
    QCheckBox* Check2 = nullptr;      // "Delete For The Day"
    QLabel* Label3 = nullptr;         // "Rec. Coppied", later "Rec. Imported" or "Rec. Deleted"
    QLineEdit* Text2 = nullptr;       // the count
    QPushButton* Proceed = nullptr;
    QPushButton* CmdExit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::margin
