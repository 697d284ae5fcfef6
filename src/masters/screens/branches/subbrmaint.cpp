/*
 * Keeps one sub-branch at a time on a form, identified by the pair of branch code and sub-branch
 * code. Leaving either code box, or choosing in the sub-branch look-up, loads the record through
 * SubBranchRepository; a pair that is not found leaves the entries as they are. Saving sends the
 * whole form and learns whether a record was added or updated, and deleting sends the two codes.
 * Both empty the form afterwards. The menu opens the mapping of sub-branches to RMs.
 */
#include "subbrmaint.h"

#include "SubBranchMaping.h"
#include "common/screens/BRHELP.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/RMTLhelp.h"
#include "common/screens/subbranchhelp.h"
#include "masters/branches/BranchSteps.h"
#include "masters/branches/SubBranchRepository.h"
#include "masters/screens/ScreenParts.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

// Starts with the "..." caption of a look-up button; the constructor replaces it on the buttons
// that carry a word, such as Save.
QPushButton* iconButton(QWidget* parent, const QString& tip) {
    QPushButton* b = button(QStringLiteral("..."), parent);
    b->setToolTip(tip);
    return b;
}

}  // namespace

subbrmaint::subbrmaint(Session& session, QWidget* parent) : BranchWindow(session, parent) {
    setObjectName(QStringLiteral("subbrmaint"));
    setWindowTitle(QStringLiteral("Sub Branch Detail"));
    auto* menuBar = new QMenuBar(this);
    maping = menuBar->addAction(QStringLiteral("Mapping"), this, &subbrmaint::maping_Click);

    Text1 = entryBox(this, 6);  // MAINCODE is VARCHAR2(6)
    Command1 = iconButton(this, QStringLiteral("Branch Help"));
    Text10 = entryBox(this, 10);
    Command6 = iconButton(this, QString());
    Text2 = entryBox(this, 30);
    Text3 = entryBox(this, 30);
    Text4 = entryBox(this, 30);
    Text5 = entryBox(this, 30);
    Text6 = entryBox(this, 30);
    Text7 = entryBox(this, 30);
    Text8 = entryBox(this, 30);
    Text9 = entryBox(this, 40);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    Combo1->setCurrentText(QStringLiteral("N"));
    EnterMovesOn(Combo1);
    Command2 = iconButton(this, QStringLiteral("Save/Update"));
    Command2->setText(QStringLiteral("Save"));
    Command3 = iconButton(this, QStringLiteral("Delete"));
    Command3->setText(QStringLiteral("Delete"));
    Command4 = iconButton(this, QStringLiteral("Refresh"));
    Command4->setText(QStringLiteral("Refresh"));
    Command5 = iconButton(this, QStringLiteral("Exit"));
    Command5->setText(QStringLiteral("Exit"));
    Command11 = iconButton(this, QString());
    Text25 = entryBox(this, 10);
    Check1 = new QCheckBox(QStringLiteral("Direct Client"), this);

    connect(Command1, &QPushButton::clicked, this, &subbrmaint::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &subbrmaint::Command6_Click);
    connect(Command11, &QPushButton::clicked, this, &subbrmaint::Command11_Click);
    connect(Command2, &QPushButton::clicked, this, &subbrmaint::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &subbrmaint::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &subbrmaint::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &subbrmaint::close);
    // The sub-branch code may still be empty at this point, and the search then runs with an empty
    // second code. It is harmless to the form when nothing is found, since showbrdata changes
    // fields for a found record only.
    onLostFocus(Text1, [this] {
        if (!Text1->text().isEmpty())
            showbrdata();
    });
    // Asks for both codes, as this box completes the pair.
    onLostFocus(Text10, [this] {
        if (!Text1->text().isEmpty() && !Text10->text().isEmpty())
            showbrdata();
    });

    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {Command2, Command3, Command4, Command5})
        actions->addWidget(b);
    auto* branch = new QHBoxLayout;
    branch->addWidget(Text1);
    branch->addWidget(Command1);
    branch->addStretch();
    branch->addLayout(actions);
    auto* sub = new QHBoxLayout;
    sub->addWidget(Text10);
    sub->addWidget(Command6);
    sub->addWidget(Check1);
    auto* rm = new QHBoxLayout;
    rm->addWidget(Command11);
    rm->addWidget(Text25);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Branch Code"), branch);
    form->addRow(QStringLiteral("Sub Branch Code"), sub);
    form->addRow(QStringLiteral("Sub Branch Name"), Text2);
    form->addRow(QStringLiteral("Manager"), Text3);
    form->addRow(QStringLiteral("Address"), Text4);
    form->addRow(QString(), Text5);
    form->addRow(QString(), Text6);
    form->addRow(QString(), Text7);
    form->addRow(QStringLiteral("Phone Nos."), Text8);
    form->addRow(QStringLiteral("Email Id"), Text9);
    form->addRow(QStringLiteral("Enable"), Combo1);
    form->addRow(QStringLiteral("RM Code"), rm);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(form);
    // Set by hand because the layout differs from the order of entry: the action buttons stand in
    // the top row beside the branch code but come after Combo1, and Check1 stands beside the
    // sub-branch code but comes last.
    tabOrder({Text1, Command1, Text10, Command6, Text2,    Text3,    Text4,    Text5,     Text6,  Text7,
              Text8, Text9,    Combo1, Command2, Command3, Command4, Command5, Command11, Text25, Check1});

    prepare(subBranchSteps());
}

// The values are matched to the members of SubBranch by position. Nearly all are strings, so two
// of them swapped would still compile and end up in the wrong columns; a change to the struct's
// order has to be repeated here.
SubBranch subbrmaint::fields() const {
    return {Text1->text(),         Text10->text(), Text2->text(),      Text3->text(), Text4->text(),
            Text5->text(),         Text6->text(),  Text7->text(),      Text8->text(), Text9->text(),
            Combo1->currentText(), Text25->text(), Check1->isChecked()};
}

void subbrmaint::showbrdata() {
    ui::guard([&] {
        const std::optional<SubBranch> sub = SubBranchRepository(session_).find(Text1->text(), Text10->text());
        // Unlike brmaint, which clears the form here, this keeps what is on the screen, so details
        // typed before the code was complete survive.
        if (!sub)
            return;
        Text2->setText(sub->name);
        Text3->setText(sub->manager);
        Text4->setText(sub->add1);
        Text5->setText(sub->add2);
        Text6->setText(sub->add3);
        Text7->setText(sub->add4);
        Text8->setText(sub->phones);
        Text9->setText(sub->mail);
        Text25->setText(sub->rmCode);
        // A record without a value leaves the present choice of the combo standing.
        if (!sub->active.isEmpty())
            Combo1->setCurrentText(sub->active);
        Check1->setChecked(sub->directClient);
    });
}

// Keeps the branch code; clearAll() empties that too, and it is clearAll() that runs after saving,
// deleting and refreshing.
void subbrmaint::ref() {
    for (QLineEdit* box : {Text10, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text25})
        box->clear();
    Check1->setChecked(false);
    Combo1->setCurrentText(QStringLiteral("N"));
}

void subbrmaint::clearAll() {
    ref();
    Text1->clear();
}

// A missing code ends the save silently, while a missing name is reported, since by then the two
// codes show that a save was meant.
void subbrmaint::Command2_Click() {
    if (Text1->text().isEmpty() || Text10->text().isEmpty())
        return;
    if (Text2->text().isEmpty()) {
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Please Specify the Sub Branch Name"),
                       ui::Icon::Warning, ui::Buttons::Ok, this);
        return;
    }
    ui::guard([&] {
        // True means that the pair was new and false that an existing record was changed; the flag
        // does no more than choose the message.
        const bool added = SubBranchRepository(session_).save(fields());
        ui::inform(
            QStringLiteral("Message"),
            added ? QStringLiteral("Sub Branch Successfully Saved") : QStringLiteral("Sub Branch Successfully Updated"),
            this);
        // Comes after the message call, so the saved entries are still on the form while the
        // message is issued. An exception in save skips it and keeps them.
        clearAll();
    });
}

void subbrmaint::Command3_Click() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([&] {
        const Deletion deletion = SubBranchRepository(session_).remove(Text1->text(), Text10->text());
        // A refusal shows its own text and leaves the form filled; clearing and the success
        // message belong to Deleted alone.
        if (deletion.kind != Deletion::Deleted) {
            ui::inform(QStringLiteral("Validate"), deletion.refusal(), this);
            return;
        }
        clearAll();
        ui::inform(QStringLiteral("Message"), QStringLiteral("Sub Branch Successfully Deleted"), this);
    });
}

void subbrmaint::Command4_Click() { clearAll(); }

// Fills in the branch code without loading anything, as the sub-branch code is normally chosen
// next and starts the load itself.
void subbrmaint::Command1_Click() {
    BRHELP help(session_, this);
    if (ui::runModal(help) == QDialog::Accepted)
        Text1->setText(help.v_brcode);
}

// Does nothing without a branch code, because the look-up is given that code. Once a sub-branch is
// picked the pair is complete, and the load is called directly since setText moves no focus.
void subbrmaint::Command6_Click() {
    if (Text1->text().isEmpty())
        return;
    subbranchhelp help(session_, Text1->text(), this);
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    Text10->setText(help.SubBranch);
    showbrdata();
}

void subbrmaint::Command11_Click() {
    RMTLhelp help(session_, this);
    if (ui::runModal(help) == QDialog::Accepted)
        Text25->setText(help.v_RMcode);
}

void subbrmaint::maping_Click() {
    SubBranchMaping window(session_, this);
    showModal(window);
}

}  // namespace velto::masters
