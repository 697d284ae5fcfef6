/*
 * Edits the margin and transaction-fee rates of one chain, range by range. The exchange, client
 * and symbol boxes form the chain; fillRanges loads its ranges into ranges_ and Combo3, and
 * showRange puts the chosen range's rates into the boxes. Save, Delete and New Slab work on that
 * chosen range through the MarginFees functions, and a successful save or a delete ends in
 * afterChange, which empties the form. Combo boxes changed from code do not fire the activated
 * signal used here, so methods that set them also do the follow-up work themselves.
 */
#include "mgrtrnfee.h"

#include "MgrTrnFeeHelp.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/symbolhelp.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

// From 01-04-2024 to 31-03-2025 this reads "01-04-2024-31-03-2025". The text is for display;
// chosenRange goes by the position in the list and does not parse it.
QString rangeText(const MarginFeeRange& r) { return dmy(r.from) + QLatin1Char('-') + dmy(r.to); }

ui::Message validate(const QString& text) {
    return {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
}

}  // namespace

mgrtrnfee::mgrtrnfee(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("mgrtrnfee"));
    setWindowTitle(QStringLiteral("Margin & Transaction Fee"));
    cboExchange = new QComboBox(this);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("Specific"), QStringLiteral("Common")});
    Text1 = ui::textBox(this, 6);
    lblName = new QLabel(this);
    txtSymbol = new QLineEdit(this);
    Combo3 = new QComboBox(this);
    txtNewFrom = ui::textBox(this, 10);
    txtNewTo = ui::textBox(this, 10);
    // Both boxes start locked: NewSlab_Click opens the start date for typing and fills the end
    // date itself.
    txtNewFrom->setEnabled(false);
    txtNewTo->setEnabled(false);
    // Goes through the addresses of the members, because assigning to a plain QLineEdit* loop
    // variable would leave the members null.
    for (QLineEdit** box : {&txtRegular, &txtSpecial, &txtDelivery, &txtPerLakh, &txtPerUnit})
        *box = new QLineEdit(this);
    for (QLineEdit* box : {Text1, txtSymbol})
        UpperCaseBox(box);
    onLostFocus(txtNewFrom, [this] { CheckDateBox(txtNewFrom); });
    // One fee or the other: typing one empties the other.
    connect(txtPerLakh, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited fires for typing but not for clear or setText, so the two handlers do not set
        // each other off and showRange can fill both boxes. Emptying one fee leaves the other
        // alone.
        if (!t.isEmpty())
            txtPerUnit->clear();
    });
    connect(txtPerUnit, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.isEmpty())
            txtPerLakh->clear();
    });
    // The activated signal reports choices by the user only. Help_Click, Delete_Click and
    // Refresh_Click can therefore set the index without running Combo1_Click, and they set the
    // state of Text1 on their own.
    connect(Combo1, &QComboBox::activated, this, [this] { ui::guard([this] { Combo1_Click(); }); });
    connect(Combo3, &QComboBox::activated, this, [this] { ui::guard([this] { showRange(); }); });
    onLostFocus(Text1, [this] {
        ui::guard([this] {
            // An empty code is let through without a message, so the user can leave the box;
            // Validate asks for the code later.
            if (Text1->text().isEmpty())
                return;
            if (PartyExists(session_, Text1->text())) {
                lblName->setText(GetPartyName(session_, Text1->text()));
                // The client is part of the chain, so a new one needs its own list of ranges.
                fillRanges();
                return;
            }
            ui::dialogs().message(validate(QStringLiteral("Invalid Client Code!")), this);
            // Puts the user back into the box until the code is known or emptied.
            Text1->setFocus();
        });
    });
    // Makes one button whose text serves as caption and tooltip, wired to a member of this class
    // that takes no arguments.
    const auto button = [this](const char* tip, void (mgrtrnfee::*slot)()) {
        QPushButton* b = ui::button(QLatin1String(tip), this);
        b->setToolTip(QLatin1String(tip));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    QPushButton* clientHelp = ui::button(QStringLiteral("F3"), this);
    clientHelp->setToolTip(QStringLiteral("Client Help(F3)"));
    connect(clientHelp, &QPushButton::clicked, this, [this] {
        ui::guard([this] {
            clienthelp help(session_, this);
            help.exec();
            Text1->setText(help.v_client);
            lblName->setText(help.v_clname);
            fillRanges();
        });
    });
    QPushButton* symbolHelp = ui::button(QStringLiteral("F3"), this);
    symbolHelp->setToolTip(QStringLiteral("Symbol Help(F3)"));
    connect(symbolHelp, &QPushButton::clicked, this, [this] {
        ui::guard([this] {
            symbolhelp help(session_, this);
            // The exchange has to be set before exec, while the dialog can still use it.
            help.v_exch = cboExchange->currentText();
            help.exec();
            // Closing the help without a pick keeps the symbol already typed.
            if (help.picked())
                txtSymbol->setText(help.V_symbol);
        });
    });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Exchange"), this));
    top->addWidget(cboExchange);
    top->addWidget(new QLabel(QStringLiteral("Client Type"), this));
    top->addWidget(Combo1);
    top->addWidget(button("Margin & Trxn Fee Help", &mgrtrnfee::Help_Click));
    top->addWidget(button("Save", &mgrtrnfee::Save_Click));
    top->addWidget(button("Delete", &mgrtrnfee::Delete_Click));
    top->addWidget(button("Refresh", &mgrtrnfee::Refresh_Click));
    QPushButton* exit = ui::button(QStringLiteral("Exit"), this);
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
    top->addWidget(exit);
    const auto row = [this](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        for (QWidget* w : widgets)
            line->addWidget(w);
        return line;
    };
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Client Code"), row({Text1, clientHelp, lblName}));
    fields->addRow(QStringLiteral("Symbol"), row({txtSymbol, symbolHelp}));
    fields->addRow(QStringLiteral("Date From"),
                   row({Combo3, button("New Slab", &mgrtrnfee::NewSlab_Click), txtNewFrom, txtNewTo}));
    fields->addRow(QStringLiteral("Regular (Gross Exp.) Margin (%)"), txtRegular);
    fields->addRow(QStringLiteral("Additional/Special Margin"), txtSpecial);
    fields->addRow(QStringLiteral("Delivery Period Margin (%)"), txtDelivery);
    fields->addRow(QStringLiteral("Turnover Specific Commodity (%)"), txtPerLakh);
    fields->addRow(QStringLiteral("Per Unit Based(Rs.):"), txtPerUnit);
    fields->addRow(QString(), new QLabel(QStringLiteral("(Traded Qty*Traded Unit)"), this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fields);
    resize(760, 380);
    ui::guard([this] {
        // The list must be filled before the session's exchange is chosen: on a combo box that is
        // not editable, setCurrentText selects only an item that is already there.
        FillExchangeCombo(session_, cboExchange);
        cboExchange->setCurrentText(session_.currentExchange);
    });
}

// Read from the boxes at each call, so a caller must set them before it asks for ranges or rates.
// For "Common" the client part is empty, because Combo1_Click and Help_Click empty Text1.
MarginFeeChain mgrtrnfee::chain() const { return {cboExchange->currentText(), Text1->text(), txtSymbol->text()}; }

std::optional<MarginFeeRange> mgrtrnfee::chosenRange() const {
    const int i = Combo3->currentIndex();
    // Combo3 and ranges_ are filled together in the same order, so the index fits both. With
    // nothing chosen the index is -1 and no range is returned.
    if (i < 0 || i >= ranges_.size())
        return std::nullopt;
    return ranges_[i];
}

MarginFeeRates mgrtrnfee::rates() const {
    // The values are matched by position, and per unit comes before per lakh here although the
    // screen shows them the other way round. All are strings, so the compiler would not notice a
    // swap.
    return {txtRegular->text(), txtSpecial->text(), txtDelivery->text(), txtPerUnit->text(), txtPerLakh->text()};
}

// Empties the symbol, the new-slab dates and the five rates. Exchange, client and the list of
// ranges are left to the callers.
void mgrtrnfee::ref() {
    for (QLineEdit* box :
         {txtSymbol, txtNewFrom, txtNewTo, txtRegular, txtSpecial, txtDelivery, txtPerLakh, txtPerUnit})
        box->clear();
}

void mgrtrnfee::fillRanges() {
    ranges_ = marginFeeRanges(session_, chain());
    Combo3->clear();
    for (const MarginFeeRange& r : ranges_)
        Combo3->addItem(rangeText(r));
    // Proposes the last range: index 2 of three. For an empty list this gives -1, which Qt takes
    // as no selection.
    Combo3->setCurrentIndex(static_cast<int>(ranges_.size()) - 1);
    // Needed because setCurrentIndex does not fire activated; otherwise the boxes would keep the
    // rates of the range shown before.
    showRange();
}

void mgrtrnfee::showRange() {
    // For "Specific" without a client there is no chain to look up yet, so the boxes stay as they
    // are.
    if (Combo1->currentIndex() == 0 && Text1->text().isEmpty())
        return;
    const std::optional<MarginFeeRange> range = chosenRange();
    // Having no range and having no stored rates for the range both come out as nullopt, and both
    // empty the form below.
    const std::optional<MarginFeeRates> stored = range ? marginFeeRates(session_, chain(), *range) : std::nullopt;
    if (!stored) {
        ref();
        return;
    }
    txtRegular->setText(stored->regular);
    txtSpecial->setText(stored->special);
    txtDelivery->setText(stored->delivery);
    txtPerUnit->setText(stored->perUnit);
    txtPerLakh->setText(stored->perLakh);
}

void mgrtrnfee::Combo1_Click() {
    const bool specific = Combo1->currentIndex() == 0;
    Text1->setEnabled(specific);
    // A specific client still has to be entered, and leaving Text1 or using the client help then
    // loads the ranges. "Common" needs no further entry, so its ranges are loaded at once.
    if (specific) {
        ref();
        return;
    }
    // Must come before fillRanges, which reads the client from this box through chain().
    Text1->clear();
    lblName->clear();
    fillRanges();
}

// True means that chosenRange() holds a value; Save_Click and Delete_Click dereference it on the
// strength of that, so the range test has to stay.
bool mgrtrnfee::Validate() {
    if (Combo1->currentIndex() == 0 && Text1->text().isEmpty()) {
        ui::dialogs().message(validate(QStringLiteral("Client Code is Missing!")), this);
        Text1->setFocus();
        return false;
    }
    if (!chosenRange()) {
        ui::dialogs().message(validate(QStringLiteral("Date Range is Missing!")), this);
        return false;
    }
    return true;
}

// Shared ending of Save, Delete and Refresh: empties the entries and returns to the session's
// default exchange, or to NCDEX when none is set.
void mgrtrnfee::afterChange() {
    ref();
    Text1->clear();
    lblName->clear();
    const QString fallback =
        session_.vars.defaultExchange.isEmpty() ? QStringLiteral("NCDEX") : session_.vars.defaultExchange;
    cboExchange->setCurrentText(fallback);
}

void mgrtrnfee::Save_Click() {
    ui::guard([this] {
        if (!Validate())
            return;
        // Text in either new-slab box turns the save into adding a range. With "01-07-2024" in
        // txtNewFrom, addMarginFeeRange gets that start along with the chosen range; with both
        // boxes blank, saveMarginFeeRange stores the rates on the chosen range itself.
        const bool newRange = !txtNewFrom->text().trimmed().isEmpty() || !txtNewTo->text().trimmed().isEmpty();
        const RunResult result = newRange
                                     ? addMarginFeeRange(session_, chain(), *chosenRange(), txtNewFrom->text(), rates())
                                     : saveMarginFeeRange(session_, chain(), *chosenRange(), rates());
        if (result.failed()) {
            ui::dialogs().message(result.message, this);
            // Leaves before afterChange, so that after a failure the typed values are still there
            // to correct.
            return;
        }
        afterChange();
    });
}

void mgrtrnfee::Delete_Click() {
    ui::guard([this] {
        if (!Validate())
            return;
        // Has to run before afterChange, which empties the client and symbol that chain() reads.
        deleteMarginFeeRange(session_, chain(), *chosenRange());
        afterChange();
        Combo1->setCurrentIndex(0);
        // Setting the index does not run Combo1_Click, so the client box, locked under "Common",
        // is opened here by hand.
        Text1->setEnabled(true);
    });
}

void mgrtrnfee::Refresh_Click() {
    afterChange();
    Combo1->setCurrentIndex(0);
    Text1->setEnabled(true);
}

void mgrtrnfee::NewSlab_Click() {
    ui::guard([this] {
        const std::optional<MarginFeeRange> range = chosenRange();
        // With no range chosen there is nothing to start a slab from, and the button does nothing.
        if (!range)
            return;
        const files::Parsed<QDate> start = newSlabStart(session_, chain(), *range);
        // When newSlabStart gives no date, its reason is shown and the new-slab boxes stay
        // unchanged.
        if (!start) {
            ui::dialogs().message(validate(start.reason()), this);
            return;
        }
        // The new slab is shown running to the open end; only its start is unlocked, with the
        // proposed date as a first value.
        txtNewTo->setText(dmy(kOpenRangeEnd));
        txtNewFrom->setEnabled(true);
        txtNewFrom->setText(dmy(*start));
    });
}

void mgrtrnfee::Help_Click() {
    ui::guard([this] {
        MgrTrnFeeHelp help(session_, cboExchange->currentText(), this);
        if (help.exec() != QDialog::Accepted || !help.picked())
            return;
        // An empty client in the picked entry means "Common" (index 1) with the box locked; a
        // client code gives "Specific" (index 0) with the box open.
        Combo1->setCurrentIndex(help.chosen.client.isEmpty() ? 1 : 0);
        Text1->setEnabled(!help.chosen.client.isEmpty());
        Text1->setText(help.chosen.client);
        // Runs after the client is set, because it loads the ranges of the chain as the boxes then
        // describe it.
        fillRanges();
        const int at = static_cast<int>(ranges_.indexOf(help.chosen.range));
        // indexOf gives -1 when the picked range is not in the list, and the last range, already
        // chosen by fillRanges, then stays.
        if (at >= 0) {
            Combo3->setCurrentIndex(at);
            showRange();
        }
    });
}

}  // namespace velto::margin
