/*
 * Decides where the program's data lives and what to offer when no company is listed there.
 * applicationFolderOf picks the folder, listsNoCompany tests it for the list file, and FirstStart
 * presents the two ways on. The dialog creates nothing itself: its result tells the caller whether
 * the demo company was chosen.
 */
#include "FirstStart.h"

#include "shell/DbListFile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::app {

QString applicationFolderOf(const QStringList& arguments) {
    // The option wins over the environment variable, and that over the home folder. An --app-dir
    // that is the last argument has no folder after it and is passed over, as is an empty
    // variable. Relative folders are made absolute against the current directory.
    const qsizetype i = arguments.indexOf(QStringLiteral("--app-dir"));
    if (i >= 0 && i + 1 < arguments.size())
        return QDir(arguments[i + 1]).absolutePath();
    const QString named = qEnvironmentVariable("VELTO_APP_DIR");
    if (!named.isEmpty())
        return QDir(named).absolutePath();
    return QDir::home().filePath(QStringLiteral("velto"));
}

// Only the file's presence counts; its lines are not read.
bool listsNoCompany(const QString& applicationFolder) {
    return !QFile::exists(QDir(applicationFolder).filePath(QString::fromLatin1(shell::kDbListFileName)));
}

// Names the four options that runCreateCompany requires, so a change to those must be made here
// too. The folder is spelled out so that the new company lands in the list this start looked at.
QString newCompanyCommand(const QString& applicationFolder) {
    return QStringLiteral(
               "velto --create-company --app-dir %1 --data-source sqlite:acme --owner ACME "
               "--company \"ACME FOREX LTD\" --admin BOSS")
        .arg(QDir::toNativeSeparators(applicationFolder));
}

FirstStart::FirstStart(const QString& applicationFolder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FirstStart"));
    setWindowTitle(QStringLiteral("Velto: no company yet"));
    const QString list =
        QDir::toNativeSeparators(QDir(applicationFolder).filePath(QString::fromLatin1(shell::kDbListFileName)));
    Label1 = new QLabel(
        QStringLiteral("No company is listed in %1 yet.\n\n"
                       "The demo company (a currency broker on NSE in March 2012, with its clients and three "
                       "trading days of exchange files) can be made there now, with a first administrator "
                       "you choose.\n\n"
                       "A company of your own is made with the command below, which asks for its "
                       "administrator's password; start Velto again afterwards. A PostgreSQL company takes "
                       "its server's data source instead of sqlite:acme (see the administrator's guide, "
                       "companies).")
            .arg(list),
        this);
    Label1->setWordWrap(true);
    Label2 = new QLabel(newCompanyCommand(applicationFolder), this);
    // Lets the user copy the command into a terminal instead of retyping it.
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("font-family: monospace;"));
    Command1 = new QPushButton(QStringLiteral("Create the &Demo Company"), this);
    Command2 = new QPushButton(QStringLiteral("E&xit"), this);
    // Accepted means "make the demo company", rejected means "leave"; closing the window or
    // pressing Escape also rejects.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // Created without a parent because addLayout below hands it to the main layout, which then
    // owns it.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
    resize(560, sizeHint().height());
}

}  // namespace velto::app
