#include "BooksSteps.h"

namespace velto::accounts {

QList<schema::Step> booksSteps() {
    using namespace schema;
    return {
        // Rows of older installations were inserted without a column list:
        // the column order is part of the table.
        createTable(0, QStringLiteral("INTCYCLE"),
                    QStringLiteral("(CYCLENO VARCHAR2(5), PERIODFROM DATE, PERIODTO DATE)")),
        addColumn(0, QStringLiteral("VOUFILE"), QStringLiteral("CHQPRINT VARCHAR2(1)"), Owner::Ledger),
    };
}

}  // namespace velto::accounts
