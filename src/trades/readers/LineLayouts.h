#pragma once

#include "LineTradeFrame.h"

// The line-by-line trade files of NSE's currency segment, each a layout on
// the one frame.
namespace velto::trades {

// The exchange's own trade file, as both its readers take each line: the
// line-by-line one ("FTP File") and the speedy import.
LineLayout nseTradeFileLayout();

// The exchange's own trade file ("FTP File" without speedy import).
class FOimportFTP final : public LineTradeFrame {
public:
    FOimportFTP();
};

// The single trading terminal's file ("Trade.txt(Single Ter. File)").
class FOimportTXT final : public LineTradeFrame {
public:
    FOimportTXT();

protected:
    void afterStaging(ImportContext& context, const TradeScope& scope) override;
};

// The NOW front end's file, as its NSE reader takes it.
LineLayout nowFileLayout();

// The NOW front end's file ("NOW File").
class FOimportTXT_Now final : public LineTradeFrame {
public:
    FOimportTXT_Now();
};

// The NOTIS trade file ("NOTIS FILE"; BSE with "JOV").
class FOimportTXT_Notis final : public LineTradeFrame {
public:
    FOimportTXT_Notis();
    LineLayout layoutFor(const ImportParams& params) const override;

protected:
    void afterStaging(ImportContext& context, const TradeScope& scope) override;
};

// The Fast Trade front end's file ("Fast Trade").
class FOimport_FastTrd final : public LineTradeFrame {
public:
    FOimport_FastTrd();
};

// The Greek front end's file ("Greek ").
class FOimport_Greek final : public LineTradeFrame {
public:
    FOimport_Greek();
};

// The Corvex back office's file ("Corvex Backoffice"), for NSE, USE and BSE.
class FOimport_corvex final : public LineTradeFrame {
public:
    FOimport_corvex();
};

}  // namespace velto::trades
