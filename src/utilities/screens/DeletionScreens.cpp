#include "DeletionScreens.h"

#include "DateBox.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "utilities/Deletions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::utilities {

namespace {

// The exchange list preset with the main window's exchange, and a date box
// that rewrites ddmmyy as dd-mm-yyyy when left.
void prepareFields(const Session& session, QComboBox* exchange, QLineEdit* date) {
    FillExchangeCombo(session, exchange);
    exchange->setCurrentText(session.currentExchange);
    onLostFocus(date, [date] { CheckDateBox(date); });
}

QVBoxLayout* laidOut(QWidget* window, QFormLayout* fields, QPushButton* run, QPushButton* exit) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    ui::exitOnEscape(*window, [exit] { exit->click(); });
    return layout;
}

void tell(const RewriteResult& result, QWidget* parent) {
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, parent);
}

}  // namespace

trxndlt::trxndlt(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("trxndlt"));
    setWindowTitle(QStringLiteral("Transaction Deletion"));
    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("m_option"));
    m_delete = options->addAction(QStringLiteral("Delete"), this, &trxndlt::Command1_Click);
    m_delete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    m_exit = options->addAction(QStringLiteral("Exit"), this, &QDialog::close);
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 20);
    Check1 = new QCheckBox(QStringLiteral("Custodian Trades"), this);
    Command1 = ui::button(QStringLiteral("Delete(Ctrl+D)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Transaction Date"), Text1);
    fields->addRow(QStringLiteral("User Id"), Text2);
    fields->addRow(Check1);
    laidOut(this, fields, Command1, Command2)->setMenuBar(menuBar);
    connect(Command1, &QPushButton::clicked, this, &trxndlt::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    ui::guard([this] { prepareFields(session_, Combo1, Text1); });
}

void trxndlt::Command1_Click() {
    ui::guard([this] {
        const TradeDeletionRequest r{Combo1->currentText(), dateInBox(Text1), Text2->text().trimmed(),
                                     Check1->isChecked()};
        TradeDeletion deletion(session_);
        if (RewriteResult refused = deletion.check(r); refused.failed())
            return tell(refused, this);
        if (!ui::askYesNo(QStringLiteral("Confirm"),
                          QStringLiteral("Are You Sure to Delete Transactions for : ") + Text1->text(), this))
            return;
        ui::BusyPointer busy;
        const RewriteResult result = deletion.run(r);
        busy.release();
        tell(result, this);
    });
}

contdlt::contdlt(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("contdlt"));
    setWindowTitle(QStringLiteral("Contracts Deletion"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Check2 = new QCheckBox(QStringLiteral("Custodian Trades"), this);
    Command1 = ui::button(QStringLiteral("&Delete"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("On & After Date"), Text1);
    fields->addRow(Check2);
    laidOut(this, fields, Command1, Command2);
    connect(Command1, &QPushButton::clicked, this, &contdlt::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    ui::guard([this] { prepareFields(session_, Combo1, Text1); });
}

void contdlt::Command1_Click() {
    ui::guard([this] {
        const ContractDeletionRequest r{Combo1->currentText(), dateInBox(Text1), Check2->isChecked()};
        ContractDeletion deletion(session_);
        if (RewriteResult refused = deletion.check(r); refused.failed())
            return tell(refused, this);
        // Every client's note numbers from the day on go: ask first.
        if (!ui::askYesNo(QStringLiteral("Confirm"),
                          QStringLiteral("Are You Sure to Delete Contracts from : ") + Text1->text(), this))
            return;
        tell(deletion.run(r), this);
    });
}

}  // namespace velto::utilities
