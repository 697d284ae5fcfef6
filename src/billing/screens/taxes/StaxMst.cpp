/*
 * Maintains the service tax percentage per exchange, tax account and date range, with RateChain
 * doing all reading and writing. The choices depend on each other from left to right: the exchange
 * determines the accounts, both determine the ranges, and the selected range determines the rate,
 * so changing one clears what follows it. Text in either new-slab date box switches Save from
 * changing the selected range's rate to opening a new range. The buttons and menu entries share
 * the same handlers.
 */
#include "StaxMst.h"

#include "RangeFields.h"
#include "common/DateText.h"
#include "common/Parameters.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

using taxes::RateChain;

StaxMst::StaxMst(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("StaxMst"));
    setWindowTitle(QStringLiteral("Service Tax Master"));
    Combo4 = new QComboBox(this);
    Combo6 = new QComboBox(this);
    Combo5 = new QComboBox(this);
    Command7 = ui::button(QString(), this);
    Command7->setToolTip(QStringLiteral("New Slab"));
    Command7->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    Text9 = ui::textBox(this, 10);
    Text8 = ui::textBox(this, 10);
    // Both dates start locked. Command7_Click unlocks only the start; the end is filled from the
    // proposal and is not typed.
    Text9->setEnabled(false);
    Text8->setEnabled(false);
    Text4 = ui::textBox(this, 14);
    Command6 = ui::button(QStringLiteral("Save(F9)"), this);
    Command5 = ui::button(QStringLiteral("Delete(Ctr-D)"), this);
    Command4 = ui::button(QStringLiteral("Refresh(F2)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command3->setToolTip(QStringLiteral("Exit"));

    EnterMovesOn(Combo4);
    // Ranges are read on entering the list, so they match the exchange and account chosen at that
    // moment.
    onGotFocus(Combo5, [this] { ui::guard([this] { listRanges(); }); });
    connect(Combo5, &QComboBox::activated, this, [this] { ui::guard([this] { showRate(); }); });
    // activated fires only when the user picks an item, not when code sets one, so code that
    // changes the exchange has to call fillTaxTypes itself.
    connect(Combo4, &QComboBox::activated, this, [this] {
        ui::guard([this] {
            fillTaxTypes();
            forgetRange();
        });
    });
    // The listed ranges belong to the previous account and must not be saved against the new one.
    connect(Combo6, &QComboBox::activated, this, [this] { forgetRange(); });
    onLostFocus(Text9, [this] { CheckDateBox(Text9); });
    onLostFocus(Text4, [this] {
        if (!CheckNumericBox(Text4))
            Text4->setFocus();
    });
    const std::pair<QPushButton*, void (StaxMst::*)()> actions[] = {{Command7, &StaxMst::Command7_Click},
                                                                    {Command6, &StaxMst::Command6_Click},
                                                                    {Command5, &StaxMst::Command5_Click},
                                                                    {Command4, &StaxMst::Command4_Click}};
    // The init-capture copies the member pointer, because a structured binding cannot be captured
    // directly in C++17 and the loop's variable does not outlast the loop.
    for (const auto& [button, action] : actions)
        connect(button, &QPushButton::clicked, this, [this, a = action] { ui::guard([this, a] { (this->*a)(); }); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    // The menu clicks the button itself, so F9 takes the same path as the mouse.
    options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), Command6, &QPushButton::click);
    options->addAction(QStringLiteral("Delete"), QKeySequence(Qt::CTRL | Qt::Key_D), Command5, &QPushButton::click);
    options->addAction(QStringLiteral("Refresh"), QKeySequence(Qt::Key_F2), Command4, &QPushButton::click);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo4);
    fields->addRow(QStringLiteral("S.Tax A/c"), Combo6);
    fields->addRow(QStringLiteral("Date Range"), ui::inRow({Combo5, Command7, Text9, Text8}));
    fields->addRow(QStringLiteral("S.Tax %"), Text4);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(ui::inRow({Command6, Command5, Command4, Command3}));

    FillExchangeCombo(session_, Combo4);
    Combo4->setCurrentText(session_.currentExchange);
    // Runs after the exchange is set, because the accounts are looked up for it.
    ui::guard([this] { fillTaxTypes(); });
}

void StaxMst::fillTaxTypes() {
    Combo6->clear();
    Combo6->addItems(taxes::serviceTaxTypes(session_, Combo4->currentText()));
    Combo6->setCurrentIndex(0);
}

// Emptying Text9 and Text8 also ends a new slab in progress, since Command6_Click judges by their
// text.
void StaxMst::forgetRange() {
    Combo5->clear();
    Text4->clear();
    Text9->clear();
    Text8->clear();
}

void StaxMst::listRanges() {
    ui_taxes::fillRanges(Combo5, RateChain::serviceTax(Combo4->currentText(), Combo6->currentText()).ranges(session_));
    // Filling the list selects a range in code, which raises no activated signal, so its rate is
    // shown from here.
    showRate();
}

void StaxMst::showRate() {
    // Cleared first, so that a missing range or row leaves the box empty instead of showing the
    // previous rate.
    Text4->clear();
    if (const auto range = ui_taxes::selectedRange(Combo5))
        if (const auto row = RateChain::serviceTax(Combo4->currentText(), Combo6->currentText())
                                 .row(session_, *range, QStringLiteral("TAXPER")))
            Text4->setText(ui_taxes::rateText(row->value(0)));
}

// Prepares a new slab after the selected range without storing anything; the range is opened only
// on Save. A refusal leaves the date boxes as they were.
void StaxMst::Command7_Click() {
    const auto range = ui_taxes::selectedRange(Combo5);
    if (!range)
        return;
    const RateChain::Proposal p =
        RateChain::serviceTax(Combo4->currentText(), Combo6->currentText()).proposeNewRange(session_, *range);
    if (!p.refusal.text.isEmpty()) {
        ui_taxes::tell(p.refusal, this);
        return;
    }
    Text9->setEnabled(true);
    Text8->setText(p.to.toString(QStringLiteral("dd-MM-yyyy")));
    Text9->setText(p.from.toString(QStringLiteral("dd-MM-yyyy")));
}

// Checks in the order of the form and stops at the first failure, so one message appears at a
// time.
bool StaxMst::Validate() {
    auto refuse = [this](const char* text) {
        ui::inform(QStringLiteral("Validate"), QString::fromLatin1(text), this);
        return false;
    };
    if (Combo4->currentText().trimmed().isEmpty())
        return refuse("Exchange is Missing!");
    if (Combo5->currentText().trimmed().isEmpty())
        return refuse("Date Range is Missing!");
    if (Text4->text().isEmpty())
        return refuse("Service Tax % is Missing!");
    if (!CheckNumericBox(Text4))
        return false;
    const auto range = ui_taxes::selectedRange(Combo5);
    if (!range)
        return refuse("Date Range is Missing!");
    const QString start = Text9->text().trimmed();
    // The new start must lie after the start of the selected range: for a range from 01-04-2015,
    // 01-04-2015 is refused and 02-04-2015 passes. An invalid QDate sorts before valid ones, so it
    // is refused too.
    if (!start.isEmpty() && readDateText(start) <= range->from)
        return refuse("Invalid Date Entered!");
    return true;
}

void StaxMst::Command6_Click() {
    // Validate refuses a missing range itself.
    const auto range = ui_taxes::selectedRange(Combo5);
    // Validate is called first so that its message appears; the test of range then protects the
    // dereferences below.
    if (!Validate() || !range)
        return;
    const RateChain chain = RateChain::serviceTax(Combo4->currentText(), Combo6->currentText());
    const taxes::RateColumns rate{{QStringLiteral("TAXPER"), ui_taxes::rateValue(Text4)}};
    // Either date box having text is enough to mean a new slab, which is why both must be cleared
    // to edit an existing rate.
    const bool newRange = !Text9->text().trimmed().isEmpty() || !Text8->text().trimmed().isEmpty();
    const taxes::ChainAnswer answer = newRange ? chain.openRange(session_, *range, readDateText(Text9->text()), rate)
                                               : chain.saveRate(session_, *range, rate);
    ui_taxes::tell(answer, this);
    // The form is reset only after success; a refused entry stays in place to be corrected.
    if (answer.done)
        Command4_Click();
}

void StaxMst::Command5_Click() {
    const auto range = ui_taxes::selectedRange(Combo5);
    // With no range selected an empty one is passed, leaving the chain to give the answer. The
    // form is refreshed whatever that answer is.
    const taxes::ChainAnswer answer = RateChain::serviceTax(Combo4->currentText(), Combo6->currentText())
                                          .deleteRange(session_, range.value_or(taxes::DateRangeText{}));
    ui_taxes::tell(answer, this);
    Command4_Click();
}

void StaxMst::Command4_Click() {
    const QString exchange = GetDefaultExchange(session_);
    // The accounts are reloaded only when the exchange really changes, so otherwise the selected
    // account survives a refresh.
    if (exchange != Combo4->currentText()) {
        Combo4->setCurrentText(exchange);
        fillTaxTypes();
    }
    forgetRange();
    // Locks the start date again until the next new slab is proposed.
    Text9->setEnabled(false);
}

}  // namespace velto::billing
