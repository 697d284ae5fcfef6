/*
 * Finds one company in the list file by name and connects the session to it, or throws when it is
 * not listed or refuses the connection.
 */
#include "ListedCompany.h"

#include "DatabaseSelection.h"

#include <QDir>
#include <stdexcept>

namespace velto::shell {

void connectListedCompany(Session& s, const QString& applicationFolder, const QString& listName) {
    const QString listPath = QDir(applicationFolder).filePath(QString::fromLatin1(kDbListFileName));
    for (const DbListRow& row : readDbList(listPath)) {
        // The comparison is exact, case and spaces included. The first match decides: a later row
        // of the same name is not tried, even if the connection fails.
        if (row.companyName != listName)
            continue;
        DatabaseSelection selection(s, applicationFolder, Credentials::load());
        if (selection.select(row) == DatabaseSelection::Result::UnableToConnect)
            throw std::runtime_error(QStringLiteral("Unable to Connect!\n").append(selection.refusal()).toStdString());
        return;
    }
    throw std::runtime_error(QStringLiteral("%1 lists no company named \"%2\".").arg(listPath, listName).toStdString());
}

}  // namespace velto::shell
