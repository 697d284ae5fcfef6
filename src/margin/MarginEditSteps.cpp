#include "MarginEditSteps.h"

#include "common/ParameterColumns.h"

namespace velto::margin {

QList<schema::Step> marginEditSteps() {
    const QString margins = QStringLiteral("CUMARGIN");
    const QString interestFutures = QStringLiteral("CUMARGIN_INTFUT");
    return {
        parameterColumnStep(QStringLiteral("EXCL_ELM")),
        schema::addColumn(0, QStringLiteral("RATEFILE"), QStringLiteral("WDATE DATE")),
        // The interest-futures margins are edited by row as the others are.
        // Their table began as a copy of CUMARGIN, whose row identity a copy
        // keeps only as a plain number; ids repeat between the two tables, so
        // the window always says which table a row is from.
        schema::rowIdentity(0, interestFutures),
        // The window, the deposits and the upload file read both tables by
        // the same columns.
        schema::followColumns(margins, interestFutures),
    };
}

}  // namespace velto::margin
