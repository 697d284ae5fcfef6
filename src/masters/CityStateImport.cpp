/*
 * Replaces the whole CITYSTATE table from a file by filling in a RecordImport and running it. The
 * callbacks share one RowBatch: start empties the table and creates the batch, write adds a city
 * to it and finish flushes what is left. The batch is null until start has run, so start has to
 * come before the other two.
 */
#include "CityStateImport.h"

#include "CityStateReader.h"
#include "RecordImport.h"
#include "ReferenceSteps.h"
#include "RowBatch.h"
#include "common/SchemaSteps.h"

namespace velto::masters {

RunResult importCityStateFile(const Session& s, const CityStateImportRequest& request) {
    std::unique_ptr<RowBatch> batch;
    RecordImport<CityLine> cityImport;
    cityImport.path = request.path;
    cityImport.progress = request.progress;
    // The file is open before the list is touched.
    cityImport.prepare = [&]() -> std::unique_ptr<files::Reader<CityLine>> {
        ensure(s, cityStateSteps());
        return std::make_unique<CityStateReader>(ColumnLimits(s, tables::CITYSTATE));
    };
    cityImport.start = [&] {
        s.db().execute(QStringLiteral("DELETE FROM %1").arg(s.table(tables::CITYSTATE)));
        batch = std::make_unique<RowBatch>(
            s.db(), loader::TableName{s.user, tables::CITYSTATE.text()},
            QStringList{QStringLiteral("STATE"), QStringLiteral("CITY"), QStringLiteral("CODE")});
    };
    // The values go by position and must keep the order of the batch's column list: STATE, CITY,
    // CODE.
    cityImport.write = [&](CityLine&& city) { batch->add({city.state, city.city, city.code}); };
    cityImport.finish = [&] { batch->flush(); };
    cityImport.unchanged = QStringLiteral("the city list is unchanged");
    cityImport.none = QStringLiteral("holds no city; the city list is unchanged");
    cityImport.doneTitle = "Import";
    cityImport.done = QStringLiteral("Successfully Imported the File");
    return cityImport.run(s);
}

}  // namespace velto::masters
