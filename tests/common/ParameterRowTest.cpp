/*
 * Checks the catalogue of CUPARA columns against the core table, and the calls that add missing
 * columns, read one exchange's row and write a value into all rows. The fixture sets and lists
 * columns with its own SQL, so stored values are seen apart from the readers' defaults. The tests
 * call ensureParameterColumns before they use a column that may be absent. The test database
 * starts with four rows, one of them for NSE.
 */
#include "TestDatabase.h"
#include "common/ParameterColumns.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "schema/CoreTables.h"

using namespace velto;

namespace {

class ParameterRowTest : public test::DatabaseTest {
protected:
    // The column name goes into the SQL text because an identifier cannot be bound. An exchange
    // without a row changes nothing and raises no SQL error.
    void set(const char* exchange, const char* column, const QVariant& value) {
        db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE EXCHANGE = ?")
                         .arg(session.table(tables::CUPARA), QString::fromLatin1(column)),
                     {value, QString::fromLatin1(exchange)});
    }
    // Returns one text per row, so a value present in every row equals a list of four copies. NULL
    // compares equal to an empty QString.
    QStringList values(const char* column) {
        QStringList all;
        auto q = db().query(QStringLiteral("SELECT %1 FROM %2 ORDER BY EXCHANGE")
                                .arg(QString::fromLatin1(column), session.table(tables::CUPARA)));
        while (q.next())
            all << q.text(0);
        return all;
    }
};

// The check runs both ways. A catalogued column with addedAs must yield a step that adds it, one
// without must be in the core table, and the last loop finds core columns the catalogue lacks.
TEST(ParameterColumns, EveryColumnOnceEitherInTheCoreTableOrAddedWithItsDeclaration) {
    QStringList core;
    for (const db::ColumnDef& column : db::parseColumnList(schema::coreColumns(QStringLiteral("CUPARA"))))
        core << column.name;
    QStringList catalogued;
    for (const ParameterColumn& column : parameterColumns()) {
        catalogued << QString::fromLatin1(column.name);
        if (column.addedAs)
            EXPECT_NO_THROW(parameterColumnStep(QString::fromLatin1(column.name))) << column.name;
        else
            EXPECT_TRUE(core.contains(QLatin1String(column.name))) << column.name;
    }
    // A name catalogued twice shortens this list, and the sizes then differ.
    catalogued.removeDuplicates();
    EXPECT_EQ(catalogued.size(), parameterColumns().size());
    for (const QString& column : core)
        EXPECT_TRUE(catalogued.contains(column)) << column.toStdString();
}

TEST_F(ParameterRowTest, MissingColumnsAreAddedOnceWithTheirDefaults) {
    auto& d = db().dialect();
    // Dropping the column forces the call below to add it again, and its default N must then show
    // in the four existing rows.
    d.dropColumn(db(), owner(), QStringLiteral("CUPARA"), QStringLiteral("ACTIVE_FLAG"));
    const QStringList columns = {QStringLiteral("ACTIVE_FLAG"), QStringLiteral("CLEARING_HOUSE")};
    ensureParameterColumns(session, columns);
    EXPECT_EQ(values("ACTIVE_FLAG"), QStringList(4, QStringLiteral("N")));
    EXPECT_EQ(values("CLEARING_HOUSE"), QStringList(4, QString()));
    EXPECT_EQ(d.columnType(db(), owner(), QStringLiteral("CUPARA"), QStringLiteral("CLEARING_HOUSE"))->length, 10);
    const auto before = d.columns(db(), owner(), QStringLiteral("CUPARA"));
    ensureParameterColumns(session, columns);
    EXPECT_EQ(d.columns(db(), owner(), QStringLiteral("CUPARA")), before);
    // A core column is refused like an unknown name. The std::logic_error marks a mistake in the
    // calling code, not in the data.
    EXPECT_THROW(ensureParameterColumns(session, {QStringLiteral("FINYRFROM")}), std::logic_error)
        << "every company has it";
    EXPECT_THROW(ensureParameterColumns(session, {QStringLiteral("NOSUCH")}), std::logic_error);
}

TEST_F(ParameterRowTest, ReadersDefaultsForNull) {
    ensureParameterColumns(session, {QStringLiteral("CLEARING_HOUSE"), QStringLiteral("TAX1NARR")});
    // With NULL in every row, the two readers of this column show their different defaults below:
    // NSE from the row, empty text from GetDefaultExchange.
    writeCompanyWide(session, {{QStringLiteral("DEFAULTEXCHANGE"), QVariant()}});
    set("NSE", "STAXCD", QStringLiteral("ST01"));
    set("NSE", "COCONTINITDATE", QVariant());
    const QStringList columns = {QStringLiteral("CLEARING_HOUSE"), QStringLiteral("CODLYMARGINCONTROL"),
                                 QStringLiteral("STAXPAY"),        QStringLiteral("COCONTINITDATE"),
                                 QStringLiteral("TAX1NARR"),       QStringLiteral("MTMDAYS"),
                                 QStringLiteral("DEFAULTEXCHANGE")};
    auto row = ParameterRow::of(session, QStringLiteral("NSE"), columns);
    // ASSERT ends the test here if there is no row, because the lines below dereference it.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(QStringLiteral("CLEARING_HOUSE")), QStringLiteral("NSE"));
    EXPECT_EQ(row->text(QStringLiteral("CODLYMARGINCONTROL")), QStringLiteral("EMARG"));
    EXPECT_EQ(row->text(QStringLiteral("STAXPAY")), QStringLiteral("ST01")) << "falls back to STAXCD";
    EXPECT_EQ(row->date(QStringLiteral("COCONTINITDATE")), QDate(2024, 4, 1)) << "falls back to FINYRFROM";
    EXPECT_EQ(row->text(QStringLiteral("TAX1NARR")), QStringLiteral("TAX1"));
    EXPECT_EQ(row->number(QStringLiteral("MTMDAYS")), 0);
    // isNull reports what is stored, so it is true although text() gave NSE for the same column.
    EXPECT_TRUE(row->isNull(QStringLiteral("CLEARING_HOUSE")));
    EXPECT_EQ(row->text(QStringLiteral("DEFAULTEXCHANGE")), QStringLiteral("NSE")) << "the main window's preset";
    EXPECT_EQ(GetDefaultExchange(session), QString()) << "the getter's own";
    EXPECT_THROW(row->text(QStringLiteral("FOLDERS")), std::logic_error) << "not read";
    // An exchange without a row gives an empty result, not a row full of defaults.
    EXPECT_FALSE(ParameterRow::of(session, QStringLiteral("XYZ"), columns));
}

TEST_F(ParameterRowTest, CompanyWideValuesGoIntoEveryRow) {
    ensureParameterColumns(session, {QStringLiteral("GSTIN")});
    // The result counts rows, not values written: two columns in four rows give 4.
    EXPECT_EQ(writeCompanyWide(session, {{QStringLiteral("GSTIN"), QStringLiteral("27AAAAA0000A1Z5")},
                                         {QStringLiteral("FINYRFROM"), QDate(2025, 4, 1)}}),
              4);
    EXPECT_EQ(values("GSTIN"), QStringList(4, QStringLiteral("27AAAAA0000A1Z5")));
    // PROCODE is not accepted as a company-wide column, and the check after it shows that the
    // refused call wrote nothing.
    EXPECT_THROW(writeCompanyWide(session, {{QStringLiteral("PROCODE"), QStringLiteral("P1")}}), std::logic_error);
    EXPECT_EQ(values("PROCODE"), QStringList(4, QString()));
}

}  // namespace
