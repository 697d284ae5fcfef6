#pragma once

#include "SiblingDatabases.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "schema/Tables.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace velto {

// Program-wide variables, set at start-up and log-in and read by every screen.
struct ProgramVars {
    QString companyName;  // company name of the parameter table; customer variants match it
    QString compPrefix;   // its first three characters
    QString compAdd1, compAdd2, compAdd3, compAdd4;
    QString accUser;  // owner of the ledger tables: "SYSADM" or the session's owner
    QDate finYrFrom, finYrTo;
    QString loginUserId;  // upper case
    QString loginName;    // as typed
    QString userLevel;    // "00" administrator
    QString machineIp, machineName;
    QString appVersion;
    bool batchMode = false;
    QString batchTime, localIpRir;
    QString newBillSys = QStringLiteral("N");
    QString defaultExchange, clearingHouse, stampBuyType;
    // Charge accounts and switches of the current exchange (LoadTaxParams).
    QString staxCd, staxPay, nseTaxCd, tax1Control, tax2Control, tax3Control;
    QString staxTax1, staxTax2, staxTax3, staxStampControl, staxTurnControl, staxTurnActivate;
    bool voucherFlag = false;
    bool fosttOnBillSet = false;
    QDate fosttOnBillDate;
    QString reportSize;
    double cgstRate = 0, sgstRate = 0, igstRate = 0, uttRate = 0;
    QString validDateText;
    QDate lockDate;
};

// The session state the main window owns and every screen reads: the one
// connection, the schema owner that prefixes every table, and the data
// source and account the session logged on with.
struct Session {
    std::unique_ptr<db::Connection> con3;
    QString user = QStringLiteral("SYSADM");  // schema owner, upper case
    QString comdb;                            // data source as listed
    QString dbuser;                           // database account of the session
    QString dbpwd;                            // its password, in memory for the session only
    bool log1 = false;
    // The program's folder: "dblist.dbl" and the files the program leaves
    // there for the user ("GST.CSV").
    QString applicationFolder;
    // Filters some report screens read; nothing sets them.
    QString BRANCHNAME, SubBranchname, USERFLAG;
    // The exchanges of the main window's exchange selector and its current one.
    QStringList exchanges;
    QString currentExchange;
    ProgramVars vars;
    // The installation's separate databases, as the start-up read them.
    SiblingDatabases siblings;
    // Whose each table that older installations keep once under SYSTEM is
    // for this session (name -> owner), as installationOwner decided it.
    mutable QHash<QString, QString> installationTables;

    bool connected() const { return con3 && con3->isOpen(); }
    // The open connection; throws DbError (not connected) when there is none.
    db::Connection& db() const;
    // OWNER.TABLE of a table of the catalogue, under the owner it belongs to:
    // the session's schema owner, the ledger's owner, or the installation's.
    QString table(const schema::Table& t) const;
    // Of the books, their read-only view: only the door writes them.
    QString table(const schema::BooksTable& t) const { return table(t.reader()); }
    // The name of the owner a table of the catalogue belongs to.
    QString owner(const schema::Table& t) const;
    QString owner(const schema::BooksTable& t) const { return owner(t.reader()); }
};

}  // namespace velto
