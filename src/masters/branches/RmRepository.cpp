/*
 * Reads, checks, saves, deletes and lists rows of RMMASTER, converting between the database's
 * dates and numbers and the text the screen holds. One column list and one value list, paired by
 * position, serve both the update and the insert. A caller has to ask for the refusal before
 * saving, because the save does not repeat the checks: there a salary that cannot be read is
 * written as 0.
 */
#include "RmRepository.h"

#include "common/AmountText.h"
#include "common/DateText.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

namespace velto::masters {

namespace {

constexpr int kSalaryPlaces = 2;  // SALARY is NUMBER(14,2)

// The columns written by a save, in the order of the values below.
constexpr const char* kWritten[] = {"RMDESC",    "MOBILENO", "EMAILNO", "JOINDATE",  "SALARY",
                                    "PERTARGET", "RMDESIG",  "RMDEP",   "CLOSEDATE", "BRANCH",
                                    "ADD1",      "ADD2",     "RMCITY",  "RMPIN",     "RMSTATE"};

// Empty text becomes NULL. Other text is converted without a validity check, which refusal() makes
// beforehand.
QVariant dateOf(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(readDateText(text)); }

// The order has to match kWritten entry for entry, since values are bound by position: the fourth
// value, the join date, lands in JOINDATE. The salary is passed in because the update and the
// insert treat an empty one differently.
db::Params writtenValues(const Rm& rm, const QVariant& salary) {
    return {rm.name,
            rm.mobile,
            rm.email,
            dateOf(rm.joinDate),
            salary,
            rm.target,
            rm.designation,
            rm.department,
            dateOf(rm.closeDate),
            rm.branch.trimmed(),
            rm.add1,
            rm.add2,
            rm.city,
            rm.pin,
            rm.state};
}

// An invalid date gives empty text, which dateOf turns back into NULL when the record is saved
// again.
QString dateText(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

}  // namespace

std::optional<Rm> RmRepository::find(const QString& code) const {
    const auto row = s_.db().queryRow(
        QStringLiteral("SELECT RMDESC, RMDESIG, RMDEP, MOBILENO, SALARY, JOINDATE, PERTARGET, EMAILNO, ADD1, ADD2, "
                       "RMCITY, RMPIN, RMSTATE, CLOSEDATE, BRANCH FROM %1 WHERE RMCODE = ?")
            .arg(s_.table(tables::RMMASTER)),
        {code});
    if (!row)
        return std::nullopt;
    // Rm is filled by position, so the select list follows the order of its fields after the code:
    // RMDESC is column 0 and becomes the name, CLOSEDATE is column 13 and becomes the closing
    // date. A field added to the struct needs its column at the same place.
    return Rm{code,         row->text(0),           row->text(1),  row->text(2),  row->text(3),
              row->text(4), dateText(row->date(5)), row->text(6),  row->text(7),  row->text(8),
              row->text(9), row->text(10),          row->text(11), row->text(12), dateText(row->date(13)),
              row->text(14)};
}

bool RmRepository::exists(const QString& code) const {
    return s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE RMCODE = ?").arg(s_.table(tables::RMMASTER)), {code});
}

std::optional<RmRefusal> RmRepository::refusal(const Rm& rm) const {
    // An empty date passes and is stored as NULL. The checks stop at the first failure, so with a
    // bad join date and a bad salary only the join date is reported.
    if (!rm.joinDate.isEmpty() && !readDateText(rm.joinDate).isValid())
        return RmRefusal{QStringLiteral("Invalid Date"), RmField::JoinDate};
    if (!rm.closeDate.isEmpty() && !readDateText(rm.closeDate).isValid())
        return RmRefusal{QStringLiteral("Invalid Date"), RmField::CloseDate};
    // Older versions saved a new RM's salary as the number its text began
    // with ("1,50,000" as 1) and let the database refuse a changed one.
    if (!rm.salary.trimmed().isEmpty() && !readAmount(rm.salary))
        return RmRefusal{QStringLiteral("Invalid Salary Defined!"), RmField::Salary};
    return std::nullopt;
}

bool RmRepository::save(const Rm& rm) const {
    const QString table = s_.table(tables::RMMASTER);
    QStringList columns;
    for (const char* column : kWritten)
        columns << QString::fromLatin1(column);
    // Existence is asked first, rather than read from the update's row count, because the salary
    // value has to be chosen before either statement is built.
    if (exists(rm.code)) {
        const QVariant salary = rm.salary.trimmed().isEmpty()
                                    ? QVariant()
                                    : QVariant(roundDecimal(readAmount(rm.salary).value_or(0), kSalaryPlaces));
        db::Params values = writtenValues(rm, salary);
        // The code goes last, after the 15 written values, because its marker stands in the WHERE
        // clause.
        values.add(rm.code);
        // The separator puts " = ?" after each column but the last, whose marker is in the
        // template: "RMDESC = ?, MOBILENO = ?" and so on to "RMSTATE = ?".
        s_.db().execute(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE RMCODE = ?").arg(table, columns.join(QStringLiteral(" = ?, "))),
            values);
        return false;
    }
    // In the insert RMCODE is the first column, so the code leads the values here.
    db::Params values{rm.code};
    const db::Params written = writtenValues(rm, roundDecimal(readAmount(rm.salary).value_or(0), kSalaryPlaces));
    for (const auto& [name, value] : written.items())
        values.add(value);
    // The 15 written columns add 15 markers to the one for the code, which makes 16 for the 16
    // values. A column added to kWritten extends both statements, but its value must be added to
    // writtenValues too.
    s_.db().execute(QStringLiteral("INSERT INTO %1 (RMCODE, %2) VALUES (?%3)")
                        .arg(table, columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size())),
                    values);
    return true;
}

Deletion RmRepository::remove(const QString& code) const {
    db::Transaction transaction(s_.db());
    const struct {
        const char* user;
        schema::Table table;
    } users[] = {
        {"Clients", tables::CUPARTYMST}, {"Branches", tables::BRANCHMST}, {"Sub Branches", tables::BRANCHMST_SUB}};
    // Starts as InUse and gathers the label of each table that refers to the code, so the caller
    // can name all the users at once instead of the first one found.
    Deletion deletion{Deletion::InUse, {}};
    for (const auto& u : users)
        if (usedIn(s_, u.table, {QStringLiteral("RMCODE")}, {code}))
            deletion.users << QString::fromLatin1(u.user);
    if (!deletion.users.isEmpty())
        return deletion;
    if (s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE RMCODE = ?").arg(s_.table(tables::RMMASTER)), {code}) == 0)
        return {Deletion::NotFound, {}};
    transaction.commit();
    return {Deletion::Deleted, {}};
}

RmList RmRepository::list() const {
    RmList list;
    list.columns =
        QStringList{"RMCODE",       "RMDESC",   "MOBILENO",  "EMAILNO", "TEAM_LEADER", "SALARY", "DESIGNATION",
                    "OTHER_INCOME", "JOINDATE", "PERTARGET", "ACT",     "VOU",         "TURN",   "INTRO",
                    "CLOSEDATE",    "RMDESIG",  "RMDEP",     "BRANCH",  "LOCATION",    "ZONE",   "DEPART",
                    "ADD1",         "ADD2",     "RMCITY",    "RMPIN",   "RMSTATE"};
    db::Connection& c = s_.db();
    // Holds one expression for each entry of list.columns in the same order, so that index i below
    // means the same column in the heading and in the query's result.
    QStringList selected;
    for (const QString& column : list.columns) {
        // DESIGNATION and RMDESIG both come from RMDESIG and show the same text. An optional
        // column the table lacks is selected as NULL under its own name, since naming it directly
        // would make the whole query fail.
        if (column == QLatin1String("DESIGNATION"))
            selected << QStringLiteral("RMDESIG AS DESIGNATION");  // the list shows the designation the screen keeps
        else if (QStringList{"ACT", "VOU", "TURN", "INTRO"}.contains(column) &&
                 !c.dialect().columnExists(c, s_.user, tables::RMMASTER.text(), column))
            selected << QStringLiteral("NULL AS ") + column;
        else
            selected << column;
    }
    auto q = c.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY RMCODE")
                         .arg(selected.join(QStringLiteral(", ")), s_.table(tables::RMMASTER)));
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < list.columns.size(); ++i) {
            const bool date =
                list.columns[i] == QLatin1String("JOINDATE") || list.columns[i] == QLatin1String("CLOSEDATE");
            // Dates take the same "dd-MM-yyyy" form as in find(), and an empty one shows as empty
            // text.
            row << (date ? dateText(q.date(i)) : q.text(i));
        }
        list.rows << row;
    }
    return list;
}

}  // namespace velto::masters
