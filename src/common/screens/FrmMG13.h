#pragma once

#include "platform/reports/ReportViewer.h"

#include <QDialog>

class QMenu;
class QMenuBar;

namespace velto {

// The shared report viewer window. A report screen makes a new one, sets its
// caption to the report's title, hands the report to CRV, views it and shows
// the window modal (showModal, waits until it is closed) or modeless
// (showModeless, the window deletes itself when closed). The window keeps
// the report until it closes.
class FrmMG13 : public QDialog {
    Q_OBJECT
public:
    explicit FrmMG13(QWidget* parent = nullptr);

    void showModal();
    void showModeless();

    report::ReportViewer* CRV;
    QMenu* mnu_option;
    QAction* Mnu_print;

    void Mnu_print_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void openOverWorkArea();

    QMenuBar* menuBar_;
};

// What a report screen's View does: a new viewer window captioned `caption`
// shows the report's pages, modal. Throws report::ReportError.
void viewReportModal(std::shared_ptr<const report::Report> report, const QString& caption, QWidget* parent = nullptr);
// The same without blocking the screen: the window stays open on its own.
void viewReportModeless(std::shared_ptr<const report::Report> report, const QString& caption,
                        QWidget* parent = nullptr);

}  // namespace velto
