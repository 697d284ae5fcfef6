#include "ScripMaster.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/files/ValueSense.h"
#include "platform/loader/BulkLoader.h"

namespace velto::margin {

namespace {

const QString kScrips = QStringLiteral("SHAREMST");

// LIMIT is a word the engines keep, so the column is spelt quoted.
QString limitColumn() { return db::sqlIdentifier(QStringLiteral("LIMIT")); }

RunResult ended(Outcome outcome, const QString& title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    RunResult result;
    result.outcome = outcome;
    result.message = {title, text, icon, ui::Buttons::Ok};
    return result;
}

}  // namespace

std::optional<ScripFields> scripOf(const Session& s, const QString& code) {
    const auto row =
        s.db().queryRow(QStringLiteral("SELECT SH_NAME, SH_SYMBOL, SH_SERIES, ISINCODE, VARIANCE, ILIQUID, "
                                       "%2, BSE_SYMBOL FROM %1 WHERE SH_CODE = ?")
                            .arg(s.table(tables::SHAREMST), limitColumn()),
                        {code});
    if (!row)
        return std::nullopt;
    return ScripFields{code,         row->text(0),
                       row->text(1), row->text(2),
                       row->text(3), QString::number(row->number(4), 'f', 2),
                       row->text(5), row->isNull(6) ? QString() : row->text(6),
                       row->text(7)};
}

RunResult saveScrip(const Session& s, const ScripFields& scrip) {
    if (scrip.code.isEmpty() || scrip.symbol.isEmpty())
        return {};
    // Older versions saved the number a box began with, and 0 for text: a
    // mistyped percentage made the scrip worth nothing as collateral.
    const files::Parsed<double> variance = files::percentageOrBlank(scrip.variance);
    const files::Parsed<double> limit = files::numberOrBlank(scrip.limit);
    for (const auto& [caption, number] : {std::pair{"Variance %", &variance}, std::pair{"Limit", &limit}})
        if (!*number)
            return ended(Outcome::Refused, QStringLiteral("Validate"),
                         QStringLiteral("%1: %2").arg(QLatin1String(caption), number->reason()), ui::Icon::Critical);
    db::Connection& c = s.db();
    const QString owner = s.owner(tables::SHAREMST);
    const loader::ValueChecker checker(c.dialect().columnTypes(c, owner, kScrips));
    const std::pair<const char*, QVariant> given[] = {
        {"SH_NAME", scrip.name},     {"SH_SYMBOL", scrip.symbol}, {"BSE_SYMBOL", scrip.bseSymbol},
        {"SH_SERIES", scrip.series}, {"ISINCODE", scrip.isin},    {"VARIANCE", *variance},
        {"ILIQUID", scrip.iliquid},  {"LIMIT", *limit},           {"SH_CODE", scrip.code},
    };
    db::Params params;
    for (const auto& [column, value] : given) {
        const files::Parsed<QVariant> checked = checker.check(checker.indexOf(QLatin1String(column)), value);
        if (!checked)
            return ended(Outcome::Refused, QStringLiteral("Validate"),
                         QStringLiteral("%1: %2").arg(QLatin1String(column), checked.reason()), ui::Icon::Critical);
        params.add(*checked);
    }
    const QString table = s.table(tables::SHAREMST);
    db::Transaction transaction(c);
    const int changed =
        c.execute(QStringLiteral("UPDATE %1 SET SH_NAME = ?, SH_SYMBOL = ?, BSE_SYMBOL = ?, SH_SERIES = ?, "
                                 "ISINCODE = ?, VARIANCE = ?, ILIQUID = ?, %2 = ? WHERE SH_CODE = ?")
                      .arg(table, limitColumn()),
                  params);
    if (changed == 0)
        c.execute(
            QStringLiteral("INSERT INTO %1 (SH_NAME, SH_SYMBOL, BSE_SYMBOL, SH_SERIES, ISINCODE, VARIANCE, ILIQUID, "
                           "%2, SH_CODE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(table, limitColumn()),
            params);
    transaction.commit();
    return ended(Outcome::Done, QStringLiteral("Message"), QStringLiteral("Scrip Successfully Updated"));
}

RunResult deleteScrip(const Session& s, const QString& code) {
    if (code.isEmpty())
        return {};
    db::Connection& c = s.db();
    db::Transaction transaction(c);
    if (c.queryRow(QStringLiteral("SELECT 1 FROM %1 WHERE SCRIPCD = ?").arg(s.table(tables::SECURITYDEPOSIT)), {code}))
        return ended(Outcome::Refused, QStringLiteral("Validate"),
                     QStringLiteral("Security deposits exist for this scrip; it cannot be deleted."));
    c.execute(QStringLiteral("DELETE FROM %1 WHERE SH_CODE = ?").arg(s.table(tables::SHAREMST)), {code});
    transaction.commit();
    return ended(Outcome::Done, QStringLiteral("Message"), QStringLiteral("Scrip Successfully Deleted"));
}

}  // namespace velto::margin
