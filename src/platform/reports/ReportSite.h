#pragma once

#include <QDate>
#include <QString>
#include <optional>

class QWidget;

// What a site keeps of its own beside the program: report layouts that take
// the place of the built-in ones, and the way it prints text reports (the
// report as paginated text in "report.txt", printed by the site's print
// command on its dot-matrix printer).
namespace velto::report {

class Report;
struct TextExport;

struct Site {
    // The application folder: a site's own layout "<name>.json" found there
    // replaces the built-in one (see namedLayout). Empty: built-in layouts only.
    QString folder;
    // Where "report.txt" goes: the user's own folder, so that two users of
    // one installation never print each other's pages.
    QString printFolder;
    // The site's print program (older installations: "print.bat" of the
    // application folder). It runs in `printFolder`, where "report.txt"
    // lies, without a shell, with the page file's full path as its one
    // argument (older batch files read "report.txt" and pass it over), and is
    // not waited for.
    QString printCommand;
    // Where Export proposes its files: the user's own folder for them.
    // Empty: the user's last folder.
    QString exportFolder = {};
    // The command some firms print their vouchers with instead (older
    // installations: "printvou.bat"). Empty: "printvou.bat" beside the print
    // command.
    QString voucherPrintCommand = {};
    // The system's print queue ("lp"), which takes the page file where the
    // print command is missing: a site that names no print command of its
    // own prints on the machine's default printer. Empty: none.
    QString printQueue = {};
};

// The program sets the site once it knows its application folder and the
// site's settings. Until then: no site layouts, "print.bat" of the program's
// own folder, and "print" in the user's data folder.
void setSite(const Site& site);
Site site();

// "report.txt" of the site's print folder, made if missing: the one page
// file every text report and the firms' text contract notes are printed
// from. Throws ReportError when the folder cannot be made.
QString pageFilePath();

// Writes the report's text to "report.txt" in the site's print folder
// (replacing the last one), where the site's print command and the users'
// own tools read it; returns the file. Throws ReportError when it cannot be
// written. The page file of printing only: an Export asks for its own file
// (exportText).
QString writePrintFile(const Report& report, const TextExport& options);

// What every print that did not start says: "Nothing was printed: <why>.
// The page file is kept: <the page file>". The last page file is still
// there to print by hand.
QString nothingPrinted(const QString& why);

// Whether `command` can print: it is there, or it is the site's print
// command and the system's print queue takes its place.
bool canPrintWith(const QString& command);

// Writes the report's text, `linesPerPage` lines a page at `charactersPerInch`,
// to "report.txt" in the site's print folder (replacing the last one), then
// starts the print command. Returns the file written. Throws ReportError when
// the file cannot be written and process::ProcessError, saying that nothing
// was printed and where the page file is kept, when the command cannot be
// started.
QString dosPrint(const Report& report, int charactersPerInch, int linesPerPage);
QString dosPrint(const Report& report, const TextExport& options);
// The same, printed by `command` (a program of the site's own, started as the
// print command is) instead of the print command.
QString dosPrint(const Report& report, const TextExport& options, const QString& command);
// The same for a text the caller laid out itself (a line printer's cheque
// forms): written as it stands to "report.txt", then the print command.
QString dosPrintText(const QString& text);
// `bytes` written whole to "report.txt" of the print folder, replacing the
// last page file, and nothing started: a view some windows open in the
// program the system gives text files. Returns the file; throws ReportError
// when it cannot be written.
QString writePageFile(const QByteArray& bytes);

// The print route of the screens that print through a batch file of their
// own: the report's text to "report.txt" of the print folder (replacing the
// last page file), then the site's batch file `batch` as startSiteBatch
// starts it; with `ifKept` a batch file that is missing is passed over.
// Returns the page file. Throws as dosPrint and startSiteBatch do. An
// Export never writes the page file: it asks for its own (exportText).
QString printThroughBatch(const Report& report, const TextExport& options, const QString& batch, bool ifKept = false);

// Starts the site's batch file `name` ("printcont.bat") from the folder of
// its print command, in the print folder where the page file lies, without
// a shell and without waiting, as the print command is started; "print.bat"
// is the print command itself, with the print queue in its place where it
// is missing. Throws process::ProcessError, in nothingPrinted's words, when
// it is missing or cannot start; the page file stays.
void startSiteBatch(const QString& name);
// The same for a batch file a site may keep or not ("printview.bat"): one
// that is missing is passed over. True when it was started.
bool startSiteBatchIfKept(const QString& name);

// Every Export names its file here: "<title> <dd-mm-yyyy><extension>" (`day`
// the report's date; without one "<title><extension>"), each character no
// file name may hold made a blank, so that one export never silently
// replaces another of another report or day.
QString exportFileName(const QString& title, const QDate& day, const QString& extension);

// The file an export of `extension` writes when the user named `file`. A
// workbook is ".xlsx" whatever other kind its name ends in ("x.csv" and the
// older "x.xls" are "x.xlsx"), for a workbook is what it holds; another
// export keeps an extension typed on purpose (a text export of a report
// offered as PDF). A name without one gets `extension`.
QString exportFileNamed(const QString& file, const QString& extension);

// The file a report's Export writes, asked through the dialog layer: it
// proposes exportFileName in the site's export folder, made if missing. The
// chooser asks before it replaces a file; a name it gave that
// exportFileNamed changes is another file, and the user is asked again when
// that one is there. Empty when the user cancels.
QString chooseExportFile(const QString& title, const QDate& day, const QString& extension, QWidget* parent);
// The same, proposing `proposed` as it stands: a file whose name the bank or
// the exchange fixes, in the folder the screen shows.
QString chooseExportFile(const QString& proposed, const QString& extension, QWidget* parent);

// The file of an export that writes one file a client and asks for none
// (the day's GST invoices): exportFileName in the site's export folder, made
// if missing. Another day's files are other files.
QString datedExportFile(const QString& title, const QDate& day, const QString& extension);

// The file an Export writes where its window keeps a box for it (the
// front-office files, the carried-forward trade file): the typed file named
// by exportFileNamed. A file already there is replaced only when the user
// says so: std::nullopt when he keeps it. A blank box, or a folder that is
// not there, is the export's to refuse in its own words.
std::optional<QString> typedExportFile(const QString& typed, const QString& extension, QWidget* parent);
// The same for an export that writes the typed name with `extension` added
// whatever it ends in (the front-office files write "<box>.txt"): the user
// is asked about that file; the answer is the name as typed, which the
// export takes.
std::optional<QString> typedExportBase(const QString& typed, const QString& extension, QWidget* parent);

// Export of a report as paginated text: the file asked through
// chooseExportFile (".txt"), then written whole. The file written, or empty
// when the user cancelled. Throws ReportError when it cannot be written.
QString exportText(const Report& report, const TextExport& options, const QString& title, const QDate& day,
                   QWidget* parent);

// `name` in the site's export folder, made if missing; in the user's last
// folder where the site has none or it cannot be made.
QString exportPath(const QString& name);

}  // namespace velto::report
