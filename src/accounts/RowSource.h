#pragma once

#include "platform/reports/Report.h"

#include <QStringList>
#include <QVariantList>
#include <functional>

namespace velto::accounts {

// The rows of a report as its data function gives them: read anew, in the
// report's order, each time they are opened, so that one request serves the
// view and then the export.
class RowSource {
public:
    using Sink = std::function<void(const QVariantList&)>;
    RowSource(QStringList fields, std::function<void(const Sink&)> read)
        : fields_(std::move(fields)), read_(std::move(read)) {}

    const QStringList& fields() const { return fields_; }
    void open(const Sink& sink) const { read_(sink); }
    // Every row at once, for a report the engine lays out whole.
    report::ReportData collect() const;

private:
    QStringList fields_;
    std::function<void(const Sink&)> read_;
};

}  // namespace velto::accounts
