/*
 * Gives clients their GST state code from their PIN code and lists those left without one in a CSV
 * file. setupGstStates drives the steps in order: the checks that may refuse, then in one
 * transaction the filling of an empty state master, a correction of state names in the PIN code
 * master and the coding of clients, and last the file. The steps pass their results through the
 * tables, so each relies on what the one before it wrote.
 */
#include "GstStateSetup.h"
#include "platform/files/FileModes.h"

#include "common/Dictionary.h"
#include "platform/format/Csv.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace velto::masters {

namespace {

struct GstState {
    // Text, not a number, so that codes such as "01" keep their leading zero.
    const char* code;
    const char* name;
    bool unionTerritory;
};

// The GST state codes as the GST council numbered them in 2017 (28 was the
// undivided Andhra Pradesh's and is not used).
const GstState kStates[] = {
    {"01", "JAMMU AND KASHMIR", false},
    {"02", "HIMACHAL PRADESH", false},
    {"03", "PUNJAB", false},
    {"04", "CHANDIGARH", true},
    {"05", "UTTARAKHAND", false},
    {"06", "HARYANA", false},
    {"07", "DELHI", true},
    {"08", "RAJASTHAN", false},
    {"09", "UTTAR PRADESH", false},
    {"10", "BIHAR", false},
    {"11", "SIKKIM", false},
    {"12", "ARUNACHAL PRADESH", false},
    {"13", "NAGALAND", false},
    {"14", "MANIPUR", false},
    {"15", "MIZORAM", false},
    {"16", "TRIPURA", false},
    {"17", "MEGHALAYA", false},
    {"18", "ASSAM", false},
    {"19", "WEST BENGAL", false},
    {"20", "JHARKHAND", false},
    {"21", "ODISHA", false},
    {"22", "CHHATTISGARH", false},
    {"23", "MADHYA PRADESH", false},
    {"24", "GUJARAT", false},
    {"25", "DAMAN AND DIU", true},
    {"26", "DADRA AND NAGAR HAVELI", true},
    {"27", "MAHARASHTRA", false},
    {"29", "KARNATAKA", false},
    {"30", "GOA", false},
    {"31", "LAKSHADWEEP", true},
    {"32", "KERALA", false},
    {"33", "TAMIL NADU", false},
    {"34", "PUDUCHERRY", true},
    {"35", "ANDAMAN & NICOBAR ISLANDS", true},
    {"36", "TELANGANA", false},
    {"37", "ANDHRA PRADESH", false},
};

// Returns the reason to stop, or an empty text to go on. Each master's existence is checked before
// anything queries it, since a SELECT on a missing table would fail with a database error instead
// of this message. The PIN code master must also have rows, but the state master may be empty, as
// fillEmptyStateMaster fills it.
QString refusalBeforeChanges(const Session& s) {
    if (!TableExists(s, tables::KRA_PINCODE.text()))
        return QStringLiteral("PIN Code master not found Please Contact Corvex Support.");
    if (!s.db().exists(QStringLiteral("SELECT 1 FROM %1").arg(s.table(tables::KRA_PINCODE))))
        return QStringLiteral("Entry Not Found in PIN Code Please Contact Corvex Support.");
    if (!TableExists(s, tables::GSTSTATEMST.text()))
        return QStringLiteral("GST State Master not found Please Contact Corvex Support.");
    return {};
}

void fillEmptyStateMaster(const Session& s) {
    const QString states = s.table(tables::GSTSTATEMST);
    // One row of any kind is enough to leave the master as it is: states missing from a partly
    // filled one are not added.
    if (s.db().exists(QStringLiteral("SELECT 1 FROM %1").arg(states)))
        return;
    for (const GstState& state : kStates)
        s.db().execute(QStringLiteral("INSERT INTO %1 (CODE, NAME, UT) VALUES (?, ?, ?)").arg(states),
                       {QString::fromLatin1(state.code), QString::fromLatin1(state.name),
                        state.unionTerritory ? QStringLiteral("Y") : QStringLiteral("N")});
}

// One statement for every client in place of the stored procedure older
// versions created for it. The PIN code master is the installation's and
// may hold its codes as numbers, so they are compared as text; a PIN code
// that the master names under several states takes the lowest code.
int codeClients(const Session& s) {
    // The EXISTS repeats the subquery's condition to leave out clients without a match; otherwise
    // they would be set to NULL again and counted as coded. PINCODE carries the client table's
    // name inside the subquery because a bare PINCODE would mean the PIN code master's own column.
    // With a PIN code listed under states 36 and 37, the client gets 36.
    return s.db().execute(
        QStringLiteral("UPDATE %1 SET GSTSTATECODE = (SELECT MIN(G.CODE) FROM %2 G, %3 K "
                       "WHERE G.NAME = K.STATE AND TRIM(CAST(K.PINCODE AS VARCHAR(20))) = TRIM(%1.PINCODE)) "
                       "WHERE GSTSTATECODE IS NULL AND PINCODE IS NOT NULL AND EXISTS (SELECT 1 FROM %2 G, %3 K "
                       "WHERE G.NAME = K.STATE AND TRIM(CAST(K.PINCODE AS VARCHAR(20))) = TRIM(%1.PINCODE))")
            .arg(s.table(tables::CUPARTYMST), s.table(tables::GSTSTATEMST), s.table(tables::KRA_PINCODE)));
}

QString writeClientsWithoutCode(const Session& s, const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("GST.CSV"));
    QFile file(path);
    // Truncates the list of an earlier run. When no client lacks a code, the new file holds just
    // the heading.
    if (!files::openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
    QByteArray text = "Code,Name,Pin Code,GROUPCODE\r\n";
    auto q = s.db().query(QStringLiteral("SELECT PAR_CODE, PAR_NAME, PINCODE, GROUPCODE FROM %1 "
                                         "WHERE GSTSTATECODE IS NULL ORDER BY PAR_CODE")
                              .arg(s.table(tables::CUPARTYMST)));
    while (q.next()) {
        text += format::csvLine({q.text(0), q.text(1), q.text(2), q.text(3)}).toUtf8() + "\r\n";
    }
    // QFile buffers its writes, so a full disk may show only at the flush; both results are needed
    // to know that the list was written.
    if (file.write(text) != text.size() || !file.flush())
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
    return path;
}

}  // namespace

GstStateSetup setupGstStates(const Session& s, const QString& folder) {
    GstStateSetup result;
    result.refusal = refusalBeforeChanges(s);
    if (!result.refusal.isEmpty())
        return result;
    // From here to the commit the changes stand or fall together.
    db::Transaction work(s.db());
    fillEmptyStateMaster(s);
    // codeClients matches state names exactly, so a variant such as "TELANGANA STATE" has to
    // become the state master's spelling before it runs.
    s.db().execute(QStringLiteral("UPDATE %1 SET STATE = 'TELANGANA' WHERE SUBSTR(STATE, 1, 4) = 'TELA'")
                       .arg(s.table(tables::KRA_PINCODE)));
    result.clientsCoded = codeClients(s);
    work.commit();
    // Runs after the commit, so a file that cannot be written throws but leaves the clients coded.
    // Running the setup again is then enough to get the list, as codeClients touches only clients
    // still without a code.
    result.file = writeClientsWithoutCode(s, folder);
    return result;
}

}  // namespace velto::masters
