#pragma once

#include "trd_ignore.h"
#include "common/Session.h"
#include "trades/FirmVariants.h"
#include "trades/ImportParams.h"
#include "trades/ImportTimer.h"
#include "trades/TradeImportRun.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace velto {
class ScreenRegistry;
namespace grid {
class Grid;
}
}  // namespace velto

namespace velto::trades {

// "Trade Import": one trade file of one exchange and trade date into the
// trade book. The window fills the run's parameters from its fields, asks
// the run's questions and shows its result; TradeImportRun does the work, as
// it does for the daily batch. Its timer re-imports the growing Admin NOTIS
// file every few minutes, unattended.
class FrmFAndOTradeImport : public QDialog {
    Q_OBJECT
public:
    // `registry` opens the windows of other parts of the program that its
    // menu offers (greyed while none is attached under their names).
    // `pricing`: what prices the imported trades (ImportPricing::none() for nothing).
    FrmFAndOTradeImport(Session& session, ImportPricing pricing, ScreenRegistry* registry = nullptr,
                        QWidget* parent = nullptr);
    ~FrmFAndOTradeImport() override;

    // The success flag: the run's procedure ran to its end.
    bool ImportFlag = false;
    // The failure flag a driver reads: a refusal, a stop, an error, or trades
    // left staged by an unattended run.
    bool IMPFLAG = false;

    // The run's parameters as the fields give them.
    ImportParams request() const;
    // The file layout of the selected option.
    FileType fileType() const;

    void Combo1_Click();      // the exchange's defaults
    void Text1_LostFocus();   // the trade date
    void Text2_LostFocus();   // the pro account
    void Text3_LostFocus();   // the broker code
    void Command1_Click();    // "F3": the client look-up for the broker code
    void Command2_Click();    // browse for the trade file
    void Command3_Click();    // "Import(F9)"
    void Command5_Click();    // "Exit(Esc)"
    void Command4_Click();    // "Start": import now, then on the timer
    void Command7_Click();    // "Start Timer"
    void Command6_Click();    // "Pause" / "Resume"
    void TradeTimer_Timer();  // one second of the timer
    // The fixed folders' file name of the firm that has them.
    void XUPEN_FOLDER();

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Trade Date"
    QComboBox* Combo2 = nullptr;  // "Import Basis"
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr,
                 *Option6 = nullptr, *Option7 = nullptr, *Option8 = nullptr, *Option9 = nullptr, *Option10 = nullptr,
                 *Option11 = nullptr, *Option12 = nullptr, *Option13 = nullptr, *Option14 = nullptr,
                 *Option15 = nullptr, *Option16 = nullptr, *Option17 = nullptr, *Option18 = nullptr,
                 *Option19 = nullptr, *Option20 = nullptr, *Option21 = nullptr, *Option22 = nullptr,
                 *Option23 = nullptr, *Option24 = nullptr, *Option25 = nullptr, *Option26 = nullptr;
    QLineEdit* TxtFileName = nullptr;  // "File Name"
    QLineEdit* Text2 = nullptr;        // "Pro Sauda A/c Code"
    QLineEdit* Text3 = nullptr;        // "Broker Code"
    QLabel* Label8 = nullptr;          // the broker's name, then the run's progress
    QLineEdit* Text6 = nullptr;        // "Member ID"
    QLineEdit* Text7 = nullptr;        // "Custodian Code"
    QLineEdit* Text4 = nullptr;        // "Imported"
    QLineEdit* Text5 = nullptr;        // "Rejected"
    grid::Grid* Grid1 = nullptr;       // "Missing Codes/TM"
    QCheckBox* Check1 = nullptr;       // "Calculate Brokerage"
    QCheckBox* Check2 = nullptr;       // "User ID Wise Transfer"
    QCheckBox* Check3 = nullptr;       // "Using Speedy Import"
    QCheckBox* Check5 = nullptr;       // "Ignore Spread"
    QCheckBox* Check6 = nullptr;       // "JOV"
    QGroupBox* Frame2 = nullptr;       // "Auto Live Update NOTIS Admin"
    QLineEdit* Text8 = nullptr;        // "Minutes Set"
    QLabel* Label13 = nullptr;         // "Next Import will start in"
    QTimer* TradeTimer = nullptr;
    QPushButton* Command4 = nullptr;  // "Start"
    QPushButton* Command7 = nullptr;  // "Start Timer"
    QPushButton* Command6 = nullptr;  // "Pause"
    QPushButton* Command3 = nullptr;  // "Import(F9)"
    QPushButton* Command5 = nullptr;  // "Exit(Esc)"
    QPushButton* Command1 = nullptr;  // "F3"
    QToolButton* Command2 = nullptr;  // browse
    QAction* mnuImport = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuUserId = nullptr;         // "User ID Maintenenace"
    QAction* mnuDuplicates = nullptr;     // "Duplicate Checking"
    QAction* mnuActivePassive = nullptr;  // "Active Passive Imp File"
    QAction* mnuTradeIgnore = nullptr;    // "Trade Ignore"
    QAction* mnuTmOpenClose = nullptr;    // "New TM Open Close"

    // The countdown of the timer, in seconds.
    int countdown() const { return timer_.countdown(); }
    // The trade-ignore window the menu opened, while it is open.
    trd_ignore* tradeIgnoreWindow() const { return tradeIgnore_; }

private:
    void Form_Load();
    void buildMenu();
    QWidget* fileTypes();
    QWidget* timerFrame();
    QList<QRadioButton*> options() const;
    FirmVariants variants() const;
    void proposeFile(const FirmVariants& variants);
    // The broker code's name, or its refusal; `refocus` brings the user back.
    void checkBroker(bool refocus);
    void runImport();
    bool ask(const QString& text);
    void showMissing(const QStringList& lines);
    void showCountdown();
    // Starts the timer from "Minutes Set", or says why not.
    bool startTimer();
    void openByName(const QString& name);

    Session& session_;
    ImportPricing pricing_;
    ScreenRegistry* registry_;
    ImportTimer timer_;
    QPointer<trd_ignore> tradeIgnore_;
};

}  // namespace velto::trades
