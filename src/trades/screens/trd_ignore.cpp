/*
 * Collects a member id, a trading code and an exchange and passes them to TradeIgnoreList, which
 * is created for each save and decides the outcome. The fields are the only state: request() reads
 * them at the moment of saving, and a successful save empties them for the next entry while the
 * dialog stays open.
 */
#include "trd_ignore.h"

#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::trades {

trd_ignore::trd_ignore(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("trd_ignore"));
    setWindowTitle(QStringLiteral("Trade Ignore"));
    // The widths of the list's columns.
    txtTmid = ui::textBox(this, 10);
    txtCode = ui::textBox(this, 20);
    cboExchange = new QComboBox(this);
    cboExchange->setEditable(true);
    cboExchange->addItems({QStringLiteral("BSE"), QStringLiteral("NSE")});
    // lineEdit() is null until the combo is made editable, so setEditable has to come first.
    cboExchange->lineEdit()->setMaxLength(10);
    cboExchange->setCurrentText(QStringLiteral("BSE"));
    cmdSave = ui::button(QStringLiteral("Save"), this);
    cmdExit = ui::button(QStringLiteral("Exit"), this);
    connect(cmdSave, &QPushButton::clicked, this, &trd_ignore::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &trd_ignore::cmdExit_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Tmid "), txtTmid);
    fields->addRow(QStringLiteral("Trading Code"), txtCode);
    fields->addRow(QStringLiteral("Exchange"), cboExchange);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

TradeIgnoreEntry trd_ignore::request() const { return {txtTmid->text(), txtCode->text(), cboExchange->currentText()}; }

void trd_ignore::cmdSave_Click() {
    ui::guard([this] {
        const RunResult result = TradeIgnoreList(session_).save(request());
        ui::dialogs().message(result.message, this);
        // A failed save leaves the fields and the focus alone, so the entry can be corrected.
        if (result.failed())
            return;
        txtTmid->setFocus();
        txtTmid->clear();
        txtCode->clear();
        // The exchange goes blank rather than back to the initial "BSE", so it has to be given
        // again for each further entry.
        cboExchange->setCurrentText(QString());
    });
}

void trd_ignore::cmdExit_Click() { close(); }

}  // namespace velto::trades
