/*
 * Stages trades into one day's table, transfers them and compares what arrives in the two books,
 * CUTRNMAST and CUCTRNMAST, with literal expected rows. The fixture constructor sets up the
 * client, branch and exchange masters and the day table. A test then opens a transaction, may
 * choose a firm, stages its rows, calls transfer() and reads the result back through booked() or a
 * row count. The transactions are never committed, and the looping tests open a new one per case
 * because their expected counts cover whole tables. Firm and masters must be set before
 * transfer(), which builds its TradeTransfer from the session at that moment.
 */
#include "TradeFixture.h"

#include "trades/TradeTransfer.h"

namespace velto::test {
namespace {

class TradeTransferTest : public TradeFixture {
protected:
    // The three state codes differ on purpose, so an expected row shows where a code came from: 27
    // is the client's own, 29 its branch's and 24 the NSE default. CL001 is therefore booked with
    // 27 and 29, and its BROKER mirror with 24 and no dealing state.
    TradeTransferTest() {
        db().execute(
            QStringLiteral("UPDATE %1 SET DEF_STCODE = '24' WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
        db().execute(QStringLiteral("UPDATE %1 SET BRANCHIND = 'BR1', RMCODE = 'RM1', GSTSTATECODE = '27' "
                                    "WHERE PAR_CODE = 'CL001'")
                         .arg(table(tables::CUPARTYMST)));
        // BR1 has to match the BRANCHIND given to CL001 above. A client whose branch has no row
        // here gets no dealing state, as CL004 with BR9 shows further down.
        insert(tables::BRANCHMST, {{"CODE", "BR1"}, {"STCODE", "29"}});
        day_ = prepareDay();
    }

    // Name and prefix change together because FirmVariants::of() takes both; "$$PROFIT" gives the
    // prefix "$$P". The choice stays in the session until the next call, so a loop over firms has
    // to call this in every round.
    void setFirm(const char* company) {
        session.vars.companyName = QString::fromLatin1(company);
        session.vars.compPrefix = session.vars.companyName.left(3);
    }

    // "BROKER" is the client code that ordinary mirrors are booked on, and "12345" is the firm's
    // own member id, against which a row's TMID is judged. The TradeTransfer is built anew per
    // call, while captions_ keeps growing: a second transfer in one test appends to the captions
    // of the first.
    trades::TransferCounts transfer(bool old = false) {
        trades::TradeTransfer transfer(session,
                                       trades::FirmVariants::of(session.vars.companyName, session.vars.compPrefix),
                                       [this](const QString& caption) { captions_ << caption; });
        // The old transfer is the user-id-wise one. It differs in which rows it takes and in how
        // it fills CTCLID, APFLAG and the branch columns.
        return old ? transfer.transferOld(scopeOf(day_), QStringLiteral("BROKER"), QStringLiteral("12345"))
                   : transfer.transfer(scopeOf(day_), QStringLiteral("BROKER"), QStringLiteral("12345"));
    }

    // The rows of a book in the order booked, trade by trade, one text each: `columns` joined by "|", numbers
    // as numbers whatever the engine stores, NULL as "~".
    QStringList booked(const schema::Table& book, const QStringList& columns) {
        // Names are matched exactly, so a numeric column missing from this list is compared in
        // whatever text form the engine returns.
        static const QStringList numbers = {"TRN_QTY", "UNIT", "TRN_BROK", "BROKROUND", "REF_PRICE", "MULTIPLIER"};
        QStringList out;
        // The serial breaks ties within a trade number. Clients' rows get lower serials than
        // mirrors, so a trade's own row comes out before its mirror.
        db::Query q = db().query(QStringLiteral("SELECT %1 FROM %2 ORDER BY TRADENO, TRN_SLNO")
                                     .arg(columns.join(QStringLiteral(", ")), table(book)));
        while (q.next()) {
            QStringList cells;
            // Null is tested before the number conversion, which keeps a missing value apart from
            // a booked zero: a BROKROUND of "~" on a client's row and "0" on its mirror are
            // different results.
            for (int i = 0; i < columns.size(); ++i)
                cells << (q.isNull(i)                    ? QStringLiteral("~")
                          : numbers.contains(columns[i]) ? QString::number(q.number(i))
                                                         : q.text(i));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    QString day_;
    // Progress captions in the order reported, compared to the letter, surrounding spaces
    // included.
    QStringList captions_;
};

// The order here fixes the position of every cell in the expected strings, so a column added or
// moved means editing each string compared with this list.
const QStringList kColumns = {"CLIENTCODE", "TRN_QTY",        "UNIT",           "BUYSELLIND", "TRN_BROK",
                              "BROKROUND",  "TRADESTATUS",    "ORDER_TIME",     "CTCLID",     "REVERSECODE",
                              "APFLAG",     "CPCODE",         "BRCODE",         "RM_CODE",    "EXCHANGE",
                              "EXCH_NEW",   "CLIENT_STATECD", "DEALING_STATECD"};
// The first sixteen of kColumns in the same order, without the two state codes.
const QStringList kCustodialColumns = {"CLIENTCODE",  "TRN_QTY",    "UNIT",     "BUYSELLIND",  "TRN_BROK", "BROKROUND",
                                       "TRADESTATUS", "ORDER_TIME", "CTCLID",   "REVERSECODE", "APFLAG",   "CPCODE",
                                       "BRCODE",      "RM_CODE",    "EXCHANGE", "EXCH_NEW"};
// Copied into every row kind (IMP_FLAG too, empty while the row waited).
const QStringList kCopied = {"TRADENO",    "TRADE_DATE", "SYMBOL",       "SECURITYNAME", "TRADEPRICE",
                             "TRADE_TIME", "USERID",     "ORDERNO",      "ORGCLIENTID",  "TMID",
                             "BOOKTYPE",   "MKT_TYPE",   "OPENCLOSFLAG", "NETPRICE",     "MULTIPLIER"};

// The values are chosen to tell sources apart: 5 contracts against a quantity of 5000 exposes
// swapped columns, and status "15" and flag "P" differ from the "11" and "A" that some row kinds
// are given instead.
QVariantMap boughtFiveContracts() {
    return {{"CLIENTCODE", "CL001"},    {"UNIT", 5},           {"TRN_QTY", 5000},
            {"TRN_BROK", 10},           {"BROKROUND", 2},      {"APFLAG", "P"},
            {"CTCLID", "111122223333"}, {"TRADESTATUS", "15"}, {"MULTIPLIER", 1}};
}

TEST_F(TradeTransferTest, ColumnSourcesOfEachRowKind) {
    db::Transaction work(db());
    QVariantMap row = boughtFiveContracts();
    row.insert(QStringLiteral("CPCODE"), QStringLiteral("CP1"));  // the member's own trade given up: both books
    stage(day_, row);
    // Side "9" is neither buy nor sell. The client's row keeps it, but the mirror, booked on the
    // reverse code CL001 instead of BROKER, gets no side. That mirror also takes CL001's state
    // code 27, not the default 24.
    stage(day_, {{"CLIENTCODE", "CL002"}, {"REVERSECODE", "CL001"}, {"BUYSELLIND", "9"}});
    const trades::TransferCounts counts = transfer();
    EXPECT_EQ(counts.taken, 2);
    EXPECT_EQ(counts.waiting, 0);
    EXPECT_EQ(booked(tables::CUTRNMAST, kColumns),
              (QStringList{
                  "CL001|5000|5|1|10|2|15|10:15:00|111122223333|~|P|CP1|BR1|RM1|NSE|~|27|29",
                  "BROKER|-5000|-5|2|0|0|15|10:15:00|111122223333|~|P|CP1|~|~|NSE|~|24|~",
                  "CL002|2|2|9|0|~|11|10:15:00|~|CL001|~|~|~|~|NSE|~|24|~",
                  // A reverse code takes the mirror; a side other than 1 or 2 is none there.
                  "CL001|-2|-2|~|0|0|11|10:15:00|~|~|~|~|~|~|NSE|~|27|~",
              }));
    // Only the given-up trade is here. Its status becomes "11" although "15" was staged, and order
    // time and CTCLID stay empty, unlike in the other book.
    EXPECT_EQ(booked(tables::CUCTRNMAST, kCustodialColumns), (QStringList{
                                                                 "CL001|5000|5|1|10|2|11|~|~|~|P|CP1|BR1|RM1|NSE|~",
                                                                 "BROKER|-5000|-5|2|0|0|11|~|~|~|P|CP1|~|~|NSE|~",
                                                             }));
    // Every row kind copies the trade's own columns.
    const QString copied = kCopied.join(QStringLiteral(", "));
    const QStringList staged = rows(QStringLiteral("SELECT %1 FROM %2 WHERE TRADENO = 1").arg(copied, table(day_)));
    // DISTINCT folds the client's row and its mirror into one, so equality with the single staged
    // row proves that both carry the same copied values.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE TRADENO = 1").arg(copied, table(tables::CUTRNMAST))),
        staged);
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(copied, table(tables::CUCTRNMAST))), staged);
    // The import mark belongs to the day's table and must not travel into a book, while every
    // booked row needs a serial.
    for (const schema::Table& book : {tables::CUTRNMAST, tables::CUCTRNMAST})
        EXPECT_EQ(count(book, QStringLiteral("TRN_SLNO IS NULL OR IMP_FLAG IS NOT NULL")), 0);
    // Two trades with a mirror each make four rows, so four distinct serials mean none was used
    // twice.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TRN_SLNO) FROM %1").arg(table(tables::CUTRNMAST))).toInt(),
              4);
    EXPECT_EQ(count(day_, QStringLiteral("IMP_FLAG = 'Y'")), 2);
    // The spaces around the second caption are part of the expected text; the user-id-wise
    // transfer reports it without them.
    EXPECT_EQ(captions_, (QStringList{"Importing Exchange Trades", " Importing Custodian Trades "}));
}

TEST_F(TradeTransferTest, ColumnSourcesOfTheUserIdWiseTransfer) {
    db::Transaction work(db());
    // The counter code of the terminal's user id, registered on any exchange.
    terminal({{"EXCHANGE", "BSE"}, {"BRANCHCODE", "777"}, {"BROKERCODE", "CL002"}});
    stage(day_, boughtFiveContracts());
    QVariantMap other = boughtFiveContracts();
    other.insert(QStringLiteral("TMID"), QStringLiteral("90001"));
    stage(day_, other);
    stage(day_, {{"CLIENTCODE", "CL002"}, {"TMID", QVariant()}});  // taken by neither book: it waits
    const trades::TransferCounts counts = transfer(true);
    EXPECT_EQ(counts.taken, 2);
    EXPECT_EQ(counts.waiting, 1);
    EXPECT_EQ(counts.waitingCodes, QStringList{"CL002"});
    // The mirror goes to CL002, the terminal's code, instead of BROKER. CTCLID, branch, RM code
    // and dealing state stay empty here, and the staged "P" becomes "A".
    EXPECT_EQ(booked(tables::CUTRNMAST, kColumns), (QStringList{
                                                       "CL001|5000|5|1|10|2|15|10:15:00|~|~|A|~|~|~|NSE|~|27|~",
                                                       "CL002|-5000|-5|2|0|0|15|10:15:00|~|~|A|~|~|~|NSE|~|24|~",
                                                   }));
    // The terminal's code has no say in this book: the mirror is on BROKER. The staged status "15"
    // is kept, where the ordinary transfer writes "11".
    EXPECT_EQ(booked(tables::CUCTRNMAST, kCustodialColumns), (QStringList{
                                                                 "CL001|5000|5|1|10|2|15|~|~|~|A|~|~|~|NSE|~",
                                                                 "BROKER|-5000|-5|2|0|0|15|~|~|~|A|~|~|~|NSE|~",
                                                             }));
    EXPECT_EQ(captions_, (QStringList{"Importing Exchange Trades", "Importing Custodian Trades"}));
}

// One staged row, the firm it is transferred for and the rows expected afterwards. The counts
// include mirrors, so a trade taken by a book counts 2 there.
struct FilterCase {
    const char* name;
    const char* company;
    QVariantMap row;
    qint64 book, custodialBook, waiting;
    bool old = false;
    const char* custodian = nullptr;  // the client's CUSTODIAN on NSE; nullptr: no settings row
};

TEST_F(TradeTransferTest, WhichBookTakesWhichRow) {
    const char* plain = "PLAIN BROKING";
    const char* routing = "JEQUITY FX";
    // The three numbers are rows in the trade book, rows in the custodial book and rows left
    // waiting. {2, 2, 0} is a trade booked in both with its mirrors; {0, 0, 0} is one booked
    // nowhere yet not waiting either.
    const FilterCase cases[] = {
        {"own member", plain, {}, 2, 0, 0},
        {"no member id", plain, {{"TMID", QVariant()}}, 2, 0, 0},
        {"another member", plain, {{"TMID", "90001"}}, 0, 2, 0},
        {"own member given up", plain, {{"CPCODE", "CP1"}}, 2, 2, 0},
        {"own member, status 17: marked, booked nowhere", plain, {{"TRADESTATUS", "17"}}, 0, 0, 0},
        {"another member, status 19", plain, {{"TMID", "90001"}, {"TRADESTATUS", "19"}}, 0, 2, 0},
        {"routing: not custodial", routing, {{"TMID", "90001"}}, 2, 0, 0, false, "N"},
        {"routing: custodial", routing, {}, 0, 2, 0, false, "Y"},
        {"routing: status 17 is no test", routing, {{"TRADESTATUS", "17"}}, 2, 0, 0, false, ""},
        {"routing: a client without settings waits", routing, {}, 0, 0, 1},
        {"routing of WUQ without the trade-editing tables", "WUQ FOREX", {}, 2, 0, 0, false, "N"},
        {"user-id-wise: no member id waits", plain, {{"TMID", QVariant()}}, 0, 0, 1, true},
        {"user-id-wise: status 17 is no test", plain, {{"TRADESTATUS", "17"}}, 2, 0, 0, true},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts below are table totals, so each case has to start without the rows of the one
        // before.
        db::Transaction work(db());
        setFirm(c.company);
        if (c.custodian)
            insert(tables::CUPARTYMST_FIXES,
                   {{"PARTY_CD", "CL001"}, {"EXCHANGE", "NSE"}, {"CUSTODIAN", QString::fromLatin1(c.custodian)}});
        QVariantMap row = c.row;
        // The client code is set after the case's own values, so the trade always belongs to the
        // client whose settings row may have been inserted above.
        row.insert(QStringLiteral("CLIENTCODE"), QStringLiteral("CL001"));
        stage(day_, row);
        const trades::TransferCounts counts = transfer(c.old);
        EXPECT_EQ(bookRows(), c.book);
        EXPECT_EQ(count(tables::CUCTRNMAST), c.custodialBook);
        EXPECT_EQ(counts.waiting, c.waiting);
        // A row left waiting is one without a mark. For status "17" the zero here shows that the
        // unbooked row was marked all the same.
        EXPECT_EQ(count(day_, QStringLiteral("IMP_FLAG IS NULL")), c.waiting);
    }
}

// Each trade's serials follow the order the day's rows were staged: one
// block for the clients' rows, another after it for their mirrors, however
// the rows another book takes or the marked ones fall between them.
TEST_F(TradeTransferTest, SerialsInTheOrderStaged) {
    const QVariantMap own{{"CLIENTCODE", "CL001"}};
    const QVariantMap custodial{{"CLIENTCODE", "CL002"}, {"TMID", "90001"}};
    const QVariantMap skipped{{"CLIENTCODE", "CL002"}, {"TRADESTATUS", "17"}};
    // O own, C another member's (the custodial book), S status 17 (marked, booked nowhere).
    for (const char* rows : {"OOO", "COO", "OOC", "OCO", "OSO", "SOOCO"}) {
        // Shadowing aside, `rows` is the pattern itself: one letter per trade, in staging order.
        SCOPED_TRACE(rows);
        db::Transaction work(db());
        const qint64 waiting = qint64(qstrlen(rows));
        for (const char* kind = rows; *kind; ++kind)
            stage(day_, *kind == 'O' ? own : *kind == 'C' ? custodial : skipped);
        // Draws one value as a baseline, so that the transfer's first serial must be the next one.
        // For "OCO" the clients' rows of trades 1 and 3 get drawn + 1 and drawn + 2: the custodial
        // trade between them leaves no gap.
        const qint64 drawn = db().nextVal(session.user, QStringLiteral("SYSDBSEQUENCE"));
        const trades::TransferCounts counts = transfer();
        EXPECT_EQ(counts.taken, waiting);
        // The operator passed in splits the book: "<>" selects the clients' rows and "=" the
        // mirrors, which this firm books on BROKER.
        const auto serials = [&](const char* side) {
            QList<qint64> out;
            db::Query q = db().query(QStringLiteral("SELECT TRN_SLNO FROM %1 WHERE CLIENTCODE %2 'BROKER' ORDER BY "
                                                    "TRADENO")
                                         .arg(table(tables::CUTRNMAST), QLatin1String(side)));
            while (q.next())
                out << q.integer(0);
            return out;
        };
        const QList<qint64> clients = serials("<>"), mirrors = serials("=");
        const qint64 owned = qint64(QByteArray(rows).count('O'));
        // These sizes are asserted, not merely expected, because the loop and the checks after it
        // index into both lists.
        ASSERT_EQ(clients.size(), owned);
        ASSERT_EQ(mirrors.size(), owned);
        for (qint64 i = 0; i < owned; ++i) {
            EXPECT_EQ(clients[i], drawn + 1 + i);
            EXPECT_EQ(mirrors[i], mirrors[0] + i);
        }
        // Where the mirrors' block starts is left open within bounds: after the last client's
        // serial and, at its end, within two serials per staged row. With "COO" the mirrors are
        // consecutive, above drawn + 2 and at most drawn + 6.
        EXPECT_GT(mirrors[0], clients.last());
        EXPECT_LE(mirrors.last(), drawn + 2 * waiting);
    }
}

// "$$P" books the mirror on the counter code of the client code's "V" row,
// and only for the trades it books: older versions mirrored status "17".
TEST_F(TradeTransferTest, MirrorsOfTheValidCodeFirm) {
    db::Transaction work(db());
    setFirm("$$PROFIT");
    terminal({{"RECORDTYPE", "V"}, {"BRANCHCODE", "ABC9"}, {"BROKERCODE", "CL002"}});
    // ORGCLIENTID "ABC9" matches the "V" row, so this mirror goes to CL002. "XYZ" on the next
    // trade matches none, and its mirror falls back to BROKER.
    stage(day_, {{"CLIENTCODE", "CL001"}, {"ORGCLIENTID", "ABC9"}, {"APFLAG", "P"}});
    stage(day_, {{"CLIENTCODE", "CL001"}, {"ORGCLIENTID", "XYZ"}});
    stage(day_, {{"CLIENTCODE", "CL001"}, {"TRADESTATUS", "17"}});
    transfer();
    // This firm's mirrors carry the negated quantity but no UNIT, and their APFLAG is "A" whatever
    // the trade's own was. The third trade, with status "17", adds neither a row nor a mirror.
    EXPECT_EQ(
        booked(tables::CUTRNMAST, {"CLIENTCODE", "TRN_QTY", "UNIT", "APFLAG", "USERID", "ORGCLIENTID"}),
        (QStringList{"CL001|2|2|P|777|ABC9", "CL002|-2|~|A|777|ABC9", "CL001|2|2|~|777|XYZ", "BROKER|-2|~|A|777|XYZ"}));
}

TEST_F(TradeTransferTest, NoMirrorsWhereNseSaysNotCrContraButCustodialMirrorsStill) {
    db::Transaction work(db());
    db().execute(QStringLiteral("UPDATE %1 SET NOT_CR_CONTRA = 'Y' WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    // The CPCODE sends the trade to both books, so one transfer shows the mirror left out of one
    // and kept in the other.
    stage(day_, {{"CLIENTCODE", "CL001"}, {"CPCODE", "CP1"}});
    transfer();
    EXPECT_EQ(booked(tables::CUTRNMAST, {"CLIENTCODE"}), QStringList{"CL001"});
    EXPECT_EQ(booked(tables::CUCTRNMAST, {"CLIENTCODE"}), (QStringList{"CL001", "BROKER"}));
}

// From the clearing start date on, the rows a transfer takes are booked, and
// marked, under the clearing house; a row left waiting keeps its exchange.
TEST_F(TradeTransferTest, TheClearingHouseFromItsStartDate) {
    // The two dates sit on either side of the boundary: a start on the trade day itself already
    // applies, a start one day later does not yet.
    for (const QDate& start : {kDay, kDay.addDays(1)}) {
        SCOPED_TRACE(start.toString().toStdString());
        db::Transaction work(db());
        db().execute(
            QStringLiteral("UPDATE %1 SET CLEARING_STARTDATE = ?, CLEARING_HOUSE = 'NCL' WHERE EXCHANGE = 'NSE'")
                .arg(table(tables::CUPARA)),
            {start});
        stage(day_, {{"CLIENTCODE", "CL001"}, {"TMID", "12345"}});
        stage(day_, {{"CLIENTCODE", "CL001"}, {"TMID", "90001"}});
        stage(day_, {{"CLIENTCODE", "CL002"}, {"TMID", QVariant()}});
        // The user-id-wise transfer is needed for the third row: it leaves a trade without a
        // member id waiting, whereas the ordinary one books it.
        transfer(true);
        // Cells are EXCHANGE and EXCH_NEW. Once the clearing house applies, it takes the place of
        // the exchange, and the original "NSE" moves to EXCH_NEW.
        const QString booked = start == kDay ? QStringLiteral("NCL|NSE") : QStringLiteral("NSE|~");
        // The custodial book takes the clearing house too but leaves EXCH_NEW empty.
        const QString custodial = start == kDay ? QStringLiteral("NCL|~") : QStringLiteral("NSE|~");
        // The local string `booked` hides the method of that name, hence this->.
        EXPECT_EQ(this->booked(tables::CUTRNMAST, {"EXCHANGE", "EXCH_NEW"}), (QStringList{booked, booked}));
        EXPECT_EQ(this->booked(tables::CUCTRNMAST, {"EXCHANGE", "EXCH_NEW"}), (QStringList{custodial, custodial}));
        EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, COALESCE(EXCH_NEW, '~'), COALESCE(IMP_FLAG, '~') FROM %1 "
                                      "ORDER BY TRADENO")
                           .arg(table(day_))),
                  (start == kDay ? QStringList{"NCL|NSE|Y", "NCL|NSE|Y", "NSE|~|~"}
                                 : QStringList{"NSE|~|Y", "NSE|~|Y", "NSE|~|~"}));
    }
}

// The GST state codes are written with the rows this transfer books. The
// day's rate reaches every unposted cross-pair trade of the day and exchange,
// also one booked before the rate was entered; a posted trade, or another
// exchange's, keeps what it has.
TEST_F(TradeTransferTest, StampsOfTheRowsItBooks) {
    db::Transaction work(db());
    // CL003 and CL004 have no state code of their own, so both fall back to 24. They differ in the
    // dealing state: BR2 exists without a code and yields the default 24, while BR9 has no branch
    // row and yields none.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "CL003"}, {"BRANCHIND", "BR2"}});
    insert(tables::CUPARTYMST, {{"PAR_CODE", "CL004"}, {"BRANCHIND", "BR9"}});
    insert(tables::BRANCHMST, {{"CODE", "BR2"}});
    // The yen's rate per yen, as the bank's 63.4567 per hundred yen keeps it.
    insert(tables::RBIREFRATE, {{"TRDATE", kDay}, {"SYMB", "USDJPY"}, {"REF_RATE", 0.634567}});
    // A rate of the day before must not be used, so the EURUSD trades stay without a reference
    // price.
    insert(tables::RBIREFRATE, {{"TRDATE", kDay.addDays(-1)}, {"SYMB", "EURUSD"}, {"REF_RATE", 1.3}});
    // A trade of the day booked by another import.
    insert(tables::CUTRNMAST, {{"TRN_SLNO", 1},
                               {"TRADENO", 0},
                               {"TRADE_DATE", kDay},
                               {"EXCHANGE", "NSE"},
                               {"CLIENTCODE", "CL001"},
                               {"SYMBOL", "USDJPY"}});
    // The same trade as the one before except for the posting flag, which alone keeps the rate off
    // it.
    insert(tables::CUTRNMAST, {{"TRN_SLNO", 2},
                               {"TRADENO", 0},
                               {"TRADE_DATE", kDay},
                               {"EXCHANGE", "NSE"},
                               {"CLIENTCODE", "CL001"},
                               {"SYMBOL", "USDJPY"},
                               {"POSTINGFLAG", "Y"}});
    // Unposted and of the same day and pair, but on another exchange, so it gets no rate either.
    insert(tables::CUTRNMAST, {{"TRN_SLNO", 3},
                               {"TRADENO", 0},
                               {"TRADE_DATE", kDay},
                               {"EXCHANGE", "BSE"},
                               {"CLIENTCODE", "CL001"},
                               {"SYMBOL", "USDJPY"}});
    const struct {
        const char* client;
        const char* symbol;
    } trades[] = {{"CL001", "USDJPY"}, {"CL003", "EURUSD"}, {"CL004", "USDINR"}, {"ZZ999", "USDINR"}};
    for (const auto& t : trades)
        stage(day_, {{"CLIENTCODE", t.client}, {"SYMBOL", t.symbol}});
    transfer();
    // The three rows booked beforehand have trade number 0 and come first, by serials 1 to 3. None
    // gains state codes, since this transfer did not book them, but the first gains the rate.
    // ZZ999 is not in the client master: it is booked without a client state, yet its mirror still
    // has the default.
    EXPECT_EQ(booked(tables::CUTRNMAST, {"CLIENTCODE", "SYMBOL", "CLIENT_STATECD", "DEALING_STATECD", "REF_PRICE"}),
              (QStringList{
                  "CL001|USDJPY|~|~|0.634567",
                  "CL001|USDJPY|~|~|~",
                  "CL001|USDJPY|~|~|~",
                  "CL001|USDJPY|27|29|0.634567",
                  "BROKER|USDJPY|24|~|0.634567",
                  "CL003|EURUSD|24|24|~",
                  "BROKER|EURUSD|24|~|~",
                  "CL004|USDINR|24|~|~",
                  "BROKER|USDINR|24|~|~",
                  "ZZ999|USDINR|~|~|~",
                  "BROKER|USDINR|24|~|~",
              }));
}

// A client code the client master holds twice would book its trades twice;
// a doubled code no staged trade names is no matter.
TEST_F(TradeTransferTest, RefusesAClientCodeHeldTwice) {
    db::Transaction work(db());
    insert(tables::CUPARTYMST, {{"PAR_CODE", "CL002"}, {"PAR_NAME", "Another"}});
    stage(day_, {{"CLIENTCODE", "CL001"}});
    // CL002 is already doubled at this point, but no staged trade names it, so this transfer must
    // go through.
    transfer();
    EXPECT_EQ(booked(tables::CUTRNMAST, {"CLIENTCODE"}), (QStringList{"CL001", "BROKER"}));
    stage(day_, {{"CLIENTCODE", "CL002"}});
    // Caught by hand because both the error code and the text matter: the message has to name the
    // doubled client code.
    try {
        transfer();
        ADD_FAILURE() << "booked a client code held twice";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.is(db::ora::SubqueryManyRows)) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("CL002"))) << e.what();
    }
}

// A case expects either `remarks` or `error`. With an error set, `remarks` stays empty and is
// never compared.
struct RemarkCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> terminals;  // CTCL id and remark of user 777
    QStringList remarks;                                         // of the trade and its mirror
    const char* error = nullptr;
};

TEST_F(TradeTransferTest, TerminalRemarksOfOneFirm) {
    // The trade's CTCL id has twelve digits and the matching terminals' have thirteen:
    // "111122223333" finds "1111222233339", the last digit being left out of the match. That is
    // why the ids ending in 9 and 8 count as two terminals of one key and fail. An overlong remark
    // is refused, not cut short.
    const RemarkCase cases[] = {
        {"the terminal of the user id and CTCL key",
         {{"1111222233339", "DLR1"}, {"999988887777", "DLR2"}},
         {"DLR1", "DLR1"}},
        {"no terminal with a remark", {{"999988887777", "DLR2"}}, {"~", "~"}},
        {"two terminals of one key", {{"1111222233339", "DLR1"}, {"1111222233338", "DLR2"}}, {}, "ORA-01427"},
        {"a remark longer than the trade book holds", {{"1111222233339", "DEALER7"}}, {}, "ORA-12899"},
    };
    for (const RemarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction work(db());
        setFirm("MIBOQ SECURITIES");
        // All terminals share user id 777, so the CTCL id alone decides which of them matches.
        for (const auto& [ctcl, remark] : c.terminals)
            terminal({{"BRANCHCODE", "777"}, {"CTCLID", ctcl}, {"REMARKS", remark}});
        stage(day_, {{"CLIENTCODE", "CL001"}, {"CTCLID", "111122223333"}});
        try {
            transfer();
            // Reached only when the transfer did not throw, so a case that names an error fails
            // here.
            EXPECT_FALSE(c.error);
            EXPECT_EQ(booked(tables::CUTRNMAST, {"REMARK"}), c.remarks);
        } catch (const db::DbError& e) {
            // Stops the test on an unexpected error, before a null code would be handed to e.is().
            ASSERT_TRUE(c.error) << e.what();
            EXPECT_TRUE(e.is(c.error)) << e.what();
        }
    }
}

}  // namespace
}  // namespace velto::test
