#pragma once

#include "common/Session.h"
#include "contracts/ContractNoteRun.h"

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

// "Contract Note": writes the day's HTML contract notes of the exchange the
// main window showed when it opened. ContractNoteRun does the work.
class FrmCuContractNoteHtml : public QDialog {
    Q_OBJECT
public:
    FrmCuContractNoteHtml(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    // The run the fields ask for.
    NoteRunRequest request() const;
    // The amount in words of a note.
    QString getstr(const QString& num) const;
    // The day's folder under the base folder, created when missing.
    QString checkPath(const QDate& dtp);

    void Command1_Click();  // "Generate"
    void Command3_Click();  // "MAIL"
    void Command2_Click();  // "E&xit"

    const QString noteExchange;
    QString noteFolder;

    QDateEdit* DTPDate = nullptr;     // "Date"
    QDateEdit* DTPto = nullptr;       // "  To"
    QRadioButton* Option2 = nullptr;  // "All"
    QRadioButton* Option1 = nullptr;  // "Selective Client "
    QLineEdit* Text2 = nullptr;       // "ClientID  From"
    QComboBox* Combo1 = nullptr;      // "Branch"
    QLineEdit* Text4 = nullptr;       // "File Path"
    QRadioButton* Option3 = nullptr;  // "FT"
    QRadioButton* Option4 = nullptr;  // "QJOSMA"
    QRadioButton* Option5 = nullptr;  // "Old"
    QRadioButton* Option6 = nullptr;  // "New (01-Sep-2013)"
    QCheckBox* Check1 = nullptr;      // "New Format 14.06.2012"
    QCheckBox* Check2 = nullptr;      // "Required financial balance in net total"
    QCheckBox* Check3 = nullptr;      // "Including BF/CF"
    QCheckBox* Check4 = nullptr;      // "Remove ByLaws"
    QCheckBox* Check6 = nullptr;      // "Show Logo"
    QLabel* Label14 = nullptr;        // the last note numbered
    QProgressBar* PBAR = nullptr;
    QLabel* Label8 = nullptr;   // per cent done
    QLabel* Label9 = nullptr;   // notes written
    QLabel* Label10 = nullptr;  // clients without trades
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void setBusy(bool busy);
    Session& session_;
    ScreenRegistry* registry_;
    QString logoImage_;
};

}  // namespace velto::contracts
