#pragma once

#include "ScreenRegistry.h"
#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velto {

// "Account Group": the chart of account groups as a tree of main groups and
// their sub-groups, from which one sub-group is picked. Made once per use;
// its answer gives "Groupcd" (the sub-group's description) and "mainGroup"
// (the description of the main group it was picked under).
class grouphelp : public QDialog, public AnsweringScreen {
    Q_OBJECT
public:
    explicit grouphelp(Session& session, QWidget* parent = nullptr);

    QString Groupcd;    // the picked sub-group; empty until one is picked
    QString mainGroup;  // its main group

    QLineEdit* Text1;
    QTreeWidget* TreeView1;
    QPushButton* Command1;  // "&Select"
    QPushButton* Command3;  // "&Exit"

    void showgroup();
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void Command1_Click();

    ScreenAnswer answer() const override;

private:
    Session& session_;
    QTreeWidgetItem* clicked_ = nullptr;
};

}  // namespace velto
