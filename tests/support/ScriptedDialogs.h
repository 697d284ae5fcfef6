#pragma once

#include "platform/dialogs/Dialogs.h"

#include <deque>
#include <vector>

namespace velto::test {

// Dialogs for tests: every message is recorded with its title, text, icon and
// buttons; questions, inputs and file choices are answered from queues the
// test fills. A question nobody scripted fails the test and answers No/Cancel.
class ScriptedDialogs final : public ui::DialogProvider {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    std::vector<ui::Message> messages;
    std::deque<ui::Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<QString> files;  // answers to openFile/saveFile/folder
    // Where each chooser was asked to start, in order: a folder, or for a
    // saveFile the file it proposed.
    QStringList chooserStarts;
    std::vector<QString> progressCaptions;
    int busyDepth = 0;

    // Texts of the recorded messages, in order.
    QStringList texts() const;
    const ui::Message& last() const;

    ui::Answer message(const ui::Message& message, QWidget* parent) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial, bool secret,
                                 QWidget* parent) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent) override;
    QStringList openFiles(const QString& title, const QString& folder, const QString& filter, QWidget* parent) override;
    QString saveFile(const QString& title, const QString& path, const QString& filter, QWidget* parent) override;
    QString folder(const QString& title, const QString& start, QWidget* parent) override;
    void setBusy(bool busy) override { busyDepth += busy ? 1 : (busyDepth > 0 ? -1 : 0); }
    void resetPointer() override { busyDepth = 0; }
    void progress(const QString& caption) override { progressCaptions.push_back(caption); }

private:
    ui::DialogProvider* previous_;
    QString nextFile(const QString& start);
};

}  // namespace velto::test
