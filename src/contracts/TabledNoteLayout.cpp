/*
 * Builds a contract note as a list of HTML fragments, in the order they appear on the page. One
 * design serves four exchange variants, and variant_ picks the wording, the rows and the legal
 * text that differ. The header comes first, then the trade table, whose figures go on into the
 * charges and net amount, and the legal text closes the note. Shared helpers write the parts that
 * are not specific to this design, so this code mostly holds fixed markup and the choices between
 * variants.
 */
#include "TabledNoteLayout.h"

#include "NoteEncoding.h"
#include "NoteLegalText.h"
#include "NoteSections.h"
#include "NoteValues.h"

namespace velto::contracts {

namespace {

// Decodes a literal as UTF-8 into a QString, so that fixed markup and field values can be joined
// with plus signs.
QString q(const char* text) { return QString::fromUtf8(text); }

// Twelve headings in three pieces of four. No piece opens the table row, but the last one closes
// it, so the pieces only work together and in this order.
const TradeColumns kNseTrades{
    {R"( <td width=7% align="center">Order No.</td><td width=7% align="center">Order Time</td><td width=7% align="center">Trade No.</td><td width=7% align="center">Trade Time</td>)",
     R"( <td width=20% align="center">Security(Contracts Description)</td><td width=7% align="center">Quantity</td><td width=5% align="center">Buy / Sell</td><td width=7% align="center">Gross Rate per Security (Rs.)</td>)",
     R"( <td width=7% align="center">Total</td><td width=7% align="center">Brokerage* (Total)(Rs.)</td><td width=7% align="center">Service Tax* (Total)(Rs.)</td><td width=7% align="center">Total (inclusive / net of brokerage & service tax) (Rs)</td></tr>)"},
    false,
    true};

// The same twelve columns and widths as NSE's, for the other three variants. The wording speaks of
// contracts instead of securities, and the first total names rupees.
const char* const kContractHead[] = {
    R"( <td width=7% align="center">Order No.</td><td width=7% align="center">Order Time</td><td width=7% align="center">Trade No.</td><td width=7% align="center">Trade Time</td>)",
    R"( <td width=20% align="center">Contract Description</td><td width=7% align="center">Quantity</td><td width=5% align="center">Buy / Sell</td><td width=7% align="center">Gross Rate per Contract (Rs.)</td>)",
    R"( <td width=7% align="center">Total (Rs.)</td><td width=7% align="center">Brokerage* (Total)(Rs.)</td><td width=7% align="center">Service Tax* (Total)(Rs.)</td><td width=7% align="center">Total (inclusive / net of brokerage & service tax) (Rs)</td></tr>)"};

// A complete table of its own, unlike the heading pieces above, so it can stand between other
// tables. Its one cell spans twelve columns, as many as the trade table has.
const char* const kStatutoryLevies =
    R"(<table border=0 cellspacing=0 cellpadding=0 width=100%><tr style="font-size:10px;COLOR:BLACK;"><td colspan=12><b>OTHER STATUTORY LEVIES (as applicable)   :</b></td></tr></table>)";

}  // namespace

QStringList TabledNoteLayout::write(const ContractNoteData& note, const NoteOptions& options) const {
    QStringList out;
    header(out, note, options);
    const bool use = variant_ == Variant::Use;
    // The last flag is on for every variant but USE, and kNseTrades has it on as well.
    const TradeColumns contractTrades{{kContractHead[0], kContractHead[1], kContractHead[2]}, false, !use};
    // The trades must be written before the charges, because the figures returned here are what
    // writeChargesAndNet works with.
    NoteFigures figures = writeTrades(out, note, variant_ == Variant::Nse ? kNseTrades : contractTrades);
    // USE's note shows its six charges alone.
    writeChargesAndNet(out, note, options, ChargeRows{kStatutoryLevies, !use, !use}, figures);
    // msxNewFormat is looked at only when the variant is none of NSE, USE and BSE; a BSE note
    // keeps its own text even with the option set. A variant added later would fall through to the
    // MCX-SX texts unless it gets a branch here.
    const LegalVariant legal = variant_ == Variant::Nse   ? LegalVariant::NseOld
                               : variant_ == Variant::Use ? LegalVariant::Use
                               : variant_ == Variant::Bse ? LegalVariant::Bse
                               : options.msxNewFormat     ? LegalVariant::MsxNew
                                                          : LegalVariant::MsxOld;
    out << legalText(legal, note, options);
    return out;
}

// Table rows often run over several list entries: the telephone row starts in one and is closed by
// the next, which holds the member's address. Keep the entries in order and put nothing between
// the halves of a row.
void TabledNoteLayout::header(QStringList& out, const ContractNoteData& note, const NoteOptions& options) const {
    const QVariantMap& para = note.para;
    const QVariantMap& party = note.party;
    const bool use = variant_ == Variant::Use;
    const bool bse = variant_ == Variant::Bse;
    // BSE differs from the rest in the colour, USE in the logo block.
    writePageHead(out, bse ? "#FFCC99" : "#FFCC66", use ? LogoBlock::UseBlock : LogoBlock::RowAlways, options);
    // There is no default case, so a new variant would get no exchange name or regulation line
    // until it is added here.
    switch (variant_) {
    case Variant::Nse:
        // The text after segmentLine starts with a cell and closes a row that it did not open, so
        // the two must stay together. The same holds for the other cases.
        out << segmentLine("National Stock Exchange of India Limited")
            << q(R"(<td colspan="4" align="center">&nbsp;</td> </tr>  <tr > <td colspan="4" align="center">(Pursuant to Regulation 3.6)</td> </tr>)");
        break;
    case Variant::Msx:
        // MCX-SX alone has a row for the exchange's complaint address. It comes from the options
        // and is escaped, since it goes straight into the markup.
        out << segmentLine("MCX Stock Exchange Limited")
            << q(R"(<td colspan="4" align="center"></td> </tr>  <tr > <td colspan="4" align="center">MCX-SX Email ID : )") +
                   escapeHtml(options.exchangeComplaintEmail) + q("</td> </tr>")
            << q(R"(<tr ><td colspan="4" align="center"></td> </tr>  <tr > <td colspan="4" align="center">(Regulation 3.6)</td> </tr>)");
        break;
    case Variant::Use:
        out << segmentLine("United Stock Exchange Limited")
            << q(R"(<td colspan="4" align="center">&nbsp;</td> </tr>  <tr > <td colspan="4" align="center">(Regulation 3.6)</td> </tr>)");
        break;
    case Variant::Bse:
        out << segmentLine("Bombay Stock Exchange Limited")
            << q(R"(<td colspan="4" align="center"></td> </tr>  <tr > <td colspan="4" align="center">(Regulation 3.6)</td> </tr>)");
        break;
    }
    // The blank row of four quarter-width cells sets the grid for the rows below, which fill it
    // with single cells or spans.
    out << q(R"(<tr ><td width="25%">&nbsp;</td><td width="25%">&nbsp;</td><td width="25%">&nbsp;</td><td width="25%">&nbsp;</td> </tr>)")
        << q(R"(<tr ><td valign="top"><font size="-1">Dealing Office Address of the Member</font></td>)");
    // Without a branch a blank cell still holds the second column, so the member's name stays in
    // columns three and four. The telephone number also comes from the branch and is then a space,
    // while the fax number is read from para.
    if (!note.hasBranch)
        out << q("<td>&nbsp;</td>");
    else
        out << q(R"(<td><font size="-1">)") + blankWhenNull(note.branch, "ADD1") + q("<BR>") +
                   blankWhenNull(note.branch, "ADD2") + q("<BR>") + blankWhenNull(note.branch, "ADD3") + q("<BR>") +
                   blankWhenNull(note.branch, "ADD4") + q("</font></TD>");
    // The older layouts ran the first two address lines together; BSE's
    // breaks after each.
    out << q(R"(<td><font size="-1">Name of the Trading Member</font></td><td><font size="-1">)") +
               blankWhenNull(para, "COMPANY") + q("</font></td></tr>")
        << q(R"(<tr ><td><font size="-1">Tel. No.</font></td> <td><font size="-1">)") +
               (note.hasBranch ? blankWhenNull(note.branch, "PHNOS") : q(" ")) + q("</font></td>")
        << q(R"( <td valign = "Top"><font size="-1">Address of the Trading Member</font></td><td><font size="-1">)") +
               blankWhenNull(para, "CONTADD1") + (bse ? q("<BR>") : QString()) + blankWhenNull(para, "CONTADD2") +
               q("<BR>") + blankWhenNull(para, "CONTADD3") + q("<BR>") + q("</font></td></tr>")
        << q(R"(<tr > <td><font size="-1">Fax no :</font></td><td><font size="-1">)") + blankWhenNull(para, "FAXNO") +
               q("</font></td>")
        << q(R"(<td><font size="-1">Pan No :</font></td> <td><font size="-1">)") + blankWhenNull(para, "PANNO") +
               q("</font></td> </tr>")
        << q(R"(<tr ><td><font size="-1">Service Tax Registration No. :</font></td> <td><font size="-1">)") +
               blankWhenNull(para, "STAXREGNO") + q("</font></td> </tr>")
        << q(R"(<tr > <td><font size="-1">Investor Grievance Email ID</font></td> <td>)") +
               blankWhenNull(para, "GREV_EMAIL") + q("</td>")
        << q(R"(<td><font size="-1">SEBI Regn. No. of the Member</font></td> <td><font size="-1">)") +
               blankWhenNull(para, "COSEBIREGNNO") + q("</font></td> </tr>")
        << q(R"( <tr > <td><font size="-1">Names of authorised signatories</font><br></td><td><font size="-1">)") +
               signatories(para) + q("</font></td>")
        << q(R"(<td><font size="-1">Trading Member Code No.</font></td> <td><font size="-1">)") +
               blankWhenNull(para, "NSETRDID") + q("</font></td></tr>");
    if (!use) {
        // When no office is given its label is dropped too, but the row is still written, with two
        // empty cells.
        const QString office = nothingWhenNull(para, "CORPORATE_OFFICE");
        out << q(R"(<tr ><td><font size="-1">)") + (office.isEmpty() ? QString() : q("Corporate Office Address.")) +
                   q(R"(</font></td> <td><font size="-1">)") + office + q("</font></td></tr>");
    }
    // The contract box goes inside the third cell, which is left open here and closed after the
    // box. The CIN label has a full stop after "No" for USE and BSE only.
    out << q(R"(<tr ><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr><tr ><td>&nbsp;</td><td>&nbsp;</td><td >)")
        << contractBox(note, "LEFT", use || bse ? "<br>CIN No. : " : "<br>CIN No : ") + q("</td></tr>")
        << q(R"(  <tr ><td><font size="-1">To</font></td><td>&nbsp;</td><td colspan="2">&nbsp;</td></tr>)");
    // Ends a row that has a label and a value: it closes the value cell and adds one spanning two
    // columns, which makes up the four of the grid.
    const QString rowEnd = q(R"(</font></td><td colspan="2">&nbsp;</td></tr>)");
    out << q(R"( <tr ><td><font size="-1">Name of the Constituent</font></td><td><font size="-1">)") +
               blankWhenNull(party, "PAR_NAME") + rowEnd
        << q(R"( <tr ><td><font size="-1">Address of the Constituent </font></td><td><font size="-1">)") +
               blankWhenNull(party, "PAR_ADD1") + q("<BR>") + blankWhenNull(party, "PAR_ADD2") + q("<BR>") +
               blankWhenNull(party, "PAR_ADD3") + q("<BR>") + blankWhenNull(party, "PAR_ADD4") + q("<BR>") + rowEnd;
    // USE's note goes from the address straight to the client code, without city, state or pin
    // code.
    if (!use)
        out << q(R"( <tr ><td><font size="-1">City </font></td><td><font size="-1">)") + blankWhenNull(party, "CITY") +
                   rowEnd
            << q(R"( <tr ><td><font size="-1">State </font></td><td><font size="-1">)") +
                   blankWhenNull(party, "STATE") + rowEnd
            << q(R"( <tr ><td><font size="-1">Pin Code </font></td><td><font size="-1">)") +
                   blankWhenNull(party, "PINCODE") + rowEnd;
    const QString code = clientExchangeCode(note);
    // The other variants print the code in bold, so they spell out the row's end: the bold tag has
    // to close between the font and the cell, which rowEnd can't do.
    if (use)
        out << q(R"( <tr ><td><font size="-1">Unique Client Code No.</font></td><td><font size="-1">)") + code + rowEnd;
    else
        out << q(R"( <tr ><td><font size="-1">Unique Client Code No.</font></td><td><b><font size="-1">)") + code +
                   q(R"(</font></b></td><td colspan="2">&nbsp;</td></tr>)");
    // The trading code is the same value as the unique client code above, here in plain type for
    // every variant.
    out << q(R"( <tr ><td><font size="-1">Trading Code No. of the Constituent</font></td><td><font size="-1">)") +
               code + rowEnd
        << q(R"( <tr ><td><font size="-1">PAN of Constituent</font></td><td><font size="-1">)") +
               blankWhenNull(party, "ITAXNO") + rowEnd;
    // The salutation ends the header; write puts the trade table right after it.
    writeSalutation(out);
}

}  // namespace velto::contracts
