#include "SpanFiles.h"

#include <QFile>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace velto::demo {

namespace {

constexpr int kSeries = 5;
constexpr int kStrikes = 100;
constexpr int kOptionsPerPortfolio = kSeries * kStrikes * 2;

void riskArray(QXmlStreamWriter& x, double base) {
    x.writeStartElement(QStringLiteral("ra"));
    x.writeTextElement(QStringLiteral("r"), QStringLiteral("1"));
    for (int i = 0; i < 16; ++i)
        x.writeTextElement(QStringLiteral("a"), QString::number(base * (i % 2 == 0 ? 1 : -1) * (1 + i / 16.0), 'f', 4));
    x.writeTextElement(QStringLiteral("d"), QStringLiteral("0.5"));
    x.writeEndElement();
}

void underlyingRef(QXmlStreamWriter& x, const QString& exchange, const QString& code) {
    x.writeStartElement(QStringLiteral("undPf"));
    x.writeTextElement(QStringLiteral("exch"), exchange);
    x.writeTextElement(QStringLiteral("pfId"), QStringLiteral("1"));
    x.writeTextElement(QStringLiteral("pfCode"), code);
    x.writeTextElement(QStringLiteral("pfType"), QStringLiteral("PHY"));
    x.writeEndElement();
}

QString settlement(int series) { return QStringLiteral("2025%1").arg(series + 1, 2, 10, QLatin1Char('0')) + "28"; }

void portfolio(QXmlStreamWriter& x, const QString& exchange, const QString& code, qint64 options) {
    x.writeStartElement(QStringLiteral("phyPf"));
    x.writeTextElement(QStringLiteral("pfId"), QStringLiteral("1"));
    x.writeTextElement(QStringLiteral("pfCode"), code);
    x.writeStartElement(QStringLiteral("phy"));
    x.writeTextElement(QStringLiteral("cId"), QStringLiteral("1"));
    x.writeTextElement(QStringLiteral("p"), QStringLiteral("84.1234"));
    riskArray(x, 0.5);
    x.writeEndElement();
    x.writeEndElement();

    x.writeStartElement(QStringLiteral("futPf"));
    x.writeTextElement(QStringLiteral("pfId"), QStringLiteral("2"));
    x.writeTextElement(QStringLiteral("pfCode"), code + QLatin1Char('F'));
    underlyingRef(x, exchange, code);
    for (int s = 0; s < kSeries; ++s) {
        x.writeStartElement(QStringLiteral("fut"));
        x.writeTextElement(QStringLiteral("cId"), QString::number(100 + s));
        x.writeTextElement(QStringLiteral("p"), QString::number(84.25 + s * 0.1, 'f', 4));
        x.writeTextElement(QStringLiteral("setlDate"), settlement(s));
        riskArray(x, 1.25);
        x.writeStartElement(QStringLiteral("scanRate"));
        x.writeTextElement(QStringLiteral("priceScan"), QStringLiteral("0.035"));
        x.writeEndElement();
        x.writeEndElement();
    }
    x.writeEndElement();

    x.writeStartElement(QStringLiteral("oopPf"));
    x.writeTextElement(QStringLiteral("pfId"), QStringLiteral("3"));
    x.writeTextElement(QStringLiteral("pfCode"), code + QLatin1Char('O'));
    x.writeTextElement(QStringLiteral("exercise"), QStringLiteral("EURO"));
    underlyingRef(x, exchange, code);
    qint64 written = 0;
    for (int s = 0; s < kSeries && written < options; ++s) {
        x.writeStartElement(QStringLiteral("series"));
        x.writeTextElement(QStringLiteral("setlDate"), settlement(s));
        x.writeStartElement(QStringLiteral("scanRate"));
        x.writeTextElement(QStringLiteral("volScan"), QStringLiteral("0.04"));
        x.writeEndElement();
        for (int k = 0; k < kStrikes * 2 && written < options; ++k, ++written) {
            x.writeStartElement(QStringLiteral("opt"));
            x.writeTextElement(QStringLiteral("cId"), QString::number(written));
            x.writeTextElement(QStringLiteral("o"), k % 2 == 0 ? QStringLiteral("C") : QStringLiteral("P"));
            const int strike = k / 2;  // a call and a put at each strike
            x.writeTextElement(QStringLiteral("k"), QString::number(80 + strike * 0.25, 'f', 2));
            x.writeTextElement(QStringLiteral("p"), QString::number(0.01 + k * 0.0125, 'f', 4));
            x.writeTextElement(QStringLiteral("d"), QString::number(k % 2 == 0 ? 0.5 : -0.5, 'f', 4));
            x.writeTextElement(QStringLiteral("v"), QStringLiteral("0.07"));
            riskArray(x, 0.75);
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
}

void combinedCommodity(QXmlStreamWriter& x, const QString& code) {
    x.writeStartElement(QStringLiteral("ccDef"));
    x.writeTextElement(QStringLiteral("cc"), code);
    x.writeTextElement(QStringLiteral("name"), code);
    x.writeStartElement(QStringLiteral("somTiers"));
    x.writeStartElement(QStringLiteral("tier"));
    x.writeStartElement(QStringLiteral("rate"));
    x.writeTextElement(QStringLiteral("r"), QStringLiteral("1"));
    x.writeTextElement(QStringLiteral("val"), QStringLiteral("0.25"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("dSpread"));
    x.writeTextElement(QStringLiteral("spread"), QStringLiteral("1"));
    x.writeStartElement(QStringLiteral("rate"));
    x.writeTextElement(QStringLiteral("r"), QStringLiteral("1"));
    x.writeTextElement(QStringLiteral("val"), QStringLiteral("1.5"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
}

}  // namespace

void writeSpanFile(const QString& path, qint64 optionRows, const QString& exchange) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(qPrintable(QStringLiteral("%1: %2").arg(path, file.errorString())));
    QXmlStreamWriter x(&file);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("spanFile"));
    x.writeTextElement(QStringLiteral("fileFormat"), QStringLiteral("4.00"));
    x.writeStartElement(QStringLiteral("pointInTime"));
    x.writeTextElement(QStringLiteral("date"), QStringLiteral("20241224"));
    x.writeStartElement(QStringLiteral("clearingOrg"));
    x.writeTextElement(QStringLiteral("ec"), QStringLiteral("NSCCL"));
    const qint64 portfolios = (optionRows + kOptionsPerPortfolio - 1) / kOptionsPerPortfolio;
    x.writeStartElement(QStringLiteral("exchange"));
    x.writeTextElement(QStringLiteral("exch"), exchange);
    for (qint64 p = 0; p < portfolios; ++p)
        portfolio(x, exchange, QStringLiteral("SY%1").arg(p, 6, 10, QLatin1Char('0')),
                  std::min<qint64>(kOptionsPerPortfolio, optionRows - p * kOptionsPerPortfolio));
    x.writeEndElement();
    for (qint64 p = 0; p < portfolios; ++p)
        combinedCommodity(x, QStringLiteral("SY%1").arg(p, 6, 10, QLatin1Char('0')));
    x.writeEndDocument();
    if (!file.flush())
        throw std::runtime_error(qPrintable(QStringLiteral("%1: %2").arg(path, file.errorString())));
}

}  // namespace velto::demo
