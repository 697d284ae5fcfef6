#include "FrmMG13.h"

#include "common/ErrorReporter.h"

#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

namespace velto::shell {

namespace {
// The designed placement of the viewer, in twips (1/1440 inch).
constexpr int kViewerTop = 50;
constexpr int kHeightAllowance = 420;
constexpr int kWidthAllowance = 100;
constexpr int kTwipsPerInch = 1440;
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
    resize(800, 600);
}

void FrmMG13::showModal() { exec(); }

void FrmMG13::showModeless() {
    setAttribute(Qt::WA_DeleteOnClose);
    show();
}

void FrmMG13::Mnu_print_Click() {
    try {
        CRV->PrintReport();
    } catch (const std::exception& error) {
        ShowError(error);
    }
}

// The viewer follows the window: its top 50 twips below the menu, its height
// the window's less 420 twips and its width the window's less 100, each only
// while the window is larger than that allowance; the left edge stays.
void FrmMG13::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    const double pxPerTwipX = logicalDpiX() / double(kTwipsPerInch);
    const double pxPerTwipY = logicalDpiY() / double(kTwipsPerInch);
    const double outerWidth = width() / pxPerTwipX;
    const double outerHeight = height() / pxPerTwipY;
    QRect viewer = CRV->geometry();
    viewer.moveTop(menuHeight + qRound(kViewerTop * pxPerTwipY));
    if (outerHeight > kHeightAllowance)
        viewer.setHeight(qRound((outerHeight - kHeightAllowance) * pxPerTwipY));
    if (outerWidth > kWidthAllowance)
        viewer.setWidth(qRound((outerWidth - kWidthAllowance) * pxPerTwipX));
    CRV->setGeometry(viewer);
}

}  // namespace velto::shell
