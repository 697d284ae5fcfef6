#include "app/FirstStart.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// The folder a start works on: --app-dir's, else VELTO_APP_DIR, else the
// user's ~/velto, never the program's own folder.
TEST(FirstStart, TheApplicationFolderIsTheOneNamedElseTheUsersVelto) {
    const QByteArray kept = qgetenv("VELTO_APP_DIR");
    qunsetenv("VELTO_APP_DIR");
    EXPECT_EQ(app::applicationFolderOf({QStringLiteral("velto"), QStringLiteral("--batch")}),
              QDir::home().filePath(QStringLiteral("velto")));
    EXPECT_EQ(
        app::applicationFolderOf({QStringLiteral("velto"), QStringLiteral("--app-dir"), QStringLiteral("/srv/velto")}),
        QStringLiteral("/srv/velto"));
    qputenv("VELTO_APP_DIR", "/srv/site");
    EXPECT_EQ(app::applicationFolderOf({QStringLiteral("velto")}), QStringLiteral("/srv/site"));
    EXPECT_EQ(
        app::applicationFolderOf({QStringLiteral("velto"), QStringLiteral("--app-dir"), QStringLiteral("/srv/velto")}),
        QStringLiteral("/srv/velto"));
    if (kept.isNull())
        qunsetenv("VELTO_APP_DIR");
    else
        qputenv("VELTO_APP_DIR", kept);
}

// An empty folder's first start says what is missing, offers the demo
// company and shows the command that makes one's own company there.
TEST(FirstStart, AFolderWithoutACompanyOffersTheDemoAndNamesTheCommand) {
    QTemporaryDir folder;
    EXPECT_TRUE(app::listsNoCompany(folder.path()));
    app::FirstStart first(folder.path());
    EXPECT_TRUE(first.Label1->text().contains(folder.filePath(QStringLiteral("dblist.dbl"))));
    EXPECT_EQ(first.Label2->text(), app::newCompanyCommand(folder.path()));
    EXPECT_TRUE(first.Label2->text().startsWith(QStringLiteral("velto --create-company --app-dir ") + folder.path()));
    first.show();
    first.Command1->click();
    EXPECT_EQ(first.result(), QDialog::Accepted);

    QFile list(folder.filePath(QStringLiteral("dblist.dbl")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.close();
    EXPECT_FALSE(app::listsNoCompany(folder.path())) << "a list, even empty, is the site's own";
}

}  // namespace
