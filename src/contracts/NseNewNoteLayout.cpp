/*
 * Builds a note as HTML fragments appended to one list in page order, so a cell or row opened by
 * one fragment may be closed by a later one. The order runs from page head through the member's
 * particulars, contract and stamp boxes, client's particulars, trades and charges to the legal
 * text. The trades hand their running figures to the charges, which must therefore follow them.
 * Both blocks of particulars leave out a row that would have nothing to read.
 */
#include "NseNewNoteLayout.h"

#include "NoteLegalText.h"
#include "NoteSections.h"
#include "NoteValues.h"

namespace velto::contracts {

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// A field of the head with its label, or nothing where the field is empty.
QString labelled(const char* label, const QVariantMap& row, const char* column, const char* closing) {
    // The value comes back escaped, while label and closing go in as they stand: they may carry
    // tags, but must not carry data.
    const QString value = nothingWhenNull(row.value(q(column)));
    return value.trimmed().isEmpty() ? QString() : q(label) + value + q(closing);
}

// Whether a line of the head holds nothing to read: its closing tags alone.
bool isEmptyCell(QString line) {
    // Works on its own copy, so the caller's line keeps its tags. Just these four tags are
    // stripped; a line that gains another tag or an entity would count as filled and print an
    // empty row.
    for (const char* tag : {"</font>", "</td>", "<b>", "</b>"})
        line.remove(q(tag));
    return line.trimmed().isEmpty();
}

// Twelve titles, four to a string, with the row's closing tag in the last. Their number and order
// must match the cells written for each trade.
const TradeColumns kTrades{
    {R"( <td width=7% align="center">Order No.</td><td width=7% align="center">Order Time</td><td width=7% align="center">Trade No.</td><td width=7% align="center">Trade Time</td>)",
     R"( <td width=20% align="center">Contract Description </td><td width=7% align="center">Quantity Bought for you </td><td width=5% align="center">Quantity Sold for you</td><td width=7% align="center">Gross Rate per Unit (Rs.)</td>)",
     R"( <td width=7% align="center">Gross Total (Rs.)</td><td width=7% align="center">Brokerage* (Total)(Rs.)</td><td width=7% align="center">Service Tax* (Total)(Rs.)</td><td width=7% align="center">Net Total (Rs)</td></tr>)"},
    true,
    true};

const ChargeRows kCharges{
    R"(<table border=0 cellspacing=0 cellpadding=0 width=100%><tr style="font-size:10px;COLOR:BLACK;"><td colspan=12><b>OTHER LEVIES, (AS APPLICABLE)     : </b></td></tr></table>)",
    true, true};

}  // namespace

QStringList WriteContNseNew::write(const ContractNoteData& note, const NoteOptions& options) const {
    QStringList out;
    writePageHead(out, "#9EDAF8", LogoBlock::RowAlways, options);
    out << segmentLine("NSE") << q(R"(<td colspan="4" align="center">(Pursuant to Regulation 3.6)</td> </tr>)");
    memberBlock(out, note);
    // contractBox stops at the closing tag of its centred block, so the stamp box that follows
    // lands in the same cell and then closes the cell and row opened here.
    out << q("<tr ><td></td><td >") << contractBox(note, R"("center")", "<br>CIN No.: ")
        << q(R"(&nbsp;<center><table valign=bottom border=1 cellspacing=0 cellpadding=0 bordercolor=BLACK style="COLOR:BLACK;font-size:11px;border-collapse:collapse;" width=100%><tr><td  valign=BOTTOM align=LEFT ><font size="1" face="Verdana">To be stamped as per the provisions applicable under the relevant Stamp Act</font></td></tr><tr></tr></table></center></td></tr>)");
    clientBlock(out, note);
    // The charges are taken off these same figures by reference, starting from what the trades
    // left in them.
    NoteFigures figures = writeTrades(out, note, kTrades);
    writeChargesAndNet(out, note, options, kCharges, figures);
    out << legalText(LegalVariant::NseNew, note, options);
    return out;
}

void WriteContNseNew::memberBlock(QStringList& out, const ContractNoteData& note) {
    const QVariantMap& para = note.para;
    const QVariantMap& branch = note.branch;
    out << q(R"(<tr><td colspan="4" align="center">&nbsp;</td></tr> <tr> <td colspan="4" align="center"><font size="4" face="Verdana"><b>)") +
               blankWhenNull(para, "COMPANY") + q("</b></font></td>");
    // Each line first closes the row before it and then opens its own, the company's row above
    // being left open for the first. A line that is left out therefore takes its whole row along
    // and the table stays in step.
    const QString prefix = q(R"(</tr> <tr> <td colspan="4" align="center"><font size="1" face="Verdana">)");
    // Read once because two rows hang on it: without an office the heading shrinks to its tags and
    // the address to nothing, and both are dropped below.
    const QString office = nothingWhenNull(para, "CORPORATE_OFFICE");
    // Without a row in the branch master the dealing office prints blanks.
    const QString lines[] = {
        blankWhenNull(para, "CONTADD1") + q("</font></td>"),
        blankWhenNull(para, "CONTADD2") + q("</font></td>"),
        blankWhenNull(para, "CONTADD3") + q("</font></td>"),
        filledParts({{"Phones: ", para.value(q("PHNOS"))}, {"Fax: ", para.value(q("FAXNO"))}}, q(", ")) +
            q(" </font></td>"),
        labelled("Email ID : ", para, "EMAIL", " </font></td>"),
        labelled("Investor Grievance Email ID : ", para, "GREV_EMAIL", " </font></td>"),
        labelled("Pan No. : ", para, "PANNO", " </font></td>"),
        filledParts(
            {{"SEBI REGN NO. : ", para.value(q("COSEBIREGNNO"))}, {"STax. Regn. No. : ", para.value(q("STAXREGNO"))}},
            q(" , ")) +
            q("</font></td>"),
        labelled("TRADING MEMBER CODE NO. : ", para, "NSETRDID", " </font></td>"),
        q("<b>Dealing Office Address</b></font></td>"),
        filledParts({{"", branch.value(q("ADD1"))},
                     {"", branch.value(q("ADD2"))},
                     {"", branch.value(q("ADD3"))},
                     {"", branch.value(q("ADD4"))}},
                    q(",")) +
            q(" </font></td>"),
        filledParts({{"Phones: ", branch.value(q("PHNOS"))}, {"Fax: ", branch.value(q("FAX"))}}, q("  ")) +
            q(" </font></td>"),
        q("<b>") + (office.isEmpty() ? QString() : q("Corporate Office Address.")) + q(" </b></font></td>"),
        office + q("</font></td>"),
        q("<b>Names Of Authorised Signatories</b></font></td>"),
        signatories(para) + q("</font></td>"),
    };
    // A NULL CONTADD2, for example, is one blank plus closing tags, so it prints no row. The
    // headings for the dealing office and the signatories have fixed text and stay even when the
    // lines under them are dropped.
    for (const QString& line : lines)
        if (!isEmptyCell(line))
            out << prefix + line;
}

void WriteContNseNew::clientBlock(QStringList& out, const ContractNoteData& note) {
    const QVariantMap& party = note.party;
    // One value fills both the client code and the trading code rows, so the two cannot differ.
    const QString code = clientExchangeCode(note);
    struct Particular {
        const char* label;
        QString value;
        bool spacedMiddle;  // the address and trading-code cells open with a blank before ">"
        const char* closing;
    };
    const Particular particulars[] = {
        {"Name of the Constituent:", blankWhenNull(party, "PAR_NAME"), false, "</font></td>"},
        {"Address of the Constituent:",
         filledParts({{"", party.value(q("PAR_ADD1"))},
                      {"", party.value(q("PAR_ADD2"))},
                      {"", party.value(q("PAR_ADD3"))},
                      {"", party.value(q("PAR_ADD4"))}},
                     q(", ")),
         true, " </font></td>"},
        {"City:", blankWhenNull(party, "CITY"), false, " </font></td>"},
        {"State:", blankWhenNull(party, "STATE"), false, " </font></td>"},
        {"Pin Code:", blankWhenNull(party, "PINCODE"), false, " </font></td>"},
        {"Unique Client Code No.:", code, false, " </font></td>"},
        {"Trading Code No. of the Constituent:", code, true, "</font></td>"},
        {"PAN of Constituent:", blankWhenNull(party, "ITAXNO"), false, "</font></td>"},
    };
    out << q(R"(  <tr ><td><font size="-1">To</font></td><td colspan="2">&nbsp;</td></tr>)");
    // Marks the first row printed, not the first entry of the table: if the name is blank, the
    // address becomes the row that opens without closing one before it.
    bool first = true;
    for (const Particular& p : particulars) {
        // A particular the client master leaves empty is left out with its label.
        if (p.value.trimmed().isEmpty())
            continue;
        out << (first ? q(R"( <tr> <td colspan="1" ><font size="2" face="Verdana">)")
                      : q(R"( </tr><tr> <td colspan="1" ><font size="2" face="Verdana">)")) +
                   q(p.label) +
                   (p.spacedMiddle ? q(R"(</font></td><td colspan="2" ><font size="2" face="Verdana">)")
                                   : q(R"(</font></td><td colspan="2"><font size="2" face="Verdana">)")) +
                   p.value + q(p.closing);
        first = false;
    }
    // The last particular's row is still open at this point; the salutation goes on from there and
    // closes the page table.
    writeSalutation(out);
}

}  // namespace velto::contracts
