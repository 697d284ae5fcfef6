#pragma once

#include "CustodianNoteData.h"

#include <QStringList>
#include <QVariantMap>

namespace velto::contracts::custodian {

// What a segment note prints of its home exchange and of the others, which
// it speaks of as MCX-SX's or MSEI's members.
struct CustodianSegmentWording {
    const char* home;        // "NSE" or "BSE"
    const char* homeName;    // in its notes and extracts
    const char* otherName;   // "MCX Stock Exchange Limited"
    const char* otherShort;  // "MCX-SX", whose complaints address the head prints
};

// The design of a note: the one in use prints a note per contract number
// with that number's charges; the firms that bill by the day ("XUPEN*",
// "KUVO*", "QUTAV*") one per client and day with the day's charge sums. The
// cum-bill layout kept beside it carries the same head but heads its
// quantities as bought and sold, nets each side from the gross less its
// brokerage and levies, and closes with the service-tax registration.
struct CustodianNoteDesign {
    bool dayWide = false;
    bool boughtAndSold = false;  // a bought and a sold quantity cell in place of the quantity and its side
    bool netOfLevies = false;    // the values and nets less brokerage and levies, the net amount from the trades
    const char* registrationLabel = "GSTIN No. : ";
    const char* registrationColumn = "GSTIN";
    const char* tradeHome = "BSE";  // the exchange whose notes head their quantities as bought and sold
    bool gstRows = true;            // the bill's CGST, SGST, IGST and UTT rows
    // The segment notes: their own head, the member's particulars for the
    // home exchange only, its closing and the extracts on arbitration.
    const CustodianSegmentWording* segment = nullptr;
    // The boxed NSE note: segment NSE's but for its head (CustodianBoxedHead.h).
    bool boxedHead = false;

    static CustodianNoteDesign forCompany(const QString& companyName);
    static CustodianNoteDesign cumBill();
    static CustodianNoteDesign segmentNote(const CustodianSegmentWording& wording);
    // `layout` the installation's "CustodianLayout": "CumBill", "SegmentNse",
    // "SegmentBse", "SegmentMsei" or "BoxedNse", else the layout in use for
    // the company.
    static CustodianNoteDesign forLayout(const QString& layout, const QString& companyName);
};

// The choices of the window and the installation's settings a note prints.
struct CustodianNoteOptions {
    bool contractNoteOnly = false;  // "Including BF/CF": titled "CONTRACT NOTE"
    QString logoImage;              // embedded (NoteImages.h); empty: an image without source
    QString regulatorLogoImage;
    bool showLogo = true;       // "Show Logo": the company's logo in a segment note's head
    bool removeByLaws = false;  // "Remove ByLaws": no extracts under a home exchange's segment note
    QString mcxSxComplaintEmail, mseiComplaintEmail;
    QString nseArbitrationPage, bseArbitrationPage;
    // The exchanges' web sites the closing names, bare host names.
    QString bseWebSite, mseiWebSite, nseWebSite, useWebSite;
    QString layout;  // "CustodianLayout"
};

// The lines of the note "CONTRACT NOTE CUM BILL" (without their line ends),
// `para` the exchange's parameter row by column name in capitals. The note
// carries open cells and no closing body, as the clients have always
// received it. A note has at least one line.
QStringList writeCustodianNote(const CustodianNote& note, const QVariantMap& para, const CustodianNoteDesign& design,
                               const CustodianNoteOptions& options);

}  // namespace velto::contracts::custodian
