#pragma once

#include "Report.h"

#include <QWidget>
#include <memory>

class QLabel;
class QScrollArea;
class QToolButton;

namespace velto::report {

class PageSpool;

// The viewer control: shows a report's pages as they will print, one at a
// time with buttons to page through them. The window that holds it places
// it and forwards its own Print to it.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The viewer keeps the report until it is given another or is destroyed.
    void setReportSource(std::shared_ptr<const Report> report);

    // Lays the report out (its pages kept in a temporary file, never in
    // memory) and shows its first page; throws ReportError.
    void ViewReport();
    // Prints the report shown on its printer; throws ReportError.
    void PrintReport() const;

    int pageCount() const;
    int currentPage() const { return current_; }  // from 0
    void showPage(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    std::shared_ptr<const Report> report_;
    std::unique_ptr<PageSpool> spool_;
    int current_ = 0;
    QScrollArea* scroll_;
    QLabel* pageImage_;
    QLabel* pageNumber_;
    QToolButton *first_, *previous_, *next_, *last_;
};

}  // namespace velto::report
