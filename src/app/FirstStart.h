#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace velto::app {

// The application folder of a start: the folder --app-dir names, else
// $VELTO_APP_DIR, else "velto" in the user's home folder, as the desktop
// entry and scripts/run start the program; never the program's own folder,
// which an installed program cannot write.
QString applicationFolderOf(const QStringList& arguments);

// Whether the folder lists no company yet: no "dblist.dbl" in it.
bool listsNoCompany(const QString& applicationFolder);

// The command that makes a company of the site's own in `applicationFolder`,
// as the first start shows it.
QString newCompanyCommand(const QString& applicationFolder);

// The first start on a folder that lists no company: it offers to make the
// demo company there, and says which command makes a company of one's own.
class FirstStart : public QDialog {
    Q_OBJECT
public:
    explicit FirstStart(const QString& applicationFolder, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;         // what is missing and what can be done
    QLabel* Label2 = nullptr;         // the command of a new company
    QPushButton* Command1 = nullptr;  // "Create the &Demo Company"
    QPushButton* Command2 = nullptr;  // "E&xit"
};

}  // namespace velto::app
