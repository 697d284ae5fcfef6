/*
 * Runs the program's frame window, which owns the session and opens the database selection and the
 * log-in above itself. The first showing or activation leads to the selection, which calls
 * startSession back once it is connected; that runs the start-up, fills the frame from the company
 * context and opens the log-in. Log-out, closing and a lost connection all return to the
 * selection, and leaving it without a choice quits the program. Timers work on the same session,
 * so these paths stop the status and batch timers before they end it.
 */
#include "Main.h"

#include "BatchClock.h"
#include "DbList.h"
#include "PictureForm.h"
#include "SessionLog.h"
#include "StatusLine.h"
#include "Version.h"
#include "frmAbout.h"
#include "login.h"
#include "common/CompanySwitch.h"
#include "common/ErrorReporter.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/process/Process.h"
#include "shell/menu/MainMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <utility>

Q_LOGGING_CATEGORY(lcBatch, "velto.batch")

namespace velto::shell {

namespace {
const QString kTickerText = QStringLiteral("Velto back office for exchange-traded currency derivatives");
constexpr int kTickerMs = 180;
constexpr int kSecondMs = 1000;
// At one tick a second the status line is read again every ten seconds.
constexpr int kStatusTicks = 10;
}  // namespace

Main::Main(QString applicationFolder, ScreenRegistry screens, QList<schema::Step> declaredSteps, QWidget* parent)
    : QMainWindow(parent),
      applicationFolder_(std::move(applicationFolder)),
      registry_(std::move(screens)),
      declaredSteps_(std::move(declaredSteps)) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Currency Velto"));
    session_.applicationFolder = applicationFolder_;
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(8);
    Toolbar1->addWidget(Combo1);
    connect(Combo1, &QComboBox::currentTextChanged, this,
            [this](const QString& exchange) { session_.currentExchange = exchange; });

    auto* picture = new QToolBar(QStringLiteral("Picture1"), this);
    picture->setMovable(false);
    Label1 = new QLabel(this);
    picture->addWidget(Label1);
    addToolBar(Qt::BottomToolBarArea, picture);

    StatusBar1 = statusBar();
    // The loop variable is a reference to the pointer, so each new label is stored in the member
    // array.
    for (auto*& panel : panels) {
        panel = new QLabel(this);
        StatusBar1->addPermanentWidget(panel, 1);
    }

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    TradeTimer = new QTimer(this);
    Timer1->setInterval(kTickerMs);
    Timer2->setInterval(kSecondMs);
    TradeTimer->setInterval(kSecondMs);
    connect(Timer1, &QTimer::timeout, this, &Main::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Main::Timer2_Timer);
    connect(TradeTimer, &QTimer::timeout, this, &Main::TradeTimer_Timer);

    // The menu is built on the registry, so the registry is first given the session, the frame and
    // the window area.
    registry_.bind(session_, this, mdiArea_);
    menu_ = new MainMenu(*this, registry_);
    MDIForm_Load();
    Timer1->start();
}

Main::~Main() = default;

void Main::MDIForm_Load() {
    setWindowTitle(QStringLiteral("CurrencY VeltO Ver ") + programVersion());
    session_.vars.appVersion = programVersion();
    // The spaces form the gap between the end of the text and its return as it rotates.
    Label1->setText(kTickerText + QString(80, QLatin1Char(' ')));
}

void Main::OpenAndExporeFile(const QString& filepath) { process::OpenAndExporeFile(filepath); }

frmAbout* Main::about() const { return about_; }
PictureForm* Main::picture() const { return picture_; }

bool Main::event(QEvent* event) {
    // The first showing counts as the first activation too: a desktop without
    // a window manager never activates the window.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && !session_.log1)
        // After the window has painted: the selection is modal above it.
        QTimer::singleShot(0, this, &Main::MDIForm_Activate);
    return QMainWindow::event(event);
}

void Main::MDIForm_Activate() {
    // Several show and activation events can each queue a call before the first one runs; the
    // later ones end here.
    if (session_.log1 || ending_)
        return;
    session_.log1 = true;  // set first: activation events during the modal selection must not start it again
    about_ = new frmAbout(session_, applicationFolder_);
    mdiArea_->addSubWindow(about_)->show();
    about_->Form_Resize();
    statusCountdown = kStatusTicks;
    picture_ = new PictureForm;
    QMdiSubWindow* pictureWindow = mdiArea_->addSubWindow(picture_);
    pictureWindow->move(ui::twips(50), ui::twips(50));
    pictureWindow->show();
    showDatabaseSelection();
}

bool Main::showDatabaseSelection() {
    DbList selection(session_, applicationFolder_, this);
    // The callback holds a reference to the local dialog, which is valid because it is used only
    // while runModal below has the dialog open.
    selection.setStartUp([this, &selection](Session&) { startSession(selection); });
    if (ui::runModal(selection) != QDialog::Accepted) {
        // Set before the quit, so that neither a further activation nor the closing of the window
        // opens the selection again. The quit itself is queued and runs after the callers have
        // returned.
        ending_ = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
    // Sent only once the selection has closed as accepted, and so after the log-in that runs
    // inside it.
    Q_EMIT sessionStarted();
    return true;
}

void Main::startSession(QDialog& selection) {
    // The pending log-out belongs to one database and owner; choosing another company leaves it
    // waiting. The reset follows the close, so a close that throws keeps the record for a later
    // try.
    if (lostSession_ && lostSession_->dataSource == session_.comdb && lostSession_->owner == session_.user) {
        ui::guard([&] {
            closeLostSession(session_.db(), *lostSession_);
            lostSession_.reset();
        });
    }
    applyCompanyContext(runStartUp(session_, declaredSteps_));
    session_.log1 = true;
    // The selection is done with once the company is set up: only the log-in shows.
    selection.hide();
    login window(*this);
    ui::dialogs().resetPointer();  // the hourglass of the selection ends where typing begins
    ui::runModal(window);
}

void Main::applyCompanyContext(const CompanyContext& context) {
    TradeTimer->start();
    // When the company could not be read, the frame keeps its present texts and exchanges; the
    // posting menu item, repairs and warnings are still handled.
    if (context.companyRead) {
        if (about_) {
            about_->Label7->setText(context.aboutName);
            about_->Label9->setText(context.aboutAddress);
            about_->Label10->setText(context.status.about);
            about_->setSupportBlockVisible(context.supportBlockVisible);
        }
        panels[1]->setText(context.yearPanel);
        panels[2]->setText(context.databasePanel);
        panels[3]->setText(context.status.panel);
        panels[3]->setAlignment(Qt::AlignCenter);
        mdiArea_->setBackground(context.background);
        setWindowTitle(context.caption);
        // Clearing and refilling the box would otherwise report each passing text as the current
        // exchange.
        const QSignalBlocker quiet(Combo1);
        Combo1->clear();
        Combo1->addItems(context.exchanges);
        Combo1->setCurrentText(context.defaultExchange);
        // Taken from the box, not from the context: a default that is not among the exchanges
        // leaves the box on its first entry, and the session must agree with what is shown. The
        // blocked signal makes this assignment necessary.
        session_.currentExchange = Combo1->currentText();
        menu_->setAccountsInSysadm(context.accountsInSysadm);
    }
    menu_->setOptionMtmPostingVisible(context.optionMtmPosting);
    // Messages come last, when the frame behind them is already filled.
    if (!context.repairs.isEmpty())
        ui::inform(QStringLiteral("Validate"), context.repairs.join(QLatin1Char('\n')));
    for (const QString& warning : context.warnings)
        ui::messageBox(QStringLiteral("Validate"), warning, ui::Icon::Warning);
}

void Main::logInAccepted(const LogInOutcome& outcome) {
    panels[0]->setText(QStringLiteral("User ID : ") + session_.vars.loginUserId);
    menu_->applyRights(outcome.rights);
    if (outcome.armBatchTimer) {
        // The user may have closed the start window; the clock is armed all the same.
        if (about_)
            about_->showBatchTimer(session_.vars.batchTime);
        armBatchClock(QTime::currentTime());
    }
}

void Main::showScreen(const QString& name, Show show, int widthTwips) {
    const Modality modality = show == Show::Child   ? Modality::Child
                              : show == Show::Modal ? Modality::Modal
                                                    : Modality::Modeless;
    registry_.show(name, {}, modality, widthTwips);
}

void Main::Timer1_Timer() {
    // For a company that matches, the text stands still.
    if (matchesCompany(session_.vars, {QStringLiteral("YKUT*")})) {
        Label1->setText(kTickerText);
        return;
    }
    const QString text = Label1->text();
    // Moves the first character to the end: "abc" becomes "bca", then "cab".
    if (!text.isEmpty())
        Label1->setText(text.mid(1) + text.left(1));
}

void Main::TradeTimer_Timer() {
    // Compares before it counts down: from 10, nine ticks return and the tenth finds 1 and goes
    // on. The start must be 1 or more, since from 0 the count would run on downwards without
    // meeting 1; MDIForm_Activate sets it before the timer is started.
    if (statusCountdown-- != 1)
        return;
    // Reset before the work, so a failed read is tried again ten ticks later.
    statusCountdown = kStatusTicks;
    runTimerWork([this] {
        const BillDeletionLine line = latestBillDeletion(session_);
        panels[3]->setText(line.panel);
        if (about_)
            about_->Label10->setText(line.about);
    });
}

void Main::armBatchClock(const QTime& from) {
    batchClockFrom_ = from;
    Timer2->start();
}

void Main::Timer2_Timer() { batchClockTick(QTime::currentTime()); }

void Main::batchClockTick(const QTime& now) {
    // The end of this interval becomes the start of the next, before any return below. A late tick
    // therefore only makes the interval longer and leaves no gap in which the batch time could be
    // missed.
    const QTime previous = std::exchange(batchClockFrom_, now);
    if (about_) {
        about_->Text1->setText(now.toString(QStringLiteral("HH")));
        about_->Text2->setText(now.toString(QStringLiteral("mm")));
        about_->Text3->setText(now.toString(QStringLiteral("ss")));
    }
    if (!isBatchDue(session_.vars.batchTime, previous, now))
        return;
    // Stopped before the batch starts, so it runs once for each arming, even if it takes longer
    // than a tick or fails.
    Timer2->stop();
    if (dailyBatch_) {
        runTimerWork([this] { dailyBatch_(session_); });
        return;
    }
    qCInfo(lcBatch) << "daily batch due at" << session_.vars.batchTime << "for" << session_.vars.companyName
                    << "- no batch screen is installed";
}

void Main::runTimerWork(const std::function<void()>& work) {
    try {
        work();
        // A success ends the silence, so the next failure is shown again.
        timerErrorShown_ = false;
    } catch (const std::exception& e) {
        // With a window open over the frame the session cannot be left here:
        // the error is shown, and that window meets the loss on its own.
        if (!connectionAlive() && !QApplication::activeModalWidget()) {
            connectionLost(e);
            return;
        }
        if (timerErrorShown_)
            return;
        // Set before the message, so a tick that fails while the message is open does not add a
        // second one.
        timerErrorShown_ = true;
        ShowError(e);
    }
}

bool Main::connectionAlive() const {
    // Without a connection there is nothing to query, so db() is not touched.
    if (!session_.connected())
        return false;
    try {
        // The connection object can outlive the server's end of it; only a query that gets through
        // shows that it still works.
        session_.db().scalar(QStringLiteral("SELECT 1"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Main::connectionLost(const std::exception& error) {
    // The message below lets events run, so both timers must be stilled before the connection is
    // given up.
    TradeTimer->stop();
    Timer2->stop();
    // Collected before the connection is dropped, while the session still describes what is to be
    // closed.
    const LostSession lost = lostSessionOf(session_);
    session_.con3.reset();
    for (QLabel* panel : panels)
        panel->clear();
    ui::messageBox(ui::applicationTitle(),
                   QStringLiteral("The connection to the database was lost:\n%1\n\nChoose the company again.")
                       .arg(db::errorDescription(error)),
                   ui::Icon::Critical, ui::Buttons::Ok, this);
    // The log-out is recorded now when the database answers again at once,
    // else when this company is next chosen.
    try {
        // This connection serves only to record the log-out; the session itself stays disconnected
        // until a company is chosen.
        auto c = db::Connection::open(db::DataSource::parse(lost.dataSource, applicationFolder_), session_.dbuser,
                                      session_.dbpwd);
        closeLostSession(*c, lost);
    } catch (const std::exception&) {
        // Kept for startSession, which records it when the same database and owner come up again.
        lostSession_ = lost;
    }
    // The result is not needed: on a refusal the selection has already queued the quit.
    showDatabaseSelection();
}

void Main::shutDown() {
    TradeTimer->stop();
    // A batch due after the log-out would find no connection; the next
    // log-in on the batch machine arms it again.
    Timer2->stop();
    // The session ends all the same; the user learns what was not recorded.
    if (session_.connected())
        ui::guard([&] { logOut(session_); });
    // Nothing of the ended session stays on show: user, year, database, status.
    for (QLabel* panel : panels)
        panel->clear();
}

void Main::exit_Click() {
    shutDown();
    showDatabaseSelection();
}

void Main::closeEvent(QCloseEvent* event) {
    // The first test lets the window close during the quit, the second when there is no session to
    // log out.
    if (ending_ || !session_.connected()) {
        event->accept();
        return;
    }
    // The old session is logged out before the selection appears, so leaving the selection cannot
    // return to it.
    shutDown();
    // A new session chosen in the selection keeps the window open.
    if (showDatabaseSelection())
        event->ignore();
    else
        event->accept();
}

}  // namespace velto::shell
