/*
 * Turns a separated trade file into staged trades and takes them on to validation and brokerage,
 * guided by a LineLayout that says where each value sits. prepare() must come first, since it sets
 * the day table that run() stages into. run() refuses a file of the wrong layout or day, then
 * reads each line through readSides(), which by default leads through readOne() to readLine(). A
 * single bad line, or a clash of trade numbers, ends the run before staging. Otherwise the rows
 * pass through the virtual hooks, which let a derived reader step in before, during and after
 * staging, and finishStaged() completes the result.
 */
#include "LineTradeFrame.h"

#include "StagedValues.h"
#include "TradeLines.h"

#include "common/Rounding.h"
#include "masters/ContractName.h"
#include "platform/files/ValueSense.h"
#include "platform/format/Format.h"
#include "trades/ImportSchema.h"
#include "trades/MissingContracts.h"

#include <array>

namespace velto::trades {

namespace {

// An index of -1 and one past the line's end both read as empty text, so callers need no check for
// fields the layout lacks.
QString field(const QStringList& fields, int index) { return index < 0 ? QString() : fields.value(index); }
QString trimmed(const QStringList& fields, int index) { return files::trimmedText(field(fields, index)); }
// Text without a dash comes back whole: "AB1-X" gives "AB1", and "AB1" stays "AB1".
QString beforeDash(const QString& text) { return text.section(QLatin1Char('-'), 0, 0); }
// A time from the given character of its field (1 for the first) on.
QString timeOf(const QStringList& fields, int index, int first = 13) {
    return files::trimmedText(files::from(field(fields, index), first));
}

files::Parsed<QString> wholeNumber(const QStringList& fields, int index) {
    files::Parsed<QString> text = tradeNumberText(field(fields, index));
    if (!text)
        return badField(index, text.reason());
    return text;
}

// The rule matters only for a blank field: NumberOrBlank reads it as 0, while Strict hands it to
// strictNumber. A failure names the field, so the bad line can be told by position.
files::Parsed<double> number(const QStringList& fields, int index, NumberRule rule) {
    const QString text = field(fields, index);
    files::Parsed<double> value =
        rule == NumberRule::NumberOrBlank ? files::numberOrBlank(text) : files::strictNumber(text);
    if (!value)
        return badField(index, value.reason());
    return value;
}

// With Xx, "XX" becomes "FX" and a blank stays blank; with Blank it is the other way round;
// XxOrBlank takes both. Later steps test only for "FX", so the file's own mark must be mapped here
// first.
QString optionType(const QString& text, FuturesMark mark) {
    const bool futures = mark == FuturesMark::Cf ? text == QLatin1String("CF")
                                                 : (text == QLatin1String("XX") && mark != FuturesMark::Blank) ||
                                                       (text.isEmpty() && mark != FuturesMark::Xx);
    return futures ? QStringLiteral("FX") : text;
}

// Expects the option type already mapped by optionType(): under OptionsOnly a future is known by
// "FX" alone, and its strike field is then not read, so stray text there cannot make the line bad.
files::Parsed<double> strikeOf(const LineLayout& l, const QStringList& fields, const QString& optionType) {
    if (l.strike < 0 || (l.strikeRule == StrikeRule::OptionsOnly && optionType == QLatin1String("FX")))
        return 0.0;
    return number(fields, l.strike, NumberRule::NumberOrBlank);
}

// A file's lines carry the same few dates line after line (the day, an
// expiry or two): the texts last read as dates are kept with their dates.
files::Parsed<QDate> keptDate(QStringView text, files::DateForm form) {
    struct Read {
        QString text;
        files::DateForm form{};
        QDate date;
    };
    // Kept per thread, so the table needs no lock. The four entries are overwritten in turn, and a
    // text that fails to read is not kept but parsed again each time.
    thread_local std::array<Read, 4> kept;
    thread_local std::size_t next = 0;
    // An unused entry has a null text, which would compare equal to a blank field and pass off an
    // invalid date as one read; hence the isNull test. The form must match too, as the same text
    // may read differently under another form.
    for (const Read& read : kept)
        if (!read.text.isNull() && read.form == form && read.text == text)
            return read.date;
    files::Parsed<QDate> date = files::readDate(text, form);
    if (date) {
        kept[next] = {text.toString(), form, *date};
        next = (next + 1) % kept.size();
    }
    return date;
}

// Cuts the field to the date's length first, so "15 Mar 2012 10:15:20" with length 11 is read as
// "15 Mar 2012". The reason for a failure is dropped; callers test isValid() and word their own
// message.
QDate dateIn(const LineLayout& layout, const QStringList& fields, int index) {
    const QString text = field(fields, index);
    return keptDate(QStringView(text).left(layout.dateLength), layout.dateForm).valueOr(QDate());
}

bool isTime(const QString& text) {
    // The exchange's own form, two digits each, is read here: the general
    // parser took longer than all the rest of a line. Anything else is
    // the parser's to judge.
    const auto two = [&](int at, int largest) {
        const char16_t tens = text[at].unicode(), ones = text[at + 1].unicode();
        return tens >= u'0' && tens <= u'9' && ones >= u'0' && ones <= u'9' &&
               (tens - u'0') * 10 + (ones - u'0') <= largest;
    };
    // The length is tested first because the indexing after it relies on eight characters. This
    // path only accepts: "24:00:00" fails two(0, 23) and goes on to the parser, which rejects it.
    if (text.size() == 8 && text[2] == u':' && text[5] == u':' && two(0, 23) && two(3, 59) && two(6, 59))
        return true;
    return QTime::fromString(text, QStringLiteral("HH:mm:ss")).isValid();
}

// What the exchange's own file must hold for a line to be a trade.
std::optional<files::Failure> unfitTrade(const LineLayout& l, const StagedTrade& t, double contracts,
                                         const QDate& day) {
    if (t.buySell != QLatin1String("1") && t.buySell != QLatin1String("2"))
        return badField(l.buySell, QStringLiteral("side \"%1\" is neither 1 (buy) nor 2 (sell)").arg(t.buySell));
    // Takes the rounded count before its sign is set, because a sell's t.quantity is already
    // negative here. A quantity of 0.4 has been rounded to 0 by now and makes the line bad.
    if (contracts <= 0)
        return badField(l.quantity, QStringLiteral("%1 is no number of contracts").arg(format::plainForm(contracts)));
    if (!isTime(t.tradeTime))
        return badField(l.tradeTime, QStringLiteral("\"%1\" is no time (HH:MM:SS)").arg(t.tradeTime));
    if (!isTime(t.orderTime))
        return badField(l.orderTime, QStringLiteral("\"%1\" is no time (HH:MM:SS)").arg(t.orderTime));
    // Without a valid day, the default of readLine, the trade's date is not compared with
    // anything.
    if (day.isValid())
        if (const files::Parsed<QDate> ofDay = files::ofDayChosen(t.tradeDate, day); !ofDay)
            return badField(l.tradeDateField >= 0 ? l.tradeDateField : l.dateField, ofDay.reason());
    return std::nullopt;
}

}  // namespace

QDate LineTradeFrame::lineDate(const LineLayout& layout, const QStringList& fields) {
    return dateIn(layout, fields, layout.dateField);
}

namespace {

// The layout as the screen names the file type, else by its procedure.
QString layoutName(const LineLayout& layout, const ImportParams& params) {
    const QString caption = fileTypeCaption(params.fileType).trimmed();
    return caption.isEmpty() ? layout.procedure : caption;
}

}  // namespace

// Opens the file with a reader of its own, so the one run() reads trades from still starts at the
// top. Only the first line that is neither blank nor heading decides; a file without one, or whose
// line cannot be split, is left to the later checks.
std::optional<ReaderResult> LineTradeFrame::otherLayout(const LineLayout& layout, const ImportParams& params) {
    files::LineReader lines(params.path);
    files::Line line;
    QStringList fields;
    while (lines.next(line)) {
        if (files::trimmedText(line.text).isEmpty() ||
            (layout.headingBeforeTrades && !line.text.contains(QChar(layout.separator))))
            continue;
        if (splitLine(layout, fields, line.text) || fields.size() >= layout.fieldsRead)
            return std::nullopt;
        return otherLayoutResult(files::otherLayoutText(params.path, layoutName(layout, params), line.number,
                                                        fields.size(), layout.fieldsRead));
    }
    return std::nullopt;
}

// On success `first` and `fields` hold the first trade line and `lines` stands just after it, so
// the caller must process `first` before asking for the next line.
std::optional<ReaderResult> LineTradeFrame::notOfTheDay(const LineLayout& layout, const ImportParams& params,
                                                        files::LineReader& lines, files::Line& first,
                                                        QStringList& fields) {
    bool read = lines.next(first);
    while (read && layout.headingBeforeTrades && !first.text.contains(QChar(layout.separator)))
        read = lines.next(first);
    if (!read || splitLine(layout, fields, first.text))
        return stoppedWith(layout.otherDayTitle, files::otherDayText(params.path, QDate(), params.tradeDate));
    // A file of another layout with as many fields has no date where this
    // one has it: it is no file of another day.
    const auto undated = [&](int index) {
        return otherLayoutResult(
            undatedLineText(params.path, layoutName(layout, params), first.number, index, fields.value(index)));
    };
    const QDate day = lineDate(layout, fields);
    if (!day.isValid())
        return undated(layout.dateField);
    // Comes before the comparison of days, so a file that happens to have some date in the date
    // field but none as expiry is told as another layout, not as another day.
    if (layout.expiryOnEveryLine && !keptDate(field(fields, layout.expiry), files::DateForm::DdMonYyyyLoose))
        return undated(layout.expiry);
    if (day != params.tradeDate)
        return stoppedWith(layout.otherDayTitle, files::otherDayText(params.path, day, params.tradeDate));
    return std::nullopt;
}

// An empty result means success; a value is the reason for failure. `fields` is filled anew and
// can be reused from line to line.
std::optional<QString> LineTradeFrame::splitLine(const LineLayout& layout, QStringList& fields, QStringView line) {
    if (const auto failure = files::splitFieldsInto(fields, line, layout.separator, layout.quoting))
        return QStringLiteral("field %1: %2").arg(failure->field).arg(failure->reason);
    // Trimming here changes the fields themselves, so even values later taken untrimmed, such as
    // the status, lose their blanks. Indexes beyond a short line are passed over.
    for (const int index : layout.trimmedFields)
        if (index < fields.size())
            fields[index] = files::trimmedText(fields[index]);
    return std::nullopt;
}

// Has three outcomes: a failure for a bad line, an empty optional for a line left out, or a trade.
// The tests for leaving out come first, so an unreadable number on such a line does not make it
// bad.
files::Parsed<std::optional<StagedTrade>> LineTradeFrame::readLine(const LineLayout& l, const QStringList& fields,
                                                                   const QString& exchange, const QDate& day) {
    if (l.required >= 0 && trimmed(fields, l.required).isEmpty())
        return std::optional<StagedTrade>();
    if (!l.instrumentsTaken.isEmpty() &&
        !l.instrumentsTaken.contains(l.instrumentsExact ? field(fields, l.instrumentType)
                                                        : trimmed(fields, l.instrumentType).toUpper()))
        return std::optional<StagedTrade>();
    StagedTrade t;
    const files::Parsed<QString> tradeNo = wholeNumber(fields, l.tradeNo);
    if (!tradeNo)
        return files::Failure{tradeNo.reason()};
    const files::Parsed<QString> orderNo = wholeNumber(fields, l.orderNo);
    if (!orderNo)
        return files::Failure{orderNo.reason()};
    t.tradeNo = *tradeNo;
    t.orderNo = *orderNo;
    const int tradeDateField = l.tradeDateField >= 0 ? l.tradeDateField : l.dateField;
    t.tradeDate = dateIn(l, fields, tradeDateField);
    if (!t.tradeDate.isValid())
        return badField(tradeDateField,
                        QStringLiteral("\"%1\" is no date").arg(field(fields, tradeDateField).left(l.dateLength)));
    // The file's own date field is a date on every line, not only the first.
    if (tradeDateField != l.dateField && !dateIn(l, fields, l.dateField).isValid())
        return badField(l.dateField,
                        QStringLiteral("\"%1\" is no date").arg(field(fields, l.dateField).left(l.dateLength)));
    // Without an expiry field the date stays invalid when the contract name is built below. A
    // finishTrade that sets expiry, symbol or instrument type must therefore also set the name
    // again.
    if (l.expiry >= 0) {
        const files::Parsed<QDate> expiry = keptDate(field(fields, l.expiry), files::DateForm::DdMonYyyyLoose);
        if (!expiry)
            return badField(l.expiry, expiry.reason());
        t.expiryDate = *expiry;
    }
    const files::Parsed<double> quantity = number(fields, l.quantity, l.quantityRule);
    if (!quantity)
        return files::Failure{quantity.reason()};
    const files::Parsed<double> price = number(fields, l.price, l.priceRule);
    if (!price)
        return files::Failure{price.reason()};

    t.tradeStatus = field(fields, l.status);
    t.instrumentType = trimmed(fields, l.instrumentType);
    t.symbol = trimmed(fields, l.symbol);
    // One contract, one name: blanks or letter case in the file never make
    // a contract of its own.
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    // Must come before the strike, which is read according to the mapped type.
    t.optionType = optionType(trimmed(fields, l.optionType), l.futures);
    const files::Parsed<double> strike = strikeOf(l, fields, t.optionType);
    if (!strike)
        return files::Failure{strike.reason()};
    t.strikePrice = *strike;
    t.userId = trimmed(fields, l.userId);
    if (l.userIdBeforeDash)
        t.userId = beforeDash(t.userId).trimmed().toUpper();
    // Only the exact text "1" counts as a buy below, so a layout whose side field may carry blanks
    // needs buySellTrimmed: " 1" left as it is would be taken as a sell.
    t.buySell = l.buySellTrimmed ? trimmed(fields, l.buySell) : field(fields, l.buySell);
    const bool buy = t.buySell == QLatin1String("1");
    // The exchange's file goes through the bulk loader too, whose whole
    // number column rounds halves away from zero: both readers book alike.
    const double contracts =
        roundDecimal(*quantity, 0, l.checksTrades ? RoundingRule::HalfAwayFromZero : RoundingRule::HalfEven);
    // The sign carries the side: 3 contracts are staged as 3 for a buy and as -3 for a sell.
    t.quantity = t.units = buy ? contracts : -contracts;
    t.tradePrice = t.netPrice = *price;
    t.orgClientId = trimmed(fields, l.client);
    if (l.clientBeforeDash)
        t.orgClientId = beforeDash(t.orgClientId).trimmed();
    t.tmId = trimmed(fields, l.tmId).left(5);
    // A trade time that shares its field with the date follows the date and
    // its blank: a "JOV" file's "15-03-2012 10:15:20" is one character
    // shorter than "15 Mar 2012 10:15:20".
    t.tradeTime = timeOf(fields, l.tradeTime, l.tradeTime == l.dateField ? l.dateLength + 2 : 13);
    t.orderTime = timeOf(fields, l.orderTime);
    if (l.ctcl >= 0)
        t.ctclId = l.ctclTrimmed ? trimmed(fields, l.ctcl) : field(fields, l.ctcl);
    if (l.validCode >= 0)
        t.validCode = trimmed(fields, l.validCode);
    if (l.checksTrades)
        if (const auto unfit = unfitTrade(l, t, contracts, day))
            return *unfit;
    // Set before finishTrade, so that a layout's own values replace the shared constants and not
    // the reverse.
    setStagedConstants(t, exchange);
    if (l.finishTrade)
        if (const auto unfit = l.finishTrade(t, fields))
            return *unfit;
    return std::optional<StagedTrade>(std::move(t));
}

files::Parsed<LineTrades> LineTradeFrame::readSides(const LineLayout& layout, const QStringList& fields,
                                                    const QString& exchange, const QDate& day) const {
    return readOne(layout, fields, exchange, day);
}

// A line left out gives an empty list, not a failure, so it counts neither as a trade nor as a bad
// line.
files::Parsed<LineTrades> LineTradeFrame::readOne(const LineLayout& layout, const QStringList& fields,
                                                  const QString& exchange, const QDate& day) {
    files::Parsed<std::optional<StagedTrade>> trade = readLine(layout, fields, exchange, day);
    if (!trade)
        return files::Failure{trade.reason()};
    LineTrades trades;
    if (std::optional<StagedTrade> staged = *std::move(trade))
        trades.push_back(*std::move(staged));
    return trades;
}

void LineTradeFrame::prepare(ImportContext& context) {
    dayTable_ =
        prepareDayTable(context.session, context.params.exchange, context.params.tradeDate, context.params.segment);
    prepareSessionTables(context.session);
}

ReaderResult LineTradeFrame::run(ImportContext& context) {
    const ImportParams& p = context.params;
    Session& s = context.session;
    // Taken through layoutFor() because the run's parameters may change the layout; the steps
    // below must use this copy, not layout_.
    const LineLayout layout = layoutFor(p);
    const auto caption = [&](const char* text) {
        if (context.caption)
            context.caption(QString::fromLatin1(text));
    };
    if (p.path.trimmed().isEmpty())
        return stoppedWith("Information", "Specify the file to import.");

    QStringList fields;
    const auto datedLine = [&](QStringView text) {
        return !splitLine(layout, fields, text) && lineDate(layout, fields).isValid();
    };
    // Asked before emptyFile(), since a file with too few fields may hold no line that datedLine
    // accepts and would then be told as empty.
    if (auto other = otherLayout(layout, p))
        return *std::move(other);
    if (auto empty = emptyFile(p.path, datedLine))
        return *std::move(empty);
    files::LineReader lines(p.path);
    files::Line line;
    if (auto refused = notOfTheDay(layout, p, lines, line, fields))
        return *std::move(refused);

    caption("Importing From File");
    ReaderResult result;
    StagingWriter writer(s, dayTable_, p.tradeDate);
    // Has to be switched on before the first row is written, as the summary is gathered while the
    // writer takes the rows.
    if (summarizesStaged())
        writer.keepSummary();
    // A copy, because the run's exchange and segment are filled in; an exchange the layout names
    // itself is kept.
    StagingPolicy policy = layout.policy;
    if (policy.filterExchange.isEmpty())
        policy.filterExchange = p.exchange;
    policy.segment = p.segment;
    // Starts with the line notOfTheDay() has already read; without passing it on, the file's first
    // trade would be lost.
    readTradeLineSides(
        lines, line, layout.fieldsRead,
        [&](const QStringList& each) { return readSides(layout, each, p.exchange, p.tradeDate); }, writer,
        result.badLines, [&](QStringList& each, QStringView text) { return splitLine(layout, each, text); },
        lineReading());
    // Number clashes are looked for only once every line has been read without fault, so the two
    // kinds of message do not mix.
    if (result.badLines.isEmpty())
        result.badLines = writer.numberClashes(policy, p.path);
    if (!result.badLines.isEmpty()) {
        result.message = badLinesMessage(result.badLines);
        result.impFlag = true;
        return result;
    }

    if (std::optional<ReaderResult> refused = beforeStaging(context, writer))
        return *std::move(refused);
    const TradeScope waiting = TradeScope::waiting(s, dayTable_, p.exchange, p.tradeDate);
    // Built after beforeStaging(), which may still change the incoming rows the mapping is drawn
    // from.
    const StagedMapping mapping = mappingAsStaged(context, writer, waiting);
    const bool holds = holdsStaged();
    const StagingCounts counts =
        holds ? writer.hold(policy, p.exchange, p.tradeDate, mapping) : writer.stage(policy, mapping);
    // When rows are held, the later steps see the file's rows alone; otherwise they work on all
    // the day's waiting rows, those of earlier runs included.
    const TradeScope scope = holds ? writer.heldScope() : waiting;
    result.imported = counts.imported;
    result.rejected = counts.rejected;
    if (context.counts)
        context.counts(counts.imported, counts.rejected);

    afterStaging(context, scope);
    finishStaged(context, layout, scope, result);
    // Comes last, since contracts, validation and brokerage work on the held rows, and
    // releaseAfter() decides by the finished result.
    if (holds)
        writer.release(releaseAfter(result));
    return result;
}

// The order is fixed: contracts are opened before validation looks at the trades, and
// priceBeforeTransfer() has its turn before validate(), which also transfers. An override has to
// complete `result` itself.
void LineTradeFrame::finishStaged(ImportContext& context, const LineLayout& layout, const TradeScope& scope,
                                  ReaderResult& result) {
    const ImportParams& p = context.params;
    Session& s = context.session;
    if (context.caption)
        context.caption(QStringLiteral("Opening New Contracts"));
    OpenCont(s, scope);
    // With the flag set, a "BSE" run gets Kind::Bse while an "NSE" run keeps the layout's own
    // kind.
    const StagedTradeValidator::Kind kind = layout.bseValidationOffNse && p.exchange != QLatin1String("NSE")
                                                ? StagedTradeValidator::Kind::Bse
                                                : layout.validation;
    StagedTradeValidator validator(s, p, context.variants, context.caption);
    priceBeforeTransfer(context, layout.clientStep, validator);
    result.validation = validator.validate(scope, kind);
    calculateBrokerage(context, layout.clientStep, scope, result.rejected);
    // Set only here, so a run refused earlier or stopped by bad lines does not have it set by this
    // class.
    result.completed = true;
}

}  // namespace velto::trades
