#include "ProceedWindow.h"

#include "common/screens/ScreenKit.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

ProceedButtons layOutProceedWindow(QDialog* window, QFormLayout* fields, const std::function<void()>& proceed) {
    window->setFont(QFont(QStringLiteral("Verdana")));
    ProceedButtons b{ui::button(QStringLiteral("Proceed(F9)"), window),
                     ui::button(QStringLiteral("Exit(Esc)"), window)};
    QObject::connect(b.proceed, &QPushButton::clicked, window, proceed);
    QObject::connect(b.exit, &QPushButton::clicked, window, &QDialog::reject);
    auto* bar = new QMenuBar(window);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Proceed"), window, proceed)->setShortcut(Qt::Key_F9);
    options->addAction(QStringLiteral("Exit"), window, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b.proceed);
    buttons->addWidget(b.exit);
    auto* layout = new QVBoxLayout(window);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    return b;
}

}  // namespace velto::billing
