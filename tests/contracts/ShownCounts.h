#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QStringList>

namespace velto::contracts {

// What a notes window shows at each step of its run, "processed generated
// rejected": read once the step lets the window paint, as the user sees it.
struct ShownCounts {
    QStringList steps;

    ShownCounts(QProgressBar* bar, const QLabel* processed, const QLabel* generated, const QLabel* rejected) {
        // Each step moves the bar; emptied, the bar is heard from the first.
        bar->reset();
        QObject::connect(
            bar, &QProgressBar::valueChanged, bar,
            [this, processed, generated, rejected] {
                steps << QStringList{processed->text(), generated->text(), rejected->text()}.join(u' ');
            },
            Qt::QueuedConnection);
    }
};

}  // namespace velto::contracts
