#include "TestDatabase.h"
#include "app/DemoCompany.h"
#include "common/PasswordHash.h"
#include "platform/db/Dialect.h"
#include "shell/DbListFile.h"

#include <QTemporaryDir>

using namespace velto;
using namespace velto::app;
using namespace velto::shell;

TEST(DemoCompany, IsCreatedOnceListedAndHasItsAdministrator) {
    QTemporaryDir app;
    EXPECT_FALSE(demoCompanyExists(app.path()));
    createDemoCompany(app.path(), {QStringLiteral("ADMIN"), QStringLiteral("Admin"), QStringLiteral("TYPED99")},
                      QDate(2026, 12, 17));
    EXPECT_TRUE(demoCompanyExists(app.path()));
    const auto rows = readDbList(app.filePath(QStringLiteral("dblist.dbl")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].database, QStringLiteral("sqlite:demo"));

    auto c = db::Connection::open(db::DataSource::parse(rows[0].database, app.path()), {}, {});
    const QString owner = schemaOwnerOf(rows[0]);
    ASSERT_TRUE(c->dialect().ownerExists(*c, owner));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::qualified(owner, "CUPARA"))).toInt(), 4);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT MIN(FINYRFROM) FROM %1").arg(db::qualified(owner, "CUPARA"))).toString().left(10),
              QStringLiteral("2026-04-01"));
    EXPECT_TRUE(verifyPassword(QStringLiteral("typed99"),
                               c->scalar(QStringLiteral("SELECT PASSWRD1 FROM %1").arg(db::qualified(owner, "USERFILE")))
                                   .toString()));
    EXPECT_ANY_THROW(createDemoCompany(app.path(), {QStringLiteral("ADMIN"), {}, QStringLiteral("OTHER99")},
                                       QDate(2026, 12, 17)));
    EXPECT_EQ(readDbList(app.filePath(QStringLiteral("dblist.dbl"))).size(), 1) << "listed once";
}

TEST(DemoCompany, FinancialYearRunsAprilToMarch) {
    EXPECT_EQ(financialYearStart(QDate(2026, 12, 17)), QDate(2026, 4, 1));
    EXPECT_EQ(financialYearStart(QDate(2027, 3, 31)), QDate(2026, 4, 1));
    EXPECT_EQ(financialYearStart(QDate(2027, 4, 1)), QDate(2027, 4, 1));
}
