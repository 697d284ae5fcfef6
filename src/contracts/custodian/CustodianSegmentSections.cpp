/*
 * Builds, as HTML strings appended to the caller's list, the parts of a contract note whose text
 * depends on whether the note's exchange is the home exchange of its wording. The head is a
 * complete table: it opens the table, adds either the member's full particulars or a short block
 * for the other exchange, then the contract box and the client's details, and closes the table
 * again. The closing notes are bare table rows, so the caller must have a table open around them.
 * The extracts come from arbitrationExtracts. No state is kept between calls; everything comes in
 * through the arguments.
 */
#include "CustodianSegmentSections.h"

#include "contracts/NoteEncoding.h"
#include "contracts/NoteLegalText.h"
#include "contracts/NoteValues.h"

namespace velto::contracts::custodian {

namespace {

// Reads the text as UTF-8 and escapes nothing, so tags in the literals stay tags. The wording's
// names pass through here too and therefore go into the page as they stand.
QString q(const char* text) { return QString::fromUtf8(text); }

// This one test picks the branch in all three sections, so the head, notes and extracts of a note
// agree as long as the caller passes the same note and wording to each.
bool atHome(const CustodianNote& note, const CustodianSegmentWording& wording) {
    return note.exchange == QLatin1String(wording.home);
}

// A row of one cell across the head's four columns, centred.
QString fullRow(const QString& cell, const char* font = nullptr) {
    // The cell goes in as markup, which lets callers pass bold text and line breaks, so plain text
    // has to be escaped before it gets here. `font` holds the attributes of a font tag, such as
    // "size=-1", not a face name; null leaves the font tag out.
    const QString text = font ? q("<font ") + q(font) + q(">") + cell + q("</font>") : cell;
    return q(R"(<tr><td colspan=4 align="center">)") + text + q("</td></tr>");
}

// An empty text still gives a row, only with nothing in its cell.
QString small(const QString& text) { return fullRow(text, R"(face="Verdana" size=1)"); }

// The particulars come from two maps: `para` holds the company's and `o` the dealing office's.
// PHNOS is a key in both, so the phones printed under the company's address and those under the
// dealing office differ only by the map they are read from. The fax is FAXNO in the first and FAX
// in the second.
void writeMember(QStringList& out, const CustodianNote& note, const QVariantMap& para,
                 const CustodianSegmentWording& wording) {
    const QVariantMap& o = note.office;
    out << fullRow(q("<b>(Currency Derivatives Segment of ") + q(wording.home) + q(")</b>"), "size=-1")
        << fullRow(q("(Pursuant to Regulation 3.6)")) << fullRow(q("&nbsp;"))
        << fullRow(q("<b>") + blankWhenNull(para, "COMPANY") + q("</b>"), R"(face="Verdana" size=4)");
    for (const char* line : {"CONTADD1", "CONTADD2", "CONTADD3"})
        out << small(blankWhenNull(para, line));
    // The corporate office takes two rows in either case: when CORPORATE_OFFICE is null its
    // heading is replaced by an empty text, not dropped, so the number of rows does not depend on
    // that setting.
    out << small(q("Phones: ") + blankWhenNull(para, "PHNOS") + q(", Fax: ") + blankWhenNull(para, "FAXNO"))
        << small(q("Email ID : ") + blankWhenNull(para, "EMAIL"))
        << small(q("Investor Grievance Email ID : ") + blankWhenNull(para, "GREV_EMAIL"))
        << small(q("Pan No. : ") + blankWhenNull(para, "PANNO"))
        << small(q("SEBI REGN NO. : ") + blankWhenNull(para, "COSEBIREGNNO") + q(" , STax. Regn. No. : ") +
                 blankWhenNull(para, "STAXREGNO"))
        << small(q("TRADING MEMBER CODE NO. : ") + blankWhenNull(para, "NSETRDID"))
        << small(q("<b>Dealing Office Address</b>"))
        << small(blankWhenNull(o, "ADD1") + q(",") + blankWhenNull(o, "ADD2") + q(",") + blankWhenNull(o, "ADD3") +
                 q(",") + blankWhenNull(o, "ADD4"))
        << small(q("Phones: ") + blankWhenNull(o, "PHNOS") + q("  Fax: ") + blankWhenNull(o, "FAX"))
        << small(para.value(QStringLiteral("CORPORATE_OFFICE")).isNull() ? QString()
                                                                         : q("<b>Corporate Office Address.</b>"))
        << small(nothingWhenNull(para, "CORPORATE_OFFICE")) << small(q("<b>Names Of Authorised Signatories</b>"))
        << small(signatories(para));
}

void writeOtherExchange(QStringList& out, const CustodianSegmentWording& wording, const CustodianNoteOptions& options) {
    // Only the exact short name MSEI selects the MSEI complaint address; every other short name
    // falls to the MCX-SX one. A further exchange among the wordings would need a case of its own
    // here.
    const bool msei = QLatin1String(wording.otherShort) == QLatin1String("MSEI");
    // The complaint address is escaped at this point because fullRow inserts its cell unchanged.
    out << fullRow(q("<b>(Currency Derivatives Segment of ") + q(wording.otherName) + q(")</b>"), "size=-1")
        << fullRow(QString())
        << fullRow(q(wording.otherShort) + q(" Email ID : ") +
                   escapeHtml(msei ? options.mseiComplaintEmail : options.mcxSxComplaintEmail))
        << fullRow(QString()) << fullRow(q("(Regulation 3.6)"));
}

// Gives the opening tag only; whoever uses it has to close the table.
QString boxTable() {
    return q(
        R"(<table align="center" width="100%" border=1 bordercolor="black" cellspacing=0 cellpadding=0 style="border-collapse:collapse;COLOR:BLACK;font-size:11px;">)");
}

// The contract number is escaped here, and the trade date is written day first, so 5 April 2021
// prints as 05-04-2021.
void writeContractBox(QStringList& out, const CustodianNote& note, const QVariantMap& para) {
    // One row of the head's table, with an empty first cell and two bordered tables in the second:
    // the contract's details, then the stamp notice. The row and cell opened here are closed by
    // the very last string, so anything added in between must balance its own tags.
    out << q("<tr><td></td><td>") << boxTable()
        << q(R"(<tr><td valign="bottom" align="center">CONTRACT NOTE NO.  )") + escapeHtml(note.contractNo) +
               q("<br> TRADE DATE         ") + note.day.toString(QStringLiteral("dd-MM-yyyy")) +
               q("<br>Compliance Officer Name : ") + nothingWhenNull(para, "COMP_OFF_NAME") + q("<br>Contact No : ") +
               nothingWhenNull(para, "COMP_OFF_CONT_NO") + q("<br>Email : ") + nothingWhenNull(para, "COMP_OFF_EMAIL") +
               q("<br>CIN No.: ") + nothingWhenNull(para, "CINNO") + q("</td></tr>")
        << q("<tr></tr></table>") << q("&nbsp;") << boxTable()
        << q(R"(<tr><td valign="bottom" align="left"><font face="Verdana" size=1>To be stamped as per the provisions applicable under the relevant Stamp Act</font></td></tr>)")
        << q("<tr></tr></table>") << q("</td></tr>");
}

void writeClient(QStringList& out, const CustodianNote& note) {
    const QVariantMap& p = note.party;
    out << q(R"(<tr><td><font size=-1>To</font></td><td colspan=2>&nbsp;</td></tr>)");
    // The order of this array is the order on the note. The loop below adds the values without
    // escaping, so each must already be fit for HTML, as the short code is made here. That code
    // fills both the unique client code and the trading code. The commas of the address are fixed
    // text and print even where a part is null.
    const std::pair<const char*, QString> rows[] = {
        {"Name of the Constituent:", blankWhenNull(p, "PAR_NAME")},
        {"Address of the Constituent:", blankWhenNull(p, "PAR_ADD1") + q(", ") + blankWhenNull(p, "PAR_ADD2") + q(",") +
                                            blankWhenNull(p, "PAR_ADD3") + q(",") + blankWhenNull(p, "PAR_ADD4")},
        {"City:", blankWhenNull(p, "CITY")},
        {"State:", blankWhenNull(p, "STATE")},
        {"Pin Code:", blankWhenNull(p, "PINCODE")},
        {"Unique Client Code No.:", escapeHtml(note.shortCode)},
        {"Trading Code No. of the Constituent:", escapeHtml(note.shortCode)},
        {"PAN of Constituent:", blankWhenNull(p, "ITAXNO")},
    };
    // The label takes one cell and the value spans two.
    for (const auto& [label, value] : rows)
        out << q(R"(<tr><td><font face="Verdana" size=2>)") + q(label) +
                   q(R"(</font></td><td colspan=2><font face="Verdana" size=2>)") + value + q("</font></td></tr>");
}

}  // namespace

void writeSegmentHead(QStringList& out, const CustodianNote& note, const QVariantMap& para,
                      const CustodianSegmentWording& wording, const CustodianNoteOptions& options) {
    // The table opened here is closed at the end of this function. The helpers called in between
    // add only rows to it, and the order of the calls is the order on the page.
    out << q("<TABLE BORDER=0 WIDTH=100%>")
        << q(R"(<tr><td colspan=4 width="100%" align="left" height=175 valign="top"><table width="100%"><tr>)");
    // Without the logo its cell is left out altogether, so the inner row has two cells instead of
    // three. The regulator's logo after it has no such switch.
    if (options.showLogo)
        out << q(R"(<td valign="top">)") +
                   imageTag(q(R"(<img width=75 height=75 align="left" src=")"), options.logoImage, q(R"(">)")) +
                   q("</td>");
    out << q(R"(<td align="right" valign="top"></td>)")
        << q(R"(<td valign="top" align="right">)") +
               imageTag(q(R"(<img width=75 height=75 align="right" src=")"), options.regulatorLogoImage, q(R"(">)")) +
               q("</td>")
        << q("</tr></table></td></tr>")
        << q(R"(<tr><td width="25%">&nbsp;</td><td width="25%" colspan=2 align="center"><font face="Courier New"><b>Contract Note</b></font></td><td width="25%">&nbsp;</td></tr>)");
    // Only the particulars above the contract box differ by exchange; the box and the client's
    // details follow in both cases.
    if (atHome(note, wording))
        writeMember(out, note, para, wording);
    else
        writeOtherExchange(out, wording, options);
    writeContractBox(out, note, para);
    writeClient(out, note);
    out << q("<tr><td>&nbsp;</td><td>&nbsp;</td><td colspan=2>&nbsp;</td></tr>")
        << q("<tr><td><font size=-1>Sir/ Madam,</font></td><td>&nbsp;</td><td colspan=2>&nbsp;</td></tr>")
        << q(R"(<tr><td colspan=4 align="left">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<font size=-1> I / We have this day done by your order and on your account the following transactions :</font></td></tr>)")
        << fullRow(q("&nbsp;")) << q("</TABLE>") << q("<br>");
}

void writeSegmentNotes(QStringList& out, const CustodianNote& note, const CustodianSegmentWording& wording,
                       const CustodianNoteOptions& options) {
    // Opens a row and its cell. Each text that starts with it must end by closing both, or the
    // next row would land inside the cell.
    const QString row = q(R"(<tr style="font-size:11px;COLOR:BLACK;"><td width=145% colspan=2>)");
    if (atHome(note, wording)) {
        // `home` is the code used for comparing and `homeName` the name printed in the text. A
        // home exchange other than NSE gets the BSE arbitration page.
        const bool nse = QLatin1String(wording.home) == QLatin1String("NSE");
        out << row + q("<b>* Alternatively, these details may be furnished separately as Annexure to the Contract "
                       "Note.</b></td> </tr>")
            << row +
                   q("Brokerage  has  been  charged  as  stated  and  has  been  at  rates  not  exceeding  the  "
                     "official  scale  of  brokerage permitted by the Exchange and indicated separately.<br> ") +
                   q("This contract shall be governed and is subject to the Rules, Bye-laws and Regulations and "
                     "Circulars of ") +
                   q(wording.homeName) + q(" and Securities and Exchange Board of India from time to time. ") +
                   q(" The Exchange provides Complaint Resolution, Arbitration and Appellate arbitration facilities "
                     "at the Regional Arbitration Centres (RAC). The client may approach its nearest centre,details "
                     "of which are available on ") +
                   escapeHtml(nse ? options.nseArbitrationPage : options.bseArbitrationPage) + q(". <br> </td> </tr>");
        // The home exchange's notes are two rows and end here; those for another exchange are a
        // single row with different terms on disputes.
        return;
    }
    // The name is needed twice below, for the rules the contract is subject to and for the rules
    // of the arbitration clause.
    const QString other = q(wording.otherName);
    out << row +
               q("Brokerage has been charged as stated and has been at rates not exceeding the official scale of "
                 "brokerage and indicated separately.<br> ") +
               q("This contract is subject to the Rules, Bye-laws and Regulations and usages of the ") + other +
               q(". <br>") +
               q("In the matters where the Exchange is a party to the dispute, the Civil Courts at Mumbai shall have "
                 "exclusive jurisdiction and in all other matters, proper courts within the area covered under the "
                 "Regional Arbitration Centre shall have jurisdiction in respect of the arbitration proceedings "
                 "falling under or conducted in that Regional Arbitration Centre. <br> ") +
               q("This contract constitutes and shall be deemed to constitute as provided overleaf an agreement "
                 "between you and me/us, and in the event of any claim (whether admitted or not ) , difference or "
                 "dispute in respect of any dealings, and contracts of a date prior or subsequent to the date of this "
                 "contract (including any question whether such dealings , transactions or contracts have been "
                 "entered into or not ) shall be referred to arbitration as provided in the Rules , Bye-laws and "
                 "Regulations of the ") +
               other + q(". <br>") + q(" <b>The provisions printed overleaf form part of the contract.</b></td> </tr>");
}

// A home note with removeByLaws set adds nothing to `out`, so a caller cannot count on a new entry
// after this call.
void writeSegmentExtracts(QStringList& out, const CustodianNote& note, const CustodianSegmentWording& wording,
                          const CustodianNoteOptions& options) {
    // The home exchange's members may leave its extracts out; the other
    // exchanges' notes always carry theirs.
    if (!atHome(note, wording))
        out << arbitrationExtracts(false, QString::fromUtf8(wording.otherName));
    else if (!options.removeByLaws)
        out << arbitrationExtracts(true, QString::fromUtf8(wording.homeName));
}

}  // namespace velto::contracts::custodian
