#pragma once

#include "ClientFields.h"
#include "common/Banks.h"
#include "common/screens/ScreenRegistry.h"

#include <QDialog>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;

namespace velto::clients {

// "Client Detail", the client master: one client's row of the party master
// with his settings on the exchange chosen, on five tabs. Leaving the client
// code shows him (or starts a new client of that code), Save(F9) writes him
// whole in one transaction, Delete(Ctrl+D) removes him. Its satellite
// windows are opened by name through the program's registry; an item or
// button whose window is not attached stays greyed. The inputs they are
// given: "client" (the client code) to "brokslab" (with "name"),
// "bankacdetail", "IntroMaster" (with "exchange"), "NomineeDetail",
// "ClientPersonalDetail" and "Schememst"; the look-ups "BRHELP" and
// "RMTLhelp" answer "v_brcode" and "v_RMcode".
class PartymstNew : public QDialog {
    Q_OBJECT
public:
    PartymstNew(Session& session, ScreenRegistry& windows, QWidget* parent = nullptr);

    // Whether the load ran to its end; a screen whose load failed (reported)
    // is not shown.
    bool loaded() const { return loaded_; }

    // The fields by control name ("Text9", "Combo3", "Check2").
    ClientFields fields;
    // Rows of the custodian grid.
    static constexpr int kCustodianRows = 13;

    // ---- The screen's own operations
    // Fills the bank fields from the bank-master row picked.
    void SHOWBANKMASTER(const BankRow& bank);
    // Shows the stored client of the code on the exchange chosen, his field
    // rights applied; a code without a client starts a new one. Reads
    // everything, then logs the view, then fills the fields; an error reaches
    // the caller with nothing filled.
    void ShowClientDetail(const QString& code);
    // Older data holds some clients' settings of an exchange twice: shown
    // such a client, the user may merge his rows into one.
    void offerSettingsMerge(const QString& code);
    // The new-client state: the firm's defaults, the code and exchange kept.
    void ref();
    // Selects the stored entries of the four coded registration lists.
    void SHOEOTHERDETAIL(const QString& client);

    // ---- Handlers
    void Command2_Click();   // "Save(F9)"
    void Command4_Click();   // "Delete(Ctrl+D)"
    void Command5_Click();   // "Refresh(F2)"
    void Command3_Click();   // "Exit(Esc)"
    void Command6_Click();   // "F3": the client look-up
    void Command1_Click();   // "F6": the branch look-up and a new client's branch defaults
    void Command23_Click();  // the RM look-up
    void Command7_Click();   // the state look-up
    void Command8_Click();   // the MCX city/state look-up
    void Command17_Click();  // "Bank Help"
    void Command19_Click();  // "->": the address copied to the permanent address
    void Command9_Click();   // the introducer brokerage of the client and exchange
    void Command22_Click();  // "Scheme"
    void bankacno1_Click();  // the client's bank accounts
    void chrgmst_Click();    // "Adhocx/Scheme Chrg Master"
    void Text1_LostFocus();
    void Combo6_LostFocus();
    void Text25_LostFocus();
    void Stcode_LostFocus();
    void Text29_LostFocus();
    void Combo8_LostFocus();
    // DOB, A/c Open Date and InCorporation Date.
    void dateBox_LostFocus(const QString& control);

    QPushButton* Command2 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label67 = nullptr;  // who added or last changed the client
    QTabWidget* SSTab1 = nullptr;
    grid::Grid* Grid1 = nullptr;  // "Custodian Parameters"
    // Buttons beside the fields.
    QPushButton *Command6 = nullptr, *Command1 = nullptr, *Command19 = nullptr, *Command22 = nullptr,
                *Command23 = nullptr, *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr,
                *Command17 = nullptr;
    // "&Options"
    QAction *mnuClientHelp = nullptr, *mnuBranchHelp = nullptr, *mnuSave = nullptr, *mnuRefresh = nullptr,
            *mnuDelete = nullptr, *mnuExit = nullptr;
    // The satellites.
    QAction *m_acfixes = nullptr, *m_brokslab = nullptr, *m_bankdetail = nullptr, *M_UCCEXPORT = nullptr,
            *M_UCCEXPORT_MCX = nullptr, *m_uccbse = nullptr, *M_UCCEXPORT_USE = nullptr, *mnu_personal_detail = nullptr,
            *m_ucc_pending = nullptr, *m_clntexp = nullptr, *m_nomineeD = nullptr, *m_rmk = nullptr,
            *m_frmclientprofile = nullptr, *chrgmst = nullptr, *MNUKCODE = nullptr, *KCODE = nullptr;

    // The branch and GST state code as the client was shown: once bills of
    // the day exist the save refuses a change of either.
    QString shownBranchCode, shownGstStateCode;
    // "Client Enable" as shown: leaving it changed stamps its date.
    QString shownClientEnable;

private:
    void buildFields();
    void buildMenus();
    void connectHandlers();
    void Form_Load();
    void applyLoadRights();
    // The field rights of a shown client.
    void applyFieldRights();
    // Runs a show for a handler: a failure is reported and leaves a new
    // client with an empty code, never another client's fields beside it.
    void showOrReset(const QString& code);
    void showStatusLine(const QString& code);
    void fillCodedLists(const ClientForm& shown);
    // Opens the satellite `name`, as the menu item or button says.
    ScreenAnswer openWindow(const QString& name, const QVariantMap& inputs = {}, Modality modality = Modality::Modal);
    // Greys an item or button whose window is not attached.
    void offerWhenAttached(QObject* trigger, const QString& name);
    // Puts the focus into the field a refusal names.
    void focusField(const QString& control);
    void showOutcome(const Outcome& outcome);
    QString text(const char* control) const { return fields.text(QLatin1String(control)); }
    void setText(const char* control, const QString& value) { fields.setText(QLatin1String(control), value); }

    Session& session_;
    ScreenRegistry& windows_;
    bool loaded_ = false;
};

}  // namespace velto::clients
