/*
 * Runs whole margin imports for NSE, BSE, MCX and USE and checks the messages, the failed flag and
 * the rows left in the tables. Each test writes small files, puts their paths and switches into a
 * MarginImportRequest and passes it to run(). clients() then condenses the stored rows to code and
 * client pairs, which shows both how a code was resolved and whether a second import replaced rows
 * or added to them.
 */
#include "MarginImportFixture.h"

using namespace velto;
using namespace velto::margin;

namespace {

class MarginReadersImportTest : public MarginFileImportTest {
protected:
    // CODE>CLIENT for every row of the table's day and exchange, "~" for none.
    QStringList clients(const schema::Table& t, const QString& exchange, const QString& fileType = {}) {
        // The peak table names its client and date columns differently, so both names are chosen
        // from the table passed in.
        const bool peak = t.text() == tables::CUPEAKMGN.text();
        QString sql = QStringLiteral("SELECT ACTUALCODE, %1 FROM %2 WHERE %3 = ? AND EXCHANGE = ?")
                          .arg(peak ? QStringLiteral("CLIENTCODE") : QStringLiteral("CLIENTCD"), table(t),
                               peak ? QStringLiteral("TDATE") : QStringLiteral("WDATE"));
        db::Params params{kDay, exchange};
        // The file type goes last in both the SQL and the parameters, because the placeholders are
        // filled by position. Without a type the rows of all types come back.
        if (!fileType.isEmpty()) {
            sql += QStringLiteral(" AND FILETYPE = ?");
            params.add(fileType);
        }
        QStringList out;
        for (const QString& row : rows(sql + QStringLiteral(" ORDER BY ACTUALCODE"), params))
            out << row.section(u'|', 0, 0) + u'>' + row.section(u'|', 1);
        return out;
    }

    MarginImportRequest on(const QString& exchange, const QString& mg13) const {
        MarginImportRequest r = request(mg13);
        r.exchange = exchange;
        return r;
    }
};

TEST_F(MarginReadersImportTest, ReadersRefuseTheExchangesOtherFilesExceptInterestFuturesAndUse) {
    const QByteArray use = "16 DEC 2026,C1,1,2,3,4,5,6\n";
    struct Case {
        const char* exchange;
        bool interestFutures;
        QByteArray text;
        bool refused;
    };
    const Case cases[] = {
        {"USE", false, use, false},
        {"NSE", true, "16-12-2026,C1,1,2,3,4\n", false},
        {"MCX", false, "16DEC2026,M,T,X,C1,1,2,0,0,0,3,4,5,6\n", true},
        {"BSE", false, "16-12-2026,C1,1,2,3,4,5,6\n", true},
    };
    for (const Case& c : cases) {
        MarginImportRequest r = on(QString::fromLatin1(c.exchange), file(QStringLiteral("F_MARGIN.csv"), c.text));
        r.interestFutures = c.interestFutures;
        const MarginImportResult result = run(r);
        // The refusal is looked for in the first message only, so run() must give at least one
        // message even for an accepted file.
        EXPECT_EQ(texts(result).first() == QLatin1String("Alert: Wrong File Selected"), c.refused) << c.exchange;
        EXPECT_EQ(result.failed, c.refused) << c.exchange;
    }
}

TEST_F(MarginReadersImportTest, EachReadersChainOfClientCodes) {
    // These rows make each lookup step visible: TM1 and T9 lead to C1 through TMMASTER, C1 leads
    // to C2 through TM_CUST, and SC2 and CPX lead to C2 through the party table. A changed order
    // of steps therefore gives another client, not just a missing one.
    insert(tables::TMMASTER, {{"TMID", "TM1"}, {"CLIENTID", "C1"}, {"EXCHANGE", "NSE"}});
    insert(tables::TMMASTER, {{"TMID", "T9"}, {"CLIENTID", "C1"}, {"EXCHANGE", "MCX"}});
    insert(tables::TM_CUST, {{"CPCODE", "C1"}, {"CLIENTID", "C2"}, {"EXCHANGE", "NSE"}});
    for (const char* exchange : {"NSE", "MCX", "USE", "BSE"})
        insert(tables::CUPARTYMST_FIXES,
               {{"PARTY_CD", "C2"}, {"EXCHANGE", exchange}, {"SHORTCODE", "SC2"}, {"CPCODE", "CPX"}});
    db().execute(QStringLiteral("UPDATE %1 SET NSETRDID = 'OWNID' WHERE EXCHANGE = 'MCX'").arg(table(tables::CUPARA)));
    struct Case {
        const char* name;
        const char* exchange;
        const char* company;
        CodeBasis basis;
        QByteArray text;
        const char* rows;
    };
    // In the peak case C1 becomes C2 through TM_CUST, but TM1 gives C1 and stops there, so a found
    // client is not looked up again. For MG16 the company name decides: the custodial case drops
    // 04518 and resolves TM1 and CPX, the plain one keeps all three without a client. In MCX short
    // Z1 is unknown and gets C2 from the CPX in its third field. USE trims codes and raises them
    // to capitals before storing them.
    const Case cases[] = {
        {"MG16 custodial", "NSE", "XUPEN FX", CodeBasis::Short,
         "16-12-2026,TM1,1\n16-12-2026,04518,1\n16-12-2026,CPX,1\n16-12-2026,SC2,1\n16-12-2026,PRO7,1\n",
         "CPX>C2 PRO7>OWN1 SC2>C2 TM1>C1"},
        {"MG16 plain", "NSE", "ACME", CodeBasis::Short, "16-12-2026,TM1,1\n16-12-2026,04518,1\n16-12-2026,CPX,1\n",
         "04518>~ CPX>~ TM1>~"},
        {"peak", "NSE", "ACME", CodeBasis::Actual,
         "H\n16-12-2026,M,C1,1\n16-12-2026,M,TM1,1\n16-12-2026,M,C2,1\n16-12-2026,M,PRO1,1\n",
         "C1>C2 C2>C2 PRO1>~ TM1>C1"},
        {"MCX short", "MCX", "ACME", CodeBasis::Short,
         "16DEC2026,M,CPX,X,SC2,1,2,0,0,0,3,4,5,6\n16DEC2026,M,CPX,X,Z1,1,2,0,0,0,3,4,5,6\n"
         "16DEC2026,M,T9,X,Z2,1,2,0,0,0,3,4,5,6\n16DEC2026,M,T9,X,OWNID,1,2,0,0,0,3,4,5,6\n",
         "OWNID>OWN1 SC2>C2 Z1>C2 Z2>~"},
        {"MCX custodial", "MCX", "QUTAV FX", CodeBasis::Actual, "16DEC2026,M,T9,X,Z2,1,2,0,0,0,3,4,5,6\n", "Z2>C1"},
        {"USE", "USE", "ACME", CodeBasis::Short,
         "16 DEC 2026, own ,1,2,3,4,5,6\n16 DEC 2026,sc2,1,2,3,4,5,6\n"
         "16 DEC 2026,CPX,1,2,3,4,5,6\n",
         "CPX>~ OWN>OWN1 SC2>C2"},
        {"BSE MG13", "BSE", "ACME", CodeBasis::Short,
         "16-12-2026,SC2,1,2,3,4,5,6,7\n16-12-2026,CPX,1,2,3,4,5,6,7\n"
         "16-12-2026,PRO1,1,2,3,4,5,6,7\n",
         "CPX>~ PRO1>OWN1 SC2>C2"},
    };
    for (const Case& c : cases) {
        const QString exchange = QString::fromLatin1(c.exchange);
        // A valid MG13 file stands in the request by default, so that the MG16 and peak cases have
        // a main file beside their own. The other cases overwrite its path below.
        MarginImportRequest r = on(exchange, file(QStringLiteral("m.csv"), "16-12-2026,C1,1,2,3,4,5\n"));
        r.companyName = QString::fromLatin1(c.company);
        r.basis = c.basis;
        r.newFormat = false;
        const QString name = QString::fromLatin1(c.name);
        schema::Table t = tables::CUMARGIN;
        const QString path = file(QStringLiteral("reader.csv"), c.text);
        if (name.startsWith(QLatin1String("MG16"))) {
            r.mg16Path = path;
        } else if (name == QLatin1String("peak")) {
            r.peakPath = path;
            t = tables::CUPEAKMGN;
        } else {
            r.mg13Path = path;
        }
        if (exchange == QLatin1String("MCX"))
            r.newFormat = r.newFormatMcx = true;
        const MarginImportResult result = run(r);
        const QString fileType = name.startsWith(QLatin1String("MG16")) ? QStringLiteral("MG16")
                                 : name == QLatin1String("peak")        ? QStringLiteral("PKM")
                                                                        : QStringLiteral("MG13");
        // The cases share one database, so the second MG16 case also relies on the import
        // replacing the rows of the first: PRO7 and SC2 must be gone. The type filter keeps out
        // the row of the accompanying MG13 file.
        EXPECT_EQ(clients(t, exchange, fileType).join(u' '), QString::fromLatin1(c.rows))
            << c.name << ": " << texts(result).join(u';').toStdString();
    }
}

TEST_F(MarginReadersImportTest, ThePeakFileListsItsOwnUnmappedCodesAfterItsSuccessEvenInBatch) {
    MarginImportRequest r = request(file(QStringLiteral("m.lis"), good));
    r.peakPath = file(QStringLiteral("X_PKM.csv"), "Date,CM,Code,Peak\n16-12-2026,M1,ZZ,5\n16-12-2026,M1,C1,6\n");
    r.batchMode = true;
    const MarginImportResult result = run(r);
    EXPECT_EQ(texts(result),
              (QStringList{"Message: Margin File Imported Successfully", "Validate: Blank Client Codes Exists!"}));
    EXPECT_EQ(result.missingCodes, QStringList{"ZZ"});
    // An unmapped code is reported but is no failure; its record counts as imported.
    EXPECT_FALSE(result.failed);
}

TEST_F(MarginReadersImportTest, TheBseMemberRowIsTheMembersTotalBeyondItsClientsTakenAbsolute) {
    insert(tables::TMMASTER, {{"TMID", "TB1"}, {"CLIENTID", "C2"}, {"EXCHANGE", "BSE"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "BSE"}, {"CPCODE", "CP1"}});
    struct Case {
        QByteArray mg13;
        const char* member;  // MARGIN INITMARGIN MTMVALUE NET_BUY_PREMIUM of the member row
    };
    // The clients' sums are taken from the member's 600, 200 and 1000: INITMARGIN 600 - 200 = 400,
    // MTMVALUE 200 - 20 = 180, MARGIN 1000 - 800 = 200. In the second case the clients hold 1200,
    // so MARGIN is 1000 - 1200 = -200 and is stored as 200.
    const Case cases[] = {
        {"16-12-2026,C1,100,0,10,0,0,0,300\n16-12-2026,C2,100,0,10,0,0,0,500\n", "200|400|180|40"},
        {"16-12-2026,C1,100,0,10,0,0,0,700\n16-12-2026,C2,100,0,10,0,0,0,500\n", "200|400|180|40"},
    };
    for (const Case& c : cases) {
        MarginImportRequest r = on(QStringLiteral("BSE"), file(QStringLiteral("BFX_MGTM.CSV"), c.mg13));
        r.mg18Path = file(QStringLiteral("BFX_MG01.CSV"), "X,2864,600,0,40,200,1000\nX,TB1,1,,,2,3\nX,CP1,1,,,2,3\n");
        EXPECT_FALSE(run(r).failed);
        // The MG01 file again on its own: the member row is replaced, not
        // counted among the clients.
        r.mg13Path.clear();
        // If the stored member row counted as a client, MARGIN would now come to 1000 - (800 +
        // 200) = 0 in the first case.
        run(r);
        EXPECT_EQ(rows(QStringLiteral("SELECT MARGIN, INITMARGIN, MTMVALUE, NET_BUY_PREMIUM, CLIENTCD FROM %1 "
                                      "WHERE ACTUALCODE = '2864'")
                           .arg(table(tables::CUMARGIN))),
                  QStringList{QString::fromLatin1(c.member) + QStringLiteral("|OWN1")});
        // Code 2864 is absent here although it came from the same file, so the member row must not
        // be stored under type MG01.
        EXPECT_EQ(clients(tables::CUMARGIN, QStringLiteral("BSE"), QStringLiteral("MG01")).join(u' '),
                  QStringLiteral("CP1>C1 TB1>C2"));
    }
}

TEST_F(MarginReadersImportTest, Mg02ReplacesOnlyTheOwnRowsOfTheDay) {
    MarginImportRequest r =
        on(QStringLiteral("BSE"), file(QStringLiteral("BFX_MGTM.CSV"), "16-12-2026,C1,1,2,3,4,5,6,7\n"));
    run(r);
    r.bseMg02 = true;
    r.mg13Path = file(QStringLiteral("BFX_MG02.CSV"), "X,C,1,2,3,4,5\nX,P,600,40,50,200,1000\n");
    // The second pass shows that P is replaced and not doubled, while C1 from the earlier file
    // stays. The C line of the file leaves no row.
    for (int again = 0; again < 2; ++again)
        EXPECT_FALSE(run(r).failed);
    EXPECT_EQ(clients(tables::CUMARGIN, QStringLiteral("BSE")).join(u' '), QStringLiteral("C1>C1 P>OWN1"));
}

TEST_F(MarginReadersImportTest, TheClearingFileLoadsItsGoodRecordsAndListsTheOthers) {
    // With the ten leading fields this makes 37. chopped(2) takes one ",0" off the C2 line, which
    // leaves 36 and makes it the one record not imported. The T line is shorter still but is
    // passed over without being counted.
    const QByteArray zeros = QByteArray(",0").repeated(27);
    MarginImportRequest r = request(file(QStringLiteral("X_MGTM.csv"),
                                         "heading\n"
                                         "a,b,c,d,e,P,g,h,i,C1" +
                                             zeros +
                                             "\n"
                                             "a,b,c,d,e,P,g,h,i,C2" +
                                             zeros.chopped(2) +
                                             "\n"
                                             "a,b,c,d,e,T,g,h,i,C2\n"));
    r.nclFormat = true;
    r.agtm = true;
    const MarginImportResult result = run(r);
    // One rejected record sets failed even though the good one was stored and the success message
    // was given.
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(texts(result), (QStringList{"Message: Margin File Imported Successfully",
                                          "Validate: 1 record(s) of " + r.mg13Path + " were not imported."}));
    EXPECT_EQ(clients(tables::CUMARGIN_AGTM, QStringLiteral("NSE")), QStringList{"C1>C1"});
    EXPECT_EQ(count(tables::CUMARGIN), 0);
}

TEST_F(MarginReadersImportTest, InterestFuturesKeepTheirOwnTableAndListTheirUnmappedCodes) {
    // The ordinary margins are filled first so that the comparison at the end means something:
    // neither the futures import nor the MG18 path set with it may change them.
    run(request(file(QStringLiteral("m.lis"), good)));
    const QStringList before = margins();
    // The ZZ line ends in an empty amount and is still stored, without a client.
    MarginImportRequest r = request(file(QStringLiteral("irf.lis"), "16-12-2026,C1,1,2,3,4\n16-12-2026,ZZ,1,2,3,\n"));
    r.interestFutures = true;
    r.mg18Path = file(QStringLiteral("mg18.lis"), "16-12-2026,C1,1,2,3,4,5\n");
    r.batchMode = true;
    const MarginImportResult result = run(r);
    EXPECT_EQ(texts(result),
              (QStringList{"Message: Margin File Imported Successfully", "Validate: Blank Client Codes Exists!"}));
    EXPECT_EQ(result.missingCodes, QStringList{"ZZ"});
    EXPECT_EQ(clients(tables::CUMARGIN_INTFUT, QStringLiteral("NSE")), (QStringList{"C1>C1", "ZZ>~"}));
    EXPECT_EQ(margins(), before);
}

}  // namespace
