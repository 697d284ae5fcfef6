/*
 * Runs the client master's life cycle: load, show, save, delete and return to the new-client
 * state. Values travel as a ClientForm keyed by control name, which fields.read() collects for the
 * save and fields.fill() spreads over the tabs. Check1 carries the state between the methods:
 * ref() ticks it for a new client, a successful show clears it, and the save sends it as isNew.
 * The branch and GST state codes noted at the last show go along with the save. Handlers that
 * reach the database run inside ui::guard, whose false result means the work did not finish.
 */
#include "PartymstNew.h"

#include "clients/AccountFixes.h"
#include "clients/ClientDelete.h"
#include "clients/ClientRepository.h"
#include "clients/ClientRights.h"
#include "clients/ClientSave.h"
#include "clients/ClientShow.h"
#include "clients/ClientStatusStamp.h"
#include "clients/ClientSteps.h"
#include "clients/SettingsKey.h"
#include "common/CompanySwitch.h"
#include "common/DateText.h"
#include "common/Dictionary.h"
#include "common/Ledger.h"
#include "common/SchemaSteps.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

// The fields the new-client state enables again, which a shown client's
// field rights may have disabled.
const char* const kReenabledFields[] = {"Text25", "Text12", "Text29", "Stcode", "Combo11", "Combo12"};

// The fields each field right guards, in the order of kClientFields.
const std::array<QList<const char*>, kClientFields.size()> kGuardedFields = {{{"Text25"},
                                                                              {"Text12"},
                                                                              {"Text29"},
                                                                              {"Stcode"},
                                                                              {"Combo11"},
                                                                              {"Combo12"},
                                                                              {"Text9"},
                                                                              {"MobileNos"},
                                                                              {"Text8"},
                                                                              {"Text49", "Text7"}}};

// One caption for each of the kCustodianRows grid rows. Row 0 is the heading, so row 1 takes entry
// 0 and row 13 takes entry 12, "Cust. Telephone". A new row needs both the constant and this list
// changed.
const char* const kCustodianCaptions[] = {"Cust. Name",     "Cust. Pan",    "Cust. Email",      "Cust. Address",
                                          "Cust. City",     "Cust. State",  "Cust. StateOther", "Cust. Country",
                                          "Cust. Pincode",  "Cust. Mobile", "Cust. ISD",        "Cust. STD",
                                          "Cust. Telephone"};

// The four coded registration lists a stored client's codes select.
const char* const kCodedLists[] = {"Combo26", "Combo27", "Combo31", "Combo32"};

}  // namespace

// The order matters: buildFields() needs SSTab1, and Form_Load() needs the fields, the grid and
// the menu actions that the rights are applied to. A failed load still leaves a constructed
// dialog, with loaded_ false for the caller to test.
PartymstNew::PartymstNew(Session& session, ScreenRegistry& windows, QWidget* parent)
    : QDialog(parent), session_(session), windows_(windows) {
    setObjectName(QStringLiteral("PartymstNew"));
    setWindowTitle(QStringLiteral("Client Detail"));

    Command2 = ui::button(QStringLiteral("Save(F9)"), this);
    Command5 = ui::button(QStringLiteral("Refresh(F2)"), this);
    Command4 = ui::button(QStringLiteral("Delete(Ctrl+D)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Label67 = new QLabel(this);
    Label67->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SSTab1 = new QTabWidget(this);
    buildFields();
    auto* top = new QHBoxLayout;
    for (QPushButton* b : {Command2, Command5, Command4, Command3})
        top->addWidget(b);
    top->addWidget(Label67, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSTab1);
    buildMenus();

    connect(Command2, &QPushButton::clicked, this, &PartymstNew::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &PartymstNew::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &PartymstNew::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &PartymstNew::Command3_Click);
    connectHandlers();
    loaded_ = ui::guard([&] { Form_Load(); });
}

void PartymstNew::Form_Load() {
    // Runs before anything reads the client master, so the column widths and rights below are read
    // after the steps.
    ensure(session_, clientMasterColumnSteps());
    QComboBox* exchange = fields.list(QStringLiteral("Combo6"));
    FillExchangeCombo(session_, exchange);
    setComboText(exchange, session_.currentExchange);
    // No box takes more than its column holds, whatever the layout allows.
    const QHash<QString, int> widths = fieldWidths(session_);
    // A limit is only ever narrowed: a box built for 25 characters over a column of 20 drops to
    // 20, while over a column of 30 it stays at 25. A list that is not editable has no line edit
    // and is passed over.
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        QWidget* field = fields.field(it.key());
        QLineEdit* box = qobject_cast<QLineEdit*>(field);
        if (auto* list = qobject_cast<QComboBox*>(field))
            box = list->lineEdit();
        if (box)
            box->setMaxLength(std::min(box->maxLength(), it.value()));
    }
    // Column 0 is hidden by its zero width, column 1 holds the read-only captions and column 2 the
    // values. The extra row is the heading.
    Grid1->setCols(3);
    Grid1->setRows(kCustodianRows + 1);
    Grid1->setColWidth(0, 0);
    Grid1->setReadOnly(grid::Range::column(1), true);
    ref();
    // Set after ref(), whose loop does not touch Text9, so a later refresh leaves this state as it
    // is.
    fields.box(QStringLiteral("Text9"))
        ->setEnabled(openingBalanceOnLoad(clientFieldRow(session_, session_.vars.loginUserId), session_.vars));
    // Without the table the query would fail and end the load, so the list then just stays empty.
    if (TableExists(session_, QStringLiteral("PMT_PLAN"))) {
        auto q =
            session_.db().query(QStringLiteral("SELECT DISTINCT CODE FROM %1").arg(session_.table(tables::PMT_PLAN)));
        while (q.next())
            fields.list(QStringLiteral("Combo33"))->addItem(q.text(0));
    }
    Label67->clear();
    // Comes after ref(), so "N" replaces whatever the new-client form put there.
    setText("Combo34", QStringLiteral("N"));
    applyLoadRights();
    Grid1->setText(0, 1, QStringLiteral("Custodian Parameters"));
    Grid1->setText(0, 2, QStringLiteral("Value "));
    for (int row = 1; row <= kCustodianRows; ++row)
        Grid1->setText(row, 1, QLatin1String(kCustodianCaptions[row - 1]));
}

// Buttons and menu actions share no base class but QObject, so both are switched through their
// "enabled" property. Each pair gets the same right, which keeps the menu from offering what its
// button refuses.
void PartymstNew::applyLoadRights() {
    const ClientMasterRights rights = ClientMasterRights::read(session_);
    for (QObject* save : {static_cast<QObject*>(Command2), static_cast<QObject*>(mnuSave)})
        save->setProperty("enabled", rights.saveOffered());
    for (QObject* remove : {static_cast<QObject*>(Command4), static_cast<QObject*>(mnuDelete)})
        remove->setProperty("enabled", rights.remove);
    // The company decides which window the brokerage item stands for; the item needs both the
    // user's right and that window attached.
    const QString brokerage = matchesCompany(session_.vars, {QStringLiteral("QOX*")}) ? QStringLiteral("Brok_Pwd")
                                                                                      : QStringLiteral("brokslab");
    m_brokslab->setEnabled(rights.brokerageMaster && windows_.hasWindow(brokerage));
}

void PartymstNew::ref() {
    SSTab1->setCurrentIndex(0);
    fields.tick(QStringLiteral("Check1"))->setChecked(true);
    Label67->clear();
    // The current code and fields are inputs here. A caller that wants a state without a code must
    // therefore empty Text1 before calling ref().
    fields.fill(newClientForm(AccountFixes::read(session_), BranchDefaults::headOffice(session_), text("Text1"),
                              GetServerDate(session_), fields.read()));
    for (const char* control : kReenabledFields)
        fields.field(QLatin1String(control))->setEnabled(true);
}

void PartymstNew::ShowClientDetail(const QString& code) {
    // Everything is read before the view is logged, and the log written
    // before a field changes: a failure leaves no field of this client
    // beside another's.
    const std::optional<AccountFixes> fixes = AccountFixes::read(session_);
    // The exchange chosen in Combo6 selects the settings, so it must be set before a client is
    // shown.
    const std::optional<ShownClient> shown = showClient(session_, code, text("Combo6"));
    // No such client: the screen turns to a new one, and the noted codes are emptied so that the
    // save is not given those of the client shown before.
    if (!shown) {
        ref();
        shownBranchCode.clear();
        shownGstStateCode.clear();
        return;
    }
    ClientForm form = clientFormOf(shown->record);
    // Without settings on this exchange he shows the firm's defaults, never
    // what the screen held for another exchange or client.
    form.insert(exchangeFormOf(shown->settings ? *shown->settings : ExchangeSettings::withoutRow(fixes)));
    // Gives the date box an explicit empty text when the record has no date, so an earlier
    // client's date is not left to stand.
    if (!form.contains(QStringLiteral("ACSTATUSDATE")))
        form.insert(QStringLiteral("ACSTATUSDATE"), QString());
    fields.tick(QStringLiteral("Check1"))->setChecked(false);
    fields.fill(form);
    // Read back from the fields, hence after fill(): these are the values as the screen shows
    // them, and later edits are measured against them.
    shownBranchCode = text("Text12");
    shownGstStateCode = text("Text68");
    shownClientEnable = text("Combo8");
    // This right depends on the client's account group in Text15, so it can be tested only once
    // the fields are filled. It sets read-only, apart from the enabled state that the load
    // decided.
    fields.box(QStringLiteral("Text9"))
        ->setReadOnly(!HasOpBalRight(session_, text("Text15"), session_.vars.loginUserId));
    applyFieldRights();
}

// Touches only the tick and the four coded lists; the other fields of a found client stay as they
// are. An unknown code resets the whole screen.
void PartymstNew::SHOEOTHERDETAIL(const QString& client) {
    const auto record = ClientRepository(session_).find(client);
    if (!record) {
        ref();
        return;
    }
    fields.tick(QStringLiteral("Check1"))->setChecked(false);
    fillCodedLists(clientFormOf(*record));
}

void PartymstNew::fillCodedLists(const ClientForm& shown) {
    for (const char* control : kCodedLists)
        setText(control, shown.value(QLatin1String(control)));
}

// Must follow fill(), because the rights depend on which fields the shown client leaves empty.
// With two guarded fields both must be empty: Text49 blank and Text7 filled counts as filled.
void PartymstNew::applyFieldRights() {
    ClientFieldFlags empty{};
    for (std::size_t i = 0; i < kGuardedFields.size(); ++i)
        empty[i] = std::all_of(kGuardedFields[i].begin(), kGuardedFields[i].end(),
                               [&](const char* control) { return text(control).isEmpty(); });
    const ClientFieldStates states =
        fieldStatesOnShow(clientFieldRow(session_, session_.vars.loginUserId), session_.vars, empty);
    for (std::size_t i = 0; i < kGuardedFields.size(); ++i)
        for (const char* control : kGuardedFields[i]) {
            QWidget* field = fields.field(QLatin1String(control));
            // Disabling applies to all guarded fields, enabling only to the first six entries,
            // which match kReenabledFields in order. So an allowed, empty Text29 (entry 2) is
            // enabled, while Text9 (entry 6) keeps its state. Reordering either list breaks this
            // pairing.
            if (!states.enabled[i])
                field->setEnabled(false);
            else if (i < std::size(kReenabledFields) && empty[i])
                field->setEnabled(true);
            if (states.hidden[i])
                field->setVisible(false);
        }
}

// The merge offer has its own guard, so a failure there is reported without resetting a client
// already shown.
void PartymstNew::showOrReset(const QString& code) {
    if (ui::guard([&] { ShowClientDetail(code); })) {
        ui::guard([&] { offerSettingsMerge(code); });
        return;
    }
    // The reset reads the database as well and may fail for the same reason as the show, hence a
    // second guard.
    ui::guard([&] {
        setText("Text1", QString());
        ref();
        shownBranchCode.clear();
        shownGstStateCode.clear();
    });
}

// An empty question means there is nothing to merge. The exchange is read once, so the merge works
// on the one the question named.
void PartymstNew::offerSettingsMerge(const QString& code) {
    const QString exchange = text("Combo6");
    const QString question = twinSettingsQuestion(session_, code, exchange);
    if (question.isEmpty() || !ui::askYesNo(QStringLiteral("Validate"), question, this))
        return;
    mergeClientSettings(session_, code, exchange);
    // The fields still hold what was read before the merge, so the client is shown afresh.
    ShowClientDetail(code);
}

// Guarded by itself: a failure here is reported and leaves the shown client alone.
void PartymstNew::showStatusLine(const QString& code) {
    ui::guard([&] { Label67->setText(ClientStatusStamp(session_).line(code)); });
}

void PartymstNew::Command2_Click() {
    ui::guard([&] {
        ClientSaveRequest request;
        request.form = fields.read();
        request.isNew = fields.tick(QStringLiteral("Check1"))->isChecked();
        request.exchange = text("Combo6");
        const QComboBox* exchanges = fields.list(QStringLiteral("Combo6"));
        // The save gets the list's every exchange besides the chosen one.
        for (int i = 0; i < exchanges->count(); ++i)
            request.exchanges << exchanges->itemText(i);
        request.shownBranchCode = shownBranchCode;
        request.shownGstStateCode = shownGstStateCode;
        // The save calls back here when another client already has the PAN; any answer but Yes
        // returns false.
        const Outcome outcome = ClientSave(session_).save(request, [this](const QString& other) {
            return ui::messageBox(QStringLiteral("Validate"),
                                  QStringLiteral("Specified PAN No Already Entered for Client: ") + other,
                                  ui::Icon::None, ui::Buttons::YesNo, this) == ui::Answer::Yes;
        });
        showOutcome(outcome);
        // Only a finished save clears the screen. After a refusal the input stays, with the focus
        // on the field showOutcome() was given.
        if (outcome.kind == Outcome::Kind::Done)
            Command5_Click();
    });
}

void PartymstNew::Command4_Click() {
    ui::guard([&] {
        // The two accounts are the cash margin and daily margin accounts as they stand in the
        // fields, so they must be read before the reset below.
        const Outcome outcome = ClientDelete(session_).remove(text("Text1"), text("Text21"), text("Text22"));
        showOutcome(outcome);
        if (outcome.kind != Outcome::Kind::Done)
            return;
        // The code is emptied before ref() for the same reason as in Command5_Click().
        setText("Text1", QString());
        ref();
        setText("Combo6", session_.currentExchange);
    });
}

void PartymstNew::Command5_Click() {
    ui::guard([&] {
        // The code goes first, so that the margin accounts of the new state
        // name no earlier client.
        setText("Text1", QString());
        ref();
        // ref() keeps the chosen exchange, so going back to the session's exchange takes its own
        // step.
        setText("Combo6", session_.currentExchange);
        fields.field(QStringLiteral("Text1"))->setFocus();
    });
}

void PartymstNew::Command3_Click() { close(); }

void PartymstNew::showOutcome(const Outcome& outcome) {
    // The message comes first and the focus second, so the cursor ends in the named field once the
    // box is closed.
    if (!outcome.message.text.isEmpty())
        ui::messageBox(outcome.message.title, outcome.message.text, outcome.message.icon, outcome.message.buttons,
                       this);
    if (!outcome.focus.isEmpty())
        focusField(outcome.focus);
}

// A field on a hidden tab cannot show the cursor, so the page containing it is brought up first.
// The name must be a registered field, as the result is used without a null test.
void PartymstNew::focusField(const QString& control) {
    QWidget* field = fields.field(control);
    for (int i = 0; i < SSTab1->count(); ++i)
        if (SSTab1->widget(i)->isAncestorOf(field))
            SSTab1->setCurrentIndex(i);
    field->setFocus();
}

}  // namespace velto::clients
