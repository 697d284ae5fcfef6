#pragma once

#include "EngineTest.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/loader/BulkLoader.h"

#include <QFile>
#include <QTemporaryDir>

namespace velto::test {

// A fresh company, a folder for data, logs and bad files, and the small
// steps every loader test takes.
class LoaderFixture : public EngineTest {
protected:
    void makeTable(const QString& table, const QString& columns) {
        db().dialect().createTable(db(), owner(), table, db::parseColumnList(columns));
    }

    // `text` with {owner} standing for the owner.
    loader::ControlFile control(QString text) {
        const files::Parsed<loader::ControlFile> c =
            loader::parseControlFile(text.replace(QStringLiteral("{owner}"), owner()));
        EXPECT_TRUE(c) << c.reason().toStdString();
        return c ? *c : loader::ControlFile();
    }

    loader::LoadCounts loadCommitted(const loader::ControlFile& c, const loader::LoadOptions& options = {}) {
        db::Transaction work(db());
        const loader::LoadCounts counts = loader::load(db(), c, options);
        work.commit();
        return counts;
    }

    // Every row of the owner's `table`, its `columns` as text ("<null>" for
    // NULL), in the order of those columns.
    QList<QStringList> rows(const QString& table, const QString& columns) {
        QList<QStringList> list;
        auto q =
            db().query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(columns, db::qualified(owner(), table)));
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.columnCount(); ++i)
                row << (q.isNull(i) ? QStringLiteral("<null>") : q.text(i));
            list << row;
        }
        return list;
    }

    static QByteArray readBytes(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    static QString readText(const QString& path) { return QString::fromUtf8(readBytes(path)); }
    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
};

}  // namespace velto::test
