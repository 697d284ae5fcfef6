/*
 * Shows a report through Qt's print preview and keeps the page label and buttons in step with it.
 * Setting or viewing a report makes the preview ask for its pages, which paintPages draws from the
 * shared report; the preview's change signal then leads to refresh. A drawing error is stored
 * during that signal and thrown by ViewReport once the preview has returned. Page indexes are
 * counted from 0 here and from 1 in Qt, and are converted where the two meet.
 */
#include "ReportViewer.h"

#include "Printing.h"

#include <QAction>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::report {

ReportViewer::ReportViewer(QWidget* parent)
    : QWidget(parent), printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    // Button and shortcut get the same handler, but they are separate objects: disabling the
    // button does not disable its keys.
    const auto button = [&](const QString& text, const QString& tip, const QList<QKeySequence>& keys, auto&& clicked) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        bar->addWidget(b);
        connect(b, &QToolButton::clicked, this, clicked);
        // The keys work wherever the focus is in the viewer's window.
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, clicked);
        addAction(action);
        return b;
    };
    first_ = button(QStringLiteral("|<"), QStringLiteral("First page"), {QKeySequence(Qt::CTRL | Qt::Key_Home)},
                    [this] { showPage(0); });
    previous_ = button(QStringLiteral("<"), QStringLiteral("Previous page"), {QKeySequence(Qt::Key_PageUp)},
                       [this] { showPage(currentPage() - 1); });
    pageNumber_ = new QLabel(this);
    bar->addWidget(pageNumber_);
    next_ = button(QStringLiteral(">"), QStringLiteral("Next page"), {QKeySequence(Qt::Key_PageDown)},
                   [this] { showPage(currentPage() + 1); });
    last_ = button(QStringLiteral(">|"), QStringLiteral("Last page"), {QKeySequence(Qt::CTRL | Qt::Key_End)},
                   [this] { showPage(pageCount() - 1); });
    bar->addSpacing(12);
    button(QStringLiteral("-"), QStringLiteral("Zoom out"), {QKeySequence::ZoomOut}, [this] { zoomOut(); });
    button(QStringLiteral("+"), QStringLiteral("Zoom in"),
           {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { zoomIn(); });
    button(QStringLiteral("Fit Width"), QStringLiteral("Fit the page to the window's width"),
           {QKeySequence(Qt::CTRL | Qt::Key_1)}, [this] { fitWidth(); });
    button(QStringLiteral("Whole Page"), QStringLiteral("Show the whole page"), {QKeySequence(Qt::CTRL | Qt::Key_2)},
           [this] { wholePage(); });
    bar->addStretch();
    layout->addLayout(bar);
    preview_ = new QPrintPreviewWidget(printer_.get(), this);
    preview_->setViewMode(QPrintPreviewWidget::SinglePageView);
    preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    layout->addWidget(preview_);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ReportViewer::paintPages);
    // The preview can also change page or zoom by itself, for instance by scrolling, so the label
    // follows its signal and not just the buttons.
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &ReportViewer::refresh);
    refresh();
}

// Defined here because std::unique_ptr needs the complete QPrinter to destroy it, and the header
// only declares that class.
ReportViewer::~ReportViewer() = default;

void ReportViewer::setReportSource(std::shared_ptr<const Report> report) {
    // The report must be stored first, as updatePreview calls back into paintPages. A drawing
    // error at this point is only recorded; ViewReport clears it and draws again.
    report_ = std::move(report);
    preview_->updatePreview();
}

void ReportViewer::paintPages(QPrinter* printer) {
    // A fault must not unwind through the preview's signal: kept for ViewReport.
    if (!report_)
        return;
    try {
        report_->paint(*printer);
    } catch (const std::exception& e) {
        paintError_ = QString::fromUtf8(e.what());
    }
}

void ReportViewer::ViewReport() {
    if (!report_)
        throw ReportError(QStringLiteral("the viewer has no report to show"));
    // Without this, an error kept from an earlier drawing would be thrown for a report that now
    // draws well.
    paintError_.clear();
    preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    preview_->updatePreview();
    // updatePreview emits its paint request before it returns, so any error is already known here.
    // The throw leaves page and label as the preview left them.
    if (!paintError_.isEmpty())
        throw ReportError(paintError_);
    preview_->setCurrentPage(1);
    refresh();
}

void ReportViewer::PrintReport() const {
    if (!report_)
        throw ReportError(QStringLiteral("the viewer has no report to print"));
    print(*report_);
}

int ReportViewer::pageCount() const { return report_ ? preview_->pageCount() : 0; }

// Without pages the result is 0, not -1, so "no pages" has to be read from pageCount().
int ReportViewer::currentPage() const { return pageCount() ? preview_->currentPage() - 1 : 0; }

void ReportViewer::showPage(int index) {
    // This check is what stops the keys at both ends: Page Up on the first page asks for index -1
    // and is ignored.
    if (index < 0 || index >= pageCount())
        return;
    preview_->setCurrentPage(index + 1);
    refresh();
}

void ReportViewer::zoomIn() { preview_->zoomIn(); }
void ReportViewer::zoomOut() { preview_->zoomOut(); }
QSize ReportViewer::sizeHint() const { return {900, 640}; }
QSize ReportViewer::minimumSizeHint() const { return {560, 400}; }

void ReportViewer::fitWidth() { preview_->fitToWidth(); }
void ReportViewer::wholePage() { preview_->fitInView(); }

double ReportViewer::pageWidthShare() const {
    const auto* view = preview_->findChild<QGraphicsView*>();
    if (!view || !pageCount())
        return 0;
    // Points are 1/72 inch, so a page 595 points wide on a 96 dpi screen is about 793 pixels at
    // zoom 1. At zoom 0.5 in a viewport 793 pixels wide the share is about 0.5. The viewport is
    // measured because it leaves out the view's frame and scroll bar.
    const double pageWidth = printer_->pageLayout().fullRectPoints().width() / 72.0 * preview_->logicalDpiX();
    return pageWidth * preview_->zoomFactor() / view->viewport()->width();
}

void ReportViewer::refresh() {
    const int pages = pageCount();
    const int current = currentPage();
    pageNumber_->setText(pages ? QStringLiteral("Page %1 of %2").arg(current + 1).arg(pages) : QString());
    first_->setEnabled(current > 0);
    previous_->setEnabled(current > 0);
    // With one page, 0 + 1 < 1 is false, and with none 0 + 1 < 0 is false too, so all four buttons
    // are off in both cases.
    next_->setEnabled(current + 1 < pages);
    last_->setEnabled(current + 1 < pages);
}

}  // namespace velto::report
