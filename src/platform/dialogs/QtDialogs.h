#pragma once

#include "Dialogs.h"

#include <QPointer>
#include <QStatusBar>

namespace velto::ui {

// The normal pointer for as long as it lives, whatever work is under way: a
// message or a window the user works in must be readable.
class NormalPointer {
public:
    NormalPointer();
    ~NormalPointer();
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;
};

// A message box left standing without a wait: the program's notices.
void showNotice(const Message& message, QWidget* parent);

// The program's dialogs: Qt's own message boxes, input boxes and file choosers.
class QtDialogs final : public DialogProvider {
public:
    Answer message(const Message& message, QWidget* parent) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial, bool secret,
                                 QWidget* parent) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent) override;
    QStringList openFiles(const QString& title, const QString& folder, const QString& filter, QWidget* parent) override;
    QString saveFile(const QString& title, const QString& path, const QString& filter, QWidget* parent) override;
    QString folder(const QString& title, const QString& start, QWidget* parent) override;
    void setBusy(bool busy) override;
    void resetPointer() override;
    void progress(const QString& caption) override;

    // Where progress captions appear (the main window's status bar).
    void setProgressBar(QStatusBar* bar) { progressBar_ = bar; }

private:
    QPointer<QStatusBar> progressBar_;
    int busyDepth_ = 0;
};

}  // namespace velto::ui
