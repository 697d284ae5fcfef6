#include "FrmMailSetting.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "schema/Step.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::mail {

namespace {

const QStringList kFolders{QStringLiteral("DATE_FOLDER/FILE"), QStringLiteral("DATE_FOLDER/CLIENT_CODE/FILE")};

QComboBox* fixedList(const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setEditable(false);
    box->setCurrentIndex(-1);
    return box;
}

// A stored value selects its entry; NULL selects `nullIndex` (-1: nothing).
void select(QComboBox* box, const QString& value, int nullIndex) {
    box->setCurrentIndex(value.isEmpty() ? nullIndex : box->findText(value));
}

}  // namespace

FrmMailSetting::FrmMailSetting(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmMailSetting"));
    setWindowTitle(QStringLiteral("Mail Server Setting"));
    auto* layout = new QVBoxLayout(this);
    const auto frame = [this, layout](const QString& title) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        layout->addWidget(box);
        return form;
    };
    QFormLayout* smtp = frame(QStringLiteral("Out Going Mail SMTP Setting"));
    smtp->addRow(QStringLiteral("SMTP Host"), Text1 = ui::textBox(this, 25));
    smtp->addRow(QStringLiteral("SMTP User"), Text2 = ui::textBox(this, 40));
    smtp->addRow(QStringLiteral("SMTP Password"), Text3 = newPasswordBox(this));
    smtp->addRow(QStringLiteral("SMTP Sending  Port"), Text4 = ui::textBox(this, 5));
    smtp->addRow(Check2 = new QCheckBox(QStringLiteral("Encrypted Connection Required(SSL)"), this));
    QFormLayout* pop3 = frame(QStringLiteral("Incoming Mail POP3 Setting"));
    pop3->addRow(QStringLiteral("POP3 Host"), Text5 = ui::textBox(this, 25));
    pop3->addRow(QStringLiteral("POP3 User"), Text6 = ui::textBox(this, 40));
    pop3->addRow(QStringLiteral("POP3 Password"), Text7 = newPasswordBox(this));
    pop3->addRow(QStringLiteral("POP3 Receiving Port"), Text8 = ui::textBox(this, 5));
    pop3->addRow(Check1 = new QCheckBox(QStringLiteral("Encrypted Connection Required(SSL)"), this));
    auto* rest = new QFormLayout;
    rest->addRow(QStringLiteral("Upload Path"), TXTUPLOADPATH = ui::textBox(this, schema::kPathWidth));
    rest->addRow(QStringLiteral("Mail Subject"), TXTMAILSUB = ui::textBox(this, 30));
    TXTMAILTEXT = new QPlainTextEdit(this);
    rest->addRow(QStringLiteral("Mail Body"), TXTMAILTEXT);
    layout->addLayout(rest);
    QFormLayout* files = frame(QStringLiteral("File Convention "));
    files->addRow(QStringLiteral("Contract Note "), Combo1 = fixedList(kFolders, this));
    files->addRow(QStringLiteral("Financial Ledger"), Combo2 = fixedList(kFolders, this));
    files->addRow(QStringLiteral("Margin File"), Combo3 = fixedList(kFolders, this));
    files->addRow(QStringLiteral("Bill File"), Combo4 = fixedList(kFolders, this));
    auto* options = new QFormLayout;
    options->addRow(QStringLiteral("Mail Option"),
                    Combo5 = fixedList({QStringLiteral("OUTLOOK"), QStringLiteral("SMTP")}, this));
    options->addRow(QStringLiteral("File Methods"),
                    Combo6 = fixedList({QStringLiteral("CORVEX"), QStringLiteral("LD")}, this));
    Text9 = ui::textBox(this, 3);
    options->addRow(QStringLiteral("System Timed Out After"),
                    ui::inRow({Text9, new QLabel(QStringLiteral("Mins"), this)}));
    layout->addLayout(options);
    auto* bulk = new QGroupBox(this);
    auto* bulkForm = new QFormLayout(bulk);
    bulkForm->addRow(Check3 = new QCheckBox(QStringLiteral("Bulk Mail Option(SMTP Server)"), this));
    bulkForm->addRow(QStringLiteral("Mail in Single Queue(Total)"), Text10 = ui::textBox(this, 3));
    bulkForm->addRow(QStringLiteral("Next Queue Time (Mins)"), Text11 = ui::textBox(this, 3));
    layout->addWidget(bulk);
    Command1 = ui::button(QStringLiteral("Save"), this);
    Command2 = ui::button(QStringLiteral("Refresh"), this);
    Command3 = ui::button(QStringLiteral("Exit"), this);
    layout->addLayout(ui::inRow({Command1, Command2, Command3}));
    Text10->setEnabled(false);
    Text11->setEnabled(false);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, TXTUPLOADPATH, TXTMAILSUB})
        onGotFocus(box, [box] { SelectAllText(box); });
    connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    Form_Load();
}

void FrmMailSetting::Form_Load() {
    ui::guard([this] {
        if (const auto m = readMailSettings(session_))
            fill(*m);
        else
            Command2_Click();
    });
}

void FrmMailSetting::fill(const MailSettings& m) {
    Text1->setText(m.smtpHost);
    Text2->setText(m.smtpUser);
    Text3->setText(m.smtpPassword);
    Text4->setText(m.smtpPort);
    Text5->setText(m.pop3Host);
    Text6->setText(m.pop3User);
    Text7->setText(m.pop3Password);
    Text8->setText(m.pop3Port);
    Text9->setText(m.timedOut);
    Text10->setText(m.mailInQueue);
    Text11->setText(m.nextQueueDelay);
    TXTUPLOADPATH->setText(m.uploadPath);
    TXTMAILSUB->setText(m.subject);
    TXTMAILTEXT->setPlainText(m.body);
    select(Combo1, m.contractFolder, 0);
    select(Combo2, m.finFolder, 0);
    select(Combo3, m.marginFolder, 0);
    select(Combo4, m.billFolder, 0);
    select(Combo5, m.mailOption, -1);
    select(Combo6, m.fileMethod, -1);
    Check1->setChecked(m.pop3Ssl);
    Check2->setChecked(m.smtpSsl);
}

MailSettings FrmMailSetting::settings() const {
    MailSettings m;
    m.smtpHost = Text1->text();
    m.smtpUser = Text2->text();
    m.smtpPassword = Text3->text();
    m.smtpPort = Text4->text();
    m.pop3Host = Text5->text();
    m.pop3User = Text6->text();
    m.pop3Password = Text7->text();
    m.pop3Port = Text8->text();
    m.timedOut = Text9->text();
    m.mailInQueue = Text10->text();
    m.nextQueueDelay = Text11->text();
    m.uploadPath = TXTUPLOADPATH->text();
    m.subject = TXTMAILSUB->text();
    m.body = TXTMAILTEXT->toPlainText().left(300);
    m.contractFolder = Combo1->currentText();
    m.finFolder = Combo2->currentText();
    m.marginFolder = Combo3->currentText();
    m.billFolder = Combo4->currentText();
    m.mailOption = Combo5->currentText();
    m.fileMethod = Combo6->currentText();
    m.pop3Ssl = Check1->isChecked();
    m.smtpSsl = Check2->isChecked();
    return m;
}

void FrmMailSetting::Command1_Click() {
    const MailSettings m = settings();
    if (const auto refusal = settingsRefusal(m)) {
        ui::dialogs().message(*refusal, this);
        return;
    }
    try {
        saveMailSettings(session_, m);
    } catch (const std::exception& e) {
        ui::messageBox(QStringLiteral("Error"), QString::fromUtf8(e.what()), ui::Icon::Warning, ui::Buttons::Ok, this);
        return;
    }
    ui::messageBox(QStringLiteral("Message"), QStringLiteral("Mail Server Setting Successfully Saved"),
                   ui::Icon::Information, ui::Buttons::Ok, this);
}

void FrmMailSetting::Command2_Click() {
    for (QLineEdit* box :
         {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, TXTUPLOADPATH, TXTMAILSUB})
        box->clear();
    TXTMAILTEXT->clear();
    for (QComboBox* box : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6})
        box->setCurrentIndex(-1);
    Check1->setChecked(false);
    Check2->setChecked(false);
}

void FrmMailSetting::Check3_Click() {
    Text10->setEnabled(Check3->isChecked());
    Text11->setEnabled(Check3->isChecked());
}

}  // namespace velto::mail
