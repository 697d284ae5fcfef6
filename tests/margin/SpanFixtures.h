#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

// Pieces of SPAN risk-parameter files as the clearing corporations publish
// them: the definitions, identifiers, scan rates and other elements the
// import does not read stand where the files put them, some with attributes.
namespace velto::test::span {

// A risk array: the scan point numbers, sixteen values from `first` up by
// one, and a delta (which the import reads only for underlyings).
inline QString riskArray(double first, const QString& delta = QStringLiteral("0.5")) {
    QString xml = QStringLiteral("<ra><r>1</r>");
    for (int i = 0; i < 16; ++i)
        xml += QStringLiteral("<a>%1</a>").arg(first + i);
    return xml + QStringLiteral("<d>%1</d></ra>").arg(delta);
}

inline QString underlyingRef(const QString& exch, const QString& code) {
    return QStringLiteral(
               "<undPf><exch>%1</exch><pfId>10</pfId><pfCode>%2</pfCode><pfType>PHY</pfType>"
               "<s>A</s><i>1</i></undPf>")
        .arg(exch, code);
}

inline QString future(const QString& price, const QString& settlement, double firstA) {
    return QStringLiteral(
               "<fut><cId>501</cId><pe>202412</pe><p>%1</p><d>1</d><v>0</v><cvf>1000</cvf><val>1</val>"
               "<sc>1</sc><setlDate>%2</setlDate><t>0.02</t>%3<scanRate><r>1</r><priceScan>0.035</priceScan>"
               "</scanRate></fut>")
        .arg(price, settlement, riskArray(firstA));
}

inline QString futuresPortfolio(const QString& exch, const QString& code, const QString& contracts) {
    return QStringLiteral(
               "<futPf><pfId>20</pfId><pfCode>%1F</pfCode><name lang=\"en\">%1 futures</name>"
               "<currency>INR</currency><cvf>1000</cvf>%2%3</futPf>")
        .arg(code, underlyingRef(exch, code), contracts);
}

// An option; its delta, unless given, 0.45 of its kind's sign.
inline QString option(const QString& callPut, const QString& strike, const QString& price, double firstA,
                      const std::optional<QString>& delta = std::nullopt) {
    const QString d = delta.value_or(callPut == QLatin1String("P") ? QStringLiteral("-0.45") : QStringLiteral("0.45"));
    return QStringLiteral("<opt><cId>9</cId><o>%1</o><k>%2</k><p>%3</p><d>%4</d><v>0.07</v><val>1</val>%5</opt>")
        .arg(callPut, strike, price, d, riskArray(firstA));
}

inline QString series(const QString& settlement, const QString& options) {
    return QStringLiteral(
               "<series><pe>202412</pe><setlDate>%1</setlDate><t>0.01</t><cvf>1000</cvf><svf>1</svf>"
               "<sc>1</sc><scanRate><r>1</r><priceScan>0.03</priceScan><volScan>0.04</volScan></scanRate>"
               "%2</series>")
        .arg(settlement, options);
}

inline QString optionsPortfolio(const QString& element, const QString& exch, const QString& code, const QString& body) {
    return QStringLiteral(
               "<%1><pfId>30</pfId><pfCode>%2O</pfCode><name>%2 options</name><exercise>EURO</exercise>"
               "<currency>INR</currency>%3%4</%1>")
        .arg(element, code, underlyingRef(exch, code), body);
}

inline QString physicalPortfolio(const QString& portfolio, const QString& instrument, const QString& code,
                                 const QString& price) {
    return QStringLiteral(
               "<%1><pfId>10</pfId><pfCode>%3</pfCode><name>%3</name><currency>INR</currency>"
               "<cvf>1</cvf><%2><cId>1</cId><pe>0</pe><p>%4</p><d>1</d><v>0</v><cvf>1</cvf><val>1</val>"
               "<sc>1</sc>%5</%2></%1>")
        .arg(portfolio, instrument, code, price, riskArray(100, QStringLiteral("1")));
}

// A combined commodity with its short-option minimum per lot and `spreads`
// intra-commodity spreads, the n-th charging n times `spreadRate`.
inline QString combinedCommodity(const QString& code, int spreads, const QString& minimum = QStringLiteral("0.25"),
                                 double spreadRate = 1.5) {
    QString xml = QStringLiteral(
                      "<ccDef><cc>%1</cc><name>%1</name><currency>INR</currency><pfLink><exch>NSE</exch>"
                      "<pfId>20</pfId><pfCode>%1F</pfCode></pfLink><intraTiers><tier><tn>1</tn></tier>"
                      "</intraTiers><somTiers><tier><tn>1</tn><rate><r>1</r><val>%2</val></rate></tier>"
                      "</somTiers>")
                      .arg(code, minimum);
    for (int i = 1; i <= spreads; ++i)
        xml += QStringLiteral(
                   "<dSpread><spread>%1</spread><chargeMeth>10</chargeMeth><rate><r>1</r><val>%2</val>"
                   "</rate><pLeg><cc>%3</cc><tn>1</tn></pLeg></dSpread>")
                   .arg(i)
                   .arg(i * spreadRate)
                   .arg(code);
    return xml + QStringLiteral("</ccDef>");
}

// One exchange of a clearing organisation, its code first.
inline QString exchange(const QString& exch, const QString& portfolios) {
    return QStringLiteral("<exchange><exch>%1</exch><name>%1</name>%2</exchange>").arg(exch, portfolios);
}

// The clearing house that publishes an exchange's files.
inline QString clearingHouseOf(const QString& exchange) {
    if (exchange == QLatin1String("BSE") || exchange == QLatin1String("USE"))
        return QStringLiteral("ICCL");
    return exchange == QLatin1String("MCX") ? QStringLiteral("MCXSXCCL") : QStringLiteral("NSCCL");
}

// The whole file: the document element with the business date and the
// clearing organisation's definitions before `content`.
inline QString file(const QString& content, const QString& clearingHouse = QStringLiteral("NSCCL")) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<spanFile><fileFormat>4.00</fileFormat>"
               "<created>20241224</created>\n<pointInTime><date>20241224</date><isSetl>1</isSetl>\n"
               "<clearingOrg><ec>%2</ec><name>Clearing</name><curConv><fromCur>USD</fromCur>"
               "</curConv>\n%1\n</clearingOrg></pointInTime></spanFile>\n")
        .arg(content, clearingHouse);
}

inline void write(const QString& path, const QString& xml) {
    QFile out(path);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(xml.toUtf8());
}

}  // namespace velto::test::span
