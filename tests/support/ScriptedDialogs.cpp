/*
 * Stands in for the program's dialogs while it lives, recording what is asked and answering from
 * queues. The constructor installs it as the provider and keeps the previous one. Each answer is
 * taken from the front of its queue, so a test fills the queues in the order the code will ask;
 * the file and folder choosers share one queue through nextFile.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace velto::test {

// Each test starts with no last folder of an earlier one.
ScriptedDialogs::ScriptedDialogs() : previous_(ui::setDialogProvider(this)) { ui::setFolderMemory(QString()); }

// Nested instances must end in reverse order, or a provider already gone would be put back.
ScriptedDialogs::~ScriptedDialogs() { ui::setDialogProvider(previous_); }

QStringList ScriptedDialogs::texts() const {
    QStringList list;
    for (const auto& m : messages)
        list << m.text;
    return list;
}

const ui::Message& ScriptedDialogs::last() const {
    // Static, so that the returned reference stays valid when nothing was recorded.
    static const ui::Message none;
    return messages.empty() ? none : messages.back();
}

ui::Answer ScriptedDialogs::message(const ui::Message& message, QWidget*) {
    messages.push_back(message);
    // A plain notice takes nothing from `answers`; only real questions need scripting.
    if (message.buttons == ui::Buttons::Ok)
        return ui::Answer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "unscripted question: " << message.text.toStdString();
        return message.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Cancel;
    }
    const ui::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::input(const QString& title, const QString& prompt, const QString&, bool,
                                              QWidget*) {
    if (inputs.empty()) {
        ADD_FAILURE() << "unscripted input box: " << title.toStdString() << " / " << prompt.toStdString();
        return std::nullopt;
    }
    const bool answered = inputs.front().has_value();  // false: the user cancels
    const QString text = inputs.front().value_or(QString());
    inputs.pop_front();
    if (!answered)
        return std::nullopt;
    return text;
}

QString ScriptedDialogs::nextFile(const QString& start) {
    chooserStarts << start;
    if (files.empty()) {
        ADD_FAILURE() << "unscripted file choice";
        return {};
    }
    QString file = files.front();
    files.pop_front();
    return file;
}

QString ScriptedDialogs::openFile(const QString&, const QString& folder, const QString&, QWidget*) {
    return nextFile(folder);
}

QStringList ScriptedDialogs::openFiles(const QString&, const QString& folder, const QString&, QWidget*) {
    const QString file = nextFile(folder);
    // One queued entry can name several files: "a\nb" gives two. The empty case is apart because
    // splitting an empty text would give a list of one empty name.
    return file.isEmpty() ? QStringList() : file.split(QLatin1Char('\n'));
}

QString ScriptedDialogs::saveFile(const QString&, const QString& path, const QString&, QWidget*) {
    return nextFile(path);
}

QString ScriptedDialogs::folder(const QString&, const QString& start, QWidget*) { return nextFile(start); }

}  // namespace velto::test
