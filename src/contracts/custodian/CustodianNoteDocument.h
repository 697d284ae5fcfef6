#pragma once

#include "CustodianNoteData.h"

#include <QStringList>
#include <QVariantMap>

namespace velto::contracts::custodian {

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

    static CustodianNoteDesign forCompany(const QString& companyName);
    static CustodianNoteDesign cumBill();
    // `layout` the installation's "CustodianLayout": "CumBill", else the
    // layout in use for the company.
    static CustodianNoteDesign forLayout(const QString& layout, const QString& companyName);
};

// The choices of the window and the installation's settings a note prints.
struct CustodianNoteOptions {
    bool contractNoteOnly = false;  // "Including BF/CF": titled "CONTRACT NOTE"
    QString logoImage;              // embedded (NoteImages.h); empty: an image without source
    QString regulatorLogoImage;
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
