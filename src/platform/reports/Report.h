#pragma once

#include "RowSource.h"
#include "platform/db/Values.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <stdexcept>
#include <vector>

class QIODevice;
class QPagedPaintDevice;

namespace velto::db {
class Query;
}

// The report engine: a layout is fed named fields from the rows of a query
// and texts by object name, then shown (report viewer), printed, or exported
// to PDF or to paginated text for the sites' dot-matrix print batch files.
//
//     report::Report r(report::loadLayout(path));
//     r.setText("title", "Financial Ledger");
//     auto rows = con.query(sql, params);
//     r.setDataSource(rows);
//     r.exportText(folder + "/report.txt", {.linesPerPage = 60, .charactersPerInch = 12});
namespace velto::report {

// Every error of the engine (an unknown field or text object, an unwritable
// file, a printer that is not installed) says so in its text, which the
// central error reporter turns into "Error occured while collecting data!".
inline constexpr const char* kErrorMarker = "REPORT ENGINE";
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& detail);
};

// ---- Layout --------------------------------------------------------------
// A layout is bands of lines; each line holds items placed in millimetres
// from the left margin. One layout renders to the screen, PDF and paper, and
// to text at a number of characters per inch.

enum class Align { Left, Center, Right };

struct Item {
    enum class Kind {
        Text,        // fixed text; with a name, a text object the program may set
        Field,       // the field `name` of the current row
        Sum,         // the sum of field `name` over the group (in a group band) or the report
        Count,       // the number of rows of the group or the report
        PageNumber,  // the page's number, from 1
        Rule,        // a horizontal line across the item's width
    };
    Kind kind = Kind::Text;
    QString name;
    QString text;
    double left = 0;
    double width = 0;
    Align align = Align::Left;
    // "0.00" (numbers, decimals as many as zeros after the point) or a date
    // pattern such as "dd-MM-yyyy". Dates show as "dd-MM-yyyy" when none is given.
    QString format;
    bool bold = false;
    bool underline = false;
};
using Line = std::vector<Item>;

struct Band {
    QString name;  // the name by which the program suppresses it or breaks the page after it
    std::vector<Line> lines;
    bool suppressed = false;
    bool newPageAfter = false;
};

// Rows are grouped by the value of `field`; groups are in ascending order.
struct Group {
    QString field;
    Band header;
    Band footer;
};

struct SortKey {
    QString field;
    bool descending = false;
};

struct PageSetup {
    double widthMm = 210;
    double heightMm = 297;
    double marginMm = 10;
    double fontPoints = 9;
};

struct Layout {
    QString name;
    PageSetup page;
    Band reportHeader, pageHeader, detail, reportFooter, pageFooter;
    std::vector<Group> groups;  // outermost first
    std::vector<SortKey> sort;  // order of the rows inside the innermost group
};

// Reads a layout file: JSON, its form described at the top of Layout.cpp.
// Throws ReportError.
Layout loadLayout(const QString& path);

// The layout `name` that a subsystem builds into the program (the files of
// its layouts/ folder), or the site's own "<name>.json" when the site's
// folder holds one (see ReportSite.h), as sites kept their own report files
// beside the program. Throws ReportError.
Layout namedLayout(const QString& name);

// ---- Report --------------------------------------------------------------

struct TextExport {
    int linesPerPage = 60;       // 0: no page breaks
    int charactersPerInch = 12;  // 10, 12, 14, 15...
};

class Report {
public:
    explicit Report(Layout layout);

    // The text of every item of text object `object`; an unknown object throws.
    void setText(const QString& object, const QString& text);
    // Section switches by band name; an unknown band throws.
    void setSuppressed(const QString& band, bool suppressed);
    void setNewPageAfter(const QString& band, bool newPage);

    // Reads every row of the query now; the fields that the layout names must
    // be among its columns (by name, whatever the case).
    void setDataSource(db::Query& query);
    // Rows held in memory, grouped and sorted here as the layout says.
    void setDataSource(ReportData data);
    // Rows read anew for each rendering and laid out as they pass, already in
    // the layout's order: a group that comes again after it closed is a
    // ReportError, the layout's sort is the source's own, and totals can
    // stand only below their rows (group footers, the report footer).
    void setDataSource(RowSource rows);

    // The same report with its rows read now and held in memory: a copy
    // that another thread may lay out, since a query belongs to the thread
    // of its connection.
    Report held() const;

    // The paper, in tenths of a millimetre: length (height) first, as the
    // dot-matrix reports give it.
    void setUserPaperSize(int length, int width);

    // Each writes the whole file before it returns, replacing an existing one;
    // a failure leaves no file behind and throws. Pages are written as they
    // are laid out: memory holds a page, not the report.
    void exportPdf(const QString& path) const;
    // The PDF written into `device`, open for writing.
    void writePdf(QIODevice& device) const;
    void exportText(const QString& path, const TextExport& options = {}) const;

    // Draws every page on `device` (a printer, a PDF writer), starting a new
    // page for each but the first.
    void paint(QPagedPaintDevice& device) const;
    int pageCount() const;

    const PageSetup& pageSetup() const { return layout_.page; }
    // The printer the report prints on when none is named (empty: the
    // program's current printer); see choosePrinter.
    void setPrinter(const QString& deviceName) { printer_ = deviceName; }
    const QString& printer() const { return printer_; }
    // The layout's name, as printers and PDF files name the document.
    const QString& name() const { return layout_.name; }

    // The paginated text as it goes to a file (CRLF lines, pages separated by
    // form feeds).
    QString text(const TextExport& options) const;
    // The same text a page at a time (a form feed opens every page but the first).
    void textPages(const TextExport& options, const std::function<void(const QString&)>& page) const;

private:
    void writeCairoPdf(QIODevice& device) const;
    Band& band(const QString& name);

    Layout layout_;
    RowSource rows_;
    QString printer_;
};

// An installed printer: its device name and what the system says of it.
struct PrinterInfo {
    QString name;
    QString description;
};

// The dot-matrix printers the ledger reports go to: the last installed
// printer named in `names` (exactly, case and all) is given to the report
// and returned; empty when none is installed, and the report keeps its
// printer. CUPS queue names hold no blanks, so a name is matched against the
// printer's description as well. With `paperOnMatch` a match also sets the
// user paper size 2400 by 3500 (the dot-matrix stationery).
QString choosePrinter(Report& report, const QStringList& names, bool paperOnMatch,
                      const std::vector<PrinterInfo>& installed);

// The wide dot-matrix printers the offices keep for their text reports.
inline const QStringList kDotMatrixPrinters{QStringLiteral("EPSON LQ-2090 ESC/P 2 Ver 2.0"),
                                            QStringLiteral("Epson LQ-2070 ESC/P 2"),
                                            QStringLiteral("Epson LQ-1070 ESC/P 2")};
// The same with the plotter, which statements, invoices and the longer lists
// may go to as well.
inline const QStringList kDotMatrixAndPlotterPrinters{
    QStringLiteral("EPSON LQ-2090 ESC/P 2 Ver 2.0"), QStringLiteral("Epson LQ-2070 ESC/P 2"),
    QStringLiteral("Hewlett-Packard HP-GL/2 Plotter"), QStringLiteral("Epson LQ-1070 ESC/P 2")};

}  // namespace velto::report
