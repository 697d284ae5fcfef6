// The clearing corporation's collateral pledge file and every shortfall
// penalty layout on any bytes, as the pledge import and the penalty posting
// read a file: a refused file or bad lines, never a crash, a hang or a
// fault; every pledge record fills each of its table's columns and every
// penalty record has a date and finite amounts.
// The input's last byte chooses the reader: a seed file is read whole
// but for its last line end.
#include "FuzzRead.h"
#include "margin/collateral/PledgeFileReader.h"
#include "margin/penalty/PenaltyFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velto;
using margin::penalty::PenaltyLayout;

namespace {

void readPledges(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    try {
        files::LineReader lines(buffer, QStringLiteral("fuzz.csv"));
        files::BadLines bad;
        margin::PledgeFileReader().read(
            lines,
            [](const margin::PledgeRecord& record) {
                if (record.values.size() != margin::PledgeFileReader::columns().size())
                    std::abort();
            },
            bad);
    } catch (const files::FileError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t choice = data[size - 1];
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size - 1));
    if (choice % 7 == 6) {
        readPledges(bytes);
        return 0;
    }
    const PenaltyLayout layout{QString::fromLatin1(choice & 1 ? "MCX" : "NSE"), 1 + (choice >> 1) % 3,
                               (choice & 0x80) != 0};
    const margin::penalty::PenaltyFileReader reader(layout);
    fuzz::readAll<margin::penalty::PenaltyRecord>(reader, bytes, [&](margin::penalty::PenaltyRecord&& record) {
        if (!record.date.isValid() || !std::isfinite(record.penalty) ||
            (record.shortfall && !std::isfinite(*record.shortfall)))
            std::abort();
    });
    return 0;
}
