/*
 * Wraps a function that pushes rows into a sink. open() is where that function runs, and collect()
 * and collectRuns() hand it sinks that gather what passes. Copies of a held source share one
 * constant vector, owned by both the reader and the pointer behind heldRows().
 */
#include "RowSource.h"

namespace velto::report {

RowSource::RowSource(QStringList fields, std::function<void(const Sink&)> read, std::vector<db::FieldKind> kinds)
    : fields_(std::move(fields)), read_(std::move(read)), kinds_(std::move(kinds)) {}

RowSource RowSource::held(QStringList fields, std::vector<QVariantList> rows, std::vector<db::FieldKind> kinds) {
    auto shared = std::make_shared<const std::vector<QVariantList>>(std::move(rows));
    RowSource out(
        std::move(fields),
        [shared](const Sink& sink) {
            for (const QVariantList& row : *shared)
                sink(row);
        },
        std::move(kinds));
    out.held_ = std::move(shared);
    return out;
}

void RowSource::open(const Sink& sink) const {
    // A default-built source has no reader, and calling an empty std::function throws, so it gives
    // no rows instead.
    if (read_)
        read_(sink);
}

ReportData RowSource::collect() const {
    ReportData data;
    data.fields = fields_;
    data.kinds = kinds_;
    open([&](const QVariantList& row) { data.rows.push_back(row); });
    return data;
}

std::vector<std::pair<QString, std::vector<QVariantList>>> RowSource::collectRuns(qsizetype field) const {
    std::vector<std::pair<QString, std::vector<QVariantList>>> runs;
    open([&](const QVariantList& row) {
        const QString value = row[field].toString();
        // Only neighbouring rows share a run: the texts A, A, B, A give three runs, of 2, 1 and 1
        // rows.
        if (runs.empty() || runs.back().first != value)
            runs.emplace_back(value, std::vector<QVariantList>{});
        runs.back().second.push_back(row);
    });
    return runs;
}

RowSource RowSource::withUpperCaseFields() const {
    RowSource out = *this;
    for (QString& field : out.fields_)
        field = field.toUpper();
    return out;
}

}  // namespace velto::report
