#include "Dialogs.h"

#include "QtDialogs.h"

#include <QCoreApplication>

namespace velto::ui {

namespace {
DialogProvider* current = nullptr;
}

DialogProvider& dialogs() {
    if (!current) {
        static QtDialogs qtDialogs;
        current = &qtDialogs;
    }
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

BusyPointer::BusyPointer() { dialogs().setBusy(true); }

BusyPointer::~BusyPointer() { release(); }

void BusyPointer::release() {
    if (active_)
        dialogs().setBusy(false);
    active_ = false;
}

}  // namespace velto::ui
