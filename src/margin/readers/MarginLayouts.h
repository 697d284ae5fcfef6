#pragma once

#include "MarginReader.h"

namespace velto::margin {

// The layouts of the exchanges' margin files, one file each.

// The NSE member margin files MG13, MG18 and MG12: one layout of seven
// fields, eight in the newer layout that carries the peak margin. MG18 and
// MG12 records also keep their code as the trading-member id.
enum class NseMarginKind { MG13, MG18, MG12 };
MarginLayout nseMarginLayout(NseMarginKind kind, bool newFormat);
QString fileType(NseMarginKind kind);

// NSE's MG17 and MG16 files: a date, a code, one amount. MG16 codes are
// trading-member ids too.
MarginLayout nseMg17Layout(const QString& fileType);

// NSE's interest-futures margin file, kept in its own table.
MarginLayout nseInterestFuturesLayout();

// NSE's peak-margin file, for CUPEAKMGN: a heading, then date, clearing
// member, code and peak margin.
MarginLayout nsePeakLayout();

// The clearing corporation's margin ("MGTM") and MG18 files, each with a
// heading line.
MarginLayout clearingMarginLayout();
MarginLayout clearingMg18Layout();

// MCX-SX's margin file: the old layout of 11 fields, the circular's of 13
// ("New Format MCX-SX"), the newest of 14 (with "New Format" too).
enum class McxLayout { Old, Circular, New };
MarginLayout mcxMarginLayout(McxLayout layout);

// USE's margin file.
MarginLayout useMarginLayout();

// BSE's MG13 file: nine fields, eight in the new layout; the date form of the
// first line depends on the firm.
MarginLayout bseMg13Layout(bool newFormat, MarginDateForm dateForm);
// BSE's MG02 file: only its own-account ("P") lines.
MarginLayout bseMg02Layout(bool newFormat);
// BSE's MG01 file of member and participant codes.
MarginLayout bseMg01Layout(bool newFormat);
// The amounts of fields 4 to 7 that the old MG02 and MG01 layouts share.
QList<FieldRule> bseOldMemberAmounts();

// The commodity exchanges' additional margin files, for ADDMARGIN: NCDEX's
// "New" file (a heading, fifteen fields, the day in its name), NCDEX's
// "Old" file (a heading, seven fields, each dated line a record and the
// rest passed over) and MCX's "addmargin.txt" (nine fields, no heading).
enum class AdditionalMarginFile { NcdexNew, NcdexOld, Mcx };
MarginLayout additionalMarginLayout(AdditionalMarginFile file);

// NCDEX's daily margin percentages, for DLYMGN: a heading, then nine fields,
// ten where the file carries the pre-expiry margin.
MarginLayout ncdexDailyMarginLayout(bool preExpiry);

}  // namespace velto::margin
