/*
 * Runs StagedTradeValidator over small staged days and checks how each transfer ends. A Case names
 * the firm, the kind of file and a setUp that stages trades; check() prepares the day, runs setUp,
 * calls validate() and compares the outcome, the message, the missing items and the number of
 * booked rows. Since one test runs many cases over one database, they rely on nothing being left
 * behind by the case before. The last test does without the Case table, because one of its two
 * passes has to end in a database error.
 */
#include "TradeFixture.h"

#include "trades/StagedTradeValidator.h"

#include <functional>

namespace velto::test {
namespace {

using Kind = trades::StagedTradeValidator::Kind;
using trades::TransferOutcome;

class ValidationTest : public TradeFixture {
protected:
    // `missing` holds the lines listed with a cancelled transfer, with tabs between their columns.
    // `booked` is a total over both books, so one transferred trade counts as 2. `custodians`
    // stands last with a default, so that a case without custodian codes can leave it out.
    struct Case {
        const char* name;
        const char* company;
        Kind kind;
        std::function<void(const QString& day)> setUp;
        TransferOutcome outcome;
        const char* message;
        QStringList missing;
        qint64 booked;  // rows of both trade books
        const char* custodians = "";
    };

    void check(const Case& c) {
        SCOPED_TRACE(c.name);
        const QString exchange = c.kind == Kind::Bse ? QStringLiteral("BSE") : QStringLiteral("NSE");
        const QString day = prepareDay(exchange);
        // Opened after prepareDay and before setUp, and not committed here. The cases need a fresh
        // start: a TRFMAIN left NULL by one could stop the transfers of the next, and `booked` is
        // compared as a total, not as a difference.
        db::Transaction work(db());
        c.setUp(day);
        session.vars.companyName = QString::fromLatin1(c.company);
        // The prefix is the first three letters of the name, such as XUP for XUPEN CAPITAL;
        // FirmVariants gets both to tell the firms apart.
        session.vars.compPrefix = session.vars.companyName.left(3);
        trades::ImportParams p = params({});
        p.exchange = exchange;
        p.custodianCodes = QString::fromLatin1(c.custodians);
        const trades::ValidationResult result =
            trades::StagedTradeValidator(session, p,
                                         trades::FirmVariants::of(session.vars.companyName, session.vars.compPrefix))
                .validate(scopeOf(day, exchange), c.kind);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message, QString::fromLatin1(c.message));
        EXPECT_EQ(result.missing, c.missing);
        EXPECT_EQ(bookRows() + count(tables::CUCTRNMAST), c.booked);
    }

    void client(const char* code) { insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)}}); }
    // The client's settings on NSE, not custodial: the custodial-routing firms book his trades.
    void settings(const char* code) {
        insert(tables::CUPARTYMST_FIXES,
               {{"PARTY_CD", QString::fromLatin1(code)}, {"EXCHANGE", "NSE"}, {"CUSTODIAN", "N"}});
    }
    void rate(const char* symbol, double value) {
        insert(tables::RBIREFRATE, {{"TRDATE", kDay}, {"SYMB", QString::fromLatin1(symbol)}, {"REF_RATE", value}});
    }
    // Adds the contract along with the trade, under the same name and exchange, so that the
    // contract check is passed and the rate decides. `more` is a copy, and the four keys set here
    // override the caller's.
    void crossPair(const QString& day, const char* exchange, QVariantMap more = {}) {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", QString::fromLatin1(exchange)},
                                     {"CONTNAME", "FUTCUREURUSD28MAR2012"},
                                     {"MKTLOT", 1000},
                                     {"COMULTIPLIER", 1}});
        more.insert(QStringLiteral("SYMBOL"), QStringLiteral("EURUSD"));
        more.insert(QStringLiteral("SECURITYNAME"), QStringLiteral("FUTCUREURUSD28MAR2012"));
        more.insert(QStringLiteral("EXCHANGE"), QString::fromLatin1(exchange));
        more.insert(QStringLiteral("ORGCLIENTID"), QStringLiteral("CL001"));
        stage(day, more);
    }
};

// The firm's name selects the checks: the cases marked custodial stop or pass by rules that do not
// apply to the plain firm. kNoCancel is the empty message expected when nothing was cancelled.
const char* const kPlain = "PLAIN BROKING";
const char* const kCustodial = "XUPEN CAPITAL";
const char* const kNoCancel = "";

TEST_F(ValidationTest, ChecksOfTheExchangeFiles) {
    const Case cases[] = {
        {"an empty staging table passes every step",
         kPlain,
         Kind::Common,
         [](const QString&) {},
         TransferOutcome::Transferred,
         kNoCancel,
         {},
         0},
        {"TRFMAIN empty: no transfer, no message, blank codes and all",
         kPlain,
         Kind::Common,
         [this](const QString& day) {
             // The trade staged next has neither a contract nor a known client, so it would be
             // cancelled if the checks had their say. NotAsked with an empty list shows that the
             // blank TRFMAIN comes first.
             db().execute(
                 QStringLiteral("UPDATE %1 SET TRFMAIN = NULL WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
             stage(day, {{"ORGCLIENTID", "NOBODY"}});
         },
         TransferOutcome::NotAsked,
         kNoCancel,
         {},
         0},
        {"a trade without its contract",
         kPlain,
         Kind::Common,
         [this](const QString& day) {
             // CL001 is a known client, which leaves the contract as the one thing lacking.
             stage(day, {{"ORGCLIENTID", "CL001"}});
         },
         TransferOutcome::Cancelled,
         "Contract Not Found! Transfer is Cancelled",
         {kContract},
         0},
        {"a blank client code, listed with its CP code",
         kPlain,
         Kind::Common,
         [this](const QString& day) {
             // With the contract in place only NOBODY is at fault, and its line gives the client
             // code, a tab and the CP code. The good trade of CL001 is held back too: one blank
             // code cancels the whole transfer, so `booked` is 0.
             contract();
             stage(day, {{"ORGCLIENTID", "NOBODY"}, {"CPCODE", "CP9"}});
             stage(day, {{"ORGCLIENTID", "CL001"}});
         },
         TransferOutcome::Cancelled,
         "Blank Client Code Exist! Transfer is Cancelled",
         {"NOBODY\tCP9"},
         0},
        {"a cross pair whose rate is stored as 0",
         kPlain,
         Kind::Common,
         [this](const QString& day) {
             // A row exists for the day, but a rate of 0 counts as no rate. This message comes
             // without a list of missing items.
             rate("EURUSD", 0);
             crossPair(day, "NSE");
         },
         TransferOutcome::Cancelled,
         "RBI Ref. Rate not defined in RBI Rate Master! Transfer is Cancelled",
         {},
         0},
        {"a cross pair with its rate",
         kPlain,
         Kind::Common,
         [this](const QString& day) {
             // The same trade as in the case before, now with a rate above 0, is booked.
             rate("EURUSD", 1.3321);
             crossPair(day, "NSE");
         },
         TransferOutcome::Transferred,
         kNoCancel,
         {},
         2},
        {"custodial check: a CP code of another member unknown",
         kCustodial,
         Kind::Common,
         [this](const QString& day) {
             // The trade carries another member's id and CP code CPX, which has no master entry
             // here. The message alone reports it; the list stays empty.
             contract();
             stage(day, {{"ORGCLIENTID", "CL001"}, {"TMID", "90001"}, {"CPCODE", "CPX"}});
         },
         TransferOutcome::Cancelled,
         "CP Code is Missing! Transfer is Cancelled",
         {},
         0},
        {"custodial check: rows without member id take no part",
         kCustodial,
         Kind::Common,
         [this](const QString& day) {
             // CPX is as unknown as in the case before, but with a NULL TMID the row is not
             // checked. The settings are needed since this trade goes on to be booked.
             contract();
             settings("CL001");
             stage(day, {{"ORGCLIENTID", "CL001"}, {"TMID", QVariant()}, {"CPCODE", "CPX"}});
         },
         TransferOutcome::Transferred,
         kNoCancel,
         {},
         2},
        {"custodial check: another member missing from the master",
         kCustodial,
         Kind::Common,
         [this](const QString& day) {
             // Without a CP code of its own the trade gets as far as the member check, which lists
             // the id 90001.
             contract();
             stage(day, {{"ORGCLIENTID", "CL001"}, {"TMID", "90001"}});
         },
         TransferOutcome::Cancelled,
         "Missing TM Found ! Transfer is Cancelled",
         {"90001"},
         0},
        // A blank after the comma is no part of the code: CL002's trade stays.
        {"custodial check: the custodian codes, trimmed",
         kCustodial,
         Kind::Common,
         [this](const QString& day) {
             contract();
             client("CL003");
             // Three trades are staged and 4 rows booked, which is two trades at two rows each:
             // CL001 and CL002 are in the custodian codes, CL003 is not. The comma at the end of
             // the codes must do no harm either.
             for (const char* code : {"CL001", "CL002", "CL003"}) {
                 settings(code);
                 stage(day, {{"ORGCLIENTID", QString::fromLatin1(code)}, {"TMID", "90001"}});
             }
         },
         TransferOutcome::Transferred,
         kNoCancel,
         {},
         4,
         "CL001, CL002,"},
        {"the trading-member check is the custodial firms' alone",
         kPlain,
         Kind::Common,
         [this](const QString& day) {
             // The very trade that stops the custodial firm with a missing member is booked for
             // the plain one.
             contract();
             stage(day, {{"ORGCLIENTID", "CL001"}, {"TMID", "90001"}});
         },
         TransferOutcome::Transferred,
         kNoCancel,
         {},
         2},
    };
    for (const Case& c : cases)
        check(c);
}

// Kind::Bse makes check() use BSE for the day, the parameters and the scope, but setUp has to name
// BSE itself for its contracts and trades.
TEST_F(ValidationTest, ChecksOfTheBseFiles) {
    const Case cases[] = {
        {"a blank client code, listed with member and CP code",
         kPlain,
         Kind::Bse,
         [this](const QString& day) {
             // The line starts with the member id, 12345, which the case does not set itself; the
             // list for the other files has no such column.
             contract(QStringLiteral("BSE"));
             stage(day, {{"EXCHANGE", "BSE"}, {"ORGCLIENTID", "NOBODY"}, {"CPCODE", "CP9"}});
         },
         TransferOutcome::Cancelled,
         "Blank Client Code Exist! Transfer is Cancelled",
         {"12345\tNOBODY\tCP9"},
         0},
        {"another member missing from the master, for every firm",
         kPlain,
         Kind::Bse,
         [this](const QString& day) {
             // Here the plain firm is stopped as well, and the list opens with a heading line
             // before the id.
             contract(QStringLiteral("BSE"));
             stage(day, {{"EXCHANGE", "BSE"}, {"ORGCLIENTID", "CL001"}, {"TMID", "90001"}});
         },
         TransferOutcome::Cancelled,
         "Missing TM Found ! Transfer is Cancelled",
         {"Missing TM ", "90001"},
         0},
        {"a member the master knows",
         kPlain,
         Kind::Bse,
         [this](const QString& day) {
             contract(QStringLiteral("BSE"));
             // The entry in TMMASTER is the only difference from the case before, and it turns the
             // cancelled transfer into a booked one.
             insert(tables::TMMASTER, {{"TMID", "90001"}, {"EXCHANGE", "BSE"}});
             stage(day, {{"EXCHANGE", "BSE"}, {"ORGCLIENTID", "CL001"}, {"TMID", "90001"}});
         },
         TransferOutcome::Transferred,
         kNoCancel,
         {},
         2},
        {"a cross pair needs no rate here",
         kPlain,
         Kind::Bse,
         [this](const QString& day) { crossPair(day, "BSE"); },
         TransferOutcome::Transferred,
         kNoCancel,
         {},
         2},
    };
    for (const Case& c : cases)
        check(c);
}

// The CTCL-only firm takes the user id of the terminal its CTCL key names,
// on any exchange and of any record type; two such terminals are ambiguous.
TEST_F(ValidationTest, TheCtclOnlyFirmTakesTheUserIdOfTheCtclKey) {
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "two terminals of one key" : "one terminal");
        const QString day = prepareDay();
        db::Transaction work(db());
        contract();
        // The key 111122223333 is the first 12 characters of the trade's 1111222233334, and that
        // is enough to match. The second terminal's 1111222233335 differs from the trade only in
        // the 13th, so with both present two rows answer. BSE and type C are chosen to differ from
        // the NSE trade.
        terminal({{"EXCHANGE", "BSE"}, {"RECORDTYPE", "C"}, {"BRANCHCODE", "555"}, {"CTCLID", "111122223333"}});
        if (twice)
            terminal({{"BRANCHCODE", "556"}, {"CTCLID", "1111222233335"}});
        stage(day, {{"ORGCLIENTID", "CL001"}, {"CTCLID", "1111222233334"}});
        session.vars.companyName = QStringLiteral("DUQUESNE FX");
        session.vars.compPrefix = QStringLiteral("DUQ");
        trades::StagedTradeValidator validator(
            session, params({}), trades::FirmVariants::of(session.vars.companyName, session.vars.compPrefix));
        // Each way out checks `twice`, so the test fails both when the ambiguous key raises no
        // error and when the single terminal raises one.
        try {
            validator.validate(scopeOf(day));
            EXPECT_FALSE(twice);
            // The trade was staged without naming 555, so finding it in the booked rows shows that
            // it came from the terminal.
            EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT USERID FROM %1").arg(table(tables::CUTRNMAST))),
                      QStringList{"555"});
        } catch (const db::DbError& e) {
            EXPECT_TRUE(twice);
            // The look-up is a subquery that may give one row; with two the database raises an
            // error instead of choosing a terminal, and validate() lets it through to the caller.
            EXPECT_TRUE(e.is(db::ora::SubqueryManyRows)) << e.what();
        }
    }
}

}  // namespace
}  // namespace velto::test
