#pragma once

#include "platform/reports/Report.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QWidget;

namespace velto::grid {
class Grid;
}

// The boxes and lists the report windows share.
namespace velto::reports {

// A date box: its text selected on entering, "Invalid Date" on leaving it
// with no date in it.
QLineEdit* dateBox(QWidget* parent);

// A list under its headings, columns from 1, no data rows yet.
grid::Grid* listGrid(QWidget* parent, const QStringList& headings);
// The rows from row 1, at least `empty` rows below the headings and one
// empty row below the data once it fills them; earlier colours cleared.
void fillList(grid::Grid* grid, const QList<QStringList>& rows, int empty);

// "View", "Dos Print" and "Export" of a report window, each on a report
// `build` makes afresh: the viewer under `caption`, the text printed at
// `text`'s form, or written to the file the user is asked for ("<caption>
// <the report's day>.txt" proposed, `day` read as the export starts; today
// where the window's boxes give none) and then said so in `exported` (title
// and text; an empty text says nothing).
struct ExportSaid {
    QString title = QStringLiteral("Message");
    QString text = QStringLiteral("Report Exported Successfully");
};
void connectReportButtons(QWidget* window, QPushButton* view, QPushButton* dosPrint, QPushButton* exportText,
                          const QString& caption, std::function<std::shared_ptr<report::Report>()> build,
                          std::function<QDate()> day, report::TextExport text, const ExportSaid& exported = {});

}  // namespace velto::reports
