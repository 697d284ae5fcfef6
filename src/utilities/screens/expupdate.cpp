/*
 * Takes an exchange, an instrument type and two dates, and passes them to ExpiryChange to be
 * checked and carried out. The old date is tested for validity and existence as soon as its box is
 * left, while the full request is checked when Update is pressed. Only a request that passes and
 * is confirmed is run, with its progress shown in Label11.
 */
#include "expupdate.h"

#include "DateBox.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace velto::utilities {

namespace {}  // namespace

expupdate::expupdate(Session& session, ScreenRegistry& registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("expupdate"));
    setWindowTitle(QStringLiteral("Expiry Update"));
    Label4 = new QLabel(QStringLiteral("Take Backup Before this Option & Logout other Logins"), this);
    Label4->setStyleSheet(QStringLiteral("color: blue"));
    Command3 = ui::button(QStringLiteral("Click here for Backup"), this);
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Text5 = ui::textBox(this, 10);
    Text6 = ui::textBox(this, 10);
    Label11 = new QLabel(this);
    Label11->hide();
    Command1 = ui::button(QStringLiteral("&Update"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    auto* fields = new QFormLayout;
    fields->addRow(Label4, Command3);
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Index"), Combo2);
    fields->addRow(QStringLiteral("Old Expiry Date"), Text5);
    fields->addRow(QStringLiteral("New Expiry Date"), Text6);
    fields->addRow(Label11);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &expupdate::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &expupdate::Command3_Click);
    for (QLineEdit* date : {Text5, Text6}) {
        UpperCaseBox(date);
        EnterMovesOn(date);
    }
    // The old date has a handler of its own because it must also exist on the chosen exchange. The
    // new date only has to pass CheckDateBox.
    onLostFocus(Text5, [this] { Text5_LostFocus(); });
    onLostFocus(Text6, [this] { CheckDateBox(Text6); });
    onGotFocus(Command1, [this] { CheckDateBox(Text6); });
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        db::Query types = session_.db().query(
            QStringLiteral("SELECT DISTINCT INSTRUMENT_TYPE FROM %1").arg(session_.table(tables::CUINSTRUMENTS)));
        while (types.next())
            Combo2->addItem(types.text(0));
        // findText gives -1 when the type is not in the list. The combo box then has no selection,
        // and request carries an empty instrument type.
        Combo2->setCurrentIndex(Combo2->findText(QStringLiteral("FUTCUR")));
    });
}

// The fields are matched by position, old expiry before new. A box without a usable date gives an
// invalid QDate, which Command1_Click and Text5_LostFocus test for.
ExpiryChangeRequest expupdate::request() const {
    return {Combo1->currentText(), Combo2->currentText(), dateInBox(Text5), dateInBox(Text6)};
}

void expupdate::Text5_LostFocus() {
    ui::guard([this] {
        if (Text5->text().isEmpty())
            return;
        CheckDateBox(Text5);
        // An invalid date ends here without the second message, as CheckDateBox has already dealt
        // with the box. Only a valid date that no contract of the exchange has is reported and
        // takes the focus back.
        const QDate old = dateInBox(Text5);
        if (!old.isValid() || ExpiryChange(session_).expiryExists(Combo1->currentText(), old))
            return;
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Given Expiry Date Does not Exist!"),
                       ui::Icon::Information, ui::Buttons::Ok, this);
        Text5->setFocus();
    });
}

void expupdate::Command1_Click() {
    ui::guard([this] {
        const ExpiryChangeRequest r = request();
        ExpiryChange change(session_);
        ui::BusyPointer busy;
        // The busy pointer covers the check and is released on both paths before a dialog opens.
        // After a refusal the focus goes to the old date if that one is invalid, and otherwise to
        // the new date.
        if (RewriteResult refused = change.check(r); refused.failed()) {
            busy.release();
            ui::dialogs().message(refused.message, this);
            (r.oldExpiry.isValid() ? Text6 : Text5)->setFocus();
            return;
        }
        busy.release();
        if (!ui::askYesNo(QStringLiteral("Confirm"), QStringLiteral("Are You Sure to Change Expiry"), this))
            return;
        // The first pointer was released for the question, so the run needs one of its own.
        ui::BusyPointer working;
        const RewriteResult result = [&] {
            Label11->show();
            // Hides the progress label however run ends, and does so before the result message,
            // because the guard belongs to the inner lambda.
            const auto idle = qScopeGuard([this] { Label11->hide(); });
            return change.run(r, [this](const QString& caption) {
                Label11->setText(caption);
                // Draws the caption at once, since the run keeps this handler from returning to
                // the event loop.
                Label11->repaint();
            });
        }();
        working.release();
        ui::dialogs().message(result.message, this);
    });
}

void expupdate::Command3_Click() {
    ui::guard([this] { registry_.open(QStringLiteral("backup"), {}, Modality::Modal); });
}

}  // namespace velto::utilities
