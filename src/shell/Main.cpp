#include "Main.h"

#include "DbList.h"
#include "SessionLog.h"
#include "common/ErrorReporter.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/process/Process.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace velto::shell {

namespace {
QString programVersion() {
    return QStringLiteral("%1.%2.%3").arg(VELTO_VERSION_MAJOR).arg(VELTO_VERSION_MINOR).arg(VELTO_VERSION_PATCH);
}
const QString kTickerText = QStringLiteral("Velto back office for exchange-traded currency derivatives");
}  // namespace

Main::Main(QString applicationFolder, QWidget* parent)
    : QMainWindow(parent), applicationFolder_(std::move(applicationFolder)) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Currency Velto"));
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(8);
    Toolbar1->addWidget(Combo1);

    auto* picture = new QToolBar(QStringLiteral("Picture1"), this);
    picture->setMovable(false);
    Label1 = new QLabel(this);
    picture->addWidget(Label1);
    addToolBar(Qt::BottomToolBarArea, picture);

    StatusBar1 = statusBar();
    for (auto*& panel : panels) {
        panel = new QLabel(this);
        StatusBar1->addPermanentWidget(panel, 1);
    }

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    TradeTimer = new QTimer(this);

    MDIForm_Load();
}

Main::~Main() = default;

void Main::MDIForm_Load() {
    setWindowTitle(QStringLiteral("CurrencY VeltO Ver ") + programVersion());
    session_.vars.appVersion = programVersion();
    Label1->setText(kTickerText + QString(80, QLatin1Char(' ')));
}

void Main::OpenAndExporeFile(const QString& filepath) { process::OpenAndExporeFile(filepath); }

bool Main::event(QEvent* event) {
    // The first showing counts as the first activation too: a desktop without
    // a window manager never activates the window.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && !session_.log1)
        // After the window has painted: the selection is modal above it.
        QTimer::singleShot(0, this, &Main::MDIForm_Activate);
    return QMainWindow::event(event);
}

void Main::MDIForm_Activate() {
    if (session_.log1 || ending_)
        return;
    session_.log1 = true;  // set first: activation events during the modal selection must not start it again
    statusCountdown = 10;
    if (!showDatabaseSelection())
        return;
}

bool Main::showDatabaseSelection() {
    DbList selection(session_, applicationFolder_, this);
    if (selection.exec() != QDialog::Accepted) {
        ending_ = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
    Q_EMIT sessionStarted();
    return true;
}

void Main::shutDown() {
    TradeTimer->stop();
    if (session_.connected()) {
        try {
            logOut(session_);
        } catch (const std::exception& e) {
            // The session ends all the same; the user learns what was not recorded.
            ShowError(e);
        }
    }
}

void Main::exit_Click() {
    shutDown();
    showDatabaseSelection();
}

void Main::closeEvent(QCloseEvent* event) {
    if (ending_ || !session_.connected()) {
        event->accept();
        return;
    }
    shutDown();
    // A new session chosen in the selection keeps the window open.
    if (showDatabaseSelection())
        event->ignore();
    else
        event->accept();
}

}  // namespace velto::shell
