/*
 * Writes the older form of the note for three exchanges, with variant_ choosing titles, rows and
 * charges along the way. Header, trades, charges and legal text append HTML fragments to one list
 * in that order. The trades also fill a Sums, from which the charges go on: they print the note's
 * values and deduct the bill's amounts until the net amount is left. Unlike a layout that drops
 * empty particulars, the header mostly keeps a row whose value is missing and prints a blank in
 * it.
 */
#include "OlderNoteLayout.h"

#include "AmountWords.h"
#include "NoteEncoding.h"
#include "NoteLegalText.h"
#include "NoteNumbers.h"
#include "NoteValues.h"
#include "common/Rounding.h"

#include <cmath>

namespace velto::contracts {

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// Running sums of amounts of at most four decimals, kept free of the
// binary noise of doubles (590.5, not 590.500000000012).
void addTo(double& sum, double amount) { sum = roundDecimal(sum + amount, 6); }

// Keeps NULL apart from zero: a NULL prints as a blank, while a stored 0 is printed as a number.
QString plainOrBlank(const QVariant& value) { return value.isNull() ? q(" ") : plainForm(value.toDouble()); }

// The charges beyond the older notes' six and their clearing and other
// charges that the bill deducts as well: one row each when not zero.
struct ExtraCharge {
    // The bill column that is summed, which also tells the service-tax row from the rest.
    const char* column;
    const char* narrationColumn;  // the label's parameter column, or none
    const char* label;
};
// The order here is the order of the rows on the note. A new entry is both printed and deducted
// from the net amount, so a column handled elsewhere in the charges must not be added here, or it
// would be taken off twice.
const ExtraCharge kExtraCharges[] = {
    {"TAX3", "TAX3NARR", "TAX3"},
    {"STAX_TAX3", "TAX3NARR", "TAX3"},  // labelled "Service Tax on " and the TAX3 label
    {"TAX4", "TAX4NARR", "TAX4"},
    {"CGST", nullptr, "CGST"},
    {"SGST", nullptr, "SGST"},
    {"IGST", nullptr, "IGST"},
    {"UTT", nullptr, "UTGST"},
    {"SBC_STAX", nullptr, "Swachh Bharat Cess"},
    {"KKC_STAX", nullptr, "Krishi Kalyan Cess"},
    {"TOT", nullptr, "Minimum Brokerage"},
};

// A narration from the parameters wins over the fixed label and comes back escaped; the fixed
// label is used as it stands. With TAX4NARR NULL the row is labelled "TAX4".
QString chargeLabel(const QVariantMap& para, const char* narrationColumn, const char* label) {
    const QString narration = narrationColumn ? nothingWhenNull(para, narrationColumn) : QString();
    return narration.isEmpty() ? q(label) : narration;
}

// The label is inserted unchanged, so it must already be escaped, as chargeLabel leaves it.
QString chargeRow(const QString& label, double amount) {
    return q(R"(<tr><td width="40%">)") + label + q(R"(</td><TD>Rs.</TD><td align=right width="10%"  align="right">)") +
           plainForm(amount) + q(R"(</td><td width="15%"></td></tr>)");
}

// Takes the same label as the charge itself and puts the service-tax wording before it, so a label
// "Clearing Charges" gives "Service Tax on Clearing Charges".
QString chargeTaxRow(const QString& label, double amount) {
    return q(R"(<tr><td width="40%">Service Tax on )") + label +
           q(R"(</td><TD>Rs.</TD><td width="10%"  align="right">)") + plainForm(amount) +
           q(R"(</td><td width="15%"></td></tr>)");
}

}  // namespace

// The figures of one note, filled by the trades and used up by the charges. The buy and sell
// values are already less brokerage, whereas netDue takes the gross totals first and has the
// collected brokerage taken off once at the end of the trades.
struct OlderNoteLayout::Sums {
    double netDue = 0, noteBuyValue = 0, noteSellValue = 0, brokerage = 0;
};

QStringList OlderNoteLayout::write(const ContractNoteData& note, const NoteOptions& options) const {
    QStringList out;
    // Made anew for each note, so no figure carries over from one note to the next through the
    // layout object.
    Sums sums;
    header(out, note, options);
    // Must run before the charges: they deduct from sums.netDue, which would otherwise start at
    // zero and leave the trades out of the net amount.
    trades(out, note, sums);
    charges(out, note, options, sums);
    // Two of the variants have one legal text each; options.msxNewFormat is looked at just for the
    // remaining one and has no effect on the others.
    const LegalVariant legal = variant_ == Variant::Nse   ? LegalVariant::NseOld
                               : variant_ == Variant::Use ? LegalVariant::Use
                               : options.msxNewFormat     ? LegalVariant::MsxNew
                                                          : LegalVariant::MsxOld;
    out << legalText(legal, note, options);
    return out;
}

// Opens the page table and closes it in its last fragment, so the trades can begin a table of
// their own. The rows are laid out over four columns, and a row with fewer values fills the rest
// with spans or blank cells.
void OlderNoteLayout::header(QStringList& out, const ContractNoteData& note, const NoteOptions& options) const {
    const QVariantMap& para = note.para;
    const QVariantMap& party = note.party;
    const bool use = variant_ == Variant::Use;
    // Both addresses come from the options and end up inside image tags, so they are escaped once
    // here before any fragment uses them.
    const QString logo = escapeHtml(options.logoUrl);
    const QString regulatorLogo = escapeHtml(options.regulatorLogoUrl);
    out << q("<HTML>") << q("<HEAD> <TITLE> Currency Segment </TITLE></HEAD>")
        << q(R"(<BODY BORDER =0 bgcolor="#FFCC66">)")
        << (use ? q("<TABLE BORDER =0 WIDTH = 100%>") : q(R"(<TABLE BORDER ="0" WIDTH = "100%" >)"));
    // Besides the image, this closes the inner logo table and the cell around it. It may be
    // written only after a fragment that opened them, which is why both branches below add it
    // themselves.
    const QString regulatorCell = q(R"( <td valign="top" align=RIGHT ><img align=RIGHT src=)") + regulatorLogo +
                                  q(" height=75 width=75></td></tr></table></td></tr><br>");
    // Outside USE the logo table is written even when the logo is hidden, with just the company's
    // cell left out. USE writes the table with the logo or not at all, and then the regulator's
    // image goes with it.
    if (!use) {
        QString logoRow =
            q(R"(<tr><TD WIDTH="100%" ALIGN=LEFT HEIGHT="175" colspan="4" valign="top"><TABLE WIDTH="100%"><TR>)");
        if (options.showLogo)
            logoRow +=
                q(R"(<TD valign="top"><img width="75" height="75"  align="left" src=")") + logo + q(R"("></TD>)");
        out << logoRow << q(" <td align=right valign=top> </td> ") << regulatorCell;
    } else if (options.showLogo) {
        out << q(R"(<TD valign="top" colspan="4" WIDTH="100%" ALIGN=LEFT HEIGHT="175"><TABLE WIDTH="100%" ><TR><TD valign="top"><img width="75" height="75"  align="left" src=")") +
                   logo + q(R"("></td>)")
            << regulatorCell;
    }
    out << q(R"(<tr><td width="25%">&nbsp;</td>)")
        << q(R"(<td width="25%" colspan="2"><div align="center"><font face="Courier New"><b>Contract Note</b></font></div></td>)")
        << q(R"(<td width="25%">&nbsp;</td> </tr>  <tr >)");
    const char* segment = variant_ == Variant::Nse   ? "National Stock Exchange of India Limited"
                          : variant_ == Variant::Msx ? "MCX Stock Exchange Limited"
                                                     : "United Stock Exchange Limited";
    // The placeholder %1 takes the exchange's name, which is one of the fixed texts above and
    // needs no escaping.
    out << q(R"( <td colspan="4" align="center"><font size="-1"><strong>(Currency Derivatives Segment of %1)</strong> </font></td></tr> <tr >)")
               .arg(q(segment));
    // The three branches differ in the wording of the regulation line, and the middle one also
    // prints the complaint address, escaped because it comes from the options.
    if (variant_ == Variant::Nse) {
        out << q(
            R"(<td colspan="4" align="center">&nbsp;</td> </tr>  <tr > <td colspan="4" align="center">(Pursuant to Regulation 3.6)</td> </tr>)");
    } else if (variant_ == Variant::Msx) {
        out << q(R"(<td colspan="4" align="center"></td> </tr>  <tr > <td colspan="4" align="center">MCX-SX Email ID : )") +
                   escapeHtml(options.exchangeComplaintEmail) + q("</td> </tr>")
            << q(R"(<td colspan="4" align="center"></td> </tr>  <tr > <td colspan="4" align="center">(Regulation 3.6)</td> </tr>)");
    } else {
        out << q(
            R"(<td colspan="4" align="center">&nbsp;</td> </tr>  <tr > <td colspan="4" align="center">(Regulation 3.6)</td> </tr>)");
    }
    out << q(R"(<tr ><td width="25%">&nbsp;</td><td width="25%">&nbsp;</td><td width="25%">&nbsp;</td><td width="25%">&nbsp;</td> </tr>)")
        << q(R"(<tr ><td valign="top"><font size="-1">Dealing Office Address of the Member</font></td>)");
    // Without a branch the cell is still written with a blank, since the member's name follows in
    // the same row and would otherwise move one column to the left.
    if (!note.hasBranch)
        out << q("<td>&nbsp;</td>");
    else
        out << q(R"(<td><font size="-1">)") + blankWhenNull(note.branch, "ADD1") + q("<BR>") +
                   blankWhenNull(note.branch, "ADD2") + q("<BR>") + blankWhenNull(note.branch, "ADD3") + q("<BR>") +
                   blankWhenNull(note.branch, "ADD4") + q("</font></TD>");
    // The telephone number is the branch's and falls back to a blank without one. The fax number
    // is read from the company's parameters instead, like the tax and registration numbers after
    // it.
    out << q(R"(<td><font size="-1">Name of the Trading Member</font></td><td><font size="-1">)") +
               blankWhenNull(para, "COMPANY") + q("</font></td></tr>")
        << q(R"(<tr ><td><font size="-1">Tel. No.</font></td> <td><font size="-1">)") +
               (note.hasBranch ? blankWhenNull(note.branch, "PHNOS") : q(" ")) + q("</font></td>")
        << q(R"( <td valign = "Top"><font size="-1">Address of the Trading Member</font></td><td><font size="-1">)") +
               blankWhenNull(para, "CONTADD1") + blankWhenNull(para, "CONTADD2") + q("<BR>") +
               blankWhenNull(para, "CONTADD3") + q("<BR>") + q("</font></td></tr>")
        << q(R"(<tr > <td><font size="-1">Fax no :</font></td><td><font size="-1">)") + blankWhenNull(para, "FAXNO") +
               q("</font></td>")
        << q(R"(<td><font size="-1">Pan No :</font></td> <td><font size="-1">)") + blankWhenNull(para, "PANNO") +
               q("</font></td> </tr>")
        << q(R"(<td><font size="-1">Service Tax Registration No. :</font></td> <td><font size="-1">)") +
               blankWhenNull(para, "STAXREGNO") + q("</font></td> </tr>")
        << q(R"(<tr > <td><font size="-1">Investor Grievance Email ID</font></td> <td>)") +
               blankWhenNull(para, "GREV_EMAIL") + q("</td>")
        << q(R"(<td><font size="-1">SEBI Regn. No. of the Member</font></td> <td><font size="-1">)") +
               blankWhenNull(para, "COSEBIREGNNO") + q("</font></td> </tr>")
        << q(R"( <tr > <td><font size="-1">Names of authorised signatories</font><br></td><td><font size="-1">)") +
               signatories(para) + q("</font></td>")
        << q(R"(<td><font size="-1">Trading Member Code No.</font></td> <td><font size="-1">)") +
               blankWhenNull(para, "NSETRDID") + q("</font></td></tr>");
    // Outside USE the row is written even without a corporate office; its label and value are then
    // both empty. Testing the value first keeps a label from standing alone.
    if (!use) {
        const QString office = nothingWhenNull(para, "CORPORATE_OFFICE");
        out << q(R"(<td><font size="-1">)") + (office.isEmpty() ? QString() : q("Corporate Office Address.")) +
                   q(R"(</font></td> <td><font size="-1">)") + office + q("</font></td></tr>");
    }
    // An invalid trade date prints as nothing after its label, and a valid one with day and month
    // in two digits, so 5 March reads "05-03-" and the year. The compliance officer's details also
    // print nothing when NULL, but here their labels stay.
    out << q(R"(<tr ><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr><tr ><td>&nbsp;</td><td>&nbsp;</td><td >)")
        << q(R"(<center><table valign=bottom border=1 cellspacing=0 cellpadding=0 bordercolor=BLACK style="COLOR:BLACK;font-size:11px;border-collapse:collapse;" width=100%><tr><td  valign=BOTTOM align=LEFT >CONTRACT NOTE NO.  )") +
               escapeHtml(note.contNo) + q("<br> TRADE DATE         ") +
               (note.contDate.isValid() ? note.contDate.toString(q("dd-MM-yyyy")) : QString()) +
               q("<br>Compliance Officer Name : ") + nothingWhenNull(para, "COMP_OFF_NAME") + q("<br>Contact No : ") +
               nothingWhenNull(para, "COMP_OFF_CONT_NO") + q("<br>Email : ") + nothingWhenNull(para, "COMP_OFF_EMAIL") +
               (use ? q("<br>CIN No. : ") : q("<br>CIN No : ")) + nothingWhenNull(para, "CINNO") +
               q("</tr><tr></tr></table></center></td></tr>")
        << q(R"(  <tr ><td><font size="-1">To</font></td><td>&nbsp;</td><td colspan="2">&nbsp;</td></tr>)");
    // Closes the value cell and fills the other two of the four columns, so a client row needs
    // just its label and value.
    const QString rowEnd = q(R"(</font></td><td colspan="2">&nbsp;</td></tr>)");
    out << q(R"( <tr ><td><font size="-1">Name of the Constituent</font></td><td><font size="-1">)") +
               blankWhenNull(party, "PAR_NAME") + rowEnd
        << q(R"( <tr ><td><font size="-1">Address of the Constituent </font></td><td><font size="-1">)") +
               blankWhenNull(party, "PAR_ADD1") + q("<BR>") + blankWhenNull(party, "PAR_ADD2") + q("<BR>") +
               blankWhenNull(party, "PAR_ADD3") + q("<BR>") + blankWhenNull(party, "PAR_ADD4") + q("<BR>") + rowEnd;
    if (!use)
        out << q(R"( <tr ><td><font size="-1">City </font></td><td><font size="-1">)") + blankWhenNull(party, "CITY") +
                   rowEnd
            << q(R"( <tr ><td><font size="-1">State </font></td><td><font size="-1">)") +
                   blankWhenNull(party, "STATE") + rowEnd
            << q(R"( <tr ><td><font size="-1">Pin Code </font></td><td><font size="-1">)") +
                   blankWhenNull(party, "PINCODE") + rowEnd;
    // A client without his exchange code (no settings row, or none stored) shows his own.
    const QString code = note.shortCode.isNull() ? blankWhenNull(party, "PAR_CODE") : blankWhenNull(note.shortCode);
    // The code is the same in both branches, and bold outside USE. The bold form spells out its
    // own row end because rowEnd does not close the bold tag.
    if (use)
        out << q(R"( <tr ><td><font size="-1">Unique Client Code No.</font></td><td><font size="-1">)") + code + rowEnd;
    else
        out << q(R"( <tr ><td><font size="-1">Unique Client Code No.</font></td><td><b><font size="-1">)") + code +
                   q(R"(</font></b></td><td colspan="2">&nbsp;</td></tr>)");
    out << q(R"( <tr ><td><font size="-1">Trading Code No. of the Constituent</font></td><td><font size="-1">)") +
               code + rowEnd
        << q(R"( <tr ><td><font size="-1">PAN of Constituent</font></td><td><font size="-1">)") +
               blankWhenNull(party, "ITAXNO") + rowEnd
        << q(R"( <tr ><td>&nbsp;</td><td>&nbsp;</td><td colspan="2">&nbsp;</td> </tr>)")
        << q(R"( <tr ><td><font size="-1">Sir/ Madam,</font></td><td>&nbsp;</td><td colspan="2">&nbsp;</td></tr>)")
        << q(R"( <tr ><td colspan="4" >)") + q("&nbsp;").repeated(11) +
               q(R"(<font size="-1"> I / We have this day done by your order and on your account the following transactions :</font></td>)")
        << q(R"( </tr><tr ><td colspan="4" >&nbsp;</td></tr></table><br>)");
}

// Writes one row for each trade and a summary whenever the security changes. Only neighbouring
// trades are compared, so the trades must arrive grouped by secName: A, A, B gives two summaries,
// but A, B, A gives three, with A's figures split between two of them.
void OlderNoteLayout::trades(QStringList& out, const ContractNoteData& note, Sums& sums) const {
    const bool nse = variant_ == Variant::Nse;
    out << q(R"( <table valign=top border=1 cellspacing=0 cellpadding=0 bordercolor=BLACK style="font-size:11px;border-collapse:collapse;" width="100%" ><tr style="color:white;font-weight:bold;" bgcolor="BLACK">)")
        << q(R"( <td width=7% align="center">Order No.</td><td width=7% align="center">Order Time</td><td width=7% align="center">Trade No.</td><td width=7% align="center">Trade Time</td>)")
        << (nse ? q(R"( <td width=20% align="center">Security(Contracts Description)</td><td width=7% align="center">Quantity</td><td width=5% align="center">Buy / Sell</td><td width=7% align="center">Gross Rate per Security (Rs.)</td>)")
                : q(R"( <td width=20% align="center">Contract Description</td><td width=7% align="center">Quantity</td><td width=5% align="center">Buy / Sell</td><td width=7% align="center">Gross Rate per Contract (Rs.)</td>)"))
        << (nse ? q(R"( <td width=7% align="center">Total</td><td width=7% align="center">Brokerage* (Total)(Rs.)</td><td width=7% align="center">Service Tax* (Total)(Rs.)</td><td width=7% align="center">Total (inclusive / net of brokerage & service tax) (Rs)</td></tr>)")
                : q(R"( <td width=7% align="center">Total (Rs.)</td><td width=7% align="center">Brokerage* (Total)(Rs.)</td><td width=7% align="center">Service Tax* (Total)(Rs.)</td><td width=7% align="center">Total (inclusive / net of brokerage & service tax) (Rs)</td></tr>)"));

    // Figures of the current security alone. The summary prints them and sets them back to zero,
    // while the note's own totals in sums run on through all the trades.
    double buyQty = 0, buyValue = 0, sellQty = 0, sellValue = 0;
    // Captures the figures by reference, so each call sees what has been added since the last one.
    // The net quantity and net value are taken from magnitudes and so do not depend on the signs
    // the sums carry: 1010 bought and 1200 sold give a net value of 190.
    const auto summary = [&] {
        out << q(R"(<tr style="font-size:11px;COLOR:BLACK;">)")
            << q(R"(     <td ROWSPAN = "2" align="left" >Scrip Summary</td>)")
            << q(R"(     <td COLSPAN = "2" align="left" >Buy Qty.  )") + plainForm(buyQty) +
                   q(R"(</tD><td COLSPAN = "2" align="left" >  Buy Value  )") + plainForm(-buyValue) + q("</td>")
            << q(R"(     <td align="left" >Net Qty. </tD><td COLSPAN = "3" align="left" >)") +
                   plainForm(std::fabs(buyQty) - std::fabs(sellQty)) + q(" </td>")
            << q(R"(     <td rowspan = "2" align="left" > </td>)")
            << q(R"(     <td rowspan = "2"  align="left" > </td>)")
            << q(R"(     <td rowspan = "2" align="left" > </td>)") << q("</tr>")
            << q(R"(<tr style="font-size:11px;COLOR:BLACK;">)")
            << q(R"(     <td COLSPAN = "2" align="left" >Sell Qty.  )") + plainForm(sellQty) +
                   q(R"(</tD><td COLSPAN = "2" align="left" >  Sell Value  )") + plainForm(-sellValue) + q("</td>")
            << q(R"(     <td  align="left" >Net Value. </TD><td COLSPAN = "3" align="left" >)") +
                   plainForm(std::fabs(sellValue) - std::fabs(buyValue)) + q("</td>")
            << q("</tr>");
        // Without this reset the next security's summary would include the figures of this one.
        buyQty = buyValue = sellQty = sellValue = 0;
    };
    const QString left = q(R"(      <td align="left" >)"), right = q(R"(      <td align="right" >)"), end = q("</td>");
    // Null until a trade has been written, which keeps the first trade from setting off a summary
    // with nothing in it.
    QString previous;
    for (const NoteTrade& t : note.trades) {
        // The summary belongs to the trades already written, so it has to come before this trade
        // is added to the figures.
        if (!previous.isNull() && previous != t.secName)
            summary();
        const double brokerage = t.brokerage.toDouble();
        // Brokerage is subtracted whichever side the trade is on: a total of 1000 with brokerage
        // 10 gives 990, and a total of -1000 gives -1010.
        const double value = roundDecimal(t.total - brokerage, 6);
        // The match is exact, and a trade with any other text here is counted as a sale.
        if (t.buySale == QLatin1String("BUY")) {
            addTo(buyQty, t.quantity);
            addTo(buyValue, value);
            addTo(sums.noteBuyValue, value);
        } else {
            addTo(sellQty, t.quantity);
            addTo(sellValue, value);
            addTo(sums.noteSellValue, value);
        }
        out << q(R"(<tr style="font-size:11px;COLOR:BLACK;">)") << left + blankWhenNull(t.orderNo) + end
            << left + blankWhenNull(t.orderTime) + end << left + blankWhenNull(t.tradeNo) + end
            << right + blankWhenNull(t.tradeTime) + end << left + q("&nbsp;") + escapeHtml(t.secName) + end
            << right + plainForm(t.quantity) + end << right + t.buySale + end << right + pointForm(t.price, 4) + end
            << right + pointForm(t.total, 2) + end << right + pointForm(t.brokerage, 2) + end;
        // USE leaves the last two cells empty but still writes them, so each row keeps the twelve
        // columns of the head.
        if (variant_ == Variant::Use) {
            out << q(R"(      <td align="left" ></td>)") << q(R"(      <td align="right" ></td>)");
        } else {
            // The tax worked out here is for display in the trade's row and is not added to sums;
            // the note's service tax is deducted later from the bill's own figures. With a total
            // of 1000, brokerage 10 and tax 1.2 the last cell shows 988.8.
            const double tax = tradeServiceTax(brokerage, note.staxRate);
            out << q(R"(      <td align="right" > )") + plainForm(tax) + q(" </td>")
                << right + pointForm(t.total - brokerage - tax, 2) + end;
        }
        out << q("</tr>");
        previous = t.secName;
        // The gross total goes in here and the brokerage is gathered beside it. Adding the value
        // less brokerage instead would take the brokerage off twice, as it is deducted after the
        // loop.
        addTo(sums.netDue, t.total);
        addTo(sums.brokerage, brokerage);
    }
    // The brokerage leaves the net amount at this one place, so the charges print their brokerage
    // row without deducting it.
    addTo(sums.netDue, -sums.brokerage);
    // No change of name follows the last security, so its summary is written here. A note without
    // trades also gets one, with all its figures zero.
    summary();
    out << q("</TABLE>");
}

// Prints the bill's charges and lowers sums.netDue by each one, then closes with the net amount. A
// charge that is printed must also be deducted, or the rows and the net amount no longer agree;
// the brokerage row is the exception, as the trades have already taken it off.
void OlderNoteLayout::charges(QStringList& out, const ContractNoteData& note, const NoteOptions& options,
                              Sums& sums) const {
    // True for both variants other than USE: they also print the note's buy, sale and net values,
    // and the further charges below the fixed rows.
    const bool older = variant_ != Variant::Use;
    const NoteBills& bills = note.bills;
    const QString tableLine = q(
        R"(<table width=50% align=center border=0 cellspacing=0 cellpadding=0 bordercolor=maroon style="font-size:11px;COLOR:BLACK;border-collapse:collapse;">)");
    out << q("<table border=0 cellspacing=0 cellpadding=0 width=100%><tr><td width=66%>&nbsp;</td></tr></table>")
        << q(R"(<table border=0 cellspacing=0 cellpadding=0 width=100%><tr style="font-size:10px;COLOR:BLACK;"><td colspan=12><b>OTHER STATUTORY LEVIES (as applicable)   :</b></td></tr></table>)")
        << tableLine;
    // These values are less brokerage but before the charges, so the net value here is not the net
    // amount at the foot. It is the size of the sales less that of the purchases: 1200 against
    // 1010 gives 190.
    if (older)
        out << tableLine
            << q("<tr><td width=35%>Total Buy Value.</td><td>") + plainForm(-sums.noteBuyValue) +
                   q("</td><TD width=25%>Total Sale Value.</TD><td align=right width=15%> ") +
                   plainForm(-sums.noteSellValue) + q(" </td></tr>")
            << q("</table>") << tableLine
            << q("<tr><td width=40%>Total Net Value</td><TD>Rs.</TD><td align=right width=15%>") +
                   plainForm(std::fabs(sums.noteSellValue) - std::fabs(sums.noteBuyValue)) + q("</td></tr>")
            << q("</table>") << QString() << tableLine;
    const QString cell = q("</td><TD>Rs.</TD><td align=right width=15%>");
    // Taken from the bills and not from sums.brokerage, which the trades added up. A NULL sum
    // prints a blank.
    const QVariant brokerage = bills.sum("BROK");
    out << q("<tr><td width=40%>Total Brokerage") + cell +
               (brokerage.isNull() ? q(" ") : zeroPointForm(brokerage.toDouble())) + q("</td></tr>");
    // The label serves two rows, the charge and the service tax on it. It falls back to the fixed
    // text when the parameter is NULL or empty.
    const QString stampLabel = nothingWhenNull(note.para, "STAMPDUTYNARR").isEmpty()
                                   ? q("OTHER CHARGES ")
                                   : nothingWhenNull(note.para, "STAMPDUTYNARR");
    // These five rows are printed whatever their amount, unlike the further charges below, which
    // appear only when they are not zero.
    const std::pair<QString, const char*> rows[] = {
        {q("Service Tax On Brok."), "STAX"},
        {q("Transaction Tax"), "NSETAX"},
        {q("Service Tax on Transaction Tax"), "STAX_TURN"},
        {stampLabel, "STAMP"},
        {q("Service Tax on ") + stampLabel, "STAX_STAMP"},
    };
    for (const auto& [label, column] : rows) {
        const QVariant amount = bills.sum(column);
        out << q("<tr><td width=40%>") + label + cell + plainOrBlank(amount) + q("</td></tr>");
        // A NULL amount reads as 0 and changes nothing. Starting from 990, a service tax of 1.2
        // and a stamp charge of 0.8 leave 988.
        addTo(sums.netDue, -amount.toDouble());
    }
    // USE neither prints nor deducts what follows, so its computed net amount rests on the trades
    // and the five rows above.
    if (older) {
        struct OtherCharge {
            const char *column, *taxColumn, *narration, *fallback;
        };
        const OtherCharge others[] = {{"TAX1", "STAX_TAX1", "TAX1NARR", "Clearing Charges"},
                                      {"TAX2", "STAX_TAX2", "TAX2NARR", "Other Charges"}};
        for (const OtherCharge& other : others) {
            const double amount = bills.sum(other.column).toDouble();
            // NULL and zero are treated alike here: no row, no deduction, and the tax column for
            // this charge is not looked at either.
            if (amount == 0)
                continue;
            const QString label = chargeLabel(note.para, other.narration, other.fallback);
            out << chargeRow(label, amount);
            addTo(sums.netDue, -amount);
            // The service tax on a charge the bill does not carry is not the note's.
            if (const double tax = bills.sum(other.taxColumn).toDouble(); tax != 0) {
                out << chargeTaxRow(label, tax);
                addTo(sums.netDue, -tax);
            }
        }
        // Each entry stands by itself, so the service tax on TAX3 is printed and deducted even
        // when TAX3 is zero, unlike the taxes on the two charges above.
        for (const ExtraCharge& extra : kExtraCharges) {
            const double amount = bills.sum(extra.column).toDouble();
            if (amount == 0)
                continue;
            const QString label = chargeLabel(note.para, extra.narrationColumn, extra.label);
            // Compares the text of the column name, not the pointers, as equal literals need not
            // share an address.
            out << (QLatin1String(extra.column) == QLatin1String("STAX_TAX3") ? chargeTaxRow(label, amount)
                                                                              : chargeRow(label, amount));
            addTo(sums.netDue, -amount);
        }
    }
    // With either option the ledger's figure replaces the computed one. The charge rows above are
    // printed all the same, so they need not add up to the amount shown.
    const bool fromLedger = options.ledgerNet || options.broughtCarried;
    const QVariant amount = fromLedger ? note.ledgerNet : QVariant(sums.netDue);
    // The figure keeps its sign, but the words are made from its magnitude: -988 is spelled out
    // like 988. Both go through plainForm, so they agree in their decimals. When the ledger has no
    // figure the amount is left empty and the words are those for zero.
    out << q("<tr><td width=40%><B>Net Amount Due to Us/You </B></td><TD><b>Rs.</b></TD><td align=right "
             "width=15%><B>") +
               (amount.isNull() ? QString() : plainForm(amount.toDouble())) + q("<B></td></tr>")
        << q("<tr><td align=right width=15% colspan=3><B>") + amountInWords(plainForm(std::fabs(amount.toDouble()))) +
               q("<B></td></tr>")
        << q("</Table>");
}

}  // namespace velto::contracts
