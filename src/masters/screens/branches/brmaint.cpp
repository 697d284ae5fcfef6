/*
 * Keeps one branch at a time on a form. Leaving the code box or picking a branch in the look-up
 * loads the record through BranchRepository; saving gathers the boxes into a Branch, checks it
 * with branchRefusal and hands it to the repository; deleting needs just the code. The state code
 * seen at load time is remembered and goes along with the save, so a load has to come before a
 * save that changes an existing branch. Menu entries and buttons share the same slots, and the
 * menu also opens the related windows modally.
 */
#include "brmaint.h"

#include "BranchMaping.h"
#include "FrmUpdateBranch.h"
#include "RMmst.h"
#include "Regionmst.h"
#include "subbrmaint.h"
#include "common/screens/BRHELP.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/RMTLhelp.h"
#include "common/screens/Rhelp.h"
#include "common/screens/Statehlp.h"
#include "masters/branches/BranchRepository.h"
#include "masters/branches/BranchSteps.h"
#include "masters/screens/ScreenParts.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

// Fields whose typed characters are kept as typed and where Enter does not move on.
QLineEdit* plainBox(QWidget* parent, int width) { return ui::textBox(parent, width); }

// Puts a box and its look-up button side by side so that the pair fits one form row. Adding them
// to the row's layout makes the row their parent, in place of the window they were created under.
QWidget* withButton(QWidget* parent, QLineEdit* box, QPushButton* button) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addWidget(button);
    return row;
}

}  // namespace

brmaint::brmaint(Session& session, QWidget* parent) : BranchWindow(session, parent) {
    setObjectName(QStringLiteral("brmaint"));
    setWindowTitle(QStringLiteral("Branch Maintenance"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuHelp =
        options->addAction(QStringLiteral("Branch Help"), QKeySequence(Qt::Key_F6), this, &brmaint::cmdHelp_Click);
    mnuSave = options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, &brmaint::cmdSave_Click);
    mnuDelete = options->addAction(QStringLiteral("Delete"), QKeySequence(Qt::CTRL | Qt::Key_D), this,
                                   &brmaint::cmdDelete_Click);
    mnuRefresh =
        options->addAction(QStringLiteral("Refresh"), QKeySequence(Qt::Key_F2), this, &brmaint::cmdRefresh_Click);
    options->addAction(QStringLiteral("Exit"), this, &brmaint::close);
    mnuSubBranch = menuBar->addAction(QStringLiteral("Sub Branch Master"), this, &brmaint::mnuSubBranch_Click);
    mnuRegion = menuBar->addAction(QStringLiteral("Region Master"), this, &brmaint::mnuRegion_Click);
    mnuRm = menuBar->addAction(QStringLiteral("RM Master"), this, &brmaint::mnuRm_Click);
    mnuMapping = menuBar->addAction(QStringLiteral("Mapping"), this, &brmaint::mnuMapping_Click);
    mnuBulkUpdate = menuBar->addAction(QStringLiteral("Bulk Update"), this, &brmaint::mnuBulkUpdate_Click);

    Text1 = entryBox(this, 10);
    Text2 = entryBox(this, 80);
    Text3 = entryBox(this, 30);
    Text4 = entryBox(this, 30);
    Text5 = entryBox(this, 30);
    Text6 = entryBox(this, 30);
    Text7 = entryBox(this, 30);
    Text8 = entryBox(this, 30);
    Text15 = plainBox(this, 25);  // FAX is VARCHAR2(25)
    // Built from the bare text box instead of entryBox, because the address gets LowerCaseBox as
    // its own treatment; EnterMovesOn is then added separately.
    Text9 = ui::textBox(this, 40);
    LowerCaseBox(Text9);
    EnterMovesOn(Text9);
    Text10 = plainBox(this, 6);
    Text11 = plainBox(this, 6);
    Text14 = entryBox(this, 6);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    // Y is the first item and would be preselected, so N is set explicitly; ref() goes back to the
    // same value.
    Combo1->setCurrentText(QStringLiteral("N"));
    EnterMovesOn(Combo1);
    Text12 = plainBox(this, 6);
    Text13 = entryBox(this, 10);
    RegionCode = ui::textBox(this, 10);
    // Read-only stops typing but not setText, so the value comes from showbrdata or
    // cmdRegion_Click. Text25 works the same way with cmdRm_Click.
    RegionCode->setReadOnly(true);
    Text16 = entryBox(this, 10);
    Text25 = ui::textBox(this, 10);
    Text25->setReadOnly(true);
    Text28 = plainBox(this, 70);  // BRGSTIN is VARCHAR2(70)

    cmdHelp = button(QStringLiteral("F6"), this);
    cmdHelp->setToolTip(QStringLiteral("Branch Help"));
    cmdRegion = button(QStringLiteral("..."), this);
    cmdState = button(QStringLiteral("..."), this);
    cmdRm = button(QStringLiteral("..."), this);
    cmdSave = button(QStringLiteral("Save(F9)"), this);
    cmdSave->setToolTip(QStringLiteral("Save/Update"));
    cmdDelete = button(QStringLiteral("Delete(Ctrl+D)"), this);
    cmdDelete->setToolTip(QStringLiteral("Delete"));
    cmdRefresh = button(QStringLiteral("Refresh(F2)"), this);
    cmdRefresh->setToolTip(QStringLiteral("Refresh"));
    cmdExit = button(QStringLiteral("Exit(Esc)"), this);
    cmdExit->setToolTip(QStringLiteral("Exit"));
    connect(cmdHelp, &QPushButton::clicked, this, &brmaint::cmdHelp_Click);
    connect(cmdRegion, &QPushButton::clicked, this, &brmaint::cmdRegion_Click);
    connect(cmdState, &QPushButton::clicked, this, &brmaint::cmdState_Click);
    connect(cmdRm, &QPushButton::clicked, this, &brmaint::cmdRm_Click);
    connect(cmdSave, &QPushButton::clicked, this, &brmaint::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &brmaint::cmdDelete_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &brmaint::cmdRefresh_Click);
    connect(cmdExit, &QPushButton::clicked, this, &brmaint::close);
    // Loads the branch as soon as the user leaves the code box. An empty code is skipped, because
    // a failed search clears the other fields and would wipe entries made before a code was given.
    onLostFocus(Text1, [this] {
        if (!Text1->text().isEmpty())
            showbrdata(Text1->text());
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Branch Code"), withButton(this, Text1, cmdHelp));
    form->addRow(QStringLiteral("Name"), Text2);
    form->addRow(QStringLiteral("Manager"), Text3);
    form->addRow(QStringLiteral("Address"), Text4);
    form->addRow(QString(), Text5);
    form->addRow(QString(), Text6);
    form->addRow(QString(), Text7);
    form->addRow(QStringLiteral("Phone Nos."), Text8);
    form->addRow(QStringLiteral("Fax Nos."), Text15);
    form->addRow(QStringLiteral("Email Id"), Text9);
    form->addRow(QStringLiteral("Intro Code"), Text10);
    form->addRow(QStringLiteral("Introducer %"), Text11);
    form->addRow(QStringLiteral("Group Code"), Text14);
    form->addRow(QStringLiteral("A/c Open Charges(Y/N)"), Combo1);
    form->addRow(QStringLiteral("A/c Open Charges"), Text12);
    form->addRow(QStringLiteral("Group Admin"), Text13);
    form->addRow(QStringLiteral("Region Code"), withButton(this, RegionCode, cmdRegion));
    form->addRow(QStringLiteral("State Code"), withButton(this, Text16, cmdState));
    form->addRow(QStringLiteral("RM Code"), withButton(this, Text25, cmdRm));
    form->addRow(QStringLiteral("Branch GSTIN No."), Text28);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdDelete, cmdRefresh, cmdExit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(form);
    layout->addLayout(buttons);

    prepare(branchMasterSteps());
}

// Takes the texts as they stand on the screen: percentages and charges stay strings, and nothing
// is checked or converted here. A new box must be added here, in showbrdata and in ref(), or it
// will be lost on saving, not shown, or carried over to the next branch.
Branch brmaint::fields() const {
    Branch b;
    b.code = Text1->text();
    b.name = Text2->text();
    b.manager = Text3->text();
    b.add1 = Text4->text();
    b.add2 = Text5->text();
    b.add3 = Text6->text();
    b.add4 = Text7->text();
    b.phones = Text8->text();
    b.email = Text9->text();
    b.introducerCode = Text10->text();
    b.introducerPercent = Text11->text();
    b.chargeFlag = Combo1->currentText();
    b.openingCharge = Text12->text();
    b.rmCode = Text25->text();
    b.regionCode = RegionCode->text();
    b.groupCode = Text14->text();
    b.groupAdmin = Text13->text();
    b.fax = Text15->text();
    b.stateCode = Text16->text();
    b.gstin = Text28->text();
    return b;
}

// Runs on leaving the code box and after the look-up. Text1 itself is not rewritten, so a code
// without a branch stays on the screen with empty fields, ready for a new entry.
void brmaint::showbrdata(const QString& code) {
    ui::guard([&] {
        const std::optional<Branch> branch = BranchRepository(session_).find(code);
        if (!branch) {
            ref();
            // A new branch has no earlier state code. Without this, the one of the branch shown
            // before would be handed to the save as if it belonged to this code.
            shownStateCode_.clear();
            return;
        }
        Text2->setText(branch->name);
        Text3->setText(branch->manager);
        Text4->setText(branch->add1);
        Text5->setText(branch->add2);
        Text6->setText(branch->add3);
        Text7->setText(branch->add4);
        Text8->setText(branch->phones);
        Text9->setText(branch->email);
        Text10->setText(branch->introducerCode);
        Text11->setText(branch->introducerPercent);
        Combo1->setCurrentText(branch->chargeFlag);
        Text12->setText(branch->openingCharge);
        Text25->setText(branch->rmCode);
        RegionCode->setText(branch->regionCode);
        Text14->setText(branch->groupCode);
        Text13->setText(branch->groupAdmin);
        Text15->setText(branch->fax);
        Text16->setText(branch->stateCode);
        Text28->setText(branch->gstin);
        // Read back from the box and not from the record, so that it carries whatever the box does
        // to its text. fields() reads the same box, so an untouched state code gives two equal
        // strings at the save.
        shownStateCode_ = Text16->text();
    });
}

// Leaves the code alone because showbrdata calls this while the user is entering a new one;
// clearAll() empties the code as well. shownStateCode_ is not touched here: showbrdata alone
// writes it.
void brmaint::ref() {
    for (QLineEdit* box : {Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text15, Text9, Text10, Text11, Text14,
                           Text12, Text13, RegionCode, Text16, Text25, Text28})
        box->clear();
    Combo1->setCurrentText(QStringLiteral("N"));
}

void brmaint::clearAll() {
    Text1->clear();
    ref();
}

void brmaint::cmdHelp_Click() {
    BRHELP help(session_, this);
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    // Setting the text from code does not make the box lose focus, so the load is called directly.
    Text1->setText(help.v_brcode);
    showbrdata(Text1->text());
}

// Works in stages: an empty code ends it silently, branchRefusal judges the entries before the
// repository is involved, and only then is the branch saved. Whenever the save does not go
// through, the entries stay on the screen to be corrected.
void brmaint::cmdSave_Click() {
    if (Text1->text().isEmpty())
        return;
    const Branch branch = fields();
    if (const auto refusal = branchRefusal(branch)) {
        // After the message the cursor goes to the field at fault: the introducer percentage, or
        // the opening charge for whatever else is refused.
        ui::inform(QStringLiteral("Validate"), refusal->message, this);
        (refusal->field == BranchField::IntroducerPercent ? Text11 : Text12)->setFocus();
        return;
    }
    ui::guard([&] {
        // The save gets both state codes and today's date, so it can tell a changed code from a
        // kept one. If a branch was shown with 07 and the box now reads 09, branch.stateCode is 09
        // and shownStateCode_ is 07; the result may then be StateCodeLocked.
        if (BranchRepository(session_).save(branch, shownStateCode_, QDate::currentDate()) ==
            BranchRepository::Saved::StateCodeLocked) {
            ui::inform(QStringLiteral("Validate"),
                       QStringLiteral("BILL Already Posted! U are not allowed to modify StateCode"), this);
            return;
        }
        // Reached only when save returned normally with another result than StateCodeLocked; an
        // exception from it skips both the clearing and the message. The form is emptied before
        // the message appears.
        clearAll();
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Branch Details Successfully Saved"), this);
    });
}

// Needs nothing but the code, so edits in the other fields have no influence.
void brmaint::cmdDelete_Click() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([&] {
        const Deletion deletion = BranchRepository(session_).remove(Text1->text());
        // Any result other than Deleted comes with its own text, and the branch stays on the
        // screen. A deletion that succeeds shows no message; the emptied form is the sign of it.
        if (deletion.kind != Deletion::Deleted) {
            ui::inform(QStringLiteral("Validate"), deletion.refusal(), this);
            return;
        }
        clearAll();
    });
}

void brmaint::cmdRefresh_Click() { clearAll(); }

void brmaint::cmdRegion_Click() {
    Rhelp help(session_, this);
    // A cancelled look-up keeps the region already in the box. The state and RM look-ups follow
    // the same rule, and none of the three stores anything before the next save.
    if (ui::runModal(help) == QDialog::Accepted)
        RegionCode->setText(help.v_Rcode);
}

void brmaint::cmdState_Click() {
    Statehlp help(session_, this);
    if (ui::runModal(help) == QDialog::Accepted)
        Text16->setText(help.V_STATEID);
}

void brmaint::cmdRm_Click() {
    RMTLhelp help(session_, this);
    if (ui::runModal(help) == QDialog::Accepted)
        Text25->setText(help.v_RMcode);
}

void brmaint::mnuSubBranch_Click() {
    // A local object, destroyed when the slot ends, so showModal has to last until the user closes
    // the window. The other menu slots depend on this too.
    subbrmaint window(session_, this);
    showModal(window);
}

void brmaint::mnuRegion_Click() {
    Regionmst window(session_, this);
    showModal(window);
}

void brmaint::mnuRm_Click() {
    RMmst window(session_, this);
    showModal(window);
}

void brmaint::mnuMapping_Click() {
    BranchMaping window(session_, {}, this);
    showModal(window);
}

void brmaint::mnuBulkUpdate_Click() {
    FrmUpdateBranch window(session_, this);
    showModal(window);
}

}  // namespace velto::masters
