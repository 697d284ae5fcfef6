/*
 * Looks up, adds and deletes the holiday of one day under one exchange. Construction ends in
 * Form_Load, which fills the exchange list, runs the schema steps and puts the server's date in
 * the date box. Leaving that box fetches the stored reason for the day and exchange. Save and
 * delete both take their day from checkedDay, call the holiday calendar and run reset only after a
 * success, so refused entries stay on screen to be corrected.
 */
#include "Holiday.h"

#include "ScreenParts.h"
#include "common/ColumnLimits.h"
#include "common/DateText.h"
#include "common/Parameters.h"
#include "common/SchemaSteps.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/HolidayHelp.h"
#include "common/screens/ScreenKit.h"
#include "masters/HolidayCalendar.h"
#include "masters/ReferenceSteps.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

Holiday::Holiday(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Holiday"));
    setWindowTitle(QStringLiteral("Holiday Calender"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuHelp = options->addAction(QStringLiteral("Help"), this, &Holiday::cmdHelp_Click);
    mnuHelp->setShortcut(Qt::Key_F11);
    mnuSave = options->addAction(QStringLiteral("Save"), this, &Holiday::cmdSave_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuRefresh = options->addAction(QStringLiteral("Refresh"), this, &Holiday::cmdRefresh_Click);
    mnuRefresh->setShortcut(Qt::Key_F2);
    mnuDelete = options->addAction(QStringLiteral("Delete"), this, &Holiday::cmdDelete_Click);
    mnuDelete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &Holiday::close);

    cboExchange = new QComboBox(this);
    cmdHelp = button(QStringLiteral("F11"), this);
    txtDate = entryBox(this, 10);
    txtReason = new QPlainTextEdit(this);
    txtReason->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdSave = button(QStringLiteral("Save(F9)"), this);
    cmdRefresh = button(QStringLiteral("Refresh(F2)"), this);
    cmdDelete = button(QStringLiteral("Delete(Ctr-D)"), this);
    cmdExit = button(QStringLiteral("Exit(Esc)"), this);
    onGotFocus(txtDate, [this] { SelectAllText(txtDate); });
    onLostFocus(txtDate, [this] { txtDate_LostFocus(); });
    // The reason takes no more than its column holds.
    connect(txtReason, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText emits textChanged again, but the text then has exactly reasonWidth_
        // characters, the test fails and the repeat ends there. With a width of 50, a pasted text
        // of 60 characters keeps its first 50. While reasonWidth_ is 0, as before Form_Load has
        // read the column, nothing is cut.
        if (reasonWidth_ > 0 && txtReason->toPlainText().size() > reasonWidth_)
            txtReason->setPlainText(txtReason->toPlainText().left(reasonWidth_));
    });
    connect(cmdHelp, &QPushButton::clicked, this, &Holiday::cmdHelp_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Holiday::cmdSave_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &Holiday::cmdRefresh_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &Holiday::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Holiday::close);

    auto* exchange = new QHBoxLayout;
    exchange->addWidget(cboExchange);
    exchange->addWidget(cmdHelp);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), exchange);
    form->addRow(QStringLiteral("Date"), txtDate);
    form->addRow(QStringLiteral("Holiday For"), txtReason);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdRefresh, cmdDelete, cmdExit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Must come last: it fills the exchange list and the date box made above.
    ui::guard([&] { Form_Load(); });
}

void Holiday::Form_Load() {
    FillExchangeCombo(session_, cboExchange);
    cboExchange->addItem(QString::fromLatin1(kAllExchanges));
    // Selects only what the list already holds, so it has to follow both fills; on a list that
    // cannot be typed in, an unknown exchange leaves the selection as it was.
    cboExchange->setCurrentText(session_.currentExchange);
    // The schema steps go before the width is read, so that reasonWidth_ is that of the table as
    // they leave it.
    ensure(session_, holidaySteps());
    reasonWidth_ = ColumnLimits(session_, tables::HOLIDAY).width(QStringLiteral("REASON"));
    txtDate->setText(files::writeDdMmYyyy(GetServerDate(session_)));
}

void Holiday::ref() { txtReason->clear(); }

// The text is read after CheckDateBox, so a change that makes to the box counts. The answer of the
// lookup replaces whatever the reason box held, also text typed but not yet saved; a day without a
// holiday empties it.
void Holiday::txtDate_LostFocus() {
    CheckDateBox(txtDate);
    const QDate day = readDateText(txtDate->text());
    if (!day.isValid()) {
        ref();
        return;
    }
    ui::guard([&] {
        const std::optional<QString> reason = holidayReason(session_, day, cboExchange->currentText());
        if (reason)
            txtReason->setPlainText(*reason);
        else
            ref();
    });
}

QDate Holiday::checkedDay() {
    const QString text = normaliseDateText(txtDate->text());
    const QDate day = readDateText(text);
    // Empty is tested first, so that an empty box is reported as missing and not as invalid. Both
    // cases then return the focus to the box and hand back an invalid day, on which the callers
    // stop.
    if (text.isEmpty())
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Date is Missing!"), this);
    else if (!day.isValid())
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date!"), this);
    if (!day.isValid())
        txtDate->setFocus();
    return day;
}

// The reason is checked before the date: with both missing, only the reason is reported.
void Holiday::cmdSave_Click() {
    if (txtReason->toPlainText().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Reason for Holiday is Missing!"), this);
        return;
    }
    const QDate day = checkedDay();
    if (!day.isValid())
        return;
    ui::guard([&] {
        // addHoliday gets the whole list, the kAllExchanges item included, beside the chosen
        // exchange.
        QStringList exchanges;
        for (int i = 0; i < cboExchange->count(); ++i)
            exchanges << cboExchange->itemText(i);
        if (!addHoliday(session_, day, txtReason->toPlainText(), cboExchange->currentText(), exchanges)) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Update not allowed ! Delete First to change!"),
                       this);
            return;
        }
        ui::inform(QStringLiteral("Message"), QStringLiteral("Holiday Added Successfully!"), this);
        reset();
    });
}

// Unlike a save, this does not insist on a reason; the text is passed on as it stands, even when
// empty.
void Holiday::cmdDelete_Click() {
    const QDate day = checkedDay();
    if (!day.isValid())
        return;
    ui::guard([&] {
        if (deleteHoliday(session_, day, txtReason->toPlainText(), cboExchange->currentText()) == 0) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("No Holiday Found to Delete!"), this);
            return;
        }
        ui::inform(QStringLiteral("Message"), QStringLiteral("Holiday Deleted Successfully!"), this);
        reset();
    });
}

void Holiday::reset() {
    ref();
    // The company's default exchange when the list has it, else the main
    // window's: never one under which no reader looks.
    QString exchange = session_.currentExchange;
    try {
        const QString defaultExchange = GetDefaultExchange(session_);
        // Stored in the session before the test below, so the session takes the default even when
        // the list lacks it. If GetDefaultExchange throws, both the session's value and `exchange`
        // stay as they were.
        session_.vars.defaultExchange = defaultExchange;
        // findText gives -1 for no match. With the items "A", "B" and "All", a default of "B" is
        // selected, while "C" or an empty text keeps the main window's exchange.
        if (!defaultExchange.isEmpty() && cboExchange->findText(defaultExchange) >= 0)
            exchange = defaultExchange;
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): no parameter row: keep the default
        // No parameter row: the main window's exchange.
    }
    cboExchange->setCurrentText(exchange);
    txtDate->setText(files::writeDdMmYyyy(GetServerDate(session_)));
}

// Exchange and date stay as chosen here, whereas reset sets those too.
void Holiday::cmdRefresh_Click() { ref(); }

void Holiday::cmdHelp_Click() {
    HolidayHelp help(session_, this);
    help.v_exch = cboExchange->currentText();
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    // Setting the date from code does not run txtDate_LostFocus, so the reason has to be taken
    // from the help window as well.
    txtDate->setText(help.v_hdate);
    txtReason->setPlainText(help.v_reason);
}

}  // namespace velto::masters
