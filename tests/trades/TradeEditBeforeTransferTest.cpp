/*
 * Edits trades in the staging table of one day, before they go to the trade book. The constructor
 * lists the contracts, prepares the day's table and stages four trades; listing() reads what the
 * editor offers, typed() makes a new line, and save() hands a request of listing, lines and
 * removals to TradeEditSave. A request is checked first, confirmed next and written last, so a
 * refusal leaves the question counter at 0. Several tests change rows after the listing was taken,
 * to see what a save still writes.
 */
#include "FilterCases.h"
#include "TradeFixture.h"

#include "common/AuditLog.h"
#include "common/DataLock.h"
#include "trades/editing/TradeEditSave.h"
#include "trades/editing/TradeSelection.h"

namespace velto::test {
namespace {

using trades::ClientCodeReplacement;
using trades::TradeEditLine;
using trades::TradeEditRequest;
using trades::TradeEditResult;
using trades::TradeEditSave;
using trades::TradeFilter;
using trades::TradeListing;
using trades::TradeSelection;

const QString kNse = QStringLiteral("NSE");
const QString kOption = QStringLiteral("OPTCURUSDINR28MAR2012");
const QString kYen = QStringLiteral("FUTCURJPYINR28MAR2012");

// A day staged by the import, ready for the editor: three contracts, two
// clients' trades, the clearing member's own and one without a client.
class TradeEditBeforeTransferTest : public TradeFixture {
protected:
    // prepareDay gives the name of the table that stage writes to, so it comes before the first
    // trade. USDINR contracts have lots of 1000 here, JPYINR lots of 100000 with a multiplier of
    // 0.01. The rows get the ids 1 to 4 in this order.
    TradeEditBeforeTransferTest() {
        contract();
        listContract(kOption, "OPTCUR", "USDINR", 1000);
        listContract(kYen, "FUTCUR", "JPYINR", 100000, 0.01);
        // The same name listed by another exchange with another lot.
        listContract(kContract, "FUTCUR", "USDINR", 7, 1, "MCX");
        day_ = prepareDay();
        stage(day_, {{"CLIENTCODE", "CL001"}, {"TRADE_TIME", "10:00:01"}});
        stage(day_, {{"CLIENTCODE", "CL002"}, {"UNIT", -1}, {"TRN_QTY", -1000}, {"TRADE_TIME", "10:00:02"}});
        stage(day_, {{"CLIENTCODE", "BROKER"}, {"TRADE_TIME", "10:00:03"}});
        stage(day_, {{"CLIENTCODE", QVariant()}, {"TRADE_TIME", "10:00:04"}});
        TradeEditSave::prepare(session);
    }

    TradeListing listing(const TradeFilter& filter = {}) {
        return TradeSelection::dayTrades(session, kNse, kDay, filter);
    }
    // A line typed into the empty rows below the listing.
    static TradeEditLine typed(int line, const char* client, const QString& contract, const char* qty) {
        // Row id, trade number and order number are left unset, which makes the line a new trade.
        // A brokerage of 0 is written out, because an empty cell counts as missing and is refused.
        TradeEditLine l;
        l.line = line;
        l.client = QString::fromLatin1(client);
        l.contract = contract;
        l.optionType = QStringLiteral("FX");
        l.qty = QString::fromLatin1(qty);
        l.flag = QStringLiteral("11");
        l.tradePrice = QStringLiteral("51.5");
        l.brok = QStringLiteral("0");
        l.netPrice = QStringLiteral("51.5");
        return l;
    }
    // ok is the user's answer to the question before saving. questions counts how often it was
    // asked, which tells a refusal by the checks from a cancelled save.
    TradeEditResult save(const TradeEditRequest& r, bool ok = true) {
        return TradeEditSave(session).save(r, [&] {
            ++questions;
            return ok;
        });
    }
    // Cells are joined by a bar, a null reads ~, and the rows come by row id. Both arguments go
    // into the statement as SQL text, so where can be a whole condition.
    QStringList stored(const char* columns, const char* where = "1 = 1") {
        return rows(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY ROW_ID")
                        .arg(QLatin1String(columns), table(day_), QLatin1String(where)));
    }

    // Name of the day's table as the statements use it; the journal goes by the part after its
    // last dot.
    QString day_;
    int questions = 0;
};

TEST_F(TradeEditBeforeTransferTest, TheFiltersChooseTheListedTrades) {
    checkFilters(
        {
            {"the clearing member's own trades are hidden", {}, {"CL001", "CL002"}},
            {"unless asked for", [](TradeFilter& f) { f.clearingMember = true; }, {"CL001", "CL002", "BROKER"}},
            {"only trades without a client", [](TradeFilter& f) { f.nullClients = true; }, {"-"}},
            {"sales", [](TradeFilter& f) { f.side = trades::TradeSide::Sale; }, {"CL002"}},
            {"one client", [](TradeFilter& f) { f.client = QStringLiteral("CL002"); }, {"CL002"}},
            {"a search by quantity",
             [](TradeFilter& f) {
                 // Before transfer a search by Qty compares units, so the sale of one contract is
                 // found by -1000.
                 f.searchField = QStringLiteral("Qty");
                 f.searchValue = QStringLiteral("-1000");
             },
             {"CL002"}},
            {"an empty search value finds nothing",
             [](TradeFilter& f) { f.searchField = QStringLiteral("TradeNo"); },
             {}},
            {"a price floor",
             [](TradeFilter& f) {
                 // As a floor, 51 lets both trades through. The next case leaves priceAtLeast out,
                 // so the same 51 has to match exactly and finds none.
                 f.tradePrice = QStringLiteral("51");
                 f.priceAtLeast = true;
             },
             {"CL001", "CL002"}},
            {"an exact price", [](TradeFilter& f) { f.tradePrice = QStringLiteral("51"); }, {}},
            {"by time, latest last",
             [](TradeFilter& f) { f.order = QStringLiteral("Trade Time"); },
             {"CL001", "CL002"}},
            {"another instrument type", [](TradeFilter& f) { f.instrumentType = QStringLiteral("OPTCUR"); }, {}},
        },
        [&](const TradeFilter& f) { return listing(f); });

    // A null clearing-member code in the parameters hides nothing.
    db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL").arg(table(tables::CUPARA)));
    // Compared with the first case BROKER joins the list, while the trade without a client still
    // stays out.
    EXPECT_EQ(listedClients(listing()), (QStringList{"CL001", "CL002", "BROKER"}));
    // Transferred, posted and carried-forward rows, and contracts the exchange does not list, are not offered.
    stage(day_, {{"CLIENTCODE", "CL001"}, {"IMP_FLAG", "Y"}});
    // The four extra rows have one reason each to be left out, so the listing stays at 3 lines and
    // does not rise to 7.
    stage(day_, {{"CLIENTCODE", "CL001"}, {"POSTINGFLAG", "Y"}});
    stage(day_, {{"CLIENTCODE", "CL001"}, {"TRADESTATUS", "CF"}});
    stage(day_, {{"CLIENTCODE", "CL001"}, {"SECURITYNAME", "FUTCUREURINR28MAR2012"}});
    const TradeListing l = listing();
    ASSERT_EQ(l.lines.size(), 3);
    EXPECT_EQ(l.lines[0].clientName, QStringLiteral("Party CL001"));
    // The line gives the quantity in contracts, and the order number as text with its sixteen
    // digits. The row id is what a removal or a change of client names the trade by.
    EXPECT_EQ(l.lines[0].qty, QStringLiteral("2"));
    EXPECT_EQ(l.lines[0].orderNo, QStringLiteral("1100000000000001"));
    EXPECT_GT(l.lines[0].rowId, 0);
}

TEST_F(TradeEditBeforeTransferTest, NewLinesTakeTheirValuesFromTheirContract) {
    struct Case {
        const char* what;
        QString contract;
        const char* qty;
        const char* expected;  // UNIT|TRN_QTY|BUYSELLIND|INSTRUMENT_TYPE|SYMBOL|MULTIPLIER|TRADENO|ORDERNO
    };
    // TRN_QTY is the quantity times the lot: -3 * 1000 = -3000, where the other exchange's lot of
    // 7 would give -21, and 2 * 100000 = 200000. BUYSELLIND is 2 for the negative quantity and 1
    // for the others, 0 included.
    const Case cases[] = {
        {"a quantity of 0 is a buy", kContract, "0", "0|0|1|FUTCUR|USDINR|1|0|0"},
        {"a sale of 3 lots of 1000, not the other exchange's lot", kContract, "-3", "-3|-3000|2|FUTCUR|USDINR|1|0|0"},
        {"lots of 100000", kYen, "2", "2|200000|1|FUTCUR|JPYINR|0.01|0|0"},
        {"an option's type comes from its name", kOption, "1", "1|1000|1|OPTCUR|USDINR|1|0|0"},
    };
    TradeEditRequest r;
    r.listing = listing();
    r.reverseCode = QStringLiteral("BROKER");
    int line = 10;
    for (const Case& c : cases)
        r.lines << typed(++line, "CL001", c.contract, c.qty);
    EXPECT_EQ(save(r).outcome, Outcome::Done);
    // A line saved without a trade number gets 0, which tells the new rows from the staged ones.
    // By row id they come in the order of cases, so one index serves both below.
    const QStringList saved =
        rows(QStringLiteral(
                 "SELECT UNIT, TRN_QTY, BUYSELLIND, INSTRUMENT_TYPE, SYMBOL, MULTIPLIER, TRADENO, ORDERNO FROM %1 "
                 "WHERE TRADENO = 0 ORDER BY ROW_ID")
                 .arg(table(day_)));
    ASSERT_EQ(saved.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].what);
        QStringList numbers;
        for (const QString& cell : saved[i].split(QLatin1Char('|')))
            numbers << (cell.toDouble() || cell == QLatin1String("0") ? QString::number(cell.toDouble()) : cell);
        EXPECT_EQ(numbers.join(QLatin1Char('|')), QLatin1String(cases[i].expected));
    }
    // Expiry and trade date are compared with those of row 1, a staged trade of the same day,
    // which spares the test the date format of each engine. The reverse code is the one given in
    // the request.
    EXPECT_EQ(
        stored("EXPIRYDATE, REVERSECODE, OPENCLOSFLAG, BOOKTYPE, MKT_TYPE, TMID, IMP_FLAG, TRADE_DATE",
               "TRADENO = 0 AND UNIT = 0"),
        QStringList{QStringLiteral("%1|BROKER|OPEN|RL|01|~|~|%2")
                        .arg(rows(QStringLiteral("SELECT EXPIRYDATE FROM %1 WHERE ROW_ID = 1").arg(table(day_)))[0],
                             rows(QStringLiteral("SELECT TRADE_DATE FROM %1 WHERE ROW_ID = 1").arg(table(day_)))[0])});
    EXPECT_EQ(count(day_, QStringLiteral("TRN_SLNO IS NULL AND TRADENO = 0")), 0);
    // Four staged and four new rows make 8 different ids, so no id was given twice.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT ROW_ID) FROM %1").arg(table(day_))).toInt(), 8);
}

TEST_F(TradeEditBeforeTransferTest, EveryLineWithAClientIsCheckedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(TradeEditLine&)> spoil;
        const char* says;
    };
    // The message is checked at both ends: it begins with says and ends with line number 12. For
    // the trade number of sixteen digits just the column name is expected at the start.
    const Case cases[] = {
        {"an unknown client", [](TradeEditLine& l) { l.client = QStringLiteral("NOBODY"); },
         "Invalid Client Entered in Line:12"},
        {"no contract", [](TradeEditLine& l) { l.contract.clear(); }, "Blank Contract in Line:12"},
        {"no quantity", [](TradeEditLine& l) { l.qty.clear(); }, "Blank Qty in Line:12"},
        {"no price", [](TradeEditLine& l) { l.tradePrice.clear(); }, "Trade Price is blank in Line:12"},
        {"no brokerage", [](TradeEditLine& l) { l.brok.clear(); }, "Brokerage is Missing in Line:12"},
        {"a contract the exchange does not list",
         [](TradeEditLine& l) { l.contract = QStringLiteral("FUTCUREURINR28MAR2012"); }, "Unknown Contract in Line:12"},
        {"an order number that is no number", [](TradeEditLine& l) { l.orderNo = QStringLiteral("12A"); },
         "Order No is not a number in Line:12"},
        {"a trade number of sixteen digits", [](TradeEditLine& l) { l.tradeNo = QStringLiteral("1234567890123456"); },
         "TRADENO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TradeEditRequest r;
        r.listing = listing();
        r.lines << typed(11, "CL001", kContract, "1");
        // The last line, where older versions' cursor skipped every check.
        TradeEditLine last = typed(12, "CL002", kContract, "1");
        // The bad line stands between a good one and an empty one, so the number 12 in the message
        // shows that the right line was found.
        c.spoil(last);
        r.lines << last;
        r.lines << typed(13, "", QString(), "");  // no client: neither checked nor saved
        // A removal in the same request must not be carried out either when a line is refused.
        r.removals << r.listing.lines[0].rowId;
        const TradeEditResult result = save(r);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.message.text.startsWith(QLatin1String(c.says))) << result.message.text.toStdString();
        EXPECT_TRUE(result.message.text.endsWith(QLatin1String("Line:12"))) << result.message.text.toStdString();
    }
    EXPECT_EQ(count(day_), 4);
    EXPECT_EQ(questions, 0);
}

TEST_F(TradeEditBeforeTransferTest, CancelKeepsTheTableAsItWasRemovalsIncluded) {
    TradeEditRequest r;
    r.listing = listing();
    TradeEditLine changed = r.listing.lines[0];
    changed.qty = QStringLiteral("4");
    // The request has a change, a new line and a removal, so the cancelled save has each kind of
    // write to hold back.
    r.lines << changed << typed(3, "CL001", kContract, "1");
    r.removals << r.listing.lines[1].rowId;
    const QStringList before = stored("CLIENTCODE, UNIT, TRN_QTY");
    EXPECT_EQ(save(r, false).outcome, Outcome::NotRun);
    EXPECT_EQ(stored("CLIENTCODE, UNIT, TRN_QTY"), before);

    // The same request can be saved after a cancel. The changed line is worked out anew as 4 *
    // 1000 = 4000 units, while BROKER's row, not in the request, keeps the 2 it was staged with.
    // The new trade has the highest row id and comes last.
    EXPECT_EQ(save(r).outcome, Outcome::Done);
    EXPECT_EQ(stored("CLIENTCODE, UNIT, TRN_QTY"),
              (QStringList{"CL001|4|4000", "BROKER|2|2", "~|2|2", "CL001|1|1000"}));
    EXPECT_EQ(questions, 2);
}

// Only the lines the user changed are written, and only while their rows are
// as the listing found them: older versions rewrote every line by its row
// id, so a row transferred or moved to another day meanwhile was changed anyway.
TEST_F(TradeEditBeforeTransferTest, GuardsLeaveRowsThatChangedMeanwhile) {
    TradeEditRequest r;
    r.listing = listing();
    ASSERT_EQ(r.listing.lines.size(), 2);
    TradeEditLine first = r.listing.lines[0];
    TradeEditLine second = r.listing.lines[1];
    r.lines << first << second;
    first.client = QStringLiteral("CL002");
    second.brok = QStringLiteral("3");
    // Replaces the unedited copies put in above; the lines are values, so a change to first or
    // second does not reach r by itself.
    r.lines = {first, second};
    // Unchanged lines are not rewritten: a brokerage priced meanwhile stays.
    TradeEditRequest untouched;
    untouched.listing = r.listing;
    untouched.lines = r.listing.lines;
    // Changes the row behind the listing. If the unchanged line were written, its listed brokerage
    // would replace the 9.
    db().execute(QStringLiteral("UPDATE %1 SET TRN_BROK = 9 WHERE ROW_ID = ?").arg(table(day_)), {first.rowId});
    EXPECT_EQ(save(untouched).rows, 0);
    EXPECT_EQ(stored("TRN_BROK", "CLIENTCODE = 'CL001'"), QStringList{"9"});

    struct Case {
        const char* what;
        const char* change;  // what happens to the first line's row after the listing
    };
    const Case cases[] = {
        {"transferred", "IMP_FLAG = 'Y'"},
        {"posted", "POSTINGFLAG = 'Y'"},
        {"moved to another day", "TRADE_DATE = NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row changes after the listing was taken, and is put back at the end of the round, so
        // that each case meets one difference alone.
        db().execute(QStringLiteral("UPDATE %1 SET %2 WHERE ROW_ID = ?").arg(table(day_), QLatin1String(c.change)),
                     {first.rowId});
        const TradeEditResult result = save(r);
        EXPECT_EQ(result.outcome, Outcome::Done);
        // The save counts as Done although a line was left out, and notSaved names that line. The
        // second line is not reported in the later rounds, when its stored brokerage is already 3:
        // a brokerage changed meanwhile does not make a row count as changed.
        EXPECT_EQ(result.notSaved, QList<int>{first.line});
        EXPECT_EQ(result.message.text, QStringLiteral("Lines not saved, their trades changed meanwhile: 1"));
        EXPECT_EQ(stored("CLIENTCODE", "ROW_ID = 1"), QStringList{"CL001"});
        db().execute(
            QStringLiteral("UPDATE %1 SET IMP_FLAG = NULL, POSTINGFLAG = NULL, TRADE_DATE = ? WHERE ROW_ID = ?")
                .arg(table(day_)),
            {kDay, first.rowId});
    }
    EXPECT_EQ(stored("TRN_BROK", "CLIENTCODE = 'CL002'"), QStringList{"3"});
}

TEST_F(TradeEditBeforeTransferTest, RefusalsOfTheDayChangeNothing) {
    struct Case {
        const char* what;
        const char* arrange;
        const char* says;
    };
    const Case cases[] = {
        {"a posted trade of the day in the trade book", "POSTED",
         "Trades Posted for this Date! Posting to be cancelled for Editing!"},
        {"a locked date", "LOCKED", kDataLockedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TradeEditRequest r;
        // The listing is taken while the day is still open. The posting or the lock comes after
        // it, so it is the save that has to notice.
        r.listing = listing();
        r.lines << typed(3, "CL001", kContract, "1");
        r.removals << r.listing.lines[0].rowId;
        // QByteArray compares the characters, where two char pointers would be compared by
        // address.
        if (QByteArray(c.arrange) == "POSTED")
            insert(tables::CUTRNMAST, {{"TRADE_DATE", kDay}, {"EXCHANGE", kNse}, {"POSTINGFLAG", "Y"}});
        else
            db().execute(
                QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                {kDay});
        EXPECT_EQ(save(r).message.text, QString::fromLatin1(c.says));
        EXPECT_EQ(ClientCodeReplacement(session)
                      .run(r.listing, {r.listing.lines[0].rowId}, QStringLiteral("CL002"))
                      .message.text,
                  QString::fromLatin1(c.says));
        EXPECT_EQ(count(day_), 4);
        // The one CL002 row is the staged sale, so the replacement did not move CL001's trade.
        EXPECT_EQ(count(day_, QStringLiteral("CLIENTCODE = 'CL002'")), 1);
        // Undoes both arrangements, so that the next case is refused for its own reason.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
        db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = NULL").arg(table(tables::CUPARA)));
    }
    EXPECT_EQ(questions, 0);
}

TEST_F(TradeEditBeforeTransferTest, TheJournalHoldsEveryRowWrittenWithItsOldAndNewValues) {
    // The journal takes LOG_USER from the context of the connection, so the name is set before
    // anything is written.
    db().setSessionContext(QLatin1String(kContextUser), QStringLiteral("ASHA"));
    TradeEditRequest r;
    r.listing = listing();
    TradeEditLine changed = r.listing.lines[0];
    changed.qty = QStringLiteral("4");
    r.lines << changed << r.listing.lines[1] << typed(3, "CL002", kContract, "1");
    r.removals << r.listing.lines[1].rowId;
    r.lines.removeAt(1);
    EXPECT_EQ(save(r).outcome, Outcome::Done);
    const QString day = day_.section(QLatin1Char('.'), -1);
    EXPECT_EQ(rows(QStringLiteral("SELECT LOG_ACTION, CLIENT_CODE, LOG_USER, LOG_APP FROM %1 WHERE LOG_TABLE_NAME = ? "
                                  "ORDER BY LOG_ACTION")
                       .arg(table(QStringLiteral("MASTER_LOG"))),
                   {day}),
              (QStringList{"D|CL002|ASHA|velto", "I|CL002|ASHA|velto", "U|CL001|ASHA|velto"}));
    // Gives column, old and new value of the day's entries with one action. They are sorted by
    // column name, so the positions used below are fixed.
    const auto details = [&](const char* action) {
        QStringList out;
        for (const QString& row :
             rows(QStringLiteral(
                      "SELECT D.COL_NAME, D.OLD_VALUE, D.NEW_VALUE FROM %1 D JOIN %2 M ON M.LOG_ID = D.LOG_ID "
                      "WHERE M.LOG_TABLE_NAME = ? AND M.LOG_ACTION = ? ORDER BY D.COL_NAME")
                      .arg(table(QStringLiteral("MASTER_LOG_DETAIL")), table(QStringLiteral("MASTER_LOG"))),
                  {day, QString::fromLatin1(action)}))
            out << row;
        return out;
    };
    // Numbers as each engine writes them as text: compared by their value.
    const QStringList updated = details("U");
    QStringList columns;
    for (const QString& d : updated)
        columns << d.section(QLatin1Char('|'), 0, 0);
    // The staged row had no multiplier: a line without one takes its contract's.
    EXPECT_EQ(columns, (QStringList{"MULTIPLIER", "TRN_QTY", "UNIT"})) << updated.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(updated.size(), 3);
    // UNIT sorts last, at index 2. Section 0 is the column, 1 the old value and 2 the new one: the
    // quantity went from 2 to 4.
    EXPECT_EQ(updated[2].section(QLatin1Char('|'), 1, 1).toDouble(), 2);
    EXPECT_EQ(updated[2].section(QLatin1Char('|'), 2, 2).toDouble(), 4);
    // A removal logs the old values, with a null, shown as ~, in place of the new ones.
    const QStringList removed = details("D");
    EXPECT_TRUE(removed.contains(QStringLiteral("CLIENTCODE|CL002|~"))) << removed.join(QLatin1Char(' ')).toStdString();

    // Read again, because the save has changed the table since the first listing. The trade is
    // looked up by its client and not by position.
    const TradeListing after = listing();
    const auto first = std::find_if(after.lines.begin(), after.lines.end(),
                                    [](const TradeEditLine& l) { return l.client == QLatin1String("CL001"); });
    ASSERT_NE(first, after.lines.end());
    ClientCodeReplacement(session).run(after, {first->rowId}, QStringLiteral("CL002"));
    // Exactly one entry tells of CL001 becoming CL002: the replacement writes the journal just as
    // a save does.
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM %1 D JOIN %2 M ON M.LOG_ID = D.LOG_ID WHERE D.COL_NAME = "
                             "'CLIENTCODE' AND D.OLD_VALUE = 'CL001' AND D.NEW_VALUE = 'CL002' AND M.LOG_ACTION = 'U'")
                  .arg(table(QStringLiteral("MASTER_LOG_DETAIL")), table(QStringLiteral("MASTER_LOG"))))
            .toInt(),
        1);
}

TEST_F(TradeEditBeforeTransferTest, UpdateCountsTheRowsItChanged) {
    const TradeListing l = listing();
    // Marks the second trade as transferred after it was listed, so one of the two picked rows can
    // still be changed.
    db().execute(QStringLiteral("UPDATE %1 SET IMP_FLAG = 'Y' WHERE ROW_ID = ?").arg(table(day_)), {l.lines[1].rowId});
    const TradeEditResult result =
        ClientCodeReplacement(session).run(l, {l.lines[0].rowId, l.lines[1].rowId}, QStringLiteral("CL002"));
    EXPECT_EQ(result.message.text, QStringLiteral("1 Codes Updated!"));
    // The second row was CL002's from the start, so the table cannot show that it was skipped; the
    // count of 1 in the message does.
    EXPECT_EQ(stored("CLIENTCODE"), (QStringList{"CL002", "CL002", "BROKER", "~"}));
    EXPECT_EQ(ClientCodeReplacement(session).run(l, {l.lines[0].rowId}, QStringLiteral("NOBODY")).message.text,
              QStringLiteral("Client Code does not Exist!"));
}

}  // namespace
}  // namespace velto::test
