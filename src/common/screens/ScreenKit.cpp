#include "ScreenKit.h"

#include "common/ErrorReporter.h"
#include "platform/dialogs/QtDialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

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
