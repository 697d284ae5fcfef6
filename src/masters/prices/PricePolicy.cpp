/*
 * Decides, for each price layout, how its import treats earlier prices, repeated lines, symbol
 * prices and messages, and how a refused file is shown. A policy begins either from the defaults
 * of PricePolicy or from a common set for one exchange, and the layout's case then changes what
 * differs. Nothing is kept between calls: the result depends on the arguments alone.
 */
#include "PricePolicy.h"

#include "PriceReader.h"
#include "platform/dialogs/ImportDone.h"

namespace velto::masters {

namespace {

ui::Message validate(const char* text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), QString::fromLatin1(text), icon, ui::Buttons::Ok};
}

// The readers that follow the screen's common protocol: a missing file,
// "Delete Previous Import" deleting the day, the question before replacing it.
PricePolicy protocol(const char* exchange) {
    PricePolicy p;
    p.exchange = QString::fromLatin1(exchange);
    p.asks = true;
    p.deleteOnly = true;
    p.missingFile = validate("Missing or Invalid File!");
    p.clearsSymbols = true;
    p.done = ui::importDone(QStringLiteral("File Successfully Imported"));
    return p;
}

}  // namespace

// The switch has no default, so a layout without a case would get the bare defaults: no exchange
// name, the whole day cleared, repeats refused and empty messages. A new PriceLayout needs its
// case here.
PricePolicy pricePolicy(PriceLayout layout) {
    using P = PricePolicy;
    PricePolicy p;
    const ui::Message nameMissing = validate("File Name is Missing or Invalid!", ui::Icon::Warning);
    const ui::Message closingDone = ui::importDone(QStringLiteral("Closing Price Successfully Imported"));
    switch (layout) {
    case PriceLayout::Cn:
    case PriceLayout::Md:
        p.exchange = QStringLiteral("NSE");
        p.missingFile = nameMissing;
        p.symbols = P::Symbols::Futures;
        p.clearsSymbols = true;
        p.knownContractsOnly = true;
        p.done = closingDone;
        // The two layouts differ here alone: Cn is quiet in the batch, Md reports its success.
        p.quietInBatch = layout == PriceLayout::Cn;
        break;
    case PriceLayout::CsvFut:
    case PriceLayout::CsvOpt:
        p.exchange = QStringLiteral("NSE");
        p.missingFile = nameMissing;
        // Futures and options of one day come in separate files, so each clears its own half;
        // clearing the whole day would delete what the other file brought. For the same reason the
        // options file leaves the symbol prices alone.
        p.clearing = layout == PriceLayout::CsvFut ? P::Clearing::Futures : P::Clearing::Options;
        p.symbols = layout == PriceLayout::CsvFut ? P::Symbols::Futures : P::Symbols::None;
        p.clearsSymbols = layout == PriceLayout::CsvFut;
        p.done = closingDone;
        p.quietInBatch = true;
        break;
    case PriceLayout::NsePosition:
    case PriceLayout::Position:
        // Position serves any exchange, so its name stays empty and the request's is used.
        p.exchange = layout == PriceLayout::NsePosition ? QStringLiteral("NSE") : QString();
        p.missingFile = validate("Missing or Invalid File Name!");
        p.deleteSparesMissingFile = layout == PriceLayout::Position;
        p.repeats = P::Repeats::FirstWins;
        p.contractOnlyKey = layout == PriceLayout::Position;
        p.knownContractsOnly = layout == PriceLayout::NsePosition;
        p.done = ui::importDone(QStringLiteral("File Imported Successfully!"));
        break;
    case PriceLayout::BseMsBc:
    case PriceLayout::BseSett:
        // This assignment replaces the whole policy, so it must come before the settings below,
        // which would otherwise be lost.
        p = protocol("BSE");
        p.asks = false;
        p.clearing = P::Clearing::ByRow;
        p.repeats = P::Repeats::LastWins;
        p.symbols = P::Symbols::Futures;
        p.nseCopy = layout == PriceLayout::BseMsBc ? P::NseCopy::WhenClearingAtNse : P::NseCopy::None;
        break;
    case PriceLayout::Mcx:
        p = protocol("MCX");
        p.symbols = P::Symbols::ZeroStrike;
        p.nseCopy = P::NseCopy::Always;
        break;
    case PriceLayout::UseText:
    case PriceLayout::UseWorkbook:
        p = protocol("USE");
        p.symbols = P::Symbols::ZeroOrNoStrike;
        break;
    case PriceLayout::Ncdex:
        p = protocol("NCDEX");
        p.deleteOnlyClearsSymbols = true;
        // Clearing the message takes back the one set by protocol: an empty file name is still
        // refused, but a missing file fails when it is opened.
        p.missingFile = {};
        p.symbols = P::Symbols::FromLines;
        p.commodity = true;
        break;
    case PriceLayout::Nmce:
        p = protocol("NMCE");
        p.symbols = P::Symbols::Expiring;
        p.commodity = true;
        break;
    }
    return p;
}

ui::Message refusalMessage(PriceLayout layout, int refusal, const QString& text) {
    const bool validated = layout == PriceLayout::Cn || layout == PriceLayout::Md ||
                           layout == PriceLayout::NsePosition || layout == PriceLayout::Position ||
                           layout == PriceLayout::CsvFut || layout == PriceLayout::CsvOpt;
    // A file without price lines gets the "Validate" box for every layout. Other refusals depend
    // on the layout: OtherDay is a warning for Cn, plain information for Md, and a critical
    // "Error" for Mcx.
    if (refusal == NoPriceLine || (validated && refusal != OtherExchange)) {
        const ui::Icon icon =
            layout == PriceLayout::Cn && refusal == OtherDay ? ui::Icon::Warning : ui::Icon::Information;
        return {QStringLiteral("Validate"), text, icon, ui::Buttons::Ok};
    }
    return {QStringLiteral("Error"), text, ui::Icon::Critical, ui::Buttons::Ok};
}

}  // namespace velto::masters
