// Every margin file layout on any bytes, read for the day its first line
// names as the margin import reads it: a refused file or bad lines, never a
// crash, a hang or a fault, and every record is of the file's own day.
// The input's last byte chooses the reader: a seed file is read whole
// but for its last line end.
#include "FuzzRead.h"
#include "margin/readers/MarginLayouts.h"

#include <cstdint>
#include <cstdlib>

using namespace velto;
using namespace velto::margin;

namespace {

std::vector<MarginLayout> layouts() {
    std::vector<MarginLayout> all;
    for (const NseMarginKind kind : {NseMarginKind::MG13, NseMarginKind::MG18, NseMarginKind::MG12})
        for (const bool newFormat : {false, true})
            all.push_back(nseMarginLayout(kind, newFormat));
    for (const char* type : {"MG17", "MG16"})
        all.push_back(nseMg17Layout(QString::fromLatin1(type)));
    all.push_back(nseInterestFuturesLayout());
    all.push_back(nsePeakLayout());
    all.push_back(clearingMarginLayout());
    all.push_back(clearingMg18Layout());
    for (const McxLayout layout : {McxLayout::Old, McxLayout::Circular, McxLayout::New})
        all.push_back(mcxMarginLayout(layout));
    all.push_back(useMarginLayout());
    for (const bool newFormat : {false, true}) {
        for (const MarginDateForm form :
             {MarginDateForm::DdMmYyyy, MarginDateForm::DdMmYy, MarginDateForm::DayFirstAny})
            all.push_back(bseMg13Layout(newFormat, form));
        all.push_back(bseMg02Layout(newFormat));
        all.push_back(bseMg01Layout(newFormat));
        all.push_back(ncdexDailyMarginLayout(newFormat));
    }
    for (const AdditionalMarginFile file :
         {AdditionalMarginFile::NcdexNew, AdditionalMarginFile::NcdexOld, AdditionalMarginFile::Mcx})
        all.push_back(additionalMarginLayout(file));
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<MarginLayout> all = layouts();
    if (size == 0)
        return 0;
    const MarginLayout& layout = all[data[size - 1] % all.size()];
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size - 1));
    const QDate day = fuzz::firstDayOf(bytes);
    const MarginReader reader(layout, day);
    fuzz::readAll<MarginRecord>(reader, bytes, [&](MarginRecord&& record) {
        // A line of another day is a bad line, never a record.
        if (layout.dateCheck == DateCheck::EveryLine && layout.storesLineDate && record.date != day)
            std::abort();
    });
    return 0;
}
