#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace velto::test {

// The installation's separate back offices as real owners of the test's
// database, holding only the tables and columns the margin day reads of
// them, and the registry SYSTEM.DBMAST that names them.
enum class SiblingKind {
    CapitalMarket,  // the NSE capital-market back office: ledger, masters and branches, collateral, rates, F&O,
                    // settlements
    Commodity,      // ledger and client settings
    Bse,            // ledger and client master
    Depository,     // holdings and the DP's parameter row (DP and DPC alike)
};

// Makes `owner` with the tables of a sibling of `kind` (each made once).
void makeSiblingOwner(db::Connection& c, SiblingKind kind, const QString& owner);

// One row of SYSTEM.DBMAST, the owner and table made when missing; an
// invalid QVariant is NULL.
void registerSibling(db::Connection& c, const QString& exchange, const QVariant& link, const QVariant& owner,
                     const QString& separate = QStringLiteral("Y"));

// One row into OWNER.TABLE of a sibling, each column with its value, bound.
void insertInto(db::Connection& c, const QString& owner, const QString& table,
                const std::vector<std::pair<QString, QVariant>>& values);

}  // namespace velto::test
