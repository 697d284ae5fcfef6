#include "MarginFiles.h"

#include "LineSink.h"
#include "margin/MarginSite.h"

#include <QDir>

#include <cmath>
#include <random>

namespace velto::demo {

namespace {

QByteArray amount(double value) { return QByteArray::number(value, 'f', 2); }
QByteArray amount(const std::optional<double>& value) { return value ? amount(*value) : QByteArray(); }

// A day's file under the name the import proposes for it (the clearing
// member's code and the day), the folder left out.
QString fileName(const std::optional<QString>& proposed) { return proposed->section(u'\\', -1); }

// MG18 and MG12 keep their codes as trading members' ids, of five
// characters at most.
constexpr int kMemberIdWidth = 5;

// Rupees and paise below `rupees`.
double drawn(std::mt19937& draw, int rupees) { return static_cast<int>(draw() % (rupees * 100)) / 100.0; }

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
    m.total = std::round(m.total * 100) / 100;
    if (i % 2 == 0)
        m.peak = m.total + drawn(draw, 3000);
    return m;
}

}  // namespace

QByteArray nseMarginLine(const NseMarginLine& m) {
    return QList<QByteArray>{m.day.toString(QStringLiteral("dd-MM-yyyy")).toLatin1(),
                             m.code.toLatin1(),
                             amount(m.initial),
                             amount(m.special),
                             amount(m.exposure),
                             amount(m.mtmLoss),
                             amount(m.total),
                             amount(m.peak)}
        .join(',');
}

MarginFiles writeNseMarginFiles(const QString& folder, quint32 seed, const QDate& day, const QStringList& codes,
                                const QString& ownCode) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    const margin::MarginDefaultPaths proposed = margin::defaultMarginPaths(QStringLiteral("NSE"), day);
    MarginFiles files{dir.filePath(fileName(proposed.mg13)), dir.filePath(fileName(proposed.mg18)),
                      dir.filePath(fileName(proposed.mg13).replace(QLatin1String("MG13"), QLatin1String("MG12")))};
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

}  // namespace velto::demo
