// What "Client Detail" does as the user leaves a field, opens a look-up or a
// satellite window.
#include "CityStateHelp.h"
#include "PartymstNew.h"

#include "clients/AccountFixes.h"
#include "clients/ClientRules.h"
#include "common/CompanySwitch.h"
#include "common/DateText.h"
#include "common/States.h"
#include "common/screens/BankMasterHelp.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/Statehlp.h"
#include "common/screens/clienthelp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

// Input name under which the satellite windows receive the client code. The handlers below pass it
// with the text of Text1 as it stands at the moment of the click.
const char* const kClientInput = "client";

// Runs `handler` on a click in the field.
class ClickWatch : public QObject {
public:
    // The field becomes the parent as well as the watched object, so the watcher lives exactly as
    // long as the field and the caller need not keep or delete the pointer.
    ClickWatch(QWidget* field, std::function<void()> handler) : QObject(field), handler_(std::move(handler)) {
        field->installEventFilter(this);
    }

protected:
    // Returning false lets the event travel on to the field, so the cursor still lands where the
    // user clicked. Returning true here would swallow the release. The button is not tested, so a
    // right click runs the handler too.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

// A satellite window that the menu opens with nothing set.
struct Satellite {
    // A pointer to a data member rather than to an action: the tables are constant and built
    // before any screen exists, so they can name which member is to receive the action but not the
    // action itself.
    QAction* PartymstNew::*item;
    const char* caption;
    const char* window;
    Modality modality;
};

// Entries appear in the menu in table order. The two tables are split because "Personal Detail",
// which needs a handler of its own, is added between them; merging them would move that item.
const Satellite kRelatedOptions[] = {
    {&PartymstNew::m_bankdetail, "Bank Details", "bankacdetail", Modality::Modeless},
    {&PartymstNew::M_UCCEXPORT, "UCC Export(NSE)", "UCC_EXPORT", Modality::Modal},
    {&PartymstNew::M_UCCEXPORT_MCX, "UCC Export(MCX)", "FRMCOM_UCC_EXP", Modality::Modal},
    {&PartymstNew::m_uccbse, "UCC Export(BSE)", "FrmUcc_Bse", Modality::Modal},
    {&PartymstNew::M_UCCEXPORT_USE, "UCC Export(USE)", "FRMUSE_UCC_EXP", Modality::Modal},
};
const Satellite kLaterOptions[] = {
    {&PartymstNew::m_ucc_pending, "Pending UCC", "UCC_Pending", Modality::Modal},
    {&PartymstNew::m_clntexp, "Export for E-Hastakshar", "CLNTEXP_EHAS", Modality::Modeless},
};

}  // namespace

void PartymstNew::buildMenus() {
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    // Builds an item that has a shortcut and returns the action, so the caller can keep it in its
    // member. Exit has no key and is therefore added directly.
    const auto item = [this](QMenu* menu, const char* caption, const QKeySequence& key,
                             void (PartymstNew::*handler)()) {
        QAction* a = menu->addAction(QLatin1String(caption), this, handler);
        a->setShortcut(key);
        return a;
    };
    mnuClientHelp = item(options, "Client Help", Qt::Key_F3, &PartymstNew::Command6_Click);
    mnuBranchHelp = item(options, "Branch Help", Qt::Key_F6, &PartymstNew::Command1_Click);
    mnuSave = item(options, "Save", Qt::Key_F9, &PartymstNew::Command2_Click);
    mnuRefresh = item(options, "Refresh", Qt::Key_F2, &PartymstNew::Command5_Click);
    mnuDelete = item(options, "Delete", QKeySequence(Qt::CTRL | Qt::Key_D), &PartymstNew::Command4_Click);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &PartymstNew::Command3_Click);

    // Adds one table entry to a menu, stores the action in the member the entry names, and
    // disables it if its window is not attached. Such windows open with no inputs.
    const auto satellite = [this](QMenu* menu, const Satellite& s) {
        QAction* a = menu->addAction(QLatin1String(s.caption));
        this->*s.item = a;
        // The name and the modality are copied into the click handler instead of a reference to
        // `s`. Some calls below pass a temporary Satellite, which is gone long before the user
        // clicks.
        const QString window = QLatin1String(s.window);
        connect(a, &QAction::triggered, this,
                [this, window, modality = s.modality] { openWindow(window, {}, modality); });
        offerWhenAttached(a, window);
    };
    m_acfixes = bar->addAction(QStringLiteral("Account Fixes"));
    connect(m_acfixes, &QAction::triggered, this, [this] { openWindow(QStringLiteral("acfixes")); });
    offerWhenAttached(m_acfixes, QStringLiteral("acfixes"));

    QMenu* related = bar->addMenu(QStringLiteral("&Related Options"));
    m_brokslab = related->addAction(QStringLiteral("Brokerage master"));
    // The firm is tested at the click, not while the menu is built, so the choice follows the
    // company held in the session then. The code and name are read at the same moment and reach
    // just the brokslab window.
    connect(m_brokslab, &QAction::triggered, this, [this] {
        // Some firms keep the brokerage master behind a password of its own.
        if (matchesCompany(session_.vars, {QStringLiteral("QOX*")}))
            openWindow(QStringLiteral("Brok_Pwd"));
        else
            openWindow(QStringLiteral("brokslab"),
                       {{QLatin1String(kClientInput), text("Text1")}, {QStringLiteral("name"), text("Text2")}},
                       Modality::Modeless);
    });
    for (const Satellite& s : kRelatedOptions)
        satellite(related, s);
    mnu_personal_detail = related->addAction(QStringLiteral("Personal Detail"));
    connect(mnu_personal_detail, &QAction::triggered, this, [this] {
        // Opened when the first address line is filled, whatever the code.
        if (!text("Text3").isEmpty())
            openWindow(QStringLiteral("ClientPersonalDetail"), {{QLatin1String(kClientInput), text("Text1")}});
    });
    offerWhenAttached(mnu_personal_detail, QStringLiteral("ClientPersonalDetail"));
    for (const Satellite& s : kLaterOptions)
        satellite(related, s);
    m_nomineeD = related->addAction(QStringLiteral("Nominee Detail"));
    connect(m_nomineeD, &QAction::triggered, this, [this] {
        // Without a client code there is nothing to open the nominees for, so the click does
        // nothing and shows no message.
        if (!text("Text1").isEmpty())
            openWindow(QStringLiteral("NomineeDetail"), {{QLatin1String(kClientInput), text("Text1")}});
    });
    offerWhenAttached(m_nomineeD, QStringLiteral("NomineeDetail"));
    satellite(related, {&PartymstNew::m_rmk, "Remark Maintenance", "Remark", Modality::Modal});

    m_frmclientprofile = bar->addAction(QStringLiteral("Welcome Letter"));
    connect(m_frmclientprofile, &QAction::triggered, this, [this] { openWindow(QStringLiteral("FrmClientProfile")); });
    offerWhenAttached(m_frmclientprofile, QStringLiteral("FrmClientProfile"));
    chrgmst = bar->addAction(QStringLiteral("Adhocx/Scheme Chrg Master"));
    connect(chrgmst, &QAction::triggered, this, &PartymstNew::chrgmst_Click);
    offerWhenAttached(chrgmst, QStringLiteral("Adhocmst"));

    QMenu* kra = bar->addMenu(QStringLiteral("&KRA"));
    // The KYC registration agency's screen is not part of this program.
    MNUKCODE = kra->addAction(QStringLiteral("KYC"));
    MNUKCODE->setEnabled(false);
    satellite(kra, {&PartymstNew::KCODE, "STATIC CODE", "LIVEEXCEL", Modality::Modal});
    // The cast is not checked at run time: the screen must already have its layout, and that
    // layout must be a QVBoxLayout, before buildMenus runs.
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
}

// Run this after buildMenus and after the fields exist: it uses mnuBranchHelp, which buildMenus
// creates, and looks up the fields by name to attach the handlers.
void PartymstNew::connectHandlers() {
    connect(Command6, &QPushButton::clicked, this, &PartymstNew::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &PartymstNew::Command1_Click);
    connect(Command23, &QPushButton::clicked, this, &PartymstNew::Command23_Click);
    connect(Command7, &QPushButton::clicked, this, &PartymstNew::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &PartymstNew::Command8_Click);
    connect(Command17, &QPushButton::clicked, this, &PartymstNew::Command17_Click);
    connect(Command19, &QPushButton::clicked, this, &PartymstNew::Command19_Click);
    connect(Command9, &QPushButton::clicked, this, &PartymstNew::Command9_Click);
    connect(Command22, &QPushButton::clicked, this, &PartymstNew::Command22_Click);
    offerWhenAttached(Command1, QStringLiteral("BRHELP"));
    offerWhenAttached(mnuBranchHelp, QStringLiteral("BRHELP"));
    offerWhenAttached(Command23, QStringLiteral("RMTLhelp"));
    offerWhenAttached(Command9, QStringLiteral("IntroMaster"));
    offerWhenAttached(Command22, QStringLiteral("Schememst"));
    // The bank account box is a plain field with no clicked signal of its own, hence the event
    // filter. The field owns the watcher, so the pointer is dropped here.
    new ClickWatch(fields.field(QStringLiteral("bankacno1")), [this] { bankacno1_Click(); });

    // Ties a field, found by name, to a member handler that takes no arguments. The handler
    // pointer is captured by value because it is called long after this function has returned.
    const auto onLeave = [this](const char* control, void (PartymstNew::*handler)()) {
        onLostFocus(fields.field(QLatin1String(control)), [this, handler] { (this->*handler)(); });
    };
    onLeave("Text1", &PartymstNew::Text1_LostFocus);
    onLeave("Combo6", &PartymstNew::Combo6_LostFocus);
    onLeave("Text25", &PartymstNew::Text25_LostFocus);
    onLeave("Stcode", &PartymstNew::Stcode_LostFocus);
    onLeave("Text29", &PartymstNew::Text29_LostFocus);
    onLeave("Combo8", &PartymstNew::Combo8_LostFocus);
    // These boxes go through dateBox_LostFocus, which needs the control's name to read, rewrite
    // and refocus it. The boxes in the next loop use the shared CheckDateBox instead.
    for (const char* control : {"Text16", "Text27", "Text30"}) {
        const QString name = QLatin1String(control);
        onLostFocus(fields.field(name), [this, name] { dateBox_LostFocus(name); });
    }
    for (const char* control : {"Text50", "Text52", "Text56", "TxtCKYCDate", "inetfo"}) {
        QLineEdit* box = fields.box(QLatin1String(control));
        onLostFocus(box, [box] { CheckDateBox(box); });
    }
}

// Single way to the satellite windows for the menus and buttons here. If the guarded call does not
// complete, the caller gets the answer as it was default-constructed, so callers that use results
// test `picked` first.
ScreenAnswer PartymstNew::openWindow(const QString& name, const QVariantMap& inputs, Modality modality) {
    ScreenAnswer answer;
    ui::guard([&] { answer = windows_.open(name, inputs, modality); });
    return answer;
}

void PartymstNew::offerWhenAttached(QObject* trigger, const QString& name) {
    // Set by property name because the triggers are both actions and buttons: the two classes
    // share no setEnabled, but each has an "enabled" property. The state is fixed at this call and
    // is not refreshed later.
    trigger->setProperty("enabled", windows_.hasWindow(name));
}

// ---- Leaving fields

void PartymstNew::Text1_LostFocus() {
    // Spaces are cut and the trimmed code is put back before the look-up, so that the field and
    // the client shown agree: " A12 " becomes "A12" in both places.
    const QString code = text("Text1").trimmed();
    setText("Text1", code);
    showOrReset(code);
    showStatusLine(text("Text1"));
}

// The code stays the same but the exchange chosen in Combo6 has changed, so the client is shown
// again from the code already in Text1.
void PartymstNew::Combo6_LostFocus() { showOrReset(text("Text1")); }

void PartymstNew::Text25_LostFocus() {
    // The client type is derived from the PAN. When none can be derived, the category already
    // chosen is left as it is instead of being blanked.
    const QString type = clientTypeOfPan(text("Text25"));
    if (!type.isEmpty())
        setText("UCICATG", type);
}

void PartymstNew::Stcode_LostFocus() {
    const QString code = text("Stcode");
    if (code.isEmpty())
        return;
    ui::guard([&] {
        // A known code brings its state id into Text68. The return leaves the lambda, which here
        // also ends the handler's work.
        if (const auto state = stateOfCode(session_, code)) {
            setText("Text68", state->stateId);
            return;
        }
        ui::messageBox(QStringLiteral("Alert"), QStringLiteral("State Code is not Define in State Master"),
                       ui::Icon::Information, ui::Buttons::Ok, this);
        // The code and the id are cleared together, so that the id of an earlier state cannot stay
        // beside a rejected code. The emptied field then passes the check at the top, and the user
        // is free to leave it.
        setText("Stcode", QString());
        setText("Text68", QString());
        fields.field(QStringLiteral("Stcode"))->setFocus();
    });
}

void PartymstNew::Text29_LostFocus() {
    // Check1 switches the defaults taken from the branch side on. Command1_Click obeys the same
    // tick.
    if (!fields.tick(QStringLiteral("Check1"))->isChecked())
        return;
    ui::guard([&] {
        if (const auto rm = subBranchRm(session_, text("Text29")))
            setText("Text44", *rm);
    });
}

void PartymstNew::Combo8_LostFocus() {
    // The status date moves only when the status differs from the one held in shownClientEnable.
    // Passing through the field without a change must not restamp it. Firms matching the pattern
    // keep their date in either case.
    if (text("Combo8") == shownClientEnable || matchesCompany(session_.vars, {QStringLiteral("YKUT*")}))
        return;
    // Today comes from the server, so a wrong clock on the workstation does not reach the record.
    ui::guard([&] { setText("ACSTATUSDATE", GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"))); });
}

void PartymstNew::dateBox_LostFocus(const QString& control) {
    QString date = fields.text(control);
    if (date.isEmpty())
        return;
    // CheckDateText reports success and leaves the accepted text in the session variables. That
    // text is copied back at once, since the variable is shared by the session and another check
    // may replace it.
    if (CheckDateText(session_, date)) {
        fields.setText(control, session_.vars.validDateText);
        return;
    }
    ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Date!"), ui::Icon::Information, ui::Buttons::Ok,
                   this);
    // A rejected date stays in the box so it can be corrected, unlike a rejected state code, which
    // is cleared.
    fields.field(control)->setFocus();
}

// ---- Look-ups: a look-up closed without a pick changes nothing.

void PartymstNew::Command6_Click() {
    // Declared outside the guard because the dialog is destroyed when the lambda ends. If the
    // dialog fails or is closed without a pick, the code stays empty and the screen is untouched.
    QString code;
    ui::guard([&] {
        clienthelp help(session_, this);
        ui::runModal(help);
        code = help.v_client;
    });
    if (code.isEmpty())
        return;
    setText("Text1", code);
    showOrReset(code);
    fields.field(QStringLiteral("Text1"))->setFocus();
}

void PartymstNew::Command1_Click() {
    const ScreenAnswer answer = openWindow(QStringLiteral("BRHELP"));
    if (!answer.picked)
        return;
    // The branch code is taken over whatever Check1 says; the tick governs just the defaults that
    // follow.
    setText("Text12", answer.results.value(QStringLiteral("v_brcode")).toString());
    if (!fields.tick(QStringLiteral("Check1"))->isChecked())
        return;
    ui::guard([&] {
        const auto branch = BranchDefaults::find(session_, text("Text12"));
        if (!branch)
            return;
        // A branch without an introducer or percentage blanks these fields, so that the values of
        // a previously picked branch do not remain.
        setText("Text24", branch->introCode.value_or(QString()));
        setText("Text26", branch->introPer ? shownValue(ShowRule::Text, *branch->introPer) : QString());
        // Clearing first lets the branch's RM replace the old one when Text29 is empty. With
        // Text44 "R1" and branch RM "R7", an empty Text29 gives "R7", while a filled Text29 keeps
        // "R1". If Text44 was empty, the branch's RM fills it in both cases. The two steps must
        // stay in this order.
        if (text("Text29").isEmpty())
            setText("Text44", QString());
        if (text("Text44").isEmpty())
            setText("Text44", branch->rmCode.value_or(QString()));
    });
}

void PartymstNew::Command23_Click() {
    const ScreenAnswer answer = openWindow(QStringLiteral("RMTLhelp"));
    if (answer.picked)
        setText("Text44", answer.results.value(QStringLiteral("v_RMcode")).toString());
}

void PartymstNew::Command7_Click() {
    ui::guard([&] {
        Statehlp help(session_, this);
        ui::runModal(help);
        if (!help.picked())
            return;
        // Code, name and id come from the same picked row and are set together. Text68 is the
        // field Stcode_LostFocus fills from a typed code, so both ways of choosing a state end
        // alike.
        setText("Stcode", help.v_client);
        setText("STATE", help.v_Name);
        setText("Text68", help.V_STATEID);
    });
}

void PartymstNew::Command8_Click() {
    ui::guard([&] {
        CityStateHelp help(session_, this);
        ui::runModal(help);
        // The dialog is read inside the guard while it still exists, and a close without a pick
        // leaves city, state and code as they were.
        if (!help.picked())
            return;
        setText("Text65", help.v_city);
        setText("Text66", help.v_state);
        setText("Text67", help.v_code);
    });
}

void PartymstNew::Command17_Click() {
    ui::guard([&] {
        BankMasterHelp help(session_, this);
        ui::runModal(help);
        if (!help.picked())
            return;
        setText("Bankname1", help.V_BANKNAME);
        SHOWBANKMASTER(help.bank);
    });
}

// Takes the whole row, so that name, address, MICR and IFSC come from one branch. Setting some of
// them alone would mix two branches.
void PartymstNew::SHOWBANKMASTER(const BankRow& bank) {
    // The branch picked, not the first of the bank's name: a bank has many
    // branches, each with its own MICR and IFSC.
    setText("Bankname1", bank.bankName);
    setText("Bankadd11", bank.add1);
    setText("bankadd12", bank.add2);
    setText("MICRNO", bank.micr);
    setText("Text45", bank.ifsc);
}

// ---- Satellites

void PartymstNew::bankacno1_Click() {
    // The account window is opened for a client, so a click while the code is still blank is
    // ignored.
    if (!text("Text1").isEmpty())
        openWindow(QStringLiteral("bankacdetail"), {{QLatin1String(kClientInput), text("Text1")}});
}

void PartymstNew::Command9_Click() {
    // The exchange goes along with the code, because the introducer window is opened for the pair
    // and not for the client alone.
    openWindow(QStringLiteral("IntroMaster"),
               {{QLatin1String(kClientInput), text("Text1")}, {QStringLiteral("exchange"), text("Combo6")}});
}

void PartymstNew::Command22_Click() {
    openWindow(QStringLiteral("Schememst"), {{QLatin1String(kClientInput), text("Text1")}});
}

void PartymstNew::chrgmst_Click() { openWindow(QStringLiteral("Adhocmst")); }

// ---- The address copied to the permanent address

void PartymstNew::Command19_Click() {
    // The two lists are parallel: the same index pairs an address line with its permanent line. A
    // line added to one needs its partner in the other, and the loop below counts four.
    const char* const address[] = {"Text3", "Text4", "Text5", "Text6"};
    const char* const permanent[] = {"par_add11", "par_add21", "par_add31", "par_add41"};
    const bool filled =
        std::any_of(std::begin(permanent), std::end(permanent), [&](const char* c) { return !text(c).isEmpty(); });
    // The question is asked only if some permanent line has text, since the test on the left ends
    // the condition early. Any answer but Yes leaves all four lines alone.
    if (filled && ui::messageBox(QStringLiteral("Confirm"), QStringLiteral("Do You Want to OverWrite Existing Address"),
                                 ui::Icon::Question, ui::Buttons::YesNo, this) != ui::Answer::Yes)
        return;
    // Empty lines are copied too. If Text5 is empty, par_add31 is blanked, so no line of the old
    // address survives within the new one.
    for (int i = 0; i < 4; ++i)
        setText(permanent[i], text(address[i]));
}

}  // namespace velto::clients
