#include "MarginFiles.h"

#include "common/Rounding.h"
#include "demo/files/LineSink.h"
#include "margin/MarginSite.h"

#include <QDir>
#include <random>

namespace velto::demo {

namespace {

QByteArray amount(double value) { return QByteArray::number(value, 'f', 2); }
QByteArray amount(const std::optional<double>& value) { return value ? amount(*value) : QByteArray(); }

// A day's file under the name the import proposes for it (the clearing
// member's code and the day), the folder left out.
QString fileName(const std::optional<QString>& proposed) { return proposed.value_or(QString()).section(u'\\', -1); }

// MG18 and MG12 keep their codes as trading members' ids, of five
// characters at most, and so do BSE's member file and MCX-SX's members.
constexpr int kMemberIdWidth = 5;

// The clearing member through whom the firm clears at MCX-SX.
const QString kMcxClearingMember = QStringLiteral("10451");

QByteArray joined(const QList<QByteArray>& fields) { return fields.join(','); }
QByteArray latin(const QString& text) { return text.toLatin1(); }
QByteArray dated(const QDate& d, const char* form) { return latin(d.toString(QLatin1String(form)).toUpper()); }

// Rupees and paise below `rupees`.
double drawn(std::mt19937& draw, int rupees) {
    return static_cast<int>(draw() % (static_cast<unsigned long>(rupees) * 100)) / 100.0;
}

NseMarginLine drawnLine(std::mt19937& draw, const QDate& day, const QString& code, int i) {
    NseMarginLine m;
    m.day = day;
    m.code = code;
    if (i % 13 == 12)
        return m;  // no open position: every figure nought
    m.initial = 1000 + drawn(draw, 50000);
    m.exposure = drawn(draw, 10000);
    if (i % 3 != 0)
        m.special = drawn(draw, 2000);
    if (i % 4 == 1)
        m.mtmLoss = drawn(draw, 5000);
    m.total = m.initial + m.exposure + m.special.value_or(0) + m.mtmLoss.value_or(0);
    m.total = roundDecimal(m.total, 2);
    if (i % 2 == 0)
        m.peak = m.total + drawn(draw, 3000);
    return m;
}

}  // namespace

QByteArray nseMarginLine(const NseMarginLine& m) {
    return QList<QByteArray>{dated(m.day, "dd-MM-yyyy"), m.code.toLatin1(), amount(m.initial), amount(m.special),
                             amount(m.exposure),         amount(m.mtmLoss), amount(m.total),   amount(m.peak)}
        .join(',');
}

MarginFiles writeNseMarginFiles(const QString& folder, const QString& mg13Name, quint32 seed, const QDate& day,
                                const QStringList& codes, const QString& ownCode) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    const auto named = [&](const char* kind) {
        return dir.filePath(QString(mg13Name).replace(QLatin1String("MG13"), QLatin1String(kind)));
    };
    MarginFiles files{dir.filePath(mg13Name), named("MG18"), named("MG12")};
    std::mt19937 draw(seed ^ 0x3a7au ^ static_cast<quint32>(day.toJulianDay()));
    {
        LineSink mg13(files.mg13);
        for (qsizetype i = 0; i < codes.size(); ++i)
            mg13.line(nseMarginLine(drawnLine(draw, day, codes[i], static_cast<int>(i))));
        mg13.line(nseMarginLine(drawnLine(draw, day, ownCode, 1)));
    }
    // A few of the codes, those that fit: no file when none does.
    const auto few = [&](QString& path, int every, int first) {
        QList<qsizetype> picked;
        for (qsizetype i = first; i < codes.size(); i += every)
            if (codes[i].size() <= kMemberIdWidth)
                picked << i;
        if (picked.isEmpty()) {
            path.clear();
            return;
        }
        LineSink out(path);
        for (const qsizetype i : picked)
            out.line(nseMarginLine(drawnLine(draw, day, codes[i], static_cast<int>(i))));
    };
    few(files.mg18, 7, 3);
    few(files.mg12, 11, 5);
    return files;
}

QByteArray mcxMarginLine(const McxMarginLine& m) {
    const QByteArray nought = amount(0.0);
    return joined({dated(m.day, "ddMMMyyyy"), latin(m.clearingMember), latin(m.tradingMember), "C", latin(m.code),
                   amount(m.span), amount(m.exposure), nought, nought, nought, amount(m.span + m.exposure),
                   amount(m.netBuyPremium), amount(m.total), amount(m.mtmLoss)});
}

QByteArray useMarginLine(const UseMarginLine& m) {
    const QByteArray nought = amount(0.0);
    return joined({dated(m.day, "dd MMM yyyy"), latin(m.code), amount(m.initial), amount(m.exposure),
                   amount(m.netBuyPremium), nought, nought, amount(m.margin)});
}

QByteArray bseMarginLine(const BseMarginLine& m) {
    return joined({dated(m.day, "dd-MM-yyyy"), latin(m.code), amount(m.initial), amount(m.exposure), amount(m.special),
                   amount(m.mtmLoss), amount(m.total), amount(m.peak)});
}

QByteArray bseMemberLine(const BseMemberLine& m) {
    return joined({dated(m.day, "dd-MM-yyyy"), latin(m.code), amount(m.initial), amount(m.netBuyPremium),
                   amount(m.exposure), amount(m.mtmLoss), amount(0.0), amount(m.peak), amount(m.total)});
}

ExchangeMarginFiles writeExchangeMarginFiles(const QString& folder, quint32 seed, const QDate& date,
                                             const QStringList& codes, const OwnMarginCodes& own) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    const margin::MarginDefaultPaths mcx = margin::defaultMarginPaths(QStringLiteral("MCX"), date);
    const margin::MarginDefaultPaths bse = margin::defaultMarginPaths(QStringLiteral("BSE"), date);
    ExchangeMarginFiles files{
        dir.filePath(fileName(mcx.mg13)),
        dir.filePath(QStringLiteral("USE_MARGIN_%1.csv").arg(date.toString(QStringLiteral("ddMMyyyy")))),
        dir.filePath(fileName(bse.mg13)), dir.filePath(fileName(bse.mg18))};
    std::mt19937 draw(seed ^ 0x5e1du ^ static_cast<quint32>(date.toJulianDay()));
    {
        LineSink out(files.mcx);
        for (qsizetype i = 0; i <= codes.size(); ++i) {
            const NseMarginLine m =
                drawnLine(draw, date, i < codes.size() ? codes[i] : own.mcxMemberId, static_cast<int>(i));
            const double premium = m.special.value_or(0);
            out.line(mcxMarginLine({date, kMcxClearingMember, own.mcxMemberId, m.code, m.initial, m.exposure, premium,
                                    m.initial + m.exposure + premium, m.mtmLoss.value_or(0)}));
        }
    }
    {
        LineSink out(files.use);
        for (qsizetype i = 0; i <= codes.size(); ++i) {
            const NseMarginLine m =
                drawnLine(draw, date, i < codes.size() ? codes[i] : QStringLiteral("OWN"), static_cast<int>(i));
            out.line(
                useMarginLine({date, m.code, m.initial, m.exposure, m.special.value_or(0), m.initial + m.exposure}));
        }
    }
    // The member's line holds the clients' total and a margin of its own.
    BseMemberLine member{date, QLatin1String(margin::kBseMemberCode)};
    {
        LineSink out(files.bseMg13);
        for (qsizetype i = 0; i <= codes.size(); ++i) {
            const NseMarginLine m =
                drawnLine(draw, date, i < codes.size() ? codes[i] : own.proCode, static_cast<int>(i));
            const double loss = m.mtmLoss.value_or(0), special = m.special.value_or(0);
            out.line(bseMarginLine({date, m.code, m.initial, m.exposure, special, loss, m.total, m.peak}));
            member.initial += m.initial;
            member.netBuyPremium += special;
            member.exposure += m.exposure;
            member.mtmLoss += loss;
            member.total += m.total;
            member.peak += m.peak;
        }
    }
    {
        LineSink out(files.bseMg01);
        member.total += 1000 + drawn(draw, 50000);
        out.line(bseMemberLine(member));
        for (qsizetype i = 0; i < codes.size(); i += 97) {
            if (codes[i].size() > kMemberIdWidth)
                continue;
            const NseMarginLine m = drawnLine(draw, date, codes[i], static_cast<int>(i));
            out.line(bseMemberLine(
                {date, m.code, m.initial, m.special.value_or(0), m.exposure, m.mtmLoss.value_or(0), m.peak, m.total}));
        }
    }
    return files;
}

}  // namespace velto::demo
