#include "Dialogs.h"

#include <QCoreApplication>
#include <stdexcept>

namespace velto::ui {

namespace {
DialogProvider* current = nullptr;
}

DialogProvider& dialogs() {
    // The program sets the real dialogs, tests their script; a headless
    // command that would ask a question has a fault to report.
    if (!current)
        throw std::logic_error("no dialog provider is set: nobody can answer");
    return *current;
}

DialogProvider* setDialogProvider(DialogProvider* provider) {
    DialogProvider* previous = current;
    current = provider;
    return previous;
}

QString applicationTitle() { return QCoreApplication::applicationName(); }

Answer messageBox(const QString& title, const QString& text, Icon icon, Buttons buttons, QWidget* parent) {
    return dialogs().message(Message{title, text, icon, buttons}, parent);
}

void inform(const QString& title, const QString& text, QWidget* parent) {
    messageBox(title, text, Icon::Information, Buttons::Ok, parent);
}

bool askYesNo(const QString& title, const QString& text, QWidget* parent) {
    return messageBox(title, text, Icon::Question, Buttons::YesNo, parent) == Answer::Yes;
}

// Work without windows (a command, a test of logic) has no pointer to show.
BusyPointer::BusyPointer() : provider_(current) {
    if (provider_)
        provider_->setBusy(true);
}

BusyPointer::~BusyPointer() { release(); }

void BusyPointer::release() {
    if (provider_)
        provider_->setBusy(false);
    provider_ = nullptr;
}

}  // namespace velto::ui
