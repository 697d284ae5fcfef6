#include "CompanySetup.h"

#include "platform/db/ColumnDef.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "schema/CoreTables.h"
#include "schema/Tables.h"

#include <QList>
#include <stdexcept>
#include <tuple>

namespace velto::schema {

namespace {

// Oracle-era schema names, which "dblist.dbl" carries, hold at most 30 characters.
constexpr int kOwnerWidth = 30;
constexpr int kAddressLines = 4;

// The width of a text column as the core tables declare it.
int declaredWidth(const Table& table, const char* column) {
    for (const TableDeclaration& declared : coreTables())
        if (qstrcmp(declared.name, table.name) == 0)
            for (const db::ColumnDef& c : db::parseColumnList(QString::fromLatin1(declared.columns)))
                if (c.name == QLatin1String(column))
                    return c.type.length;
    throw std::logic_error("no declared column for a company's setup");
}

}  // namespace

QString setupRefusal(const CompanySetup& s) {
    if (s.owner.trimmed().isEmpty())
        return QStringLiteral("A company needs a schema owner.");
    try {
        if (db::checkedOwner(s.owner).size() > kOwnerWidth)
            return QStringLiteral("The owner can have at most %1 characters.").arg(kOwnerWidth);
    } catch (const db::IdentifierError& e) {
        return QString::fromUtf8(e.what());
    }
    if (s.companyName.trimmed().isEmpty())
        return QStringLiteral("A company needs a name.");
    if (s.adminUserId.trimmed().isEmpty())
        return QStringLiteral("The first administrator needs a user id.");
    if (s.adminPassword.isEmpty())
        return QStringLiteral("The first administrator needs a password.");
    if (s.exchanges.isEmpty())
        return QStringLiteral("A company needs at least one exchange.");
    if (s.address.size() > kAddressLines)
        return QStringLiteral("A company's address has at most %1 lines.").arg(kAddressLines);
    QList<std::tuple<QString, const Table*, const char*, QString>> fields = {
        {QStringLiteral("The company name"), &tables::CUPARA, "COMPANY", s.companyName},
        {QStringLiteral("The administrator's user id"), &tables::USERFILE, "USERID", s.adminUserId.trimmed()},
        {QStringLiteral("The administrator's name"), &tables::USERFILE, "USERNAME", s.adminName},
        {QStringLiteral("The default exchange"), &tables::CUPARA, "DEFAULTEXCHANGE", s.defaultExchange},
    };
    static const char* const addressColumns[] = {"ADD1", "ADD2", "ADD3", "ADD4"};
    for (int line = 0; line < s.address.size(); ++line)
        fields.append(
            {QStringLiteral("Address line %1").arg(line + 1), &tables::CUPARA, addressColumns[line], s.address[line]});
    for (const QString& exchange : s.exchanges)
        fields.append({QStringLiteral("The exchange %1").arg(exchange), &tables::CUPARA, "EXCHANGE", exchange});
    for (const auto& [what, table, column, value] : fields)
        if (const int width = declaredWidth(*table, column); value.size() > width)
            return QStringLiteral("%1 has %2 characters; at most %3 fit.").arg(what).arg(value.size()).arg(width);
    return {};
}

}  // namespace velto::schema
