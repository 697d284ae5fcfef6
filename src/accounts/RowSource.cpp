/*
 * Gathers the rows of a source into one ReportData by reading it once.
 */
#include "RowSource.h"

namespace velto::accounts {

report::ReportData RowSource::collect() const {
    report::ReportData data;
    data.fields = fields_;
    open([&](const QVariantList& row) { data.rows.push_back(row); });
    return data;
}

}  // namespace velto::accounts
