#pragma once

#include "common/Session.h"
#include "contracts/custodian/CustodianNoteRun.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::contracts {

// "Custodian Contract Note ": writes the custodian notes of a range of days
// for the exchange the main window showed when it opened, of every client of
// the register (of a branch) or of one.
class Cust_CuContractNoteHtml : public QDialog {
    Q_OBJECT
public:
    explicit Cust_CuContractNoteHtml(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    custodian::CustodianNoteRequest request() const;

    void Command1_Click();  // "Generate"
    void Command3_Click();  // "MAIL"

    const QString exchangeCode;
    QDateEdit* DTPDate = nullptr;
    QDateEdit* DTPto = nullptr;
    QRadioButton* Option2 = nullptr;  // "All"
    QRadioButton* Option1 = nullptr;  // "Selective Client "
    QLineEdit* Text2 = nullptr;       // "ClientID  From"
    QLineEdit* Text3 = nullptr;       // "  To": a copy of Text2
    QComboBox* Combo1 = nullptr;      // "Branch"
    QLineEdit* Text4 = nullptr;       // the base folder
    QRadioButton* Option3 = nullptr;  // "FT"
    QRadioButton* Option4 = nullptr;  // "QJOSMA"
    QCheckBox* Check3 = nullptr;      // "Including BF/CF"
    QCheckBox* Check6 = nullptr;      // "Show Logo"
    QCheckBox* Check4 = nullptr;      // "Remove ByLaws"
    QLabel* Label14 = nullptr;        // the register's last number
    QProgressBar* PBAR = nullptr;
    QLabel* Label8 = nullptr;   // per cent done
    QLabel* Label9 = nullptr;   // notes generated
    QLabel* Label10 = nullptr;  // notes rejected
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;  // "E&xit"
    QPushButton* Command3 = nullptr;

private:
    void setBusy(bool busy);

    Session& session_;
    ScreenRegistry* registry_;
    QString logoImage_;
};

}  // namespace velto::contracts
