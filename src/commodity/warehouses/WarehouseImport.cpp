#include "WarehouseImport.h"

#include "WarehouseCodeReader.h"
#include "masters/RecordImport.h"
#include "masters/RowBatch.h"

#include <QFileInfo>
#include <QSet>

namespace velto::commodity {

namespace {

const QString kExchange = QStringLiteral("NCDEX");

QSet<QString> heldCodes(const Session& s) {
    QSet<QString> codes;
    auto q = s.db().query(
        QStringLiteral("SELECT WAREHOUSEID FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::WAREHOUSE)), {kExchange});
    while (q.next())
        codes.insert(q.text(0));
    return codes;
}

}  // namespace

RunResult importWarehouseCodes(const Session& s, const WarehouseImportRequest& request) {
    if (request.path.trimmed().isEmpty() || !QFileInfo(request.path).isFile())
        return masters::runResult(Outcome::Refused, "Validate", QStringLiteral("Missing or Invalid File!"),
                                  ui::Icon::Information);
    // A warehouse list is a few hundred codes: they are all read before any
    // is written, so that one bad line keeps the whole file out.
    QStringList codes;
    // Not called "import": that word opens a module statement to the
    // formatter, which then scatters the function.
    masters::RecordImport<WarehouseCode> codeImport;
    codeImport.path = request.path;
    codeImport.progress = request.progress;
    codeImport.prepare = [] { return std::make_unique<WarehouseCodeReader>(); };
    codeImport.start = [] {};
    codeImport.write = [&](WarehouseCode&& c) { codes << c.code; };
    codeImport.finish = [&] {
        QSet<QString> held = heldCodes(s);
        masters::RowBatch batch(s.db(), loader::TableName{s.user, tables::WAREHOUSE.text()},
                                {QStringLiteral("WAREHOUSEID"), QStringLiteral("EXCHANGE")});
        for (const QString& code : std::as_const(codes))
            if (!held.contains(code)) {
                held.insert(code);
                batch.add({code, kExchange});
            }
        batch.flush();
    };
    codeImport.unchanged = QStringLiteral("no warehouse code was imported");
    codeImport.doneTitle = "Message";
    codeImport.done = QStringLiteral("File Imported Successfully.");
    RunResult result = codeImport.run(s);
    if (result.outcome == Outcome::Done)
        result.message.icon = ui::Icon::None;
    return result;
}

}  // namespace velto::commodity
