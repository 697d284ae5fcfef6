#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace velto::ui {

enum class Icon { None, Information, Question, Warning, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
    QString title;
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    // Enter answers No, not the first button: a question whose Yes loads or
    // removes what a slip of the key should not.
    bool defaultNo = false;
};

// Every message box, question, input box, file or folder choice, the hourglass
// pointer and progress captions go through the current provider: real Qt
// dialogs in the program, a script in the tests.
class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual Answer message(const Message& message, QWidget* parent) = 0;
    // Nothing when the user cancels.
    virtual std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial,
                                         bool secret, QWidget* parent) = 0;
    // Empty when the user cancels.
    virtual QString openFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent) = 0;
    virtual QStringList openFiles(const QString& title, const QString& folder, const QString& filter,
                                  QWidget* parent) = 0;
    virtual QString saveFile(const QString& title, const QString& path, const QString& filter, QWidget* parent) = 0;
    virtual QString folder(const QString& title, const QString& start, QWidget* parent) = 0;
    virtual void setBusy(bool busy) = 0;
    // Back to the normal pointer whatever work left the hourglass on.
    virtual void resetPointer() = 0;
    virtual void progress(const QString& caption) = 0;
};

// The provider in use; the program installs the Qt one at start, tests a script.
// File and folder choices reach it with their start settled (see startFolder)
// and the user's choice is remembered as their last folder.
DialogProvider& dialogs();
// Installs `provider` (not owned) and returns the one it replaces.
DialogProvider* setDialogProvider(DialogProvider* provider);

// Where a chooser opens: `folder` when it is an existing folder (the one a
// screen or the parameters name), else the user's last folder, else their
// home folder. Never the folder the program happened to be started in, which
// an empty start would give.
QString startFolder(const QString& folder);
// A chooser's filter that takes a pattern's names in either case: the
// exchanges name their files ".CSV" and ".TXT", the chooser matches as the
// system does, and a Linux desktop tells the cases apart.
// "Comma Files (*.csv)" gives "Comma Files (*.csv *.CSV)".
QString eitherCaseFilter(const QString& filter);
// Where the user's last folder is kept between sessions: an ini file of the
// user's own (the program sets one); without one, for this session only.
// What the session remembered before is dropped.
void setFolderMemory(const QString& settingsFile);

// The title of message boxes that have no title of their own.
QString applicationTitle();

// A message box: title, text, icon and buttons exactly as given.
Answer messageBox(const QString& title, const QString& text, Icon icon = Icon::Information,
                  Buttons buttons = Buttons::Ok, QWidget* parent = nullptr);
// The common refusal or completion message: information icon, OK.
void inform(const QString& title, const QString& text, QWidget* parent = nullptr);
// A Yes/No question with the question icon; true for Yes.
bool askYesNo(const QString& title, const QString& text, QWidget* parent = nullptr);

// The hourglass pointer for as long as it lives.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    // Puts the normal pointer back before the guard ends (before a message).
    void release();

private:
    DialogProvider* provider_;
};

}  // namespace velto::ui
