// The order log on any bytes, loaded as the order-log import loads it (its
// control file, the loader's checks, the log's dates, every field needed and
// no line twice) into a session table of an embedded company, each run
// rolled back: never a crash, a hang or a fault, and every record read is
// loaded, rejected or discarded.
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "trades/positions/OrderFileImport.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace velto;

namespace {

const QString kOwner = QStringLiteral("FUZZ");

struct Company {
    QTemporaryDir folder;
    std::unique_ptr<db::Connection> c;
    QString log = folder.filePath(QStringLiteral("orders.txt"));

    Company() {
        c = db::Connection::open(db::DataSource::parse(QStringLiteral("sqlite:") + folder.path(), folder.path()), {},
                                 {});
        c->dialect().createOwner(*c, kOwner);
        c->dialect().createTable(*c, kOwner, QStringLiteral("TEMP_CDORD"),
                                 db::parseColumnList(trades::orderLogColumns()));
        trades::prepareOrderLogTables(*c, kOwner);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Company company;
    QFile file(company.log);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    db::Transaction work(*company.c);
    try {
        const trades::OrderLogLoad load = trades::loadOrderLog(*company.c, kOwner, company.log, {});
        const loader::LoadCounts& n = load.counts;
        if (n.read != n.loaded + n.rejected + n.discarded || n.rejections.count() != n.rejected)
            std::abort();
    } catch (const files::FileError&) {
        // A line past the longest read, or one holding a NUL: a refused file.
    }
    return 0;
}
