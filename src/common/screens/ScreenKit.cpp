#include "ScreenKit.h"

#include "common/ErrorReporter.h"
#include "platform/dialogs/QtDialogs.h"

#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace velto::ui {

bool guard(const std::function<void()>& body) {
    BusyPointer busy;
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        busy.release();
        ShowError(e);
        return false;
    }
}

int runModal(QDialog& window) {
    NormalPointer pointer;
    return window.exec();
}

void waitResponsive(const std::function<bool()>& done) {
    if (done())
        return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(50);
    loop.exec();
}

QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* textBox(QWidget* parent, int width) {
    auto* box = new QLineEdit(parent);
    if (width > 0)
        box->setMaxLength(width);
    return box;
}

QHBoxLayout* inRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    return row;
}

}  // namespace velto::ui
