/*
 * Collects a folder and a file name, has the backup written there under the session's database
 * log-on, and opens the resulting log on request. Command1_Click checks both boxes before any work
 * starts and reports the dump file at the end. Command3_Click finds the log through logPath, which
 * builds its path from the same two boxes.
 */
#include "backup.h"

#include "common/screens/ScreenKit.h"
#include "platform/db/Backup.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileNames.h"
#include "platform/process/Process.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::utilities {

namespace {
void information(const char* text, QWidget* parent) {
    ui::inform(QStringLiteral("Information"), QString::fromLatin1(text), parent);
}
}  // namespace

backup::backup(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("backup"));
    setWindowTitle(QStringLiteral("Backup of Database"));
    Text1 = ui::textBox(this);
    Text2 = ui::textBox(this);
    Command1 = ui::button(QStringLiteral("&Start"), this);
    Command3 = ui::button(QStringLiteral("&View Log"), this);
    Command3->setEnabled(false);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Full path for backup file"), Text1);
    fields->addRow(QStringLiteral("File Name (without Ext.)"), Text2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command3, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &backup::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &backup::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
}

// The path is built afresh from the boxes on each call, so editing either box after a backup
// changes which log is looked for. Folder D:/bk and name mon give D:/bk/mon.log.
QString backup::logPath() const { return QDir(Text1->text()).filePath(Text2->text() + QStringLiteral(".log")); }

void backup::Command1_Click() {
    ui::guard([this] {
        // The empty test is needed on its own because QDir treats an empty path as the current
        // directory, which exists.
        if (Text1->text().isEmpty() || !QDir(Text1->text()).exists())
            return information("Specified Path Does not Exist", this);
        // The name becomes the files' names: nothing that leads elsewhere.
        if (!files::canBeFileName(Text2->text()))
            return information("Not A Valid File Name", this);
        ui::BusyPointer busy;
        // The log button is enabled before the backup runs, so it stays usable when backupCompany
        // throws and the lines after it are skipped.
        Command3->setEnabled(true);
        const db::BackupFiles written =
            db::backupCompany(session_.db(), session_.dbuser, session_.dbpwd, Text1->text(), Text2->text());
        busy.release();
        ui::inform(QStringLiteral("Information"), QStringLiteral("Backup Completed : ") + written.dump, this);
    });
}

void backup::Command3_Click() {
    ui::guard([this] {
        // The button being enabled does not prove there is a log at the path now in the boxes, so
        // the file is looked for first.
        if (!QFile::exists(logPath()))
            return information("Specified File Does not Exist", this);
        process::OpenAndExporeFile(logPath());
    });
}

}  // namespace velto::utilities
