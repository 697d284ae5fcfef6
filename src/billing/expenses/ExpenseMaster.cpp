/*
 * Keeps the master of expense types: lists the numbers on offer, and saves, deletes and reads the
 * stored rows. Reads and the insert share one column list, and rows are turned into ExpenseType by
 * position. Saving checks all entries before it touches the table.
 */
#include "ExpenseMaster.h"

#include <stdexcept>

namespace velto::billing::expenses {

namespace {

// The indexes follow kColumns, which is also the field order of ExpenseType.
ExpenseType typeOf(const db::Row& row) {
    return {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5), row.text(6)};
}

const QString kColumns = QStringLiteral("EXPNO, EXPDURATION, EXPNAME, EXPCONTROLNO, EXPNARRATION, EXPSTAX, EXPAMT");

}  // namespace

QStringList expenseTypeNumbers() {
    QStringList numbers;
    // The number is padded to two digits, so that sorting as text keeps number order: "EXP-02"
    // comes before "EXP-10".
    for (int n = 1; n <= 20; ++n)
        numbers << QStringLiteral("EXP-%1").arg(n, 2, 10, QLatin1Char('0'));
    return numbers;
}

QString saveExpenseType(const Session& s, const ExpenseType& t) {
    const std::pair<const QString*, const char*> required[] = {
        {&t.expNo, "Exp Type is Mising"},          {&t.duration, "Exp Duration is Mising"},
        {&t.name, "Exp Name is Mising"},           {&t.controlAccount, "Exp ControlAc is Mising"},
        {&t.narration, "Exp Narration is Mising"}, {&t.staxFlag, "Exp Stax is Mising"},
        {&t.amount, "Exp Amount is Mising"},
    };
    // The first missing entry in the order above is the one reported.
    for (const auto& [text, message] : required)
        if (text->isEmpty())
            return QString::fromLatin1(message);
    bool ok = false;
    // Parsed ahead of the DELETE, so a bad amount leaves the stored row alone. An amount of blanks
    // only passes the empty test above and throws here.
    const double amount = t.amount.trimmed().toDouble(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("Exp Amount \"%1\" is no number").arg(t.amount).toStdString());
    const QString table = s.table(tables::EXPMST);
    db::Transaction transaction(s.db());
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE EXPNO = ?").arg(table), {t.expNo});
    s.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?)").arg(table, kColumns),
                   {t.expNo, t.duration, t.name, t.controlAccount, t.narration, t.staxFlag, amount});
    transaction.commit();
    return {};
}

void deleteExpenseType(const Session& s, const QString& expNo) {
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE EXPNO = ?").arg(s.table(tables::EXPMST)), {expNo});
}

QList<ExpenseType> expenseTypes(const Session& s) {
    QList<ExpenseType> found;
    db::Query q =
        s.db().query(QStringLiteral("SELECT %1 FROM %2 ORDER BY EXPNO").arg(kColumns, s.table(tables::EXPMST)));
    while (q.next())
        found << typeOf(q.row());
    return found;
}

std::optional<ExpenseType> expenseTypeOf(const Session& s, const QString& expNo) {
    // The condition that always applies lets the type filter be appended with AND, and the
    // ordering makes the first row the lowest number when no type is given.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE EXPNO IS NOT NULL").arg(kColumns, s.table(tables::EXPMST));
    db::Params params;
    if (!expNo.isEmpty()) {
        sql += QStringLiteral(" AND EXPNO = ?");
        params.add(expNo);
    }
    const std::optional<db::Row> row = s.db().queryRow(sql + QStringLiteral(" ORDER BY EXPNO"), params);
    if (!row)
        return std::nullopt;
    return typeOf(*row);
}

std::optional<int> expenseTypeNumber(const QString& expNo) {
    const qsizetype dash = expNo.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return std::nullopt;
    bool ok = false;
    // "EXP-12345" gives 1234, while "EXP-" and "EXP-A" give none because the conversion fails.
    const int number = expNo.mid(dash + 1, 4).toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

}  // namespace velto::billing::expenses
