/*
 * Takes the path of a CSV file, typed or chosen in a dialog, and hands it to importWarehouseCodes,
 * which does the importing. While that runs, a callback writes the lines reached into the same
 * label that receives the row count after a successful run. The menu actions click the buttons
 * instead of calling the handlers, so both ways in follow one path.
 */
#include "WAREHOUSE_imp.h"

#include "commodity/warehouses/WarehouseImport.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::commodity {

WAREHOUSE_imp::WAREHOUSE_imp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("WAREHOUSE_imp"));
    setWindowTitle(QStringLiteral("WAREHOUSE"));

    TxtFileName = new QLineEdit(this);
    CmdOpenFile = ui::button(QStringLiteral("..."), this);
    CmdOpenFile->setToolTip(QStringLiteral("Open File To Import"));
    LblNOR = new QLabel(this);
    CmdImport = ui::button(QStringLiteral("Import(F9)"), this);
    CmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(CmdOpenFile, &QPushButton::clicked, this, &WAREHOUSE_imp::CmdOpenFile_Click);
    connect(CmdImport, &QPushButton::clicked, this, &WAREHOUSE_imp::CmdImport_Click);
    connect(CmdExit, &QPushButton::clicked, this, &WAREHOUSE_imp::close);

    auto* menuBar = new QMenuBar(this);
    auto* m_option = menuBar->addMenu(QStringLiteral("&Options"));
    // Because the action clicks the button, F9 has no effect while CmdImport_Click keeps that
    // button disabled.
    m_import = m_option->addAction(QStringLiteral("Import"), CmdImport, &QPushButton::click);
    m_import->setShortcut(Qt::Key_F9);
    m_exit = m_option->addAction(QStringLiteral("Exit"), CmdExit, &QPushButton::click);

    auto* path = new QHBoxLayout;
    path->addWidget(TxtFileName);
    path->addWidget(CmdOpenFile);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("File Name"), path);
    form->addRow(QStringLiteral("Records"), LblNOR);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdImport);
    buttons->addWidget(CmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void WAREHOUSE_imp::CmdOpenFile_Click() {
    const QString path = ui::dialogs().openFile(QStringLiteral("Open"), QString(), QStringLiteral("*.CSV"), this);
    if (!path.isEmpty())
        TxtFileName->setText(path);
}

void WAREHOUSE_imp::CmdImport_Click() {
    CmdImport->setEnabled(false);
    RunResult result;
    {
        // Lives only in this inner block, so it is gone before the message box opens.
        ui::BusyPointer busy;
        WarehouseImportRequest request;
        request.path = TxtFileName->text();
        request.progress = [this](qint64 lines) {
            LblNOR->setText(QString::number(lines));
            // setText only schedules a redraw for the event loop, which gets no turn during the
            // import; repaint draws the count at once.
            LblNOR->repaint();
        };
        result = importWarehouseCodes(session_, request);
    }
    // Any other outcome leaves the last progress count on show.
    if (result.outcome == Outcome::Done)
        LblNOR->setText(QString::number(result.rows));
    ui::messageBox(result.message.title, result.message.text, result.message.icon, result.message.buttons, this);
    CmdImport->setEnabled(true);
}

}  // namespace velto::commodity
