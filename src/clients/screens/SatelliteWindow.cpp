#include "SatelliteWindow.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::clients {

SatelliteWindow::SatelliteWindow(const QString& name, const QString& caption, std::span<const SatelliteField> fields,
                                 ClientSatellite store, QWidget* parent)
    : QDialog(parent), form(this, fields), store_(std::move(store)) {
    setObjectName(name);
    setWindowTitle(caption);

    Text3 = ui::textBox(this, 10);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setReadOnly(true);
    Text3->setEnabled(false);
    cmdSave = ui::button(QStringLiteral("Save(F9)"), this);
    cmdRefresh = ui::button(QStringLiteral("Refresh(F2)"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(cmdSave, &QPushButton::clicked, this, &SatelliteWindow::cmdSave_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &SatelliteWindow::cmdRefresh_Click);
    connect(cmdExit, &QPushButton::clicked, this, &SatelliteWindow::reject);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, &SatelliteWindow::cmdSave_Click);
    options->addAction(QStringLiteral("Exit"), this, &SatelliteWindow::reject);

    head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Code"), this));
    head->addWidget(Text3);
    layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(head);
}

void SatelliteWindow::showdata() {
    if (Text3->text().isEmpty())
        return;
    ui::guard([&] {
        if (const auto row = store_.load(Text3->text()))
            form.show(shown(*row));
    });
}

void SatelliteWindow::cmdSave_Click() {
    if (Text3->text().isEmpty())
        return;
    if (!ui::guard([&] { store_.save(Text3->text(), stored(form.values())); }))
        return;
    ui::inform(QStringLiteral("Message"), QStringLiteral("Details Successfully Saved"), this);
    cmdRefresh_Click();
}

void SatelliteWindow::cmdRefresh_Click() { ClearTextBoxes(this); }

}  // namespace velto::clients
