#include "CityStateImport.h"

#include "CityStateReader.h"
#include "RecordImport.h"
#include "ReferenceSteps.h"
#include "RowBatch.h"
#include "common/SchemaSteps.h"

namespace velto::masters {

RunResult importCityStateFile(const Session& s, const CityStateImportRequest& request) {
    std::unique_ptr<RowBatch> batch;
    RecordImport<CityLine> import;
    import.path = request.path;
    import.progress = request.progress;
    // The file is open before the list is touched.
    import.prepare = [&]() -> std::unique_ptr<files::Reader<CityLine>> {
        ensure(s, cityStateSteps());
        return std::make_unique<CityStateReader>(ColumnLimits(s, tables::CITYSTATE));
    };
    import.start = [&] {
        s.db().execute(QStringLiteral("DELETE FROM %1").arg(s.table(tables::CITYSTATE)));
        batch = std::make_unique<RowBatch>(s.db(), loader::TableName{s.user, tables::CITYSTATE.text()},
                                           QStringList{QStringLiteral("STATE"), QStringLiteral("CITY"),
                                                       QStringLiteral("CODE")});
    };
    import.write = [&](CityLine&& city) { batch->add({city.state, city.city, city.code}); };
    import.finish = [&] { batch->flush(); };
    import.unchanged = QStringLiteral("the city list is unchanged");
    import.none = QStringLiteral("holds no city; the city list is unchanged");
    import.doneTitle = "Import";
    import.done = QStringLiteral("Successfully Imported the File");
    return import.run(s);
}

}  // namespace velto::masters
