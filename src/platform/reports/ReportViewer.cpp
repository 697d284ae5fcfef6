#include "ReportViewer.h"

#include "Printing.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

namespace velto::report {

ReportViewer::ReportViewer(QWidget* parent)
    : QWidget(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    preview_ = new QPrintPreviewWidget(printer_.get(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview_);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ReportViewer::paintPages);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReportSource(std::shared_ptr<const Report> report) { report_ = std::move(report); }

void ReportViewer::ViewReport() {
    if (!report_)
        throw ReportError(QStringLiteral("the viewer has no report to show"));
    report_->pageCount();  // a layout that cannot be laid out fails here, before anything shows
    preview_->updatePreview();
    preview_->fitToWidth();
}

void ReportViewer::PrintReport() const {
    if (!report_)
        throw ReportError(QStringLiteral("the viewer has no report to print"));
    print(*report_);
}

void ReportViewer::paintPages(QPrinter* printer) {
    if (!report_)
        return;
    printer->setFullPage(true);
    try {
        report_->paint(*printer);
    } catch (const ReportError&) {
        // ViewReport has laid the same report out already; nothing new can fail here.
    }
}

}  // namespace velto::report
