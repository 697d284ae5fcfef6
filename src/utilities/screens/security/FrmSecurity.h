#pragma once

#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velto::utilities {

// "Security": the menu rights of older versions (MNUFILE) per user, a flag
// saved as soon as its box is clicked. The rights the main menu applies are
// kept elsewhere and are not touched here.
class FrmSecurity : public QDialog {
    Q_OBJECT
public:
    explicit FrmSecurity(Session& session, QWidget* parent = nullptr);

    // Writes the three boxes into the current item's rows of the user in the box.
    void SECUPDATE();

    void CmbUserID_Change();  // a picked or typed user: his tree, no item, empty boxes
    void TrVw_NodeClick(QTreeWidgetItem* node);
    void ChkEditDel_Click();
    void ChkViewPrint_Click();
    void ChkFullLock_Click();
    void CmdSecurityTransfer_Click();  // "Copy Security": the copy row
    void CmdOk_Click();
    void Command3_Click();  // "Create User"

    QComboBox* CmbUserID = nullptr;
    QTreeWidget* TrVw = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Previledge"
    QCheckBox *ChkEditDel = nullptr, *ChkViewPrint = nullptr, *ChkFullLock = nullptr;
    QPushButton *CmdSecurityTransfer = nullptr, *Command3 = nullptr, *Command2 = nullptr;
    QComboBox *CmbFrom = nullptr, *CmbTo = nullptr;
    QPushButton* CmdOk = nullptr;

    QString currentItem() const { return current_; }

private:
    bool userChosen();
    // The window's three sizes: as opened, with a user's tree, and with the
    // copy row under a shortened tree.
    enum class Size { Opened, Tree, Copy };
    void sizeFor(Size size);

    Session& session_;
    QString current_;  // the caption of the node clicked last
    QWidget* copyRow_ = nullptr;
};

}  // namespace velto::utilities
