/*
 * Edits one region at a time: a code in Text1, a description in Text2 and a zone in Text4. Leaving
 * the code field or using the look-up loads the region through getdata, and the buttons or F9 and
 * F2 save, delete or clear. Each database action runs under ui::guard and clears the fields only
 * after it has succeeded. The menu opens BranchMaping with the code now in the field.
 */
#include "Regionmst.h"

#include "BranchMaping.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/Rhelp.h"
#include "masters/branches/BranchSteps.h"
#include "masters/branches/RegionRepository.h"
#include "masters/screens/ScreenParts.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

Regionmst::Regionmst(Session& session, QWidget* parent) : BranchWindow(session, parent) {
    setObjectName(QStringLiteral("Regionmst"));
    setWindowTitle(QStringLiteral("Region Master"));
    auto* menuBar = new QMenuBar(this);
    br_map = menuBar->addAction(QStringLiteral("Branch Mapping"), this, &Regionmst::br_map_Click);
    for (const auto& [key, handler] :
         {std::pair{Qt::Key_F9, &Regionmst::Command1_Click}, std::pair{Qt::Key_F2, &Regionmst::Command3_Click}}) {
        // The action must be added to the window for its key to work, since it appears in no menu.
        // The key then calls the same handler as the button.
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    }

    Text1 = entryBox(this, 10);
    Command5 = button(QStringLiteral("..."), this);
    Text2 = entryBox(this, 20);
    Text4 = entryBox(this, 10);
    Command1 = button(QStringLiteral("Save (F9)"), this);
    Command4 = button(QStringLiteral("Delete "), this);
    Command3 = button(QStringLiteral("Refresh (F2)"), this);
    Command2 = button(QStringLiteral("Exit(Esc)"), this);
    connect(Command5, &QPushButton::clicked, this, &Regionmst::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &Regionmst::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Regionmst::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &Regionmst::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Regionmst::close);
    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    onGotFocus(Text2, [this] { SelectAllText(Text2); });
    onLostFocus(Text1, [this] {
        if (!Text1->text().isEmpty())
            getdata();
    });

    auto* code = new QHBoxLayout;
    code->addWidget(Text1);
    code->addWidget(Command5);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Region Code"), code);
    form->addRow(QStringLiteral("Region Desc"), Text2);
    form->addRow(QStringLiteral("Zone"), Text4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command4, Command3, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    // Handing the menu bar to the layout reserves its height; otherwise the form would be laid out
    // underneath it.
    layout->setMenuBar(menuBar);
    layout->addLayout(form);
    layout->addLayout(buttons);
    tabOrder({Text1, Text2, Text4, Command1, Command4, Command3, Command2, Command5});

    // The constructor reads no regions, so nothing here depends on the outcome; showModal checks
    // opened() before showing the window.
    prepare(regionSteps());
}

void Regionmst::getdata() {
    ui::guard([&] {
        const std::optional<Region> region = RegionRepository(session_).find(Text1->text());
        // An unknown code blanks both fields, so that details of the region shown before are not
        // saved under a new code.
        Text2->setText(region ? region->name : QString());
        Text4->setText(region ? region->zone : QString());
    });
}

void Regionmst::ref() {
    Text2->clear();
    Text4->clear();
}

void Regionmst::clearAll() {
    Text1->clear();
    ref();
}

// Code and description are required and checked in that order, one message at a time; the zone may
// stay empty.
void Regionmst::Command1_Click() {
    if (Text1->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Region Code is Missing"), this);
        Text1->setFocus();
        return;
    }
    if (Text2->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Region Desc is Missing"), this);
        Text2->setFocus();
        return;
    }
    ui::guard([&] {
        RegionRepository(session_).save({Text1->text(), Text2->text(), Text4->text()});
        ui::inform(QStringLiteral("Message"), QStringLiteral("Region Master Saved Successfully"), this);
        // Skipped when save throws, so the entries are still there for another try.
        clearAll();
    });
}

void Regionmst::Command4_Click() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([&] {
        const Deletion deletion = RegionRepository(session_).remove(Text1->text());
        // A refused deletion shows the reason and keeps the fields filled.
        if (deletion.kind != Deletion::Deleted) {
            ui::inform(QStringLiteral("Validate"), deletion.refusal(), this);
            return;
        }
        ui::inform(QStringLiteral("Message"), QStringLiteral("Successfully Deleted"), this);
        clearAll();
    });
}

void Regionmst::Command3_Click() { clearAll(); }

void Regionmst::Command5_Click() {
    Rhelp help(session_, this);
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    // Text set from code does not trigger the lost-focus handler, so the region is loaded
    // explicitly.
    Text1->setText(help.v_Rcode);
    getdata();
}

void Regionmst::br_map_Click() {
    // The code is passed as it stands in the field, whether or not a region has been saved under
    // it.
    BranchMaping window(session_, Text1->text(), this);
    showModal(window);
}

}  // namespace velto::masters
