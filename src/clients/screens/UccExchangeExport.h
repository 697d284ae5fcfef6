#pragma once

#include "clients/ucc/RegistrationExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::clients {

// What tells one exchange's registration window from another's.
struct UccScreen {
    const char* form;     // the window's name
    const char* caption;  // its title
    const ucc::RegistrationExchange& (*exchange)();
    int activePosition;     // the exchange's character of ACTIVEFLAG, 0 when not tested
    bool alwaysUnexported;  // a full export too leaves out clients already sent
    const ucc::RegistrationLayout& (*layout)();
    // The layout while "New UCC Format (MCX)" is cleared; no such box when null.
    const ucc::RegistrationLayout& (*olderLayout)();
};

extern const UccScreen kUseUccScreen;  // FRMUSE_UCC_EXP
extern const UccScreen kMcxUccScreen;  // FRMCOM_UCC_EXP
extern const UccScreen kBseUccScreen;  // FrmUcc_Bse

// "UCC Export": one exchange's client registration file, full or of the
// clients opened in a range of days, identified by their code or their
// short code there. The clients written are marked as sent with the file.
class UccExchangeExport : public QDialog {
    Q_OBJECT
public:
    UccExchangeExport(Session& session, const UccScreen& screen, QWidget* parent = nullptr);

    void Option1_Click();   // "Full": the date boxes greyed
    void Option2_Click();   // "Incremental"
    void Command1_Click();  // "Export"
    // The next file's name, as the number it would take now.
    void showFileName();

    QComboBox* Combo1 = nullptr;                          // "Exchange"
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;  // "Full" / "Incremental"
    QRadioButton *Option3 = nullptr, *Option4 = nullptr;  // "Actual Code" / "Short Code"
    QLineEdit* Text3 = nullptr;                           // "Export Path"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;         // "Date", "To"
    QLineEdit* Text4 = nullptr;                           // "File Name"
    QLineEdit* Text5 = nullptr;                           // "Client Exported"
    QCheckBox* Check1 = nullptr;                          // "New UCC Format (MCX)"
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

private:
    Session& session_;
    const UccScreen& screen_;
};

}  // namespace velto::clients
