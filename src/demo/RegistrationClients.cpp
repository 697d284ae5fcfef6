/*
 * Bulk-loads made-up clients in two passes: one row each in CUPARTYMST, then one row per client
 * and exchange in CUPARTYMST_FIXES. Each value is either fixed or worked out from the client's
 * number `i`, with no random draw, so the same count gives the same rows. The passes are tied by
 * the code alone, "R" and the number in seven digits, which both loops build in the same way.
 * Nothing is committed here.
 */
#include "RegistrationClients.h"

#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

namespace velto::demo {

namespace {

// The order is the contract: the writer takes values by position, so the calls in the first loop
// below must follow this list one for one. A column added here needs its value at the same place
// there, or the later values land in the wrong columns.
const QStringList kClientColumns{
    "PAR_CODE",      "PAR_NAME",        "CATG",         "GROUPCODE",     "ITAXNO",     "PAR_ADD1",
    "PAR_ADD2",      "PAR_ADD3",        "CITY",         "STATE",         "COUNTRY",    "PINCODE",
    "ACTIVEFLAG",    "INTRODATE",       "DOB",          "EMAILNO",       "MOBILENOS",  "STDCODE",
    "PHNOS",         "GENDER",          "FNAME",        "CPFLAG",        "PAR_ADD11",  "PAR_ADD21",
    "PAR_ADD31",     "PER_PINCODE",     "BANKNAME1",    "BANKADD11",     "BANKADD12",  "BANKACNO1",
    "AC_TYPE",       "OCCUPATION",      "ROC_REGNO",    "ROC_AUTH",      "ROC_PLACE",  "INCORPDATE",
    "CIN",           "ROC_CONTPERSON",  "ROC_CONTDESG", "ROC_DR_ITAXNO", "DIN1",       "ROC_CONTPERSON2",
    "ROC_CONTDESG2", "ROC_CONTITAXNO2", "DIN2",         "CUST_STATE",    "NOMINEEFLAG"};

// The fourth letter of the PAN tells the kind of holder.
constexpr char kKinds[] = {'P', 'H', 'C', 'F', 'T'};

}  // namespace

// A count of zero or less writes no rows, though both writers are still opened and finished.
void writeRegistrationClients(Session& s, qint64 count) {
    db::Connection& c = s.db();
    const QString owner = s.user;
    {
        // The braces end this writer's life before the settings writer is opened on the same
        // connection.
        loader::TableWriter clients(c, {owner, tables::CUPARTYMST.text()}, kClientColumns);
        for (qint64 i = 1; i <= count; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0'));
            // Numbers start at 1, so client 1 is 'H', 2 is 'C' (a company), 3 'F', 4 'T' and 5
            // 'P', then round again.
            const char kind = kKinds[i % 5];
            // The one test that splits the rows: families, firms and trusts are filled like
            // persons, with a birth date, gender and father's name, and only companies get the
            // registrar's and directors' fields.
            const bool company = kind == 'C';
            // Spread over 1 January to 30 December 2024, repeating after 365 clients.
            const QDate opened = QDate(2024, 1, 1).addDays(i % 365);
            clients.text(QStringLiteral("R") + n);
            clients.text(company ? QStringLiteral("ACME %1 PVT LTD").arg(n) : QStringLiteral("RAM KUMAR ") + n);
            clients.text(QStringLiteral("CLIENT"));
            clients.text(QStringLiteral("Sundry Debtors/Creditors"));
            // Client 2 gets "ABCC00002Z". The five digits start again after 100000 clients, so
            // client 100001 has the PAN of client 1.
            clients.text(QStringLiteral("ABC%1%2Z").arg(QLatin1Char(kind)).arg(i % 100000, 5, 10, QLatin1Char('0')));
            clients.text(QStringLiteral("FLAT %1, SEA VIEW").arg(i % 500));
            clients.text(QStringLiteral("MG ROAD"));
            clients.text(QStringLiteral("FORT"));
            clients.text(QStringLiteral("MUMBAI"));
            clients.text(QStringLiteral("MAHARASHTRA"));
            clients.text(QStringLiteral("INDIA"));
            clients.text(QStringLiteral("400001"));
            clients.text(QStringLiteral("1111"));
            clients.day(opened);
            // Birth dates run from January 1970 to November 2002, so each holder is an adult when
            // his account is opened in 2024.
            clients.day(company ? QDate() : QDate(1970, 1, 1).addDays(i % 12000));
            clients.text(QStringLiteral("client%1@example.com").arg(n));
            clients.text(QStringLiteral("98%1").arg(i % 100000000, 8, 10, QLatin1Char('0')));
            clients.text(QStringLiteral("022"));
            clients.text(QStringLiteral("2202%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
            clients.text(company ? QString() : QStringLiteral("M"));
            clients.text(company ? QString() : QStringLiteral("KUMAR SHARMA"));
            clients.text(i % 2 ? QStringLiteral("N") : QStringLiteral("Y"));
            clients.text(QStringLiteral("12 GANDHI NAGAR"));
            clients.text(QStringLiteral("NEAR TEMPLE"));
            clients.text(QStringLiteral("NASHIK"));
            clients.text(QStringLiteral("422001"));
            clients.text(QStringLiteral("STATE BANK, FORT"));
            clients.text(QStringLiteral("FORT, MUMBAI"));
            clients.text(QStringLiteral("400001"));
            clients.text(QStringLiteral("3%1").arg(n));
            clients.text(i % 3 ? QStringLiteral("SAVINGS") : QStringLiteral("CURRENT"));
            clients.text(QString::number(i % 9 + 1));
            // From here to the second director's number, a column that does not apply still gets
            // an empty value: skipping the call would shift the rest of the row.
            clients.text(company ? QStringLiteral("U%1").arg(n) : QString());
            clients.text(company ? QStringLiteral("ROC MUMBAI") : QString());
            clients.text(company ? QStringLiteral("MUMBAI") : QString());
            clients.day(company ? QDate(2013, 7, 5) : QDate());
            // The year inside the number agrees with the incorporation date of 2013 written just
            // before.
            clients.text(company ? QStringLiteral("U12345MH2013PTC%1").arg(n) : QString());
            clients.text(company ? QStringLiteral("ASHA MEHTA") : QString());
            clients.text(company ? QStringLiteral("DIRECTOR") : QString());
            clients.text(company ? QStringLiteral("ABCPM1111A") : QString());
            clients.text(company ? QStringLiteral("00000001") : QString());
            clients.text(company ? QStringLiteral("VIJAY RAO") : QString());
            clients.text(company ? QStringLiteral("DIRECTOR") : QString());
            clients.text(company ? QStringLiteral("ABCPR2222B") : QString());
            clients.text(company ? QStringLiteral("00000002") : QString());
            clients.text(QStringLiteral("27 - MAHARASHTRA"));
            clients.text(QStringLiteral("N"));
            clients.endRow();
        }
        clients.finish();
    }
    // One bulk write at a time: a server takes one COPY a connection.
    loader::TableWriter settings(c, {owner, tables::CUPARTYMST_FIXES.text()},
                                 {"PARTY_CD", "EXCHANGE", "SHORTCODE", "DPID", "DPCLIENTID"});
    // Grouped by exchange, not by client: `count` rows for NSE, then as many for each of the
    // others, four times `count` in all.
    for (const char* exchange : {"NSE", "USE", "MCX", "BSE"})
        for (qint64 i = 1; i <= count; ++i) {
            // Must stay the same format as in the client loop, or the settings rows would name
            // codes that the client master lacks.
            const QString n = QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0'));
            settings.text(QStringLiteral("R") + n);
            settings.text(QString::fromLatin1(exchange));
            settings.text(QStringLiteral("S") + n);
            settings.text(i % 2 ? QStringLiteral("IN301234") : QStringLiteral("12012300"));
            settings.text(QStringLiteral("1%1").arg(n));
            settings.endRow();
        }
    settings.finish();
}

}  // namespace velto::demo
