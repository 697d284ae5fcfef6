#pragma once

#include <QString>

// What a site keeps of its own beside the program: report layouts that take
// the place of the built-in ones, and the way it prints text reports (the
// report as paginated text in "report.txt", printed by the site's print
// command on its dot-matrix printer).
namespace velto::report {

class Report;

struct Site {
    // The application folder: a site's own layout "<name>.json" found there
    // replaces the built-in one (see namedLayout). Empty: built-in layouts only.
    QString folder;
    // Where "report.txt" goes: the user's own folder, so that two users of
    // one installation never print each other's pages.
    QString printFolder;
    // The site's print program (older installations: "print.bat" of the
    // application folder). It runs in `printFolder`, without a shell and
    // without arguments, and is not waited for.
    QString printCommand;
};

// The program sets the site once it knows its application folder and the
// site's settings. Until then: no site layouts, "print.bat" of the program's
// own folder, and "print" in the user's data folder.
void setSite(const Site& site);
Site site();

// Writes the report's text, `linesPerPage` lines a page at `charactersPerInch`,
// to "report.txt" in the site's print folder (replacing the last one), then
// starts the print command. Returns the file written. Throws ReportError when
// the file cannot be written and process::ProcessError when the command
// cannot be started.
QString dosPrint(const Report& report, int charactersPerInch, int linesPerPage);

}  // namespace velto::report
