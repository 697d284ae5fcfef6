#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::demo {

// One line of NSE's client margin files (MG13, MG18, MG12) in the layout of
// the new format: eight comma-separated fields, no heading, no quoting; the
// day (dd-mm-yyyy), the code, the initial margin, the further component
// (left empty when the exchange has none), the exposure margin, the margin
// on the crystallised obligation (empty when none), the total and the peak.
struct NseMarginLine {
    QDate day;
    QString code;
    double initial = 0;
    std::optional<double> special;
    double exposure = 0;
    std::optional<double> mtmLoss;
    double total = 0;
    double peak = 0;
};
QByteArray nseMarginLine(const NseMarginLine& line);

// The day's NSE margin files, under the names the exchange gives them.
struct MarginFiles {
    QString mg13, mg18, mg12;
};

// Writes the day's margin files into `folder`: MG13 with a line for every
// one of `codes` and one for the firm's own account `ownCode`; MG18 and MG12
// with a few of the codes that fit a trading member's id (five characters),
// their paths left empty when none does. The amounts are drawn from `seed`
// and the day: the same for the same seed, day and codes. Some clients carry
// no margin, some no peak, some no further component or obligation. Streamed.
MarginFiles writeNseMarginFiles(const QString& folder, quint32 seed, const QDate& day, const QStringList& codes,
                                const QString& ownCode);

}  // namespace velto::demo
