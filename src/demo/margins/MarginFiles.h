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

// Writes the day's margin files into `folder`: MG13, named `mg13Name`, with
// a line for every one of `codes` and one for the firm's own account
// `ownCode`; MG18 and MG12, named as MG13 but for its kind,
// with a few of the codes that fit a trading member's id (five characters),
// their paths left empty when none does. The amounts are drawn from `seed`
// and the day: the same for the same seed, day and codes. Some clients carry
// no margin, some no peak, some no further component or obligation. Streamed.
MarginFiles writeNseMarginFiles(const QString& folder, const QString& mg13Name, quint32 seed, const QDate& day,
                                const QStringList& codes, const QString& ownCode);

// One line of MCX-SX's client margin file in its newest layout: fourteen
// comma-separated fields, no heading; the day (16DEC2026), the clearing
// member, the trading member, the client's type, the client's code, the SPAN
// margin, the exposure margin, three figures the back office does not keep,
// the initial and exposure margin together, the net buy premium, the total
// margin and the margin on the crystallised obligation.
struct McxMarginLine {
    QDate day;
    QString clearingMember, tradingMember, code;
    double span = 0, exposure = 0, netBuyPremium = 0, total = 0, mtmLoss = 0;
};
QByteArray mcxMarginLine(const McxMarginLine& line);

// One line of USE's client margin file: eight fields; the day (16 DEC 2026),
// the client's code, the initial margin, the exposure margin, the net buy
// premium, two figures the back office does not keep, and the margin without
// the premium.
struct UseMarginLine {
    QDate day;
    QString code;
    double initial = 0, exposure = 0, netBuyPremium = 0, margin = 0;
};
QByteArray useMarginLine(const UseMarginLine& line);

// One line of BSE's client margin file (MG13) in its newer layout of eight
// fields: the day (dd-mm-yyyy), the client's code, the initial margin, the
// exposure margin, the further component, the margin on the crystallised
// obligation, the total and the peak margin.
struct BseMarginLine {
    QDate day;
    QString code;
    double initial = 0, exposure = 0, special = 0, mtmLoss = 0, total = 0, peak = 0;
};
QByteArray bseMarginLine(const BseMarginLine& line);

// One line of BSE's member margin file (MG01) in its newer layout of nine
// fields: the day, the member's or participant's code, the initial margin,
// the net buy premium, the exposure margin, the margin on the crystallised
// obligation, a figure the back office does not keep, the peak and the total.
struct BseMemberLine {
    QDate day;
    QString code;
    double initial = 0, netBuyPremium = 0, exposure = 0, mtmLoss = 0, peak = 0, total = 0;
};
QByteArray bseMemberLine(const BseMemberLine& line);

// The day's margin files of MCX-SX, USE and BSE, under the names the
// exchanges give them.
struct ExchangeMarginFiles {
    QString mcx, use, bseMg13, bseMg01;
};

// Whose lines in those files are the firm's own: its trading-member id at
// MCX-SX and its PRO code in BSE's client file. USE's own line is "OWN" and
// BSE's member line the member's code, as the exchanges write them.
struct OwnMarginCodes {
    QString mcxMemberId;
    QString proCode;
};

// Writes the day's MCX-SX, USE and BSE margin files into `folder`: a line
// for every one of `codes` in the client files, and one for the firm's own
// account; BSE's member file with the member's line (the clients' total and
// a margin of its own) and a line for every 97th code that fits a
// participant's code (five characters), as the participant. Drawn from `seed`
// and the day as the NSE files are. Streamed.
ExchangeMarginFiles writeExchangeMarginFiles(const QString& folder, quint32 seed, const QDate& day,
                                             const QStringList& codes, const OwnMarginCodes& own);

}  // namespace velto::demo
