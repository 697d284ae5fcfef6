#pragma once

#include "batch/BatchSettings.h"
#include "common/Session.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::batch {

// "Batch_Setting": each exchange's batch settings, opened modal from the
// batch screen. BatchSettings reads and saves the row.
class Batch_Setting : public QDialog {
    Q_OBJECT
public:
    explicit Batch_Setting(Session& session, QWidget* parent = nullptr);

    // The row the controls show, for the exchange in Combo1.
    BatchSettingsRow row() const;

    void Form_Load();
    void Combo1_Click();
    void Command2_Click();  // "Save/Update"
    void Text6_LostFocus();
    // Whether the server accepts the log-in; asked off the window thread,
    // the window painting meanwhile.
    bool GetFTPConnectionCheck(const QString& host, const QString& user, const QString& password);

    QCheckBox* Check1 = nullptr;   // "Trade File Import"
    QCheckBox* Check2 = nullptr;   // "Closing File Import"
    QCheckBox* Check3 = nullptr;   // "Margin File Import"
    QCheckBox* Check4 = nullptr;   // "Brokerage CalCulate"
    QCheckBox* Check5 = nullptr;   // "Bill Posting"
    QCheckBox* Check6 = nullptr;   // "Margin Posting"
    QCheckBox* Check7 = nullptr;   // "Contract Note"
    QCheckBox* Check8 = nullptr;   // "Position File Import"
    QCheckBox* Check9 = nullptr;   // "Contract Note HTML"
    QCheckBox* Check10 = nullptr;  // "Scheme Brokerage Calc"
    QCheckBox* Check11 = nullptr;  // "New Bill System"
    QCheckBox* Check12 = nullptr;  // "OPTMTM Posting"
    QLineEdit* Text1 = nullptr;    // "Ftp FO User Id"
    QLineEdit* Text2 = nullptr;    // "File Path Folder"
    QLineEdit* Text3 = nullptr;    // "Ftp Password"
    QLineEdit* Text4 = nullptr;    // "Ftp Host Name"
    QLineEdit* Text5 = nullptr;    // "Member Id"
    QLineEdit* Text6 = nullptr;    // "Trade Date"
    QLineEdit* Text7 = nullptr;    // "Contract Note(HTML) Path"
    QLineEdit* Text8 = nullptr;    // "Advance Brok Control Code"
    QComboBox* Combo1 = nullptr;   // "Exchange"
    QPushButton* Command2 = nullptr;
    QPushButton* Command5 = nullptr;

private:
    void show(const std::optional<BatchSettingsRow>& row);
    QList<QCheckBox*> checks() const;

    Session& session_;
    std::optional<BatchSettingsRow> shown_;  // the row as read, for its stored password
    bool passwordTyped_ = false;
};

}  // namespace velto::batch
