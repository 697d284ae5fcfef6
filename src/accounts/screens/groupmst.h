#pragma once

#include "common/Session.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velto::accounts {

// "Account Group": the tree of main groups and their sub-groups, and the
// adding of either. GroupMaster does the writing.
class groupmst : public QWidget {
    Q_OBJECT
public:
    explicit groupmst(Session& session, QWidget* parent = nullptr);

    QTreeWidget* TreeView1;
    QLineEdit* Text1;  // the node last clicked
    QLineEdit* Text2;  // the name to add
    QLabel* Label1;
    QLabel* Label2;
    QRadioButton* Option1;  // "Sub Group"
    QRadioButton* Option2;  // "Main Group"
    QPushButton* Command1;  // "&Add"
    QPushButton* Command3;  // "&Exit"

    void showgroup();
    void addsub(const QString& parent);
    void Command1_Click();
    void TreeView1_NodeClick(QTreeWidgetItem* node);

private:
    Session& session_;
    QString parent_;  // the node last clicked under "Sub Group"
};

}  // namespace velto::accounts
