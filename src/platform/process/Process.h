#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Other programs: the bulk loader, the sites' print batch files, a text
// editor, the desktop's opener. A program and its arguments go over as a
// list, each argument exactly as given: no shell ever reads them.
namespace velto::process {

class ProcessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The result of ShellAndWait once the program has ended (Windows' "wait
// object 0", which older site scripts test).
inline constexpr quint32 kEnded = 0;

// Starts `program` and waits until it ends. The program's windows keep
// painting meanwhile, but take no input. Throws ProcessError when the program
// cannot be started.
quint32 ShellAndWait(const QString& program, const QStringList& arguments = {}, const QString& workingFolder = {});

// How a program that runAndWait ran ended.
struct Finished {
    int exitCode = -1;
    bool crashed = false;
    QByteArray standardError;  // all it wrote there
    bool succeeded() const { return !crashed && exitCode == 0; }
};

// Starts `program` with `arguments` and, over this program's own
// environment, the variables of `environment`; waits until it ends. What it
// writes to its standard output and error is appended to the file `log` when
// one is named, and its standard error is kept. Throws ProcessError when the
// program cannot be started.
Finished runAndWait(const QString& program, const QStringList& arguments,
                    const QMap<QString, QString>& environment = {}, const QString& log = {});

// Starts `program` without waiting for it. Throws ProcessError when it cannot
// be started.
void StartProgram(const QString& program, const QStringList& arguments = {}, const QString& workingFolder = {});

// Opens a file or folder with the program the desktop uses for it; false
// when the desktop has none.
bool OpenAndExporeFile(const QString& path);

// Opens a web page in the desktop's browser. Only an http or https address
// is opened (a setting could otherwise name a program or a file to run);
// false when the address is refused or the desktop has no browser.
bool OpenWebAddress(const QString& address);

}  // namespace velto::process
