/*
 * Routes every question to the user through one replaceable provider and keeps the folder of the
 * last file choice. dialogs() hands out a SettledChoices, which settles the starting folder and
 * the filter, forwards the call to `current`, and remembers the folder of what was chosen. The
 * remembered folder lives in memory() and, once setFolderMemory names a file, in those settings
 * too. A provider must be set with setDialogProvider before a dialog is asked for, while
 * BusyPointer also works without one.
 */
#include "Dialogs.h"
#include "ImportDone.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <memory>
#include <stdexcept>

namespace velto::ui {

namespace {

// Not owned: nothing here deletes it, so whoever sets a provider keeps it alive while it is in
// use.
DialogProvider* current = nullptr;

const QString kLastFolderKey = QStringLiteral("Dialogs/LastFolder");

// Without a settings file the folder lasts in `last` until the program ends; with one,
// lastFolder() reads the file and not `last`.
struct FolderMemory {
    std::unique_ptr<QSettings> file;
    QString last;
};

FolderMemory& memory() {
    static FolderMemory m;
    return m;
}

QString lastFolder() {
    const FolderMemory& m = memory();
    return m.file ? m.file->value(kLastFolderKey).toString() : m.last;
}

// Nothing is remembered of a cancelled choice.
void rememberFolder(const QString& folder) {
    if (folder.isEmpty())
        return;
    FolderMemory& m = memory();
    m.last = QDir::cleanPath(folder);
    if (m.file) {
        m.file->setValue(kLastFolderKey, m.last);
        // Written out at once, so the choice does not wait for the settings object to be
        // destroyed.
        m.file->sync();
    }
}

// An empty or relative path is turned down, since Qt would resolve it against the program's
// working directory.
bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isAbsolute() && QDir(path).exists(); }

// A file proposed under a bare or relative name, or in a folder that is
// gone, is proposed under the same name in the folder a chooser starts in.
QString startFile(const QString& path) {
    const QFileInfo proposed(path);
    if (proposed.isAbsolute() && isFolder(proposed.absolutePath()))
        return path;
    // With "/data/bills" remembered, "out.csv" is proposed as "/data/bills/out.csv".
    return QDir(startFolder(QString())).filePath(proposed.fileName());
}

// Stands between the screens and the provider in use.
class SettledChoices final : public DialogProvider {
public:
    // `current` is read at each call, so a provider set later takes over even for callers that
    // kept the reference from dialogs(). It must not be null by then.
    Answer message(const Message& message, QWidget* parent) override { return current->message(message, parent); }
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial, bool secret,
                                 QWidget* parent) override {
        return current->input(title, prompt, initial, secret, parent);
    }
    QString openFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent) override {
        const QString file = current->openFile(title, startFolder(folder), eitherCaseFilter(filter), parent);
        rememberFolderOf(file);
        return file;
    }
    QStringList openFiles(const QString& title, const QString& folder, const QString& filter,
                          QWidget* parent) override {
        const QStringList files = current->openFiles(title, startFolder(folder), eitherCaseFilter(filter), parent);
        // The first file stands for the whole choice; an empty list means that nothing was chosen,
        // and the remembered folder stays.
        if (!files.isEmpty())
            rememberFolder(QFileInfo(files.first()).absolutePath());
        return files;
    }
    QString saveFile(const QString& title, const QString& path, const QString& filter, QWidget* parent) override {
        const QString file = current->saveFile(title, startFile(path), eitherCaseFilter(filter), parent);
        rememberFolderOf(file);
        return file;
    }
    QString folder(const QString& title, const QString& start, QWidget* parent) override {
        const QString chosen = current->folder(title, startFolder(start), parent);
        rememberFolder(chosen);
        return chosen;
    }
    void setBusy(bool busy) override { current->setBusy(busy); }
    void resetPointer() override { current->resetPointer(); }
    void progress(const QString& caption) override { current->progress(caption); }

private:
    static void rememberFolderOf(const QString& file) {
        if (!file.isEmpty())
            rememberFolder(QFileInfo(file).absolutePath());
    }
};

}  // namespace

DialogProvider& dialogs() {
    // The program sets the real dialogs, tests their script; a headless
    // command that would ask a question has a fault to report.
    if (!current)
        throw std::logic_error("no dialog provider is set: nobody can answer");
    static SettledChoices settled;
    return settled;
}

QString eitherCaseFilter(const QString& filter) {
    // Each "(...)" group's patterns, each followed by its other case where it has one.
    static const QRegularExpression group(QStringLiteral(R"(\(([^()]*)\))"));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : group.globalMatch(filter)) {
        QStringList patterns;
        for (const QString& pattern : m.captured(1).split(u' ', Qt::SkipEmptyParts)) {
            patterns << pattern;
            for (const QString& other : {pattern.toLower(), pattern.toUpper()})
                if (!patterns.contains(other))
                    patterns << other;
        }
        out += filter.mid(from, m.capturedStart(1) - from) + patterns.join(u' ');
        // Capture 1 leaves the parentheses out, so copying goes on from the closing one and the
        // text between groups is kept unchanged.
        from = m.capturedEnd(1);
    }
    return out + filter.mid(from);
}

QString startFolder(const QString& folder) {
    if (isFolder(folder))
        return QDir::cleanPath(folder);
    const QString last = lastFolder();
    // The remembered folder is tested again, as it may have been removed or unmounted since it was
    // stored.
    return isFolder(last) ? last : QDir::homePath();
}

void setFolderMemory(const QString& settingsFile) {
    FolderMemory& m = memory();
    m.file = settingsFile.isEmpty() ? nullptr : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    // The folder held so far is forgotten, so a change of settings file does not carry it over.
    m.last.clear();
}

// Returns the provider that was set before, so that a caller can put it back. Null is allowed and
// makes dialogs() throw.
DialogProvider* setDialogProvider(DialogProvider* provider) {
    DialogProvider* previous = current;
    current = provider;
    return previous;
}

QString applicationTitle() { return QCoreApplication::applicationName(); }

Message importDone(const QString& text) { return {QStringLiteral("Message"), text, Icon::Information, Buttons::Ok}; }

Answer messageBox(const QString& title, const QString& text, Icon icon, Buttons buttons, QWidget* parent) {
    return dialogs().message(Message{title, text, icon, buttons}, parent);
}

void inform(const QString& title, const QString& text, QWidget* parent) {
    messageBox(title, text, Icon::Information, Buttons::Ok, parent);
}

// Every answer other than Yes counts as no.
bool askYesNo(const QString& title, const QString& text, QWidget* parent) {
    return messageBox(title, text, Icon::Question, Buttons::YesNo, parent) == Answer::Yes;
}

// Work without windows (a command, a test of logic) has no pointer to show.
BusyPointer::BusyPointer() : provider_(current) {
    if (provider_)
        provider_->setBusy(true);
}

BusyPointer::~BusyPointer() { release(); }

// Speaks to the provider taken at construction, even if another has been set since. Clearing the
// pointer makes a second call do nothing, so an early release followed by the destructor ends the
// busy state once.
void BusyPointer::release() {
    if (provider_)
        provider_->setBusy(false);
    provider_ = nullptr;
}

}  // namespace velto::ui
