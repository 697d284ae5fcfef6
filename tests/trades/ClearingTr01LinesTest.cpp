#include "ClearingFixture.h"

// NSE's TR01 file read a line at a time ("Using Speedy Import" clear), as
// the bulk reader reads the same lines, then mapped and transferred as the
// MCX-SX line readers do it.
namespace velto::test {
namespace {

using trades::FileType;

class ClearingTr01LinesTest : public ClearingFixture {
protected:
    trades::ImportParams lines(const QString& path, bool speedy = false) const {
        trades::ImportParams p = tr(path, QStringLiteral("NSE"), FileType::Tr01);
        p.speedy = speedy;
        p.proCode = QStringLiteral("PRO01");
        return p;
    }
};

// Older line readers took the trade number's last eight characters, passed
// over " FUTCUR", kept an empty option type and no CP code or file type:
// the other reader then booked the same trades again.
TEST_F(ClearingTr01LinesTest, TheLinesAreReadAsTheBulkReaderReadsThemAndNothingIsBookedTwice) {
    demo::ClearingTradeLine open = line(2);
    open.optionType = QString();
    open.sell.tmId = QString();
    const QString path = write({line(1), open}, QStringLiteral("CD_NSE_TR01_26032012.csv"));
    const auto result = import(lines(path));
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.reader->imported, 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, OPTIONTYPE, UNIT, TRN_QTY, CLIENTCODE, CPCODE, FILETYPE, IMP_FLAG "
                                  "FROM %1 ORDER BY TRADENO, BUYSELLIND")
                       .arg(day())),
              (QStringList{"12340001|FX|2|2000|CL001|CPB01|TR01|Y", "12340001|FX|-2|-2000|CL002|~|TR01|Y",
                           "12340002|FX|2|2000|CL001|CPB01|TR01|Y"}));
    EXPECT_EQ(bookRows(), 6);
    for (const bool speedy : {false, true}) {
        SCOPED_TRACE(speedy ? "the bulk reader" : "the line reader");
        const auto again = import(lines(path, speedy));
        ASSERT_EQ(again.outcome, Outcome::Done) << again.message.text.toStdString();
        EXPECT_EQ(again.reader->imported, 0);
        EXPECT_EQ(bookRows(), 6);
    }

    // The bulk reader's trades are known again by the line reader as well.
    const QString bulk = write({line(5), line(6)}, QStringLiteral("CD_NSE_TR01_26032012.csv"));
    EXPECT_EQ(import(lines(bulk, true)).reader->imported, 4);
    EXPECT_EQ(import(lines(bulk)).reader->imported, 0);
    EXPECT_EQ(bookRows(), 14);

    // The instrument compared without its blanks; other instruments are no trades of this file.
    demo::ClearingTradeLine blank = line(3);
    blank.instrumentType = QStringLiteral(" FUTCUR");
    demo::ClearingTradeLine stock = line(4);
    stock.instrumentType = QStringLiteral("FUTSTK");
    const auto more = import(lines(write({blank, stock}, QStringLiteral("CD_NSE_TR01_26032012.csv"))));
    ASSERT_EQ(more.outcome, Outcome::Done) << more.message.text.toStdString();
    EXPECT_EQ(more.reader->imported, 2);
    EXPECT_EQ(count(trades::tradeDayTable(QStringLiteral("NSE"), kDay),
                    QStringLiteral("TRADENO = 12340003 AND INSTRUMENT_TYPE = 'FUTCUR'")),
              2);
}

TEST_F(ClearingTr01LinesTest, ClientsComeFromTerminalsTheBasisAndTheProRule) {
    keepStaged();
    insert(tables::CUPARTYMST, {{"PAR_CODE", "CL777"}, {"PAR_NAME", "Party CL777"}});
    terminal({{"BRANCHCODE", "777"}, {"CLIENTID", "CL777"}, {"PROCLIENT", "PROT"}});
    const auto side = [&](int no, const char* user, const char* client) {
        demo::ClearingTradeLine t = line(no);
        t.buy.userId = QLatin1String(user);
        t.buy.clientCode = QLatin1String(client);
        t.sell.tmId = QString();
        return t;
    };
    import(lines(write({side(1, "777", "CL002"), side(2, "555", "CL002"), side(3, "555", "NOBODY"),
                        side(4, "777", "12345"), side(5, "555", "12345")},
                       QStringLiteral("NSE_TR01.csv"))));
    // The terminal's client; the file's code by "Actual Code", empty when no
    // client; own trades the terminal's pro client, else the pro code.
    EXPECT_EQ(clients(), (QStringList{"CL002|CL777", "CL002|CL002", "NOBODY|~", "12345|PROT", "12345|PRO01"}));
}

TEST_F(ClearingTr01LinesTest, ABlankClientAsksAboutTheStagedTradesAndRefusalsStageNothing) {
    demo::ClearingTradeLine nobody = line(1);
    nobody.buy.clientCode = QStringLiteral("NOBODY");
    bool asked = false;
    trades::ImportQuestions questions = answering(true);
    questions.staged = [&asked](const trades::ValidationResult& v) {
        asked = v.message == QLatin1String("Blank Client Code Exist! Transfer is Cancelled");
        return true;
    };
    const auto blank = trades::TradeImportRun(session, trades::ImportPricing::none())
                           .run(lines(write({nobody}, QStringLiteral("NSE_TR01.csv"))), questions);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(blank.committed);
    EXPECT_EQ(bookRows(), 0);
    EXPECT_EQ(count(trades::tradeDayTable(QStringLiteral("NSE"), kDay), QStringLiteral("IMP_FLAG IS NULL")), 2);
    db().execute(QStringLiteral("DELETE FROM %1").arg(day()));

    demo::ClearingTradeLine pound = line(2);
    pound.symbol = QStringLiteral("GBPINR");
    trades::ImportParams noPro = lines(write({line(1)}, QStringLiteral("NSE_TR01.csv")));
    noPro.proCode.clear();
    const struct {
        const char* what;
        trades::ImportParams params;
        const char* message;
    } cases[] = {
        {"no pro code", noPro, "Pro A/c Code is Missing!"},
        {"a contract the master lacks", lines(write({line(1), pound}, QStringLiteral("NSE_TR01.csv"))),
         "Trade Import is Cancelled,Some Contracts are Missing. Import Contract Master then Import Trade File Again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = import(c.params);
        EXPECT_EQ(result.message.text, QLatin1String(c.message));
        EXPECT_TRUE(result.impFlag);
        EXPECT_FALSE(result.committed);
        EXPECT_EQ(staged(), 0);
    }
}

}  // namespace
}  // namespace velto::test
