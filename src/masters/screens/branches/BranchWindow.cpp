/*
 * Runs the schema steps of a window under ui::guard and remembers whether they went through, so
 * that showModal passes over a window whose tables could not be completed.
 */
#include "BranchWindow.h"

#include "common/SchemaSteps.h"
#include "common/screens/ScreenKit.h"

namespace velto::masters {

void BranchWindow::prepare(const QList<schema::Step>& steps) {
    opened_ = ui::guard([&] { ensure(session_, steps); });
}

void BranchWindow::tabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void showModal(BranchWindow& window) {
    if (window.opened())
        ui::runModal(window);
}

}  // namespace velto::masters
