#pragma once

#include "SessionLog.h"
#include "StartUp.h"
#include "UserLogIn.h"
#include "common/Session.h"
#include "common/screens/ScreenRegistry.h"
#include "shell/menu/MenuTree.h"

#include <QMainWindow>
#include <QPointer>
#include <QTime>
#include <functional>
#include <optional>

class QComboBox;
class QDialog;
class QLabel;
class QMdiArea;
class QStatusBar;
class QTimer;
class QToolBar;

namespace velto::shell {

class MainMenu;
class PictureForm;
class frmAbout;

// The main window: the frame of every screen and the owner of the session.
class Main : public QMainWindow {
    Q_OBJECT
public:
    // `applicationFolder` holds "dblist.dbl" and the files of the installation;
    // `screens` are the windows and actions the program attached for the menu.
    // `declaredSteps` are the tables and columns the subsystems declare, run
    // at every start-up.
    explicit Main(QString applicationFolder, ScreenRegistry screens = {}, QList<schema::Step> declaredSteps = {},
                  QWidget* parent = nullptr);
    ~Main() override;

    Session& session() { return session_; }
    const QString& applicationFolder() const { return applicationFolder_; }
    QMdiArea* mdiArea() const { return mdiArea_; }

    // Opens a file with the program the desktop associates with it; reports nothing.
    static void OpenAndExporeFile(const QString& filepath);

    void MDIForm_Load();
    // Runs the one-time start-up on the first activation; nothing afterwards.
    void MDIForm_Activate();
    // "&Exit" and "LOG OUT": log the session out and show the database selection again.
    void exit_Click();

    // The windows and actions the menu and toolbar open (refresh the menu
    // after attaching more).
    ScreenRegistry& registry() { return registry_; }
    MainMenu& menu() { return *menu_; }
    // The start windows while they are open; the user may close either.
    frmAbout* about() const;
    PictureForm* picture() const;

    // Runs inside the database selection once the connection is made: the
    // start-up sequence, then the log-in window. Leaves the session
    // disconnected when the user left at the log-in.
    void startSession(QDialog& selection);
    void applyCompanyContext(const CompanyContext& context);
    // The log-in accepted a user: the user's rights and, on the batch machine, the batch timer.
    void logInAccepted(const LogInOutcome& outcome);

    // Shows the window `name` as `show` says, creating it when it is not
    // open; an open one comes to the front. `widthTwips` sets its width first.
    void showScreen(const QString& name, Show show, int widthTwips = 0);
    QWidget* openScreen(const QString& name) const { return registry_.openWindow(name); }

    void Timer1_Timer();      // ticker
    void TradeTimer_Timer();  // status line every tenth tick
    void Timer2_Timer();      // daily batch at its time
    // Starts the batch clock as at a log-in at `from`: a batch time already
    // past by then waits for the next log-in.
    void armBatchClock(const QTime& from);
    // The batch clock's tick at `now`.
    void batchClockTick(const QTime& now);
    // What starts the daily batch when the batch timer reaches its time.
    void setDailyBatch(std::function<void(Session&)> start) { dailyBatch_ = std::move(start); }

    QToolBar* Toolbar1 = nullptr;
    QComboBox* Combo1 = nullptr;  // the current exchange
    QStatusBar* StatusBar1 = nullptr;
    QLabel* panels[4] = {};        // the status bar's four panels
    QLabel* Label1 = nullptr;      // ticker
    QTimer* Timer1 = nullptr;      // ticker
    QTimer* Timer2 = nullptr;      // daily batch
    QTimer* TradeTimer = nullptr;  // status line
    int statusCountdown = 0;

Q_SIGNALS:
    // A session has started (connection made and the start-up sequence run).
    void sessionStarted();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the database selection; false when the user left the program there.
    bool showDatabaseSelection();
    void shutDown();
    // A timer's work never throws out of its tick: a database error is shown
    // once until the work succeeds again; a lost connection ends the session.
    void runTimerWork(const std::function<void()>& work);
    bool connectionAlive() const;
    // Says so, closes what is left of the session and shows the selection
    // again; the log-out is recorded as soon as the database can be reached.
    void connectionLost(const std::exception& error);

    QString applicationFolder_;
    Session session_;
    QMdiArea* mdiArea_ = nullptr;
    bool ending_ = false;
    ScreenRegistry registry_;
    QList<schema::Step> declaredSteps_;
    MainMenu* menu_ = nullptr;
    // Guarded: closing a start window deletes it, and the timers still tick.
    QPointer<frmAbout> about_;
    QPointer<PictureForm> picture_;
    std::function<void(Session&)> dailyBatch_;
    QTime batchClockFrom_;  // the previous tick of the batch clock
    bool timerErrorShown_ = false;
    std::optional<LostSession> lostSession_;  // its log-out not yet recorded
};

}  // namespace velto::shell
