#pragma once

#include "common/Session.h"
#include "mail/MailSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velto::mail {

// "Mail Server Setting": the one row of mail settings, edited. MailSettings
// reads and saves it; the passwords show in masked boxes only.
class FrmMailSetting : public QDialog {
    Q_OBJECT
public:
    explicit FrmMailSetting(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click();  // "Save"
    void Command2_Click();  // "Refresh"
    void Check3_Click();
    MailSettings settings() const;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;  // SMTP
    QLineEdit *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr;  // POP3
    QLineEdit *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr;  // time-out, queue size, queue delay
    QLineEdit *TXTUPLOADPATH = nullptr, *TXTMAILSUB = nullptr;
    QPlainTextEdit* TXTMAILTEXT = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr;  // folder conventions
    QComboBox *Combo5 = nullptr, *Combo6 = nullptr;                                        // mail option, file method
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

private:
    void fill(const MailSettings& m);
    Session& session_;
};

}  // namespace velto::mail
