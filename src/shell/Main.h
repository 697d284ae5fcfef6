#pragma once

#include "common/Session.h"

#include <QMainWindow>

class QComboBox;
class QLabel;
class QMdiArea;
class QStatusBar;
class QTimer;
class QToolBar;

namespace velto::shell {

// The main window: the frame of every screen and the owner of the session.
class Main : public QMainWindow {
    Q_OBJECT
public:
    // `applicationFolder` holds "dblist.dbl" and the files of the installation.
    explicit Main(QString applicationFolder, QWidget* parent = nullptr);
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

    QToolBar* Toolbar1 = nullptr;
    QComboBox* Combo1 = nullptr;   // the current exchange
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

    QString applicationFolder_;
    Session session_;
    QMdiArea* mdiArea_ = nullptr;
    bool ending_ = false;
};

}  // namespace velto::shell
