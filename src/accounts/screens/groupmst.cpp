/*
 * Shows the account chart as a two-level tree and adds main groups or sub-groups to it. A click on
 * a node records it as the parent for a sub-group; Add checks the boxes and hands over to addsub,
 * which calls the group master functions. After a successful addition the whole tree is read again
 * from the database instead of being patched, so it shows what was stored.
 */
#include "groupmst.h"

#include "accounts/GroupMaster.h"
#include "common/AccountChart.h"
#include "common/screens/ScreenKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTreeWidget>

namespace velto::accounts {

namespace {

// Main-group nodes' keys begin with "Parent", sub-groups' with "Chlid", as
// the older screens that read the tree expect.
constexpr int kKeyRole = Qt::UserRole;

}  // namespace

groupmst::groupmst(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("groupmst"));
    setWindowTitle(QStringLiteral("Account Group"));
    TreeView1 = new QTreeWidget(this);
    TreeView1->setHeaderHidden(true);
    Text1 = ui::textBox(this, 100);
    Text1->setReadOnly(true);
    Text2 = ui::textBox(this, 100);
    Label1 = new QLabel(this);
    Label2 = new QLabel(QStringLiteral("Main Group"), this);
    auto* add = new QGroupBox(QStringLiteral("Add Group"), this);
    Option2 = new QRadioButton(QStringLiteral("Main Group"), add);
    Option1 = new QRadioButton(QStringLiteral("Sub Group"), add);
    auto* options = new QHBoxLayout(add);
    options->addWidget(Option2);
    options->addWidget(Option1);
    // Connected before the setChecked call below, because that call's toggled signal is what gives
    // Label1 its first text.
    connect(Option1, &QRadioButton::toggled, this, [this](bool sub) {
        Label1->setText(sub ? QStringLiteral("Sub Group Name") : QStringLiteral("Main Group Name"));
    });
    Option1->setChecked(true);
    Command1 = ui::button(QStringLiteral("&Add"), this);
    Command3 = ui::button(QStringLiteral("&Exit"), this);
    connect(Command1, &QPushButton::clicked, this, &groupmst::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    ui::exitOnEscape(*this);
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });
    auto* layout = new QGridLayout(this);
    layout->addWidget(TreeView1, 0, 0, 6, 1);
    layout->addWidget(Label2, 0, 1);
    layout->addWidget(Text1, 0, 2);
    layout->addWidget(add, 1, 1, 1, 2);
    layout->addWidget(Label1, 2, 1);
    layout->addWidget(Text2, 2, 2);
    layout->addWidget(Command1, 3, 1);
    layout->addWidget(Command3, 3, 2);
    resize(640, 440);
    ui::guard([this] { showgroup(); });
}

// Appends to the tree without clearing it, so a caller that refreshes must clear first, as addsub
// does. Numbering starts at 1 on each call: the second main group gets the key "Parent2" and its
// third sub-group "Chlid2_3". Keys follow the order of reading and can change after an addition.
void groupmst::showgroup() {
    int mainNo = 0;
    for (const ChartMainGroup& group : readAccountChart(session_)) {
        ++mainNo;
        // Passing the tree, or the parent node, to the constructor both inserts the item and gives
        // it an owner, so nothing here deletes it.
        auto* node = new QTreeWidgetItem(TreeView1, QStringList{group.description});
        node->setData(0, kKeyRole, QStringLiteral("Parent%1").arg(mainNo));
        int subNo = 0;
        for (const QString& sub : group.subGroups) {
            auto* child = new QTreeWidgetItem(node, QStringList{sub});
            child->setData(0, kKeyRole, QStringLiteral("Chlid%1_%2").arg(mainNo).arg(++subNo));
        }
    }
    TreeView1->collapseAll();
}

// Text1 follows every click, while parent_ and the caption of Label2 change only in "Sub Group"
// mode, the mode in which a parent is used.
void groupmst::TreeView1_NodeClick(QTreeWidgetItem* node) {
    Text1->setText(node->text(0));
    if (!Option1->isChecked())
        return;
    parent_ = node->text(0);
    // The level is read from the key's prefix, not from the node's text, which is a free
    // description.
    const bool main = node->data(0, kKeyRole).toString().startsWith(QLatin1String("Parent"));
    Label2->setText(main ? QStringLiteral("Main Group") : QStringLiteral("Sub Group"));
}

// Does nothing, without a message, when the new name is blank or when a sub-group is wanted and no
// node is shown in Text1. A main group needs no node.
void groupmst::Command1_Click() {
    if (Text2->text().trimmed().isEmpty() || (Option1->isChecked() && Text1->text().isEmpty()))
        return;
    addsub(parent_);
}

void groupmst::addsub(const QString& parent) {
    ui::guard([&] {
        const auto refused =
            Option1->isChecked() ? addSubGroup(session_, parent, Text2->text()) : addMainGroup(session_, Text2->text());
        // A value here is the reason for refusal. The tree and both boxes stay as they are, so the
        // user can correct the name and try again.
        if (refused) {
            ui::dialogs().message(*refused, this);
            return;
        }
        TreeView1->clear();
        showgroup();
        // Emptying Text1 makes Command1_Click turn down another sub-group until a node is clicked
        // again.
        Text1->clear();
        Text2->clear();
    });
}

}  // namespace velto::accounts
