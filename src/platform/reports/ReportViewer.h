#pragma once

#include "Report.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace velto::report {

// The viewer control: shows a report's pages as they will print, opened at
// the width of the viewer, with buttons and keys to page through them (Page
// Up, Page Down, Home, End), zoom (Ctrl++, Ctrl+-), fit the width or show the
// whole page. The window that holds it places it and forwards its own Print
// to it. Qt's print preview draws the pages.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The viewer keeps the report until it is given another or is destroyed.
    void setReportSource(std::shared_ptr<const Report> report);

    // Lays the report out and shows its first page at the viewer's width;
    // throws ReportError.
    void ViewReport();
    // Prints the report shown on its printer; throws ReportError.
    void PrintReport() const;

    // Large enough to read a page at its width: a form that lays a viewer
    // out beside its fields opens wide, not with a thumbnail of the report.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int pageCount() const;
    int currentPage() const;  // from 0
    void showPage(int index);

    void zoomIn();
    void zoomOut();
    void fitWidth();
    void wholePage();
    // The page's width on the screen over the width it is shown in: 1 when
    // it fills the viewer's width.
    double pageWidthShare() const;

private:
    void paintPages(QPrinter* printer);
    void refresh();

    std::shared_ptr<const Report> report_;
    std::unique_ptr<QPrinter> printer_;  // the preview's paper
    QPrintPreviewWidget* preview_;
    QString paintError_;
    QLabel* pageNumber_;
    QToolButton *first_, *previous_, *next_, *last_;
};

}  // namespace velto::report
