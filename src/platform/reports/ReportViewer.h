#pragma once

#include "Report.h"

#include <QWidget>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;

namespace velto::report {

// The viewer control: shows a report's pages as they will print. The window
// that holds it places it and forwards its own Print to it.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The viewer keeps the report until it is given another or is destroyed.
    void setReportSource(std::shared_ptr<const Report> report);

    // Lays out and shows the report's pages; throws ReportError.
    void ViewReport();
    // Prints the report shown on its printer; throws ReportError.
    void PrintReport() const;

private:
    void paintPages(QPrinter* printer);

    std::shared_ptr<const Report> report_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* preview_;
};

}  // namespace velto::report
