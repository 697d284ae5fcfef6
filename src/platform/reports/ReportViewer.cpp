#include "ReportViewer.h"

#include "PageSpool.h"
#include "Printing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::report {

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    const auto button = [&](const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        bar->addWidget(b);
        return b;
    };
    first_ = button(QStringLiteral("|<"), QStringLiteral("First page"));
    previous_ = button(QStringLiteral("<"), QStringLiteral("Previous page"));
    pageNumber_ = new QLabel(this);
    bar->addWidget(pageNumber_);
    next_ = button(QStringLiteral(">"), QStringLiteral("Next page"));
    last_ = button(QStringLiteral(">|"), QStringLiteral("Last page"));
    bar->addStretch();
    layout->addLayout(bar);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    pageImage_ = new QLabel;
    scroll_->setWidget(pageImage_);
    layout->addWidget(scroll_);
    connect(first_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(previous_, &QToolButton::clicked, this, [this] { showPage(current_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { showPage(current_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
    refresh();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReportSource(std::shared_ptr<const Report> report) {
    report_ = std::move(report);
    spool_.reset();
    current_ = 0;
    refresh();
}

void ReportViewer::ViewReport() {
    if (!report_)
        throw ReportError(QStringLiteral("the viewer has no report to show"));
    spool_ = std::make_unique<PageSpool>(*report_);
    current_ = 0;
    refresh();
}

void ReportViewer::PrintReport() const {
    if (!report_)
        throw ReportError(QStringLiteral("the viewer has no report to print"));
    print(*report_);
}

int ReportViewer::pageCount() const { return spool_ ? spool_->pageCount() : 0; }

void ReportViewer::showPage(int index) {
    if (!spool_ || index < 0 || index >= pageCount())
        return;
    current_ = index;
    refresh();
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refresh();
}

void ReportViewer::refresh() {
    const int pages = pageCount();
    pageNumber_->setText(pages ? QStringLiteral("Page %1 of %2").arg(current_ + 1).arg(pages) : QString());
    first_->setEnabled(current_ > 0);
    previous_->setEnabled(current_ > 0);
    next_->setEnabled(current_ + 1 < pages);
    last_->setEnabled(current_ + 1 < pages);
    if (!pages) {
        pageImage_->clear();
        return;
    }
    // The page fits the viewer's width.
    const int width = qMax(100, scroll_->viewport()->width() - scroll_->verticalScrollBar()->sizeHint().width());
    const QImage image = spool_->page(current_, width / spool_->pageSizeMm().width());
    pageImage_->setPixmap(QPixmap::fromImage(image));
    pageImage_->resize(image.size());
}

}  // namespace velto::report
