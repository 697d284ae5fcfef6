#include "FrmSecurity.h"

#include "FrmCreateUser.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/Twips.h"
#include "utilities/security/OlderMenuRights.h"
#include "utilities/security/UserAccounts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velto::utilities {

namespace {

QComboBox* userList(QWidget* parent, const QStringList& users) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->addItems(users);
    box->setCurrentIndex(-1);
    return box;
}

QPushButton* iconButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip) {
    QPushButton* b = ui::button(QString(), parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    return b;
}

}  // namespace

FrmSecurity::FrmSecurity(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmSecurity"));
    setWindowTitle(QStringLiteral("Security"));
    setFont(QFont(QStringLiteral("Verdana"), font().pointSize()));

    QStringList users;
    ui::guard([&] { users = userIds(session_); });
    CmbUserID = userList(this, users);
    TrVw = new QTreeWidget(this);
    TrVw->setHeaderHidden(true);
    Frame1 = new QGroupBox(QStringLiteral("Previledge"), this);
    ChkEditDel = new QCheckBox(QStringLiteral("Edit/ Del/ Add"), Frame1);
    ChkViewPrint = new QCheckBox(QStringLiteral("View/ Print"), Frame1);
    ChkFullLock = new QCheckBox(QStringLiteral("Full Lock"), Frame1);
    CmdSecurityTransfer = iconButton(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("Copy Security"));
    Command3 = iconButton(this, QStyle::SP_FileDialogNewFolder, QStringLiteral("Create User"));
    Command2 = iconButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Save Security"));
    copyRow_ = new QWidget(this);
    CmbFrom = userList(copyRow_, users);
    CmbTo = userList(copyRow_, users);
    CmdOk = iconButton(copyRow_, QStyle::SP_DialogApplyButton, QStringLiteral("Save Security"));

    connect(CmbUserID, &QComboBox::currentTextChanged, this, &FrmSecurity::CmbUserID_Change);
    connect(TrVw, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { TrVw_NodeClick(node); });
    connect(ChkEditDel, &QCheckBox::clicked, this, &FrmSecurity::ChkEditDel_Click);
    connect(ChkViewPrint, &QCheckBox::clicked, this, &FrmSecurity::ChkViewPrint_Click);
    connect(ChkFullLock, &QCheckBox::clicked, this, &FrmSecurity::ChkFullLock_Click);
    connect(CmdSecurityTransfer, &QPushButton::clicked, this, &FrmSecurity::CmdSecurityTransfer_Click);
    connect(CmdOk, &QPushButton::clicked, this, &FrmSecurity::CmdOk_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmSecurity::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmSecurity::close);

    auto* flags = new QVBoxLayout(Frame1);
    for (QCheckBox* box : {ChkEditDel, ChkViewPrint, ChkFullLock})
        flags->addWidget(box);
    auto* side = new QVBoxLayout;
    side->addWidget(Frame1);
    side->addLayout(ui::inRow({CmdSecurityTransfer, Command3, Command2}));
    side->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(TrVw, 1);
    body->addLayout(side);
    auto* copy = new QHBoxLayout(copyRow_);
    copy->addWidget(new QLabel(QStringLiteral("From"), copyRow_));
    copy->addWidget(CmbFrom);
    copy->addWidget(new QLabel(QStringLiteral("To"), copyRow_));
    copy->addWidget(CmbTo);
    copy->addWidget(CmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CmbUserID);
    layout->addLayout(body);
    layout->addWidget(copyRow_);
    sizeFor(Size::Opened);
}

void FrmSecurity::sizeFor(Size size) {
    // Heights in twips, as the window has always had them.
    struct Heights {
        int window, tree;
    };
    const Heights h = size == Size::Opened ? Heights{3255, 2055}
                      : size == Size::Tree ? Heights{6585, 5295}
                                           : Heights{4335, 2055};
    copyRow_->setVisible(size == Size::Copy);
    TrVw->setFixedHeight(ui::twips(h.tree));
    resize(width(), ui::twips(h.window));
}

bool FrmSecurity::userChosen() {
    if (!CmbUserID->currentText().trimmed().isEmpty())
        return true;
    ui::messageBox(ui::applicationTitle(), QStringLiteral("Select User"), ui::Icon::None, ui::Buttons::Ok, this);
    return false;
}

void FrmSecurity::CmbUserID_Change() {
    // Another user's rights start from nothing chosen, so no box can write a
    // row the user has not seen.
    current_.clear();
    for (QCheckBox* box : {ChkEditDel, ChkViewPrint, ChkFullLock})
        box->setChecked(false);
    TrVw->clear();
    auto* root = new QTreeWidgetItem(TrVw, {QStringLiteral("Security System")});
    const QString user = CmbUserID->currentText();
    if (!user.isEmpty())
        ui::guard([&] {
            for (const OlderMenuItem& item : olderMenuTree(session_, user)) {
                auto* node = new QTreeWidgetItem(root, {item.caption});
                for (const QString& caption : item.items)
                    new QTreeWidgetItem(node, {caption});
            }
        });
    TrVw->expandAll();
    sizeFor(Size::Tree);
}

void FrmSecurity::TrVw_NodeClick(QTreeWidgetItem* node) {
    if (!userChosen())
        return;
    // The root is no item of the user's: nothing is written under its name.
    current_ = node->parent() ? node->text(0) : QString();
    if (current_.isEmpty())
        return;
    ui::guard([&] {
        const auto flags = olderMenuFlagsOf(session_, CmbUserID->currentText(), current_);
        if (!flags)
            return;
        ChkEditDel->setChecked(flags->editDelAdd);
        ChkViewPrint->setChecked(flags->viewPrint);
        ChkFullLock->setChecked(flags->fullLock);
    });
}

void FrmSecurity::SECUPDATE() {
    if (!userChosen() || current_.isEmpty())
        return;
    const OlderMenuFlags flags{ChkEditDel->isChecked(), ChkViewPrint->isChecked(), ChkFullLock->isChecked()};
    ui::guard([&] { saveOlderMenuFlags(session_, CmbUserID->currentText(), current_, flags); });
}

void FrmSecurity::ChkFullLock_Click() {
    ChkViewPrint->setChecked(false);
    ChkEditDel->setChecked(false);
    SECUPDATE();
}

void FrmSecurity::ChkEditDel_Click() {
    if (ChkFullLock->isChecked()) {
        ChkEditDel->setChecked(false);
        ChkViewPrint->setChecked(false);
    }
    SECUPDATE();
}

void FrmSecurity::ChkViewPrint_Click() { ChkEditDel_Click(); }

void FrmSecurity::CmdSecurityTransfer_Click() { sizeFor(Size::Copy); }

void FrmSecurity::CmdOk_Click() {
    sizeFor(Size::Tree);
    if (!ui::askYesNo(ui::applicationTitle(), QStringLiteral("Are you sure to copy security?"), this))
        return;
    if (!ui::guard([&] { copyOlderMenuRights(session_, CmbFrom->currentText(), CmbTo->currentText()); }))
        return;
    ui::messageBox(ui::applicationTitle(), QStringLiteral("Security coped successfully."), ui::Icon::None,
                   ui::Buttons::Ok, this);
}

void FrmSecurity::Command3_Click() {
    FrmCreateUser window(session_, this);
    ui::runModal(window);
}

}  // namespace velto::utilities
