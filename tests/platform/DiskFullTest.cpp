#include "EngineTest.h"
#include "KillPoints.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/loader/BulkLoader.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/mount.h>

using namespace velto;

namespace {

const QString kTable = QStringLiteral("FILLER");
const QString kWorkTable = QStringLiteral("VT_FILLER");
const QString kRow(3000, QLatin1Char('x'));

void mountSmallDisk(const QString& folder, qint64 bytes) {
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) != 0)
        throw std::runtime_error(std::string("cannot mount a small disk: ") + std::strerror(errno));
}

// What a full disk says to the clerk.
QString refusal(const std::function<void()>& work) {
    try {
        work();
    } catch (const db::DbError& e) {
        return e.text();
    }
    return QStringLiteral("the disk never filled");
}

// A disk of its own for the company, with little room beyond what the
// company holds, in a mount namespace of the child's own (which ends with
// it); then rows until the disk is full, by a statement and by the bulk
// loader, each in a transaction of its own. Given the folder of SQLite's
// temporary files (which SQLite reads from its environment when it starts),
// that folder is the small disk instead, and the rows go into a work table
// of the session, which spills there.
const test::ChildBody fillingASmallDisk("filling-a-small-disk", [] {
    const QString disk = test::childArgument("disk"), spill = test::childArgument("spill");
    const QDir company(test::childArgument("company"));
    qint64 size = spill.isEmpty() ? 128 * 1024 : 256 * 1024 * 1024;
    for (const QFileInfo& file : company.entryInfoList(QDir::Files))
        size += file.size();
    mountSmallDisk(disk, size);
    if (!spill.isEmpty())
        mountSmallDisk(spill, 128 * 1024);
    for (const QString& file : company.entryList(QDir::Files))
        if (!QFile::copy(company.filePath(file), QDir(disk).filePath(file)))
            throw std::runtime_error("cannot copy the company onto the small disk");
    auto c = test::connectTo(QStringLiteral("sqlite:") + disk);
    const QString owner = spill.isEmpty() ? test::testOwner() : QString();
    const QString table = spill.isEmpty() ? db::qualified(owner, kTable) : kWorkTable;
    if (!spill.isEmpty())
        c->dialect().replaceTempTable(*c, kWorkTable, db::parseColumnList(QStringLiteral("(T VARCHAR2(4000))")));
    const QString byStatement = refusal([&] {
        db::Transaction work(*c);
        for (;;)
            c->execute(QStringLiteral("INSERT INTO %1 (T) VALUES (?)").arg(table), {kRow});
    });
    const QString byLoader = refusal([&] {
        db::Transaction work(*c);
        loader::TableWriter writer(*c, loader::TableName{owner, spill.isEmpty() ? kTable : kWorkTable}, {"T"});
        for (;;) {
            writer.text(kRow);
            writer.endRow();
        }
    });
    std::printf("%s\n%s\n", qPrintable(byStatement), qPrintable(byLoader));
});

class DiskFullTest : public test::EngineTest {};

// A full disk names itself and the folder to make room in, for a statement
// and for the bulk loader alike: the company's, or the one of the temporary
// files where those lie on a disk of their own that filled.
TEST_F(DiskFullTest, AFullDiskSaysSoAndNamesItsFolder) {
    if (db().engine() != db::Engine::Sqlite)
        GTEST_SKIP() << "a server's disk is the server's: its full disk is its own refusal";
    const QStringList under{QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                            QStringLiteral("--mount")};
    if (QProcess::execute(under.first(), under.mid(1) << QStringLiteral("true")) != 0)
        GTEST_SKIP() << "this machine lets no program mount a small disk of its own";
    db().dialect().createTable(db(), owner(), kTable, db::parseColumnList(QStringLiteral("(T VARCHAR2(4000))")));
    for (const bool spilled : {false, true}) {
        QTemporaryDir disk, spill;
        const QStringList started =
            spilled ? QStringList{QStringLiteral("env"), QStringLiteral("SQLITE_TMPDIR=") + spill.path()} + under
                    : under;
        const test::ChildEnd end = test::runChild("filling-a-small-disk",
                                                  {{QStringLiteral("disk"), disk.path()},
                                                   {QStringLiteral("spill"), spilled ? spill.path() : QString()},
                                                   {QStringLiteral("company"), database.dataSource().folder}},
                                                  started);
        ASSERT_EQ(end.exitCode, 0) << end.errors.toStdString();
        const QString said = QStringLiteral("The disk is full: folder %1, table %2")
                                 .arg(spilled ? spill.path() : disk.path(), spilled ? kWorkTable : kTable);
        EXPECT_EQ(end.output, said + QLatin1Char('\n') + said + QLatin1Char('\n'));
    }
}

}  // namespace
