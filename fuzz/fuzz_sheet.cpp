// The workbook reader's xlsx side on any zip file: it reads rows or refuses
// the workbook, never a crash, a hang or a fault. A 97-2003 workbook is read
// by the system's libfreexl, which this target leaves to its own project:
// only files that begin as a zip archive are read.
#include "platform/spreadsheet/Spreadsheet.h"

#include <QTemporaryFile>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || data[0] != 'P' || data[1] != 'K')
        return 0;
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    try {
        velto::sheet::WorkbookReader reader(file.fileName());
        velto::sheet::SheetRow row;
        while (reader.next(row)) {
        }
    } catch (const velto::sheet::SpreadsheetError&) {
        // Not a workbook this reader reads.
    }
    return 0;
}
