/*
 * Carries out the program's dialog requests with Qt's boxes and choosers, translating the neutral
 * Buttons, Icon and Answer values to Qt's and back. Each dialog that waits for the user first puts
 * a NormalPointer on Qt's stack of override cursors, which covers an hourglass below it and
 * uncovers it again when the call returns. The hourglass is counted in busyDepth_, so nested work
 * can ask for it freely. showNotice stands apart: it returns at once and leaves its box to delete
 * itself.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStatusBar>

namespace velto::ui {

namespace {

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only by a value outside the enumerators, since the switch answers all of them; the
    // box then still has a button to close it.
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Abort:
        return Answer::Abort;
    case QMessageBox::Ignore:
        return Answer::Ignore;
    // Takes QMessageBox::Ok and whatever other code exec() may give.
    default:
        return Answer::Ok;
    }
}

// activeWindow() is null while no window of the program is active; the dialog then has no parent.
QWidget* parentOr(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }

}  // namespace

NormalPointer::NormalPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }

NormalPointer::~NormalPointer() { QApplication::restoreOverrideCursor(); }

Answer QtDialogs::message(const Message& message, QWidget* parent) {
    NormalPointer pointer;
    QMessageBox box(standardIcon(message.icon), message.title, message.text, standardButtons(message.buttons),
                    parentOr(parent));
    // Lets the user mark and copy the text, such as an error to pass on.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (message.defaultNo)
        box.setDefaultButton(QMessageBox::No);
    return answerOf(box.exec());
}

// Takes only title, text and icon from the message: the box has an OK button whatever `buttons`
// says, as nobody receives an answer.
void showNotice(const Message& message, QWidget* parent) {
    auto* box =
        new QMessageBox(standardIcon(message.icon), message.title, message.text, QMessageBox::Ok, parentOr(parent));
    // No caller keeps the pointer, so closing the box is what frees it; a parent destroyed earlier
    // takes the box with it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->show();
}

std::optional<QString> QtDialogs::input(const QString& title, const QString& prompt, const QString& initial,
                                        bool secret, QWidget* parent) {
    NormalPointer pointer;
    // Tells a cancelled box from an empty entry: getText returns an empty string for both, and
    // only the second may come back as a value.
    bool ok = false;
    const QString text = QInputDialog::getText(parentOr(parent), title, prompt,
                                               secret ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtDialogs::openFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent) {
    NormalPointer pointer;
    return QFileDialog::getOpenFileName(parentOr(parent), title, folder, filter);
}

QStringList QtDialogs::openFiles(const QString& title, const QString& folder, const QString& filter, QWidget* parent) {
    NormalPointer pointer;
    return QFileDialog::getOpenFileNames(parentOr(parent), title, folder, filter);
}

QString QtDialogs::saveFile(const QString& title, const QString& path, const QString& filter, QWidget* parent) {
    NormalPointer pointer;
    return QFileDialog::getSaveFileName(parentOr(parent), title, path, filter);
}

QString QtDialogs::folder(const QString& title, const QString& start, QWidget* parent) {
    NormalPointer pointer;
    return QFileDialog::getExistingDirectory(parentOr(parent), title, start);
}

// Only the outermost pair touches the cursor: true, true, false, false takes the depth through 1,
// 2, 1, 0, setting the hourglass at the first call and restoring at the last. A false at depth 0
// is ignored, so it cannot take off a cursor that someone else set.
void QtDialogs::setBusy(bool busy) {
    if (busy) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        --busyDepth_;
        if (busyDepth_ == 0)
            QApplication::restoreOverrideCursor();
    }
}

void QtDialogs::resetPointer() {
    while (busyDepth_ > 0) {
        --busyDepth_;
        QApplication::restoreOverrideCursor();
    }
}

// The bar is held by a QPointer, which turns null when the status bar is destroyed; events are
// processed even then. Clicks and keys wait, but timers and other posted events can run inside
// this call, so callers must be ready for that.
void QtDialogs::progress(const QString& caption) {
    if (progressBar_)
        progressBar_->showMessage(caption);
    // Long work runs on the window thread: let the caption paint.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace velto::ui
