/*
 * Builds the About box from the session and "velto.ini" and holds it at a fixed place in the main
 * window. The constructor makes all the widgets, with the contact block and the batch clock
 * hidden, and starts the timer that blinks the web address. The labels for the company and the
 * bill deletion start empty and are public, to be filled from outside. Whatever changes the
 * contents leads to a new fit of the size, and each resize puts the box back in its place.
 */
#include "frmAbout.h"

#include "ProgramLooks.h"
#include "common/CompanySwitch.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/settings/SettingsFile.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace velto::shell {

namespace {

QLabel* label(const QString& text, QWidget* parent, bool visible = true) {
    auto* l = new QLabel(text, parent);
    // An explicit hide outlasts the showing of the parent: Qt shows with the parent only those
    // children that were not hidden themselves.
    l->setVisible(visible);
    return l;
}

QLineEdit* clockBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setMaximumWidth(ui::twips(900));
    box->setVisible(false);
    return box;
}

QFrame* line(QWidget* parent) {
    auto* l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setVisible(false);
    return l;
}

}  // namespace

frmAbout::frmAbout(const Session& session, const QString& applicationFolder, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(ui::applicationTitle());
    setWindowIcon(programIcon());
    resize(ui::twips(14040), ui::twips(4935));
    settings::SettingsFile ini;
    // A file that cannot be read is reported; the box shows its defaults.
    ui::guard(
        [&] { ini = settings::SettingsFile::read(QDir(applicationFolder).filePath(QStringLiteral("velto.ini"))); });
    auto setting = [&](const char* key, const char* fallback) {
        return ini.value(QStringLiteral("About"), QLatin1String(key), QString::fromLatin1(fallback));
    };
    downloadPage_ = setting("DownloadPage", "https://velto.example/download");

    Image1 = new QLabel(this);
    const QString logo = QDir(applicationFolder).filePath(QStringLiteral("companylogo.BMP"));
    // Without the picture file the label stays empty.
    if (QFile::exists(logo))
        Image1->setPixmap(QPixmap(logo));
    Picture1 = new QLabel(this);
    Picture1->setPixmap(programPicture(QSize(ui::twips(2400), ui::twips(1200))));
    Label7 = label(QString(), this);
    QFont name = Label7->font();
    name.setBold(true);
    name.setPointSizeF(name.pointSizeF() * 1.5);
    Label7->setFont(name);
    Label9 = label(QString(), this);
    Label10 = label(QString(), this);
    Label16 = label(QStringLiteral("Batch Process Timer"), this, false);
    Label17 = label(QStringLiteral("Batch Process Timer Start"), this, false);
    Text1 = clockBox(this);
    Text2 = clockBox(this);
    Text3 = clockBox(this);
    Text4 = clockBox(this);

    Label3 = label(setting("Maker", "Velto Software"), this, false);
    Label1 = label(QStringLiteral("Support Lines:"), this, false);
    Label6 = label(setting("SupportLines", "+91 22 0000 0000"), this, false);
    Label5 = label(QStringLiteral("Marketing Lines:"), this, false);
    Label11 = label(setting("MarketingLines", "+91 22 0000 0001"), this, false);
    Label2 = label(QStringLiteral("Email Us:"), this, false);
    Label13 = label(setting("Email", "support@velto.example"), this, false);
    Label12 = label(QStringLiteral("Visit Site:"), this, false);
    Label4 = label(setting("Site", "velto.example"), this, false);
    Label4->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the click on the address is caught in eventFilter.
    Label4->installEventFilter(this);
    Line3 = line(this);
    Line4 = line(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Image1, 0, 0, 3, 1);
    grid->addWidget(Label7, 0, 1, 1, 4);
    grid->addWidget(Label9, 1, 1, 1, 4);
    grid->addWidget(Label10, 2, 1, 1, 4);
    grid->addWidget(Line3, 3, 0, 1, 5);
    grid->addWidget(Label3, 4, 0);
    grid->addWidget(Label1, 4, 1);
    grid->addWidget(Label6, 4, 2);
    grid->addWidget(Label5, 5, 1);
    grid->addWidget(Label11, 5, 2);
    grid->addWidget(Label2, 6, 1);
    grid->addWidget(Label13, 6, 2);
    grid->addWidget(Label12, 7, 1);
    grid->addWidget(Label4, 7, 2);
    grid->addWidget(Line4, 8, 0, 1, 5);
    grid->addWidget(Picture1, 4, 4, 4, 1);
    grid->addWidget(Label16, 9, 0);
    grid->addWidget(Text1, 9, 1);
    grid->addWidget(Text2, 9, 2);
    grid->addWidget(Text3, 9, 3);
    grid->addWidget(Label17, 10, 0);
    grid->addWidget(Text4, 10, 1);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmAbout::Timer1_Timer);
    // One change every 500 ms: on and off together take a second.
    Timer1->start(500);
}

void frmAbout::Form_Resize() {
    // Inside an MDI area the parent is the subwindow that frames the box, and that frame has to
    // move; moving the box itself would only shift it within its frame. With any other parent, or
    // none, the box is moved.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    frame->move(ui::twips(kLeftTwips), ui::twips(kTopTwips));
}

bool frmAbout::event(QEvent* event) {
    // The base class handles the event first and its answer is returned; the fit is an addition.
    // Qt also sends LayoutRequest when a child in the layout is shown or hidden, so revealing the
    // contact block or the batch clock refits the box too.
    const bool handled = QWidget::event(event);
    // A label that grew (the company's name and address, the latest bill
    // deletion, the batch clock) is shown whole at once.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        fitToContents(this);
    return handled;
}

void frmAbout::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Also runs for a resize that the fit in event() caused. Form_Resize only moves, so it starts
    // no further resize.
    Form_Resize();
}

void frmAbout::Timer1_Timer() {
    // Tested at each tick, so a change of company in the session takes effect without a new box.
    // The steady case shows the address only; its caption Label12 keeps the state it had.
    if (matchesCompany(session_.vars, {QStringLiteral("YKUT*")})) {
        Label4->setVisible(true);
        return;
    }
    // isVisibleTo gives the label's own state even while the box is hidden. isVisible would then
    // be false each time, and the label would be set visible at every tick instead of alternating.
    Label4->setVisible(!Label4->isVisibleTo(this));
    Label12->setVisible(!Label12->isVisibleTo(this));
}

void frmAbout::Label4_Click() { QDesktopServices::openUrl(QUrl(downloadPage_)); }

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release of any mouse button, as the button is not checked. Returning true keeps
    // the release from the label.
    if (watched == Label4 && event->type() == QEvent::MouseButtonRelease) {
        Label4_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmAbout::setSupportBlockVisible(bool visible) {
    // Label4 is not in the list: in this class its visibility is set by the timer alone, after the
    // hidden start.
    for (QWidget* w : QWidgetList{Label1, Label2, Label3, Label5, Label6, Label11, Label12, Label13, Line3, Line4})
        w->setVisible(visible);
}

void frmAbout::showBatchTimer(const QString& batchTime) {
    for (QWidget* w : QWidgetList{Label16, Label17, Text1, Text2, Text3, Text4})
        w->setVisible(true);
    // Only the batch time is filled in here; the hour, minute and second boxes are shown with
    // whatever text they hold.
    Text4->setText(batchTime);
}

}  // namespace velto::shell
