#include "FrmMG13.h"

#include "ScreenKit.h"

#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>

namespace velto {

namespace {
// The designed placement of the viewer, in twips.
constexpr int kViewerTop = 50;
constexpr int kHeightAllowance = 420;
constexpr int kWidthAllowance = 100;
}  // namespace

FrmMG13::FrmMG13(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmMG13"));
    setWindowTitle(QStringLiteral("Daily Margin Debit/Credit List"));
    menuBar_ = new QMenuBar(this);
    mnu_option = menuBar_->addMenu(QStringLiteral("Options"));
    Mnu_print = mnu_option->addAction(QStringLiteral("Print"));
    connect(Mnu_print, &QAction::triggered, this, &FrmMG13::Mnu_print_Click);
    CRV = new report::ReportViewer(this);
    CRV->setObjectName(QStringLiteral("CRV"));
    openOverWorkArea();
}

// Staff read whole reports here: the window opens over most of the main
// window it was opened under (else of the screen), its pages at its width.
// Not over the small form that asked for it: a report opened from a form of
// a few fields would be a thumbnail.
void FrmMG13::openOverWorkArea() {
    const QWidget* opener = parentWidget();
    while (opener && opener->parentWidget())
        opener = opener->parentWidget();
    const QRect area =
        opener ? opener->geometry() : (screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768));
    resize(area.size() * 0.9);
    move(area.center() - rect().center());
}

void FrmMG13::showModal() { exec(); }

void FrmMG13::showModeless() {
    setAttribute(Qt::WA_DeleteOnClose);
    show();
}

void viewReportModal(std::shared_ptr<const report::Report> report, const QString& caption, QWidget* parent) {
    FrmMG13 viewer(parent);
    viewer.setWindowTitle(caption);
    viewer.CRV->setReportSource(std::move(report));
    viewer.CRV->ViewReport();
    ui::runModal(viewer);
}

void viewReportModeless(std::shared_ptr<const report::Report> report, const QString& caption, QWidget* parent) {
    auto* viewer = new FrmMG13(parent);
    viewer->setWindowTitle(caption);
    viewer->CRV->setReportSource(std::move(report));
    viewer->CRV->ViewReport();
    viewer->showModeless();
}

void FrmMG13::Mnu_print_Click() {
    ui::guard([&] { CRV->PrintReport(); });
}

// The viewer follows the window: its top 50 twips below the menu, its height
// the window's less 420 twips and its width the window's less 100, each only
// while the window is larger than that allowance; the left edge stays.
void FrmMG13::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    const double outerWidth = width() * double(ui::kTwipsPerPixel);
    const double outerHeight = height() * double(ui::kTwipsPerPixel);
    QRect viewer = CRV->geometry();
    viewer.moveTop(menuHeight + qRound(ui::twips(double(kViewerTop))));
    if (outerHeight > kHeightAllowance)
        viewer.setHeight(qRound(ui::twips(outerHeight - kHeightAllowance)));
    if (outerWidth > kWidthAllowance)
        viewer.setWidth(qRound(ui::twips(outerWidth - kWidthAllowance)));
    CRV->setGeometry(viewer);
}

}  // namespace velto
