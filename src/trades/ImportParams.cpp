#include "ImportParams.h"

#include <array>

namespace velto::trades {

QString fileTypeCaption(FileType type) {
    static const std::array<const char*, kFileTypes> captions = {"FTP File",
                                                                 "Trade.txt(Single Ter. File)",
                                                                 "NOW File",
                                                                 "NOTIS FILE",
                                                                 "Fast Trade",
                                                                 "Greek ",
                                                                 "Corvex Backoffice",
                                                                 "Position  File(EX/AS) Trades",
                                                                 "TR01 File",
                                                                 "OmniSys",
                                                                 "Manual",
                                                                 "Trade TXT (ODION)",
                                                                 "Trade TXT (TWS)",
                                                                 "EkvMnul",
                                                                 "Gej",
                                                                 "US",
                                                                 "TR02 File",
                                                                 "Admin NOTIS",
                                                                 "Corvex Web",
                                                                 "QT Import",
                                                                 "TRCM",
                                                                 "NCL TR02",
                                                                 "NCL TR01",
                                                                 "ICCL_BFX_TR02",
                                                                 "MSE_CDS_TRD",
                                                                 "NCL"};
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < kFileTypes ? QString::fromLatin1(captions[index]) : QString();
}

}  // namespace velto::trades
