#pragma once

#include "TradeSegment.h"

#include <QDate>
#include <QString>

namespace velto::trades {

// The file layouts of the trade import screen, numbered as its options.
enum class FileType {
    FtpFile = 1,
    SingleTerminal,
    NowFile,
    NotisFile,
    FastTrade,
    Greek,
    CorvexBackoffice,
    PositionFile,
    Tr01,
    OmniSys,
    Manual,
    TradeTxtOdion,
    TradeTxtTws,
    EkvMnul,
    Gej,
    Us,
    Tr02,
    AdminNotis,
    CorvexWeb,
    QtImport,
    Trcm,
    NclTr02,
    NclTr01,
    IcclBfxTr02,
    MseCdsTrd,
    Ncl,
};
inline constexpr int kFileTypes = 26;

// The option's caption on the screen.
QString fileTypeCaption(FileType type);

enum class ImportBasis { ActualCode, ShortName };

// Everything one run of the trade import is asked to do; the screen fills
// it from its fields, the daily batch from its settings.
struct ImportParams {
    // The trade book the run stages for and books into.
    TradeSegment segment = TradeSegment::currency();
    QString exchange;
    QDate tradeDate;
    ImportBasis basis = ImportBasis::ActualCode;
    FileType fileType = FileType::FtpFile;
    QString path;            // the trade file
    QString proCode;         // "Pro Sauda A/c Code"
    QString brokerCode;      // "Broker Code": the default counter account of mirror rows
    QString memberId;        // "Member ID": the member's own trading-member id
    QString custodianCodes;  // "Custodian Code": client codes separated by commas
    bool calculateBrokerage = false;
    bool userIdWiseTransfer = false;
    bool speedy = true;
    bool ignoreSpread = true;
    bool jov = false;
    // The "Rejected" box's text as the run starts (see McxVariant).
    QString rejectedBox;
    // Unattended: the run commits without asking (the daily batch, the timer).
    bool batchMode = false;
    // Where loader logs and bad files go; empty: the user's own import folder.
    QString workFolder;
};

}  // namespace velto::trades
