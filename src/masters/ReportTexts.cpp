/*
 * Offers the fixed list of report types and keeps a text per type in REPORTMSG, read by exact type
 * and written by an update that falls back to an insert.
 */
#include "ReportTexts.h"

namespace velto::masters {

namespace {
QString table(const Session& s) { return s.table(tables::REPORTMSG); }
}  // namespace

const QStringList& reportTypes() {
    static const QStringList types = {
        QStringLiteral("Financial Ledger"),
        QStringLiteral("Net Position"),
        QStringLiteral("Bill"),
        QStringLiteral("Email Body"),
        QStringLiteral("Margin"),
        QStringLiteral("Email-Fin"),
        QStringLiteral("Email-Bill"),
        QStringLiteral("Email-Margin"),
        QStringLiteral("Welcome Letter"),
        QStringLiteral("Email-Confirmation"),
        QStringLiteral("Email-NetPosition"),
    };
    return types;
}

std::optional<QString> reportText(const Session& s, const QString& type) {
    auto row =
        s.db().queryRow(QStringLiteral("SELECT REPORTFOOTER FROM %1 WHERE REPORTTYPE = ?").arg(table(s)), {type});
    // A missing row and a NULL text both answer nothing, so a caller can't tell them apart.
    if (!row || row->isNull(0))
        return std::nullopt;
    return row->text(0);
}

void saveReportText(const Session& s, const QString& type, const QString& text) {
    db::Transaction work(s.db());
    // Serialises two workstations saving a new type at once, so that it gets one row.
    s.db().lock(QStringLiteral("REPORTMSG:") + type);
    // The update's row count tells whether the type has a row: 0 means none, so one is inserted.
    // It must run after the lock is held, or two savers could both count 0 and both insert.
    if (s.db().execute(QStringLiteral("UPDATE %1 SET REPORTFOOTER = ? WHERE REPORTTYPE = ?").arg(table(s)),
                       {text, type}) == 0)
        s.db().execute(QStringLiteral("INSERT INTO %1 (REPORTTYPE, REPORTFOOTER) VALUES (?, ?)").arg(table(s)),
                       {type, text});
    work.commit();
}

}  // namespace velto::masters
