/*
 * Shows the account chart as a two-level tree and returns one sub-group with its main group.
 * showgroup() marks each node as pickable or not when it builds the tree. A click only remembers
 * the node and shows its text; the Select button then checks the mark, fills the results and
 * accepts. answer() derives whether something was picked from Groupcd alone.
 */
#include "grouphelp.h"

#include "ScreenKit.h"
#include "common/AccountChart.h"
#include "platform/dialogs/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velto {

namespace {
// A group stored without a description still needs a text; it cannot be picked.
const QString kNoDescription = QStringLiteral("(no description)");
}  // namespace

grouphelp::grouphelp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("grouphelp"));
    setWindowTitle(QStringLiteral("Account Group"));
    Text1 = new QLineEdit(this);
    Text1->setReadOnly(true);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setHeaderHidden(true);
    Command1 = ui::button(QStringLiteral("&Select"), this);
    Command3 = ui::button(QStringLiteral("&Exit"), this);
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });
    connect(Command1, &QPushButton::clicked, this, &grouphelp::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    auto* group = new QHBoxLayout;
    group->addWidget(new QLabel(QStringLiteral("Group"), this));
    group->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(group);
    layout->addWidget(TreeView1, 1);
    layout->addLayout(buttons);
    resize(420, 460);
    showgroup();
}

void grouphelp::showgroup() {
    ui::guard([&] {
        TreeView1->clear();
        for (const ChartMainGroup& main : readAccountChart(session_)) {
            auto* root =
                new QTreeWidgetItem(TreeView1, {main.description.isEmpty() ? kNoDescription : main.description});
            // The mark, not the depth in the tree, decides what can be picked: Command1_Click()
            // refuses "Parent" and takes any other value.
            root->setData(0, Qt::UserRole, QStringLiteral("Parent"));
            for (const QString& sub : main.subGroups) {
                auto* child = new QTreeWidgetItem(root, {sub.isEmpty() ? kNoDescription : sub});
                // A sub-group without a description gets the main groups' mark. Picking it would
                // otherwise return the placeholder text as if it were a real name.
                child->setData(0, Qt::UserRole, sub.isEmpty() ? QStringLiteral("Parent") : QStringLiteral("Chlid"));
            }
        }
    });
}

void grouphelp::TreeView1_NodeClick(QTreeWidgetItem* node) {
    // Follows mouse clicks, not the highlighted row: moving with the arrow keys changes neither
    // this nor Text1, so Select takes the group named in the box.
    clicked_ = node;
    Text1->setText(node ? node->text(0) : QString());
}

void grouphelp::Command1_Click() {
    if (clicked_ && clicked_->data(0, Qt::UserRole).toString() == QLatin1String("Parent")) {
        ui::messageBox(QStringLiteral("Message"), QStringLiteral("Main Group Can't Be Selected"), ui::Icon::Information,
                       ui::Buttons::Ok, this);
        return;
    }
    // With nothing clicked the dialog still accepts, but Groupcd stays empty and answer() reports
    // no pick.
    if (clicked_) {
        Groupcd = clicked_->text(0);
        // The parent exists here, because top-level nodes are all marked "Parent" and were turned
        // away above. The placeholder is turned back into an empty text: "Bank" under an
        // undescribed main group gives Groupcd "Bank" and an empty mainGroup.
        const QString main = clicked_->parent()->text(0);
        mainGroup = main == kNoDescription ? QString() : main;
    }
    accept();
}

ScreenAnswer grouphelp::answer() const {
    return {!Groupcd.isEmpty(), {{QStringLiteral("Groupcd"), Groupcd}, {QStringLiteral("mainGroup"), mainGroup}}};
}

}  // namespace velto
