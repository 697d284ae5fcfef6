#pragma once

#include "utilities/security/MenuSecurity.h"

#include <QDialog>

class QAction;
class QComboBox;
class QMenu;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::utilities {

// "Security": the menu rights of one user for one top menu, a check box per
// flag; copies all rights of one user onto another and sets one entry for
// every user. Opens the user maintenance and the client-master field
// security screens.
class FrmSecurityNew : public QDialog {
    Q_OBJECT
public:
    explicit FrmSecurityNew(Session& session, QWidget* parent = nullptr);

    // Loads the grid with the rights of the chosen user under the chosen top menu.
    void cboMainMenu_Click();
    // Another user: the grid shows (and saves) his rights instead.
    void cboUserId_Click();
    // A flag of the first row was ticked or cleared: the whole column follows.
    void Grid1_ButtonClicked(int row, int column);
    void cmdSave_Click();
    void cmdProceed_Click();
    void cmdExit_Click();
    void mnuCreateUser_Click();
    void m_clientmstsec_Click();
    // The users-and-rights report.
    void mnuRightsReport_Click();
    void mnuLockAll_Click();
    void mnuSaveAll_Click();

    // Columns of the grid, after its row headings; row 0 holds the headings.
    enum Column {
        IdColumn = 1,
        NameColumn,
        FirstFlagColumn,                   // "Full Lock", then "View", "ADD", "Edit", "Delete"
        TypeColumn = FirstFlagColumn + 5,  // hidden
        ColumnCount
    };

    QComboBox* cboUserId = nullptr;
    QComboBox* cboMainMenu = nullptr;
    grid::Grid* Grid1 = nullptr;
    QComboBox* cboFromUser = nullptr;
    QComboBox* cboToUser = nullptr;
    QPushButton* cmdProceed = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuCreateUser = nullptr;
    QAction* m_clientmstsec = nullptr;
    QAction* mnuRightsReport = nullptr;
    QMenu* popupMenu = nullptr;
    QAction* mnuLockAll = nullptr;
    QAction* mnuSaveAll = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRights(const QList<MenuRight>& rows);
    MenuRight gridRow(int row) const;
    // The pop-up's actions on the entry of the active row, for every user.
    void applyToAllUsers(const QString& question, void (*apply)(const Session&, const MenuRight&));

    Session& session_;
    QString loadedUser_;  // whose rights the grid holds
};

}  // namespace velto::utilities
