#pragma once

#include "utilities/security/GroupRights.h"

#include <QDialog>
#include <functional>

class QAction;
class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace velto::grid {
class Grid;
}

namespace velto::utilities {

// The account groups a user holds one kind of right on, a tick per
// top-level group. The user is the one named in the user-maintenance
// screen's log-in box, read when the window opens and again on saving.
class GroupRightsWindow : public QDialog {
    Q_OBJECT
public:
    using UserIdSource = std::function<QString()>;

    void chkSelectAll_Click();
    void cmdSave_Click();
    void cmdExit_Click();

    // Columns of the grid, after its row headings; row 0 holds the headings.
    enum Column { TickColumn = 1, CodeColumn, DescriptionColumn, ColumnCount };

    grid::Grid* Grid1 = nullptr;
    QCheckBox* chkSelectAll = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    GroupRightsWindow(Session& session, GroupRight right, UserIdSource userId, const QString& caption,
                      const QString& saveCaption, QWidget* parent);
    QVBoxLayout* layout_ = nullptr;

private:
    void loadGroups();

    Session& session_;
    GroupRight right_;
    UserIdSource userId_;
};

// "Group Help": groups whose accounts the user may use in vouchers dated
// before his data lock. Esc does nothing here.
class GroupHelpNew : public GroupRightsWindow {
    Q_OBJECT
public:
    GroupHelpNew(Session& session, UserIdSource userId, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// "Active Balance Sheet Heads for Opening Balance": groups whose accounts'
// opening balances the user may change.
class GroupHelp_Opbal : public GroupRightsWindow {
    Q_OBJECT
public:
    GroupHelp_Opbal(Session& session, UserIdSource userId, QWidget* parent = nullptr);

    QAction* mnuSave = nullptr;
    QAction* mnuExit = nullptr;
};

}  // namespace velto::utilities
