#pragma once

#include "TradeFixture.h"
#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/ReaderDispatch.h"

#include <map>
#include <optional>

namespace velto::test {

// One USE or BSE trade-file layout, its fields numbered from 1 as the
// exchanges and front ends document them, with one trade of the fixture's
// day filled in the way the front end writes it.
struct UseBseLayout {
    const char* procedure;
    const char* exchange;
    std::optional<trades::FileType> type;  // none: no file type chooses it, callers name it
    int fields;
    std::map<int, QString> values;
    int tradeNo, orderNo, client, side, quantity, date, userId, price;
    // An exchange file's buy and sell sides: member ids, order numbers and
    // clients (none for a file of one side per line).
    struct Sides {
        int buyTm = 0, sellTm = 0, buyOrder = 0, sellOrder = 0, buyClient = 0, sellClient = 0;
    } sides{};
    bool speedy = false;                 // "Using Speedy Import"
    const char* clientSuffix = "";       // what the front end writes after the client code
    qint64 orders = 1100000000000000LL;  // order numbers from here on

    // A trade of its own number, client, side and quantity; `changes` last.
    QString trade(qint64 no, const QString& clientCode, bool buy = true, int qty = 2,
                  const std::map<int, QString>& changes = {}) const {
        QStringList out(fields);
        for (const auto& [field, value] : values)
            out[field - 1] = value;
        out[tradeNo - 1] = QString::number(no);
        if (sides.buyTm) {
            // Only the trade's own side carries a member, an order and a client.
            out[(buy ? sides.sellTm : sides.buyTm) - 1].clear();
            out[(buy ? sides.buyOrder : sides.sellOrder) - 1] = QString::number(orders + no);
            out[(buy ? sides.buyClient : sides.sellClient) - 1] = clientCode;
        } else {
            out[orderNo - 1] = QString::number(orders + no);
            out[client - 1] = clientCode + QLatin1String(clientSuffix);
            out[side - 1] = buy ? QStringLiteral("1") : QStringLiteral("2");
        }
        out[quantity - 1] = QString::number(qty);
        for (const auto& [field, value] : changes)
            out[field - 1] = value;
        return out.join(QLatin1Char(','));
    }
};

inline std::vector<UseBseLayout> allLayouts() {
    std::vector<UseBseLayout> all = {
        {"USEimportOld",
         "USE",
         trades::FileType::FtpFile,
         47,
         {{2, "26 MAR 2012 10:15:01"},
          {3, "11"},
          {7, "CURFUT"},
          {8, "USDINR"},
          {9, "28 MAR 2012"},
          {13, "12345"},
          {14, "12345"},
          {15, "51.2500"},
          {18, "1111111111110"},
          {21, "2222222222220"},
          {32, "777"},
          {33, "777"}},
         1,
         34,
         36,
         -1,
         16,
         2,
         32,
         15,
         {13, 14, 34, 35, 36, 37}},
        {"USEimportTXT",
         "USE",
         trades::FileType::SingleTerminal,
         24,
         {{2, "11"},
          {3, "USD"},
          {4, "FUTCUR"},
          {5, "28 MAR 2012"},
          {15, "51.2500"},
          {16, "1"},
          {18, "12345"},
          {20, "26 MAR 2012 10:15:01"},
          {21, "26 MAR 2012 10:15:00"}},
         1,
         22,
         17,
         13,
         14,
         20,
         17,
         15,
         {},
         true,
         "-T1",
         110000000000000LL},
        {"USEimportOMNI",
         "USE",
         trades::FileType::OmniSys,
         27,
         {{4, "USDFUT"},
          {5, "28MAR2012"},
          {7, "0"},
          {13, "12345"},
          {14, "777"},
          {19, "51.25"},
          {25, "26 MAR 2012 10:15:01"},
          {26, "26 MAR 2012 10:15:00"}},
         1,
         27,
         15,
         17,
         18,
         25,
         14,
         19},
        {"USEimport_Manual",
         "USE",
         trades::FileType::Manual,
         29,
         {{3, "777"},
          {8, "USDFUT"},
          {9, "03/28/2012"},
          {10, "0"},
          {12, "CF"},
          {17, "51.25"},
          {24, "03/26/201210:15:01"},
          {29, "12345"}},
         6,
         5,
         28,
         15,
         18,
         24,
         3,
         17},
        {"USE_NOW",
         "USE",
         trades::FileType::NowFile,
         24,
         {{2, "11"},
          {3, "USDINR"},
          {4, "CF"},
          {5, "28MAR2012"},
          {6, "0"},
          {7, "XX"},
          {11, "777-T2"},
          {15, "51.25"},
          {18, "12345"},
          {20, "26 MAR 2012 10:15:01"},
          {24, "26 MAR 2012 10:15:00"}},
         1,
         22,
         17,
         13,
         14,
         20,
         11,
         15},
        {"FOimport_BSE",
         "BSE",
         std::nullopt,
         24,
         {{2, "11"},
          {3, "USDINR"},
          {4, "FUTCUR"},
          {5, "28 MAR 2012"},
          {6, "0"},
          {7, "XX"},
          {11, "777"},
          {15, "51.25"},
          {18, "12345"},
          {21, "26 MAR 2012 10:15:01"},
          {24, "26 MAR 2012 10:15:00"}},
         1,
         22,
         17,
         13,
         14,
         24,
         11,
         15},
        {"BSEImport",
         "BSE",
         trades::FileType::FtpFile,
         45,
         {{2, "26 MAR 2012 10:15:01"},
          {3, "11"},
          {5, "FUTCUR"},
          {6, "USDINR"},
          {7, "28-Mar-2012"},
          {11, "12345"},
          {12, "12345"},
          {13, "51.2500"},
          {14, "26 MAR 2012 10:15:01"},
          {17, "1111111111110"},
          {20, "2222222222220"},
          {31, "777"},
          {32, "777"},
          {45, "26 MAR 2012 10:15:00"}},
         1,
         33,
         35,
         -1,
         15,
         2,
         31,
         13,
         {11, 12, 33, 34, 35, 36}},
    };
    // The speedy import reads the exchange's file as its line reader does.
    UseBseLayout speedy = all.front();
    speedy.procedure = "USEimportCSV";
    speedy.speedy = true;
    all.insert(all.begin() + 1, speedy);
    UseBseLayout bseSpeedy = all.back();
    bseSpeedy.procedure = "BSEimportCSV";
    bseSpeedy.speedy = true;
    all.push_back(bseSpeedy);
    return all;
}

inline const std::vector<UseBseLayout>& layouts() {
    static const std::vector<UseBseLayout> all = allLayouts();
    return all;
}

inline const UseBseLayout& layoutOf(const char* procedure) {
    return *std::find_if(layouts().begin(), layouts().end(),
                         [&](const UseBseLayout& l) { return qstrcmp(l.procedure, procedure) == 0; });
}

class UseBseFixture : public TradeFixture {
protected:
    UseBseFixture() {
        db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = 'PRO01', COMCMID = 'BROKER', "
                                    "NSETRDID = '12345' WHERE EXCHANGE = 'USE'")
                         .arg(session.table(tables::CUPARA)));
        // The OmniSys and manual files name their pairs by three letters:
        // their contracts come from the exchange's contract master.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "USE"},
                                     {"CONTNAME", "FUTCURUSD28MAR2012"},
                                     {"INSTRUMENT_TYPE", "FUTCUR"},
                                     {"SYMBOL", "USD"},
                                     {"EXPIRYDATE", kExpiry},
                                     {"COMULTIPLIER", 1},
                                     {"MKTLOT", 1000}});
    }

    trades::ImportParams paramsOf(const UseBseLayout& l, const QString& path) const {
        trades::ImportParams p = params(path);
        p.exchange = QString::fromLatin1(l.exchange);
        p.fileType = l.type.value_or(trades::FileType::FtpFile);
        p.speedy = l.speedy;
        return p;
    }

    // Through the screen's run; a layout no file type chooses is run by its
    // name the way the run runs a procedure: its schema work, then one
    // transaction, committed when it completes.
    struct Ran {
        bool committed = false;
        trades::ReaderResult reader;
        QString message;
    };
    Ran import(const UseBseLayout& l, const QString& path) {
        const trades::ImportParams p = paramsOf(l, path);
        if (l.type) {
            const auto result = trades::TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(true));
            EXPECT_EQ(result.procedure, QString::fromLatin1(l.procedure));
            return {result.committed, result.reader.value_or(trades::ReaderResult{}), result.message.text};
        }
        auto procedure = trades::makeProcedure(QString::fromLatin1(l.procedure));
        trades::ImportContext context{session, p, trades::FirmVariants::of({}, {}), {}, {}, {}};
        procedure->prepare(context);
        db::Transaction work(db());
        Ran ran{false, procedure->run(context), {}};
        ran.message = ran.reader.message.text;
        if (ran.reader.completed) {
            work.commit();
            ran.committed = true;
        }
        return ran;
    }

    QString day(const UseBseLayout& l) { return trades::tradeDayTable(QString::fromLatin1(l.exchange), kDay); }
    qint64 books() { return bookRows() + count(tables::CUCTRNMAST); }
    // The trade books and the layout's day's table, which the layouts of
    // one exchange share.
    void clearBooks(const UseBseLayout& l) {
        for (const schema::Table& t : {tables::CUTRNMAST, tables::CUCTRNMAST})
            db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(t)));
        if (db().dialect().tableExists(db(), owner(), day(l)))
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(day(l))));
    }
};

}  // namespace velto::test
