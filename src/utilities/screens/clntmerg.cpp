/*
 * Gathers an exchange, a date range, two client codes and a contract, and hands them to
 * ClientMerge as one request. The boxes are filled by typing or through the look-up dialogs, and a
 * typed code is resolved to a name when its box loses focus. Command1_Click then takes a snapshot
 * of the boxes, has it checked, asks for confirmation and runs it, showing progress in Label11.
 * The backup screen is reached through the registry, so this dialog does not build it itself.
 */
#include "clntmerg.h"

#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/conthelp.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace velto::utilities {

clntmerg::clntmerg(Session& session, ScreenRegistry& registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("clntmerg"));
    setWindowTitle(QStringLiteral("Client Merging"));
    Label4 = new QLabel(QStringLiteral("Take Backup Before this Option & Logout other Logins"), this);
    Command3 = ui::button(QStringLiteral("Click here for Backup"), this);
    Combo1 = new QComboBox(this);
    DTP1 = new QDateEdit(this);
    DTP2 = new QDateEdit(this);
    for (QDateEdit* d : {DTP1, DTP2}) {
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
    }
    Text5 = ui::textBox(this, 10);
    Text6 = ui::textBox(this, 10);
    Text7 = new QLineEdit(this);
    Text8 = new QLineEdit(this);
    // The names are only displayed. They are filled from a code by codeLeft or pickClient and are
    // not part of the request.
    for (QLineEdit* name : {Text7, Text8})
        name->setReadOnly(true);
    Text9 = ui::textBox(this, 30);
    Command5 = ui::button(QStringLiteral("F3"), this);
    Command6 = ui::button(QStringLiteral("F3"), this);
    Command4 = ui::button(QStringLiteral("F3"), this);
    Command5->setToolTip(QStringLiteral("Client Help"));
    Command6->setToolTip(QStringLiteral("Client Help"));
    Command4->setToolTip(QStringLiteral("Contract Help"));
    Label10 = new QLabel(QStringLiteral("Working File :"), this);
    Label11 = new QLabel(this);
    Label10->hide();
    Label11->hide();
    Command1 = ui::button(QStringLiteral("&Start"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);

    auto* fields = new QFormLayout;
    fields->addRow(Label4, Command3);
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date From"), ui::inRow({DTP1, new QLabel(QStringLiteral("To :"), this), DTP2}));
    fields->addRow(QStringLiteral("From :"), ui::inRow({Text5, Command5, Text7}));
    fields->addRow(QStringLiteral("To :"), ui::inRow({Text6, Command6, Text8}));
    fields->addRow(QStringLiteral("Contract"), ui::inRow({Text9, Command4}));
    fields->addRow(Label10, Label11);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &clntmerg::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &clntmerg::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &clntmerg::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &clntmerg::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &clntmerg::Command6_Click);
    // Leaving the first date overwrites the second with the same day, so the end of a longer range
    // has to be entered afterwards. Leaving DTP1 on the 10th makes the range the 10th to the 10th,
    // whatever DTP2 held.
    onLostFocus(DTP1, [this] { DTP2->setDate(DTP1->date()); });
    for (auto [code, name] : {std::pair{Text5, Text7}, std::pair{Text6, Text8}}) {
        UpperCaseBox(code);
        EnterMovesOn(code);
        // The two pointers are copied into the handler because it runs long after this loop's
        // bindings are gone.
        onLostFocus(code, [this, code = code, name = name] { codeLeft(code, name); });
    }
    ui::guard([this] {
        // The list must be filled before the current exchange is chosen: in a combo box that is
        // not editable, setCurrentText selects only a text already in the list.
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        DTP1->setDate(session_.vars.finYrFrom);
        DTP2->setDate(session_.vars.finYrTo);
    });
}

// The values are matched to the fields of MergeRequest by position. Text5 and Text6 have the same
// type, so swapping them would still compile and would reverse the direction of the merge.
MergeRequest clntmerg::request() const {
    return {Combo1->currentText(),   DTP1->date(),           DTP2->date(), Text5->text().trimmed(),
            Text6->text().trimmed(), Text9->text().trimmed()};
}

// An empty box may be left without a message, which lets the user move on to the look-up button.
// An unknown code brings the focus back to its box once the message is closed.
void clntmerg::codeLeft(QLineEdit* code, QLineEdit* name) {
    ui::guard([&] {
        if (code->text().isEmpty())
            return;
        code->setText(code->text().toUpper());
        if (PartyExists(session_, code->text())) {
            name->setText(GetPartyName(session_, code->text()));
            return;
        }
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), ui::Icon::Information,
                       ui::Buttons::Ok, this);
        code->setFocus();
    });
}

void clntmerg::Command1_Click() {
    ui::guard([this] {
        // The boxes are read once, so the values that were checked are exactly the values that are
        // run.
        const MergeRequest r = request();
        ClientMerge merge(session_);
        // The check comes before the question, so the user is not asked to confirm a request that
        // would be refused. Nothing has been shown or changed yet on this path.
        if (RewriteResult refused = merge.check(r); refused.failed()) {
            ui::dialogs().message(refused.message, this);
            return;
        }
        if (ui::messageBox(QStringLiteral("Confirm"), QStringLiteral("Are You Sure to do Client Account Merging!"),
                           ui::Icon::Question, ui::Buttons::YesNo, this) != ui::Answer::Yes)
            return;
        ui::BusyPointer busy;
        Label10->show();
        Label11->show();
        // The lambda limits the life of the scope guard. The progress labels are hidden as soon as
        // run ends, by return or by exception, and so before the result message appears.
        const RewriteResult result = [&] {
            const auto idle = qScopeGuard([this] {
                Label10->hide();
                Label11->hide();
            });
            return merge.run(r, [this](const QString& caption) {
                Label11->setText(caption);
                // The merge is called directly from this click handler, so a paint event left in
                // the queue would wait until the handler returns. repaint draws the caption at
                // once.
                Label11->repaint();
            });
        }();
        busy.release();
        ui::dialogs().message(result.message, this);
    });
}

void clntmerg::Command3_Click() {
    ui::guard([this] { registry_.open(QStringLiteral("backup"), {}, Modality::Modal); });
}

void clntmerg::Command4_Click() {
    ui::guard([this] {
        conthelp help(session_, this);
        // The exchange has to be set before the dialog runs, as the look-up is given it through
        // this field.
        help.v_exch = Combo1->currentText();
        ui::runModal(help);
        if (help.picked())
            Text9->setText(help.v_cont);
    });
}

void clntmerg::Command5_Click() { pickClient(Text5, Text7); }

void clntmerg::Command6_Click() { pickClient(Text6, Text8); }

// An empty v_client means that no client was chosen, and both boxes keep their text. Otherwise
// code and name are set together from the same pick, so they match without another look-up.
void clntmerg::pickClient(QLineEdit* code, QLineEdit* name) {
    ui::guard([&] {
        clienthelp help(session_, this);
        ui::runModal(help);
        if (help.v_client.isEmpty())
            return;
        code->setText(help.v_client);
        name->setText(help.v_clname);
    });
}

}  // namespace velto::utilities
