#include "StaticCodeList.h"

#include "masters/RecordImport.h"
#include "masters/RowBatch.h"

namespace velto::clients {

QString StaticCodeReader::name() const { return QStringLiteral("Depository static code list"); }

QString StaticCodeReader::accepts() const {
    return QStringLiteral("one code a line, fields separated by commas: field name (1), code (2), description (3)");
}

files::ReadOutcome StaticCodeReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    QStringList fields;
    while (lines.next(line)) {
        if (line.text.isEmpty())
            continue;
        files::splitFieldsInto(fields, line.text, QLatin1Char(','), files::Quoting::None);
        if (fields.first().isEmpty())
            continue;
        if (fields.size() < 3) {
            bad.add(lines, line, QStringLiteral("fewer than three fields"));
            continue;
        }
        sink({fields[0], fields[1], fields[2]});
    }
    return {};
}

RunResult importStaticCodes(const Session& s, const StaticCodeRequest& request) {
    using masters::runResult;
    if (request.path.isEmpty())
        return runResult(Outcome::Refused, "Message", QStringLiteral("DO NOT LEFT BLANK"), ui::Icon::Information);
    if (request.depository == Depository::None)
        return runResult(Outcome::Refused, "Validate", QStringLiteral("Select NSDL or CDSL!"), ui::Icon::Information);
    const schema::Table& table = request.depository == Depository::Nsdl ? tables::STATIC_CODE : tables::STATIC_CODE1;
    std::optional<masters::RowBatch> batch;
    masters::RecordImport<StaticCode> import;
    import.path = request.path;
    import.progress = request.progress;
    import.prepare = [] { return std::make_unique<StaticCodeReader>();
};
import.start = [&] { s.db().execute(QStringLiteral("DELETE FROM %1").arg(s.table(table)));
batch.emplace(s.db(), loader::TableName{s.owner(table), table.text()},
              QStringList{QStringLiteral("FIELD_NAME"), QStringLiteral("CODE"), QStringLiteral("DESCRIPTION")});
};  // namespace velto::clients
import.write = [&](StaticCode && code) { batch->add({code.fieldName, code.code, code.description});
}
;
import.finish = [&] { batch->flush();
}
;
import.unchanged = QStringLiteral("no code was imported and the previous list stays");
import.done = QStringLiteral("File Successfully Imported");
return import.run(s);
}

}  // namespace velto::clients
