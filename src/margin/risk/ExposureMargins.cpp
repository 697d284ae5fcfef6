#include "ExposureMargins.h"

#include "common/LikePattern.h"
#include "platform/db/Dialect.h"
#include "platform/files/ValueSense.h"
#include "platform/loader/BulkLoader.h"

namespace velto::margin {

namespace {

const QString kTable = QStringLiteral("CUMTMPER");

}  // namespace

QList<ExposureMarginRow> exposureMargins(const Session& s, const QString& prefix) {
    QString where;
    db::Params params;
    if (!prefix.isEmpty()) {
        where = QStringLiteral(" WHERE INSTRUMENT LIKE ? ESCAPE '\\'");
        params.add(beginsWith(prefix));
    }
    auto q =
        s.db().query(QStringLiteral("SELECT INSTRUMENT, LOTSIZE, MTMVALPER, ROW_ID, TYPE FROM %1%2 ORDER BY ROW_ID")
                         .arg(s.table(tables::CUMTMPER), where),
                     params);
    QList<ExposureMarginRow> rows;
    while (q.next())
        rows.push_back({q.integer(3), q.text(0), q.text(1), q.text(2), q.text(4)});
    return rows;
}

RunResult saveExposureMargins(const Session& s, const QList<ExposureMarginRow>& rows, const QList<qint64>& deletions) {
    db::Connection& c = s.db();
    const loader::ValueChecker checker(c.dialect().columnTypes(c, s.owner(tables::CUMTMPER), kTable));
    const QStringList columns{QStringLiteral("INSTRUMENT"), QStringLiteral("TYPE"), QStringLiteral("LOTSIZE"),
                              QStringLiteral("MTMVALPER")};
    // Every value checked before anything is written.
    QList<db::Params> values;
    QList<std::optional<qint64>> ids;
    for (int i = 0; i < rows.size(); ++i) {
        const ExposureMarginRow& row = rows[i];
        const QString instrument = row.instrument.trimmed();
        if (instrument.isEmpty())
            continue;
        const auto refused = [&](const QString& why) {
            RunResult result;
            result.outcome = Outcome::Refused;
            result.message = {QStringLiteral("Validate"),
                              QStringLiteral("Row %1 (%2): %3").arg(i + 1).arg(instrument, why), ui::Icon::Critical,
                              ui::Buttons::Ok};
            return result;
        };
        // Older versions saved the number a cell began with, and 0 for text.
        const files::Parsed<double> lotSize = files::numberOrBlank(row.lotSize);
        const files::Parsed<double> percent = files::percentageOrBlank(row.percent);
        for (const auto& [caption, number] : {std::pair{"Lotsize", &lotSize}, std::pair{"MTM(%)", &percent}})
            if (!*number)
                return refused(QStringLiteral("%1: %2").arg(QLatin1String(caption), number->reason()));
        const QVariant given[] = {instrument, row.type.trimmed().isEmpty() ? QVariant() : row.type.trimmed(), *lotSize,
                                  *percent};
        db::Params params;
        for (int k = 0; k < columns.size(); ++k) {
            const files::Parsed<QVariant> value = checker.check(checker.indexOf(columns[k]), given[k]);
            if (!value)
                return refused(value.reason());
            params.add(*value);
        }
        values << params;
        ids << row.id;
    }
    const QString table = s.table(tables::CUMTMPER);
    db::Transaction transaction(c);
    RunResult result;
    for (int i = 0; i < values.size(); ++i) {
        db::Params params = values[i];
        if (const std::optional<qint64>& id = ids[i]) {
            params.add(*id);
            c.execute(
                QStringLiteral("UPDATE %1 SET INSTRUMENT = ?, TYPE = ?, LOTSIZE = ?, MTMVALPER = ? WHERE ROW_ID = ?")
                    .arg(table),
                params);
        } else {
            c.execute(
                QStringLiteral("INSERT INTO %1 (INSTRUMENT, TYPE, LOTSIZE, MTMVALPER) VALUES (?, ?, ?, ?)").arg(table),
                params);
        }
        ++result.rows;
    }
    for (qint64 id : deletions)
        c.execute(QStringLiteral("DELETE FROM %1 WHERE ROW_ID = ?").arg(table), {id});
    transaction.commit();
    result.outcome = Outcome::Done;
    result.message = {QStringLiteral("Message"), QStringLiteral("Exposure Margin % Successfully Saved"),
                      ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

}  // namespace velto::margin
