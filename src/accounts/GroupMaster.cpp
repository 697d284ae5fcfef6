#include "GroupMaster.h"

#include "common/TitleCase.h"

namespace velto::accounts {

namespace {

const QString kLock = QStringLiteral("groupmast");

ui::Message refusal(const QString& text) { return {QStringLiteral("Validate"), text, ui::Icon::Information}; }

ui::Message exists() { return refusal(QStringLiteral("Group already exists!")); }

}  // namespace

std::optional<ui::Message> addMainGroup(Session& s, const QString& name) {
    const QString chart = s.table(tables::GROUPMAST);
    const QString description = titleCase(name.trimmed());
    db::Transaction work(s.db());
    s.db().lock(kLock);
    if (s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE SUBGROUP IS NULL AND UPPER(GROUPDES) = ?").arg(chart),
                      {description.toUpper()}))
        return exists();
    const double code = s.db().scalar(QStringLiteral("SELECT MAX(GROUPCD) FROM %1").arg(chart)).toDouble() + 1;
    s.db().execute(QStringLiteral("INSERT INTO %1 (GROUPCD, SUBGROUP, GROUPDES) VALUES (?, NULL, ?)").arg(chart),
                   {code, description});
    work.commit();
    return std::nullopt;
}

std::optional<ui::Message> addSubGroup(Session& s, const QString& parent, const QString& name) {
    const QString chart = s.table(tables::GROUPMAST);
    const QString description = titleCase(name.trimmed());
    db::Transaction work(s.db());
    s.db().lock(kLock);
    QList<double> codes;
    {
        auto q =
            s.db().query(QStringLiteral("SELECT DISTINCT GROUPCD FROM %1 WHERE GROUPDES = ?").arg(chart), {parent});
        while (q.next())
            codes.append(q.number(0));
    }
    if (codes.isEmpty())
        return refusal(QStringLiteral("Please select the group to add the sub-group to."));
    if (codes.size() > 1)
        return refusal(QStringLiteral("Several main groups are named %1: the sub-group cannot be placed.").arg(parent));
    const double code = codes.first();
    if (s.db().exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE GROUPCD = ? AND SUBGROUP IS NOT NULL AND UPPER(GROUPDES) = ?")
                .arg(chart),
            {code, description.toUpper()}))
        return exists();
    const double number =
        s.db().scalar(QStringLiteral("SELECT MAX(SUBGROUP) FROM %1 WHERE GROUPCD = ?").arg(chart), {code}).toDouble() +
        1;
    s.db().execute(QStringLiteral("INSERT INTO %1 (GROUPCD, SUBGROUP, GROUPDES) VALUES (?, ?, ?)").arg(chart),
                   {code, number, description});
    work.commit();
    return std::nullopt;
}

}  // namespace velto::accounts
