#include "DataCase.h"
#include "SpanFixtures.h"
#include "TestDatabase.h"
#include "margin/risk/RiskParameterImport.h"
#include "margin/risk/RiskParameterTable.h"
#include "platform/files/Files.h"

#include <QTemporaryDir>

using namespace velto;
namespace span = velto::test::span;

namespace {

// The files as the clearing corporations write them: in their code page, and
// with the elements of one parent in the orders the published descriptions
// of the layout give them.
class SpanFileLayoutsTest : public test::DatabaseTest {
protected:
    margin::RiskParameterImportResult import(const QByteArray& bytes, const QString& exchange = QStringLiteral("NSE")) {
        const QString path = folder.filePath(QStringLiteral("span.xml"));
        QFile out(path);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
        out.close();
        db().execute(QStringLiteral("DELETE FROM %1").arg(margin::riskParameterTable(session)));
        return margin::RiskParameterImport(session).run({exchange, path, QStringLiteral("24-12-2024")});
    }

    // Every column but WDATE, NULL as "~", sorted.
    QStringList stored() {
        return rows(
            QStringLiteral("SELECT EXCHANGE, INSTRUMENT_TYPE, SYMBOL, INDEXTYPE, EXPDATE, PRICE, PARA01, PARA16, "
                           "SPREADVAL, DELTA, STRIKEPRICE, CALLPUTFLAG FROM %1 ORDER BY 1, 2, 3, 4, 5, 6, 7, "
                           "8, 9, 10, 11, 12")
                .arg(margin::riskParameterTable(session)));
    }

    QTemporaryDir folder;
};

const QString kCombined = span::combinedCommodity("USDINR", 2);

// One exchange with each kind of portfolio, then its combined commodity, in
// the order the walk has always read.
QString published(const QString& underlying = QStringLiteral("USDINR")) {
    return span::exchange(
               "NSE", span::physicalPortfolio("phyPf", "phy", underlying, "84.1") +
                          span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 10)) +
                          span::optionsPortfolio("oopPf", "NSE", "USDINR",
                                                 span::series("20241227", span::option("C", "84", "0.55", 1) +
                                                                              span::option("P", "84", "0.40", 2)))) +
           kCombined;
}

// `piece` taken out of `xml` and put back before the first `before` after where it stood, or before the first `before`
// of all with `anywhere`.
QString moved(QString xml, const QString& piece, const QString& before, bool anywhere = false) {
    const qsizetype at = xml.indexOf(piece);
    EXPECT_GE(at, 0) << piece.toStdString();
    xml.remove(at, piece.size());
    const qsizetype to = xml.indexOf(before, anywhere ? 0 : at);
    EXPECT_GE(to, 0) << before.toStdString();
    return xml.insert(to, piece);
}

TEST_F(SpanFileLayoutsTest, TheOrderOfSiblingElementsGivesTheSameRows) {
    ASSERT_EQ(import(span::file(published()).toUtf8()).outcome, Outcome::Done);
    const QStringList expected = stored();
    ASSERT_EQ(expected.size(), 7);
    const QString p = published();
    const QString futureDate = QStringLiteral("<setlDate>20241227</setlDate><t>0.02</t>");
    const struct {
        const char* name;
        QString content;
    } orders[] = {
        {"TheCombinedCommodityBeforeItsExchange", moved(p, kCombined, "<exchange>", true)},
        {"TheExchangeCodeAfterItsPortfolios", moved(p, "<exch>NSE</exch><name>NSE</name>", "</exchange>")},
        {"AFuturesDateBeforeItsPrice", moved(p, futureDate, "<cId>501</cId>", true)},
        {"AFuturesRiskArrayFirst", moved(p, span::riskArray(10), "<cId>501</cId>", true)},
        {"AnOptionsRiskArrayFirst", moved(p, span::riskArray(2), "<cId>9</cId><o>P</o>", true)},
        {"ASeriesDateAfterItsOptions", moved(p, "<setlDate>20241227</setlDate><t>0.01</t>", "</series>")},
        {"AnUnderlyingsRiskArrayBeforeItsPrice", moved(p, span::riskArray(100, "1"), "<cId>1</cId>", true)},
        {"AnUnderlyingPortfoliosCodeAfterItsInstrument",
         moved(p, "<pfCode>USDINR</pfCode><name>USDINR</name>", "</phyPf>")},
        {"TheFuturesUnderlyingAfterItsContracts", moved(p, span::underlyingRef("NSE", "USDINR"), "</futPf>")},
        {"TheCombinedCommoditysCodeLast", moved(p, "<cc>USDINR</cc><name>USDINR</name>", "</ccDef>")},
        {"AFutureDatedByItsPeriodAlone",
         QString(p).remove(futureDate).replace("<cId>501</cId><pe>202412</pe>", "<cId>501</cId><pe>20241227</pe>")},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        const auto result = import(span::file(order.content).toUtf8());
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(stored(), expected);
    }
}

TEST_F(SpanFileLayoutsTest, AFutureWithoutADateItsPeriodCanGiveIsNamed) {
    const QString xml = span::file(published()).remove(QStringLiteral("<setlDate>20241227</setlDate><t>0.02</t>"));
    const auto result = import(xml.toUtf8());
    EXPECT_EQ(result.outcome, Outcome::Refused);
    ASSERT_FALSE(result.badLines.isEmpty());
    const files::BadLine& bad = result.badLines.kept().first();
    EXPECT_TRUE(bad.text.endsWith("futPf/fut")) << bad.text.toStdString();
    EXPECT_TRUE(bad.reason.contains("pe \"202412\" is no date")) << bad.reason.toStdString();
    EXPECT_TRUE(stored().isEmpty());
}

// A combined commodity's definitions before its exchange are still the
// exchange's: a file that names no exchange at all has no home for them.
TEST_F(SpanFileLayoutsTest, CombinedCommoditiesOfAFileWithoutAnExchangeAreNamed) {
    const auto result = import(span::file(kCombined).toUtf8());
    EXPECT_EQ(result.outcome, Outcome::Refused);
    ASSERT_FALSE(result.badLines.isEmpty());
    EXPECT_TRUE(result.badLines.kept().first().reason.contains("names no exchange"));
}

// The file declares its code page; the same text declared UTF-8 gives the same rows.
TEST_F(SpanFileLayoutsTest, TheDeclaredEncodingIsRead) {
    const struct {
        const char* declared;
        files::Encoding encoding;
        QString underlying;
    } cases[] = {
        {"ISO-8859-1", files::Encoding::Latin1, QStringLiteral("\u00C9URINR")},
        {"iso-8859-1", files::Encoding::Latin1, QStringLiteral("USDINR")},
        {"windows-1252", files::Encoding::Windows1252, QStringLiteral("\u20ACURINR")},
        {"UTF-8", files::Encoding::Utf8, QStringLiteral("\u00C9URINR")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        // A name the walk skips carries the code page's letters too.
        const QString content = published(c.underlying).replace("<name>NSE</name>", "<name>Soci\u00E9t\u00E9</name>");
        ASSERT_EQ(import(span::file(content).toUtf8()).outcome, Outcome::Done);
        const QStringList expected = stored();
        const QString declared =
            span::file(content).replace("encoding=\"UTF-8\"", QStringLiteral("encoding=\"%1\"").arg(c.declared));
        const auto result = import(files::encodeText(declared, c.encoding));
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(stored(), expected);
    }
}

// A day's file as each clearing corporation writes it: in its code page,
// with its definitions and names where it puts them, and the portfolios of
// the other exchanges' variants beside its own, which its import passes over.
TEST_F(SpanFileLayoutsTest, TheFilesAsPublishedLoad) {
    const struct {
        const char* file;
        QString exchange;
        QStringList rows;
    } cases[] = {
        {"nsccl.20241224.s.spn.xml",
         "NSE",
         {"NSE|C|USDINR|FUT|2024-12-27 00:00:00|84.5|0|0|0|1|0|~", "NSE|C|USDINR|OPT|~|84.1|100|115|0|1|0|~",
          "NSE|S|USDINR|OPT|~|0|0|0|0.25|~|~|P", "NSE|~|USDINR|FUT|2024-12-27 00:00:00|0|10|25|0|1|0|~",
          "NSE|~|USDINR|OPT|2024-12-27 00:00:00|0.4|2|17|0|-0.55|84|P",
          "NSE|~|USDINR|OPT|2024-12-27 00:00:00|0.55|1|16|0|0.45|84|C", "NSE|~|USDINR|OPT|~|0|0|0|1.5|0|0|P"}},
        // USE's options are those of its `ooePf`, their premiums in thousandths.
        {"icclf.20241224.s.spn.xml",
         "USE",
         {"USE|C|EURINR|FUT|2024-12-27 00:00:00|90.3525|0|0|0|1|0|~", "USE|C|EURINR|OPT|~|90.2|200|215|0|1|0|~",
          "USE|S|EURINR|OPT|~|0|0|0|0.3|~|~|P", "USE|~|EURINR|FUT|2024-12-27 00:00:00|0|30|45|0|1|0|~",
          "USE|~|EURINR|OPT|2024-12-27 00:00:00|0.498|4|19|0|-0.48|90.25|P",
          "USE|~|EURINR|OPT|2024-12-27 00:00:00|0.6125|3|18|0|0.52|90.25|C", "USE|~|EURINR|OPT|~|0|0|0|2|0|0|P"}},
        // BSE's underlyings are its `equityPf`, its options both portfolios'.
        {"bseclr.20241224.s.spn.xml",
         "BSE",
         {"BSE|C|GBPINR|FUT|2024-12-27 00:00:00|106.55|0|0|0|1|0|~", "BSE|C|GBPINR|OPT|~|106.4|300|315|0|1|0|~",
          "BSE|S|GBPINR|OPT|~|0|0|0|0.4|~|~|P", "BSE|~|GBPINR|FUT|2024-12-27 00:00:00|0|40|55|0|1|0|~",
          "BSE|~|GBPINR|OPT|2024-12-27 00:00:00|0.42|6|21|0|0.51|106.5|C",
          "BSE|~|GBPINR|OPT|2025-01-29 00:00:00|0.77|8|23|0|-0.46|106.5|P", "BSE|~|GBPINR|OPT|~|0|0|0|3|0|0|P"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(test::dataFolder(QStringLiteral("margin/span/published/") + QLatin1String(c.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto result = import(file.readAll(), c.exchange);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        QStringList rows = stored();
        rows.sort();
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(SpanFileLayoutsTest, AnEncodingNotReadIsNamed) {
    const QString xml = span::file(published()).replace("encoding=\"UTF-8\"", "encoding=\"Shift_JIS\"");
    const auto result = import(xml.toUtf8());
    EXPECT_EQ(result.outcome, Outcome::Refused);
    ASSERT_FALSE(result.badLines.isEmpty());
    EXPECT_EQ(result.badLines.kept().first().line, 1);
    EXPECT_TRUE(result.badLines.kept().first().reason.contains("\"Shift_JIS\" is not read"))
        << result.badLines.kept().first().reason.toStdString();
}

}  // namespace
