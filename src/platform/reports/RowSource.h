#pragma once

#include "platform/db/Values.h"

#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velto::report {

// The rows a report shows, read out of a query when handed over.
struct ReportData {
    QStringList fields;  // matched without regard to case
    std::vector<QVariantList> rows;
    std::vector<db::FieldKind> kinds;  // per field; left empty, the values tell
};

// The rows of a report as a data function gives them: read anew, in the
// report's order, each time they are opened, so that one request serves the
// view and then the export, and a rendering holds a page, not the report.
class RowSource {
public:
    using Sink = std::function<void(const QVariantList&)>;
    RowSource() = default;
    // `read` calls the sink with every row, in order. Kinds left empty: each
    // column's first value that is not null tells.
    RowSource(QStringList fields, std::function<void(const Sink&)> read, std::vector<db::FieldKind> kinds = {});
    // Rows already in memory, in the order given.
    static RowSource held(QStringList fields, std::vector<QVariantList> rows, std::vector<db::FieldKind> kinds = {});

    const QStringList& fields() const { return fields_; }
    const std::vector<db::FieldKind>& kinds() const { return kinds_; }
    void open(const Sink& sink) const;
    // The rows when they are held in memory (a layout may then total a group
    // in its header); null for rows read as they pass.
    const std::vector<QVariantList>* heldRows() const { return held_.get(); }
    // Every row at once, for a caller that needs them together.
    ReportData collect() const;
    // Every row at once, in runs of one text in the column `field`, in
    // order: for a caller that uses the database between runs, which a
    // query still being read does not allow.
    std::vector<std::pair<QString, std::vector<QVariantList>>> collectRuns(qsizetype field) const;
    // The same rows under upper-case field names.
    RowSource withUpperCaseFields() const;

private:
    QStringList fields_;
    std::function<void(const Sink&)> read_;
    std::vector<db::FieldKind> kinds_;
    std::shared_ptr<const std::vector<QVariantList>> held_;
};

}  // namespace velto::report
