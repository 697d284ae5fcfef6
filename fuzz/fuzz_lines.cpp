// The line reader and the field splitter on any bytes: every line split
// without quoting joins back to the line it came from, and a quoted split
// either fails or gives no more fields than the line has delimiters plus one.
#include "platform/files/Files.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

using namespace velto::files;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static const Encoding kEncodings[] = {Encoding::Windows1252, Encoding::Latin1, Encoding::Utf8};
    const Encoding unmarked = kEncodings[data[0] % 3];
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    try {
        LineReader reader(buffer, QStringLiteral("fuzz.txt"), unmarked);
        Line line;
        FieldViews views;
        while (reader.next(line)) {
            const Parsed<QStringList> plain = splitFields(line.text, u',', Quoting::None);
            if (!plain || plain->join(u',') != line.text)
                std::abort();
            const Parsed<QStringList> quoted = splitFields(line.text, u',', Quoting::Double);
            if (quoted && quoted->size() > line.text.count(u',') + 1)
                std::abort();
            if (splitFieldViews(views, line.text, u'|', Quoting::Double).has_value() !=
                !splitFields(line.text, u'|', Quoting::Double).ok())
                std::abort();
        }
    } catch (const FileError&) {
        // A line past the longest read is a refused file.
    }
    return 0;
}
