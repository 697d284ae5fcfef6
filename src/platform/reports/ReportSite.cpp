/*
 * Holds one process-wide site setting and turns it into page files, started print programs and
 * export file names. A print takes two steps in a fixed order: the text is written to the page
 * file in the print folder, then a program is started with that file's path, so the write must
 * succeed before the start. An export instead builds a proposed name, lets the user choose,
 * settles the extension and asks before another file is replaced. File trouble surfaces as
 * ReportError, a program that cannot start as process::ProcessError.
 */
#include "ReportSite.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include "Report.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/process/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <optional>

namespace velto::report {

namespace {

// An empty optional means that setSite has not run yet, which differs from a site whose fields are
// empty: such a site is used as given, without the defaults of site().
std::optional<Site>& configured() {
    static std::optional<Site> s;
    return s;
}

}  // namespace

void setSite(const Site& s) { configured() = s; }

Site site() {
    if (const std::optional<Site>& s = configured())
        return *s;
    // These values are positional (folder, printFolder, printCommand), so reordering the members
    // of Site would silently shift them. They are worked out anew on each call until a site is
    // set.
    return {
        {},
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("print")),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("print.bat"))};
}

namespace {

// Only names the file: unlike pageFilePath it makes no folder and throws no ReportError, so the
// failure messages can use it.
QString keptPageFile() { return QDir(site().printFolder).filePath(QStringLiteral("report.txt")); }

[[noreturn]] void notPrinted(const QString& why) { throw process::ProcessError(nothingPrinted(why).toStdString()); }

// The site's print command where it is there, else the system's print queue
// in its place.
QString printProgram(const QString& command) {
    if (QFileInfo(command).isFile())
        return command;
    const Site s = site();
    // The comparison is on the exact string: another spelling of the same path gets no queue. An
    // empty result, also when the site has no queue, means that nothing can print.
    return command == s.printCommand ? s.printQueue : QString();
}

// Every print starts here: the program named, or for the site's print
// command the system's print queue where the command is missing.
void startPrintCommand(const QString& command = site().printCommand) {
    // The default argument is evaluated at each call, so a site set later is picked up. The check
    // for a missing program stands outside the try block, or its message would be wrapped in
    // "Nothing was printed" twice.
    const QString program = printProgram(command);
    if (program.isEmpty())
        notPrinted(QStringLiteral("the print command %1 is missing and no print queue takes its place")
                       .arg(QDir::toNativeSeparators(command)));
    try {
        process::StartProgram(program, {keptPageFile()}, site().printFolder);
    } catch (const process::ProcessError& e) {
        notPrinted(QString::fromStdString(e.what()));
    }
}

// A site's batch file beside its print command. "print.bat" is the print
// command itself, whatever velto.ini names: the screens of older
// installations name it so, and it falls back to the print queue.
QString siteBatch(const QString& name) {
    const QString command = site().printCommand;
    if (name.compare(QLatin1String("print.bat"), Qt::CaseInsensitive) == 0)
        return command;
    // With the command "/opt/site/print.bat", "printcont.bat" becomes "/opt/site/printcont.bat".
    return QFileInfo(command).dir().filePath(name);
}

}  // namespace

QString nothingPrinted(const QString& why) {
    // Both values go in through one arg call, so a "%2" inside the reason is not taken for a place
    // marker.
    return QStringLiteral("Nothing was printed: %1. The page file is kept: %2")
        .arg(why, QDir::toNativeSeparators(keptPageFile()));
}

bool canPrintWith(const QString& command) { return !printProgram(command).isEmpty(); }

void startSiteBatch(const QString& name) { startPrintCommand(siteBatch(name)); }

bool startSiteBatchIfKept(const QString& name) {
    // For "print.bat" this tests the print command's own file, so where that is missing the result
    // is false and the print queue is not tried.
    if (!QFileInfo(siteBatch(name)).isFile())
        return false;
    startSiteBatch(name);
    return true;
}

QString pageFilePath() {
    const QString folder = site().printFolder;
    if (!files::makePrivateFolder(folder))
        throw ReportError(QStringLiteral("the folder %1 cannot be made").arg(folder));
    return QDir(folder).filePath(QStringLiteral("report.txt"));
}

QString writePrintFile(const Report& report, const TextExport& options) {
    const QString file = pageFilePath();
    // An exception here leaves the printing callers before they start a command, so the previous
    // report's pages are not sent in place of this one.
    report.exportText(file, options);
    return file;
}

// The file is returned even when a missing batch file was passed over; the caller is not told
// which happened.
QString printThroughBatch(const Report& report, const TextExport& options, const QString& batch, bool ifKept) {
    const QString file = writePrintFile(report, options);
    if (ifKept)
        startSiteBatchIfKept(batch);
    else
        startSiteBatch(batch);
    return file;
}

QString writePageFile(const QByteArray& bytes) {
    const QString file = pageFilePath();
    files::SaveFile out(file);
    // The order matters: nothing is written unless the file opened, and a short write skips the
    // commit.
    if (!files::openPrivate(out) || out.write(bytes) != bytes.size() || !out.commit())
        throw ReportError(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
    return file;
}

QString dosPrintText(const QString& text) {
    const QString file = writePageFile(text.toUtf8());
    startPrintCommand();
    return file;
}

QString dosPrint(const Report& report, int charactersPerInch, int linesPerPage) {
    // Designated initialisers must follow the order in which TextExport declares its members, so
    // they stand the other way round from the parameters.
    return dosPrint(report, {.linesPerPage = linesPerPage, .charactersPerInch = charactersPerInch});
}

QString dosPrint(const Report& report, const TextExport& options) {
    const QString file = writePrintFile(report, options);
    startPrintCommand();
    return file;
}

QString dosPrint(const Report& report, const TextExport& options, const QString& command) {
    const QString file = writePrintFile(report, options);
    startPrintCommand(command);
    return file;
}

QString exportFileName(const QString& title, const QDate& day, const QString& extension) {
    // A caption such as "Debtor/Creditor List" names a file, not a folder.
    QString named = title.trimmed();
    // Replacing comes before simplified(), which then folds the blanks it leaves: "A: B" turns
    // into "A  B" and ends as "A B". With 5 April 2025 and ".txt", "Debtor/Creditor List" gives
    // "Debtor Creditor List 05-04-2025.txt".
    named.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])")), QStringLiteral(" "));
    named = named.simplified();
    if (day.isValid())
        named += QLatin1Char(' ') + day.toString(QStringLiteral("dd-MM-yyyy"));
    return named + extension;
}

QString datedExportFile(const QString& title, const QDate& day, const QString& extension) {
    return exportPath(exportFileName(title, day, extension));
}

QString chooseExportFile(const QString& title, const QDate& day, const QString& extension, QWidget* parent) {
    return chooseExportFile(datedExportFile(title, day, extension), extension, parent);
}

QString exportFileNamed(const QString& file, const QString& extension) {
    if (extension.isEmpty() || file.endsWith(extension, Qt::CaseInsensitive))
        return file;
    // What follows a name's last point is a kind of file when it is a short
    // word ("csv", "xls"); "05.04.2025" is part of the name.
    static const QRegularExpression kind(QStringLiteral(R"(\.[A-Za-z]{2,4}$)"));
    const QString name = QFileInfo(file).fileName();
    const QRegularExpressionMatch typed = kind.match(name);
    // "Report 05.04.2025" has no match, since only letters count, and becomes "Report
    // 05.04.2025.txt" for a text export.
    if (!typed.hasMatch())
        return file + extension;
    if (extension.compare(QLatin1String(".xlsx"), Qt::CaseInsensitive) != 0)
        return file;
    // The match ends the name and so the whole path too, which is why its length can be cut from
    // `file`: "x.csv" loses four characters and becomes "x.xlsx".
    return file.chopped(typed.capturedLength()) + extension;
}

namespace {

// Whether the user lets the export replace `named`, which is there.
bool replaceAsked(const QString& named, QWidget* parent) {
    return ui::askYesNo(
        QStringLiteral("Export"),
        QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(named)), parent);
}

}  // namespace

QString chooseExportFile(const QString& proposed, const QString& extension, QWidget* parent) {
    // mid(1) drops the point for the label: ".txt" gives "TXT (*.txt);;All files (*)".
    const QString filter = extension.isEmpty()
                               ? QStringLiteral("All files (*)")
                               : QStringLiteral("%1 (*%2);;All files (*)").arg(extension.mid(1).toUpper(), extension);
    const QString chosen = ui::dialogs().saveFile(QStringLiteral("Export"), proposed, filter, parent);
    if (chosen.isEmpty())
        return chosen;
    // The chooser asked about the name as typed; the file may be another one.
    const QString named = exportFileNamed(chosen, extension);
    // If the user picks "x.xls" for a workbook, the file written is "x.xlsx", which the chooser
    // did not ask about. An unchanged name is not asked about twice. A refusal returns the same
    // empty string as a cancel.
    if (named != chosen && QFileInfo::exists(named) && !replaceAsked(named, parent))
        return {};
    return named;
}

// Callers must tell two results apart: an empty string is a blank box, std::nullopt a refusal to
// replace the file.
std::optional<QString> typedExportFile(const QString& typed, const QString& extension, QWidget* parent) {
    const QString file = typed.trimmed();
    if (file.isEmpty())
        return file;
    const QString named = exportFileNamed(QDir::fromNativeSeparators(file), extension);
    // No chooser has asked before this point, so the question is put for an existing file even
    // when the typed name was not changed.
    if (QFileInfo::exists(named) && !replaceAsked(named, parent))
        return std::nullopt;
    return named;
}

std::optional<QString> typedExportBase(const QString& typed, const QString& extension, QWidget* parent) {
    const QString base = typed.trimmed();
    // The extension is added for the check only: "trade.txt" with ".txt" asks about
    // "trade.txt.txt" but returns "trade.txt", and the export must add the extension itself.
    const QString written = QDir::fromNativeSeparators(base) + extension;
    if (!base.isEmpty() && QFileInfo::exists(written) && !replaceAsked(written, parent))
        return std::nullopt;
    return base;
}

QString exportText(const Report& report, const TextExport& options, const QString& title, const QDate& day,
                   QWidget* parent) {
    const QString file = chooseExportFile(title, day, QStringLiteral(".txt"), parent);
    if (!file.isEmpty())
        report.exportText(file, options);
    return file;
}

QString exportPath(const QString& name) {
    const QString folder = site().exportFolder;
    // The empty test comes first so that no folder is made from an empty path. The folder is made
    // when a name is proposed, so it stays even if the user then cancels.
    if (folder.isEmpty() || !files::makePrivateFolder(folder))
        return QDir(ui::startFolder(QString())).filePath(name);
    return QDir(folder).filePath(name);
}

}  // namespace velto::report
