/*
 * Shows one screen from which a day's penalty letters are viewed or mailed. Form_Load fills the
 * certificate list, date and exchange, and the subject is built from the exchange. View and Email
 * read the boxes afresh on each click and hand the values to the penalty code, so the widgets are
 * the only state between clicks. Unlike Email, View checks the client code here before any letter
 * is built.
 */
#include "Penality_Log.h"

#include "common/CertificatesFolder.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "margin/penalty/PenaltyChecks.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/mail/Signing.h"
#include "platform/reports/Printing.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::margin {

Penality_Log::Penality_Log(Session& session, QWidget* parent, Account account)
    : QDialog(parent), session_(session), account_(std::move(account)) {
    setObjectName(QStringLiteral("Penality_Log"));
    setWindowTitle(QStringLiteral("Penality Log"));
    // The default asks for the account when it is called, not now, so the database is read at
    // mailing time. It captures this, which is sound because the function is a member of the same
    // dialog.
    if (!account_)
        account_ = [this] { return mail::companyMailAccount(session_.db(), session_.user); };
    DigitalId = new QComboBox(this);
    Exchange = new QComboBox(this);
    Exchange->addItems({QStringLiteral("NSE"), QStringLiteral("MCX")});
    Date = ui::textBox(this, 10);
    Client = ui::textBox(this, 10);
    ClientHelp = ui::button(QStringLiteral("F3"), this);
    ClientHelp->setToolTip(QStringLiteral("Client Help"));
    Subject = ui::textBox(this);
    FileName = ui::textBox(this);
    Browse = ui::button(QStringLiteral("..."), this);
    auto* mailClient = new QGroupBox(QStringLiteral("Mail Client"), this);
    Outlook = new QRadioButton(QStringLiteral("MS Outlook"), mailClient);
    OutlookExpress = new QRadioButton(QStringLiteral("Outlook Express"), mailClient);
    Outlook->setChecked(true);
    auto* mailLayout = new QVBoxLayout(mailClient);
    mailLayout->addWidget(Outlook);
    mailLayout->addWidget(OutlookExpress);
    View = ui::button(QStringLiteral("View"), this);
    Email = ui::button(QStringLiteral("Email"), this);
    ExitButton = ui::button(QStringLiteral("Exit(Esc)"), this);
    Date->setObjectName(QStringLiteral("Date"));
    Client->setObjectName(QStringLiteral("Client"));

    // Connected after the items are added, so the first entry becoming current does not reach
    // Exchange_Click.
    connect(Exchange, &QComboBox::currentTextChanged, this, [this] { Exchange_Click(); });
    onGotFocus(Date, [this] { SelectAllText(Date); });
    onLostFocus(Date, [this] { CheckDateBox(Date); });
    connect(Client, &QLineEdit::textEdited, this, [this] { UpperCaseBox(Client); });
    connect(Browse, &QPushButton::clicked, this, [this] {
        const QString chosen = ui::dialogs().openFile(QStringLiteral("Open"), QString(), QString(), this);
        // An empty answer leaves the file name as it stands.
        if (!chosen.isEmpty())
            FileName->setText(chosen);
    });
    connect(View, &QPushButton::clicked, this, &Penality_Log::View_Click);
    connect(Email, &QPushButton::clicked, this, &Penality_Log::Email_Click);
    connect(ExitButton, &QPushButton::clicked, this, &QDialog::close);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Digital Id"), DigitalId);
    fields->addRow(QStringLiteral("Exchange"), Exchange);
    fields->addRow(QStringLiteral("Date"), Date);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Client, ClientHelp}));
    fields->addRow(QStringLiteral("Subject Line"), Subject);
    fields->addRow(QStringLiteral("File Name"), ui::inRow({FileName, Browse}));
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(mailClient);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {View, Email, ExitButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Comes last because Form_Load writes to the widgets made above and opens its messages over
    // this window.
    ui::guard([this] { Form_Load(); });
}

void Penality_Log::Form_Load() {
    // The day comes from this computer's clock, not the database server.
    Date->setText(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    Get_Digital();
    Exchange->setCurrentText(session_.currentExchange);
    // Called directly because the combo signals only a change. With NSE as the session's exchange
    // the box already shows NSE, so the line above raises nothing and the subject would stay
    // empty.
    Exchange_Click();
}

void Penality_Log::Get_Digital() {
    // Emptied first so that a second call does not list the certificates twice.
    DigitalId->clear();
    const mail::IdentityList list = mail::listIdentities(certificatesFolder(session_.applicationFolder));
    for (const mail::SigningIdentity& id : list.identities)
        DigitalId->addItem(id.entry);
    // Problems do not stop the screen: the identities that were listed stay selectable. If there
    // are none, the message below follows this one.
    if (!list.problems.isEmpty())
        ui::messageBox(QString(), list.problems.join(QLatin1Char('\n')), ui::Icon::None, ui::Buttons::Ok, this);
    if (DigitalId->count() == 0)
        ui::dialogs().message(penalty::validate(QStringLiteral("No Digital Certificate Found!"), ui::Icon::Information),
                              this);
}

void Penality_Log::Exchange_Click() {
    // Replaces whatever the user typed in the subject. Choosing MCX gives "Currency Margin
    // Shortage-MCX".
    Subject->setText(QStringLiteral("Currency Margin Shortage-") + Exchange->currentText());
}

void Penality_Log::View_Click() {
    ui::guard([this] {
        const QString client = Client->text().trimmed();
        // An empty client skips the lookup and is passed on empty. An unknown code stops here,
        // with the focus back in its box.
        if (!client.isEmpty() && !PartyExists(session_, client)) {
            ui::dialogs().message(penalty::validate(QStringLiteral("Invalid Client Code!"), ui::Icon::Information),
                                  this);
            Client->setFocus();
            return;
        }
        const auto letters = penalty::PenaltyLetters(session_).letters(
            readDateText(Date->text()), Exchange->currentText(), client, report::printerList());
        // The printer chosen serves the program's later prints too.
        if (!letters->printer().isEmpty())
            report::setCurrentPrinter(letters->printer());
        viewReportModal(letters, QStringLiteral("Letter"), this);
    });
}

void Penality_Log::Email_Click() {
    ui::guard([this] {
        // The values go in by position. The four between the day and the last one are strings, so
        // swapping two of them would still compile and put, say, the subject where the certificate
        // belongs.
        const penalty::LetterMailing m{readDateText(Date->text()), Exchange->currentText(),
                                       Client->text().trimmed(),   Subject->text(),
                                       DigitalId->currentText(),   askedIn(this)};
        ui::BusyPointer busy;
        // The account is fetched only when a certificate is chosen and the date is valid.
        // Otherwise an empty account goes along, and the result of mailPenaltyLetters supplies the
        // message for the user.
        const mail::SmtpAccount account =
            m.signingEntry.isEmpty() || !m.day.isValid() ? mail::SmtpAccount{} : account_();
        const penalty::LettersMailed result = penalty::mailPenaltyLetters(session_, m, account);
        // Released before the message, so the user does not answer it under a busy pointer.
        busy.release();
        // Done before the failure test, so a run that failed after writing a letter still shows
        // that letter's name.
        if (!result.lastLetter.isEmpty())
            FileName->setText(result.lastLetter);
        ui::dialogs().message(result.message, this);
        // The focus depends on the certificate alone: none chosen leads to the list, and every
        // other failure leads to the date. The cast gives both branches of the choice one pointer
        // type.
        if (result.failed())
            (m.signingEntry.isEmpty() ? static_cast<QWidget*>(DigitalId) : Date)->setFocus();
    });
}

}  // namespace velto::margin
