/*
 * Reads and stores one exchange's EXCL_ELM switch; the read goes through ParameterRow, while the
 * save is a plain UPDATE that never creates a row and reports by its row count whether one was
 * there.
 */
#include "ExcludeElmSetting.h"

#include "common/ParameterRow.h"

namespace velto::margin {

namespace {
const QString kColumn = QStringLiteral("EXCL_ELM");
}

std::optional<QString> excludeElmOf(const Session& s, const QString& exchange) {
    const std::optional<ParameterRow> row = ParameterRow::of(s, exchange, {kColumn});
    if (!row)
        return std::nullopt;
    return row->text(kColumn);
}

bool saveExcludeElm(const Session& s, const QString& exchange, const QString& value) {
    return s.db().execute(QStringLiteral("UPDATE %1 SET EXCL_ELM = ? WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
                          {value, exchange}) > 0;
}

}  // namespace velto::margin
