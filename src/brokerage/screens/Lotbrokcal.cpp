/*
 * Runs the scheme brokerage for an exchange, two trade dates and an optional client.
 * Command1_Click turns the controls into a request, prepares and runs a new engine, keeps the
 * outcome in result and then shows the messages and the check list. Form_Load runs inside the
 * constructor, so code that uses the window without showing it can overwrite the defaults straight
 * after making it.
 */
#include "Lotbrokcal.h"

#include "brokcheck.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::brokerage {

Lotbrokcal::Lotbrokcal(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Lotbrokcal"));
    setWindowTitle(QStringLiteral("Brok Calc"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    UpperCaseBox(Text3);
    Text4 = ui::textBox(this, 10);
    Text4->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    StatusBar1 = new QLabel(this);

    auto* dates = new QHBoxLayout;
    dates->addWidget(Text1);
    dates->addWidget(new QLabel(QStringLiteral("To"), this));
    dates->addWidget(Text2);
    auto* status = new QHBoxLayout;
    status->addWidget(Text4);
    status->addWidget(Command1);
    status->addWidget(Command2);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Trade Date From"), dates);
    form->addRow(QStringLiteral("Selective Client"), Text3);
    form->addRow(QStringLiteral("Status"), status);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(StatusBar1);

    for (QWidget* field : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2),
                           static_cast<QWidget*>(Text3)})
        EnterMovesOn(field);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &Lotbrokcal::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Lotbrokcal::close);
    // F9 leaves the focus in the current box, so that box's lost-focus check has not run when the
    // calculation starts. request() therefore has to normalise the date texts itself.
    connect(new QShortcut(Qt::Key_F9, this), &QShortcut::activated, this, &Lotbrokcal::Command1_Click);

    Form_Load();
}

void Lotbrokcal::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    ui::guard([&] {
        // Today is the server's date, not the workstation's. If it cannot be read, both boxes stay
        // empty.
        const QString today = files::writeDdMmYyyy(GetServerDate(session_));
        Text1->setText(today);
        Text2->setText(today);
    });
    // Form_Load resets the flag, so a caller that wants no completion message must set it after
    // construction.
    Igmsg = false;
}

// A valid start is written back and also copied to the end box: leaving it with 05-04-2024 makes a
// range of that one day. A longer range is entered start first, because leaving the start box
// again overwrites the end.
void Lotbrokcal::Text1_LostFocus() {
    QString text = Text1->text();
    if (CheckDateText(session_, text)) {
        Text1->setText(text);
        Text2->setText(text);
        return;
    }
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date!"), this);
    Text1->setFocus();
}

void Lotbrokcal::Text2_LostFocus() { CheckDateBox(Text2); }

void Lotbrokcal::Text3_LostFocus() {
    Text3->setText(Text3->text().toUpper());
    // An empty box is allowed and means that no client is selected, so there is nothing to look
    // up.
    if (Text3->text().isEmpty())
        return;
    ui::guard([&] {
        if (!PartyExists(session_, Text3->text())) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
            Text3->setFocus();
        }
    });
}

// The request is filled by position: exchange, start, end, client. The two dates have the same
// type, so swapping them would still compile.
SchemeRequest Lotbrokcal::request() const {
    // An empty or unreadable date is no date: no trade qualifies.
    return {Combo1->currentText(), readDateText(normaliseDateText(Text1->text().trimmed())),
            readDateText(normaliseDateText(Text2->text().trimmed())), Text3->text().trimmed().toUpper()};
}

void Lotbrokcal::Command1_Click() {
    // Emptied first so that a failed run leaves no outcome from the run before; the test after the
    // guard depends on this.
    result.reset();
    const SchemeRequest r = request();
    ui::guard([&] {
        SchemeBrokerage engine(session_);
        engine.prepare();
        result = engine.run(r);
    });
    if (!result)
        return;
    // Shows the client of the request that was run, blank when none was selected.
    Text4->setText(r.client);
    // The reason for a refused lot calculation is shown even when Igmsg is set; the flag holds
    // back only the completion message below.
    if (!result->lotCalculated())
        ui::inform(result->lotRefusalTitle, result->lotRefusal, this);
    if (!Igmsg)
        ui::inform(QStringLiteral("Message"),
                   result->lotCalculated() ? QStringLiteral("Successfully Calculated Brokerage")
                                           : QStringLiteral("Lot Brokerage NOT Calculated!"),
                   this);
    // Clients still without brokerage are listed after the messages. This has its own guard, so an
    // error in the list leaves result in place.
    if (result->unpriced)
        ui::guard([&] { brokcheck::show(session_, result->checkList, this); });
}

}  // namespace velto::brokerage
