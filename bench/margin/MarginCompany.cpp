/*
 * Fills an empty company with what the margin imports and postings look up: party rows and
 * exchange settings through the bulk writer, parameters by two updates, all in one transaction.
 * Statistics are refreshed after the commit, once the rows are there to be counted. The client
 * codes come from codes(), which the bench's file writers are also given, so files and masters
 * name the same clients.
 */
#include "MarginCompany.h"

#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

namespace velto::bench {

QStringList MarginCompany::codes(int clients) {
    QStringList codes;
    codes.reserve(clients);
    // Client 0 is A0000, 9,999 is A9999 and 10,000 is B0000; 100,000 clients end at J9999. The
    // letter stays within A to Z up to 260,000 clients.
    for (int i = 0; i < clients; ++i)
        codes << QStringLiteral("%1%2").arg(QChar(u'A' + i / 10000)).arg(i % 10000, 4, 10, QLatin1Char('0'));
    return codes;
}

MarginCompany::MarginCompany(const QString& engine, int clients) : company_(engine, kMarginOwner, QDate(2011, 4, 1)) {
    Session& s = company_.session();
    db::Connection& c = s.db();
    const QStringList all = codes(clients);
    db::Transaction work(c);
    loader::TableWriter parties(c, loader::TableName{kMarginOwner, tables::CUPARTYMST.text()},
                                {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME")});
    for (const QString& code : all) {
        parties.text(code);
        parties.text(QStringLiteral("Client ") + code);
        parties.endRow();
    }
    // The firm's own accounts are not in codes(), so they get a party row but no exchange
    // settings.
    for (const QString& own : {kMarginPro, kMarginControl}) {
        parties.text(own);
        parties.text(own == kMarginControl ? QStringLiteral("Margin control") : own);
        parties.endRow();
    }
    parties.finish();
    loader::TableWriter settings(c, loader::TableName{kMarginOwner, tables::CUPARTYMST_FIXES.text()},
                                 {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"), QStringLiteral("CPCODE")});
    for (const QString& code : all) {
        settings.text(code);
        settings.text(QStringLiteral("NSE"));
        // CPCODE stays null at NSE; only the BSE row carries the client's code there.
        settings.null();
        settings.endRow();
        settings.text(code);
        settings.text(QStringLiteral("BSE"));
        settings.text(code);
        settings.endRow();
    }
    settings.finish();
    const QString parameters = s.table(tables::CUPARA);
    // Without a WHERE this reaches the parameter row of every exchange; postDailyMargin later
    // switches the mode for NSE alone.
    c.execute(QStringLiteral("UPDATE %1 SET PROCODE = ?, REVMARGSINGLE = ?").arg(parameters),
              db::Params{kMarginPro, QStringLiteral("N")});
    c.execute(QStringLiteral("UPDATE %1 SET NSETRDID = ? WHERE EXCHANGE = ?").arg(parameters),
              db::Params{kMcxMemberId, QStringLiteral("MCX")});
    work.commit();
    // A working company's masters are long known to the server's planner.
    for (const schema::Table& table : {tables::CUPARTYMST, tables::CUPARTYMST_FIXES})
        c.dialect().refreshStatistics(c, kMarginOwner, table.text());
}

}  // namespace velto::bench
