/*
 * Builds a custodian's contract note as HTML lines appended to one list from top to bottom: frame,
 * head, trade table, bill and closing. A CustodianNoteDesign, usually from forLayout, picks the
 * head, the headings, the way figures are netted and the closing text. writeTrades goes over the
 * note's lines and returns the day's buy, sale and net values as text; writeBill prints them above
 * the charges, so the trades have to be written before the bill. Amounts follow the sign of
 * CustodianLine::total(), negative for a purchase, and are turned round only where they are
 * printed.
 */
#include "CustodianNoteDocument.h"

#include "CustodianBoxedHead.h"
#include "CustodianSegmentSections.h"
#include "common/AmountWords.h"
#include "common/Rounding.h"
#include "contracts/NoteEncoding.h"
#include "contracts/NoteNumbers.h"
#include "contracts/NoteSections.h"
#include "contracts/NoteValues.h"

#include <cmath>

namespace velto::contracts::custodian {

namespace {

// Takes literals that are markup already and escapes nothing, so the note's own strings, such as
// the client's code, go through escapeHtml before they are joined to them.
QString q(const char* text) { return QString::fromUtf8(text); }

// The ampersands are escaped here because q() writes the names as they stand. The order matters:
// registrationColumn returns positions in this array, and the loops that fill the rows under these
// headings count to ten. A segment added or moved here needs both changed with it.
const char* const kSegments[] = {"NSE CM", "NSE F&amp;O", "NSE CD",       "BSE CM",  "BSE F&amp;O",
                                 "BSE CD", "MSEI CM",     "MSEI F&amp;O", "MSEI CD", "USE CD"};

// The column of the registration row that shows the exchange's number.
int registrationColumn(const QString& exchange) {
    // Positions count from 0 in kSegments, so 2 is the third heading, "NSE CD".
    if (exchange == QLatin1String("NSE"))
        return 2;
    if (exchange == QLatin1String("BSE"))
        return 5;
    // The headings have none of this name; the number goes under position 8, "MSEI CD".
    if (exchange == QLatin1String("MCX"))
        return 8;
    if (exchange == QLatin1String("USE"))
        return 9;
    // No column has this position, so a note of another exchange prints NA in all ten cells.
    return -1;
}

// Opens the document up to and including the body tag. The border and font rules for tables and
// cells are written only for notes without a segment; cells of their head that want no border
// switch it off in their own style.
void writeFrame(QStringList& out, const CustodianNoteDesign& design) {
    if (design.segment) {
        out << noteStart() << noteHead("Currency Segment") + q("</HEAD>") << q(R"(<BODY BORDER =0 bgcolor="#9EDAF8">)");
        return;
    }
    out << noteStart() << noteHead("Contract Note") << q("<style>")
        << q("table{border:1px solid #993300; border-collapse:collapse;}")
        << q("td{font-family:Verdana, Arial, Helvetica, sans-serif; font-size:10px;border:1px solid #000000;}")
        << q("th{border:1px solid #000000; font-size:11px;font-family:Verdana, Arial, Helvetica, sans-serif;}")
        << q("</style>") << q("</HEAD>") << q(R"(<BODY BORDER =0 bgcolor="#fffff">)");
}

// Writes the head of the notes that have no segment wording: the member's masthead, the
// registration numbers, the note's number and date with the client's particulars, and the
// salutation. The contract number is a parameter beside the note because a day-wide note passes an
// empty one, which leaves a blank cell.
void writeHeading(QStringList& out, const CustodianNote& note, const QVariantMap& para,
                  const CustodianNoteOptions& options, const QString& contractNo) {
    const QVariantMap& p = note.party;
    const QVariantMap& o = note.office;
    // The title stands above the head's table, where readers drew it when
    // older versions wrote it into a table row of its own.
    out << (options.contractNoteOnly
                ? q(R"(<div align="center"><font size="+1"><b>CONTRACT NOTE</b></font></div>)")
                : q(R"(<div align="center"><font size="+1"><b>CONTRACT NOTE CUM BILL</b></font></div>)"));
    // The masthead is a table nested in the first cell of this one. The compliance officer and the
    // dealing office follow as rows of the outer table, so the inner table has to be closed before
    // them.
    out << q(R"(<table width="100%" >)") << q("<tr>") << q(R"(<td align="center" valign="top">)")
        << q(R"(<table width="100%" border="0" cellspacing="0" cellpadding="0" style="border:0px;">)") << q("<tr>")
        << q(R"(<td width="19%" rowspan="2" valign="top" style="border:0px;">)") +
               imageTag(q(R"(<img width="75" height="75"  align="left" src=")"), options.logoImage, q(R"(">)")) +
               q("</td>")
        << q(R"(<td width="18%" style="border:0px;" >&nbsp;</td>)")
        << q(R"(<td colspan="2" align="left" style="border:0px;"><font size="+1"><b>)") +
               blankWhenNull(para, "COMPANY") + q("</b></font></td>")
        << q(R"(<td align="rigth" style="border:0px;" rowspan="2">)") +
               imageTag(q(R"(<img align=right src=")"), options.regulatorLogoImage, q(R"(" height=75 width=75>)")) +
               q("</td>")
        << q("</tr>") << q("<tr>") << q(R"(<td width="18%" style="border:0px;">&nbsp;</td>)")
        << q(R"(<td width="60%" style="border:0px;">)")
        << q("<div><b>ADDRESS : </b>") + blankWhenNull(para, "CONTADD1") + q(",") + blankWhenNull(para, "CONTADD2") +
               q(",") + blankWhenNull(para, "CONTADD3") + q("</div>")
        << q("<div><b>TELEPHONE NO : </b>") + blankWhenNull(para, "PHNOS") + q("</div>")
        << q("<div><b>FAX NO : </b>") + blankWhenNull(para, "FAXNO") + q("</div>")
        << q("<div><b>CIN NO. : </b>") + blankWhenNull(para, "CINNO") + q("</div> </td>") << q("</tr>") << q("</table>")
        << q("</td>") << q("</tr>") << q("<tr>") << q(R"(<td align="center">)")
        << q("<b>NAME OF COMPLIANCE OFFICER : </b>") + nothingWhenNull(para, "COMP_OFF_NAME") + q("<b> EMAIL : </b>") +
               nothingWhenNull(para, "COMP_OFF_EMAIL")
        << q("<b> TELEPHONE NO. : </b>") + nothingWhenNull(para, "COMP_OFF_CONT_NO") +
               q("<b> EMAIL ID FOR INVESTOR COMPLAINT : </b> ") + blankWhenNull(para, "GREV_EMAIL")
        << q("</td>") << q("</tr>") << q("<tr>") << q(R"(<td align="center">)")
        << q("<b>DEALING OFFICES ADDRESS : </b>") + blankWhenNull(o, "ADD1") + q(",") + blankWhenNull(o, "ADD2") +
               q(",") + blankWhenNull(o, "ADD3") + q(",") + blankWhenNull(o, "ADD4") + q("<b> TELEPHONE NO : </b> ") +
               blankWhenNull(o, "PHNOS")
        << q("<b> FAX NO : </b>") + blankWhenNull(o, "FAX") << q("</td>") << q("</tr>") << q("</table>") << q("<br />");

    out << q(R"(<table width="100%"  cellspacing="0" cellpadding="0">)") << q("<tr>");
    for (const char* segment : kSegments)
        out << q("<td><b>SEBI REG.NO.(") + q(segment) + q(")</b></td>");
    out << q("</tr>") << q("<tr>");
    // At most one of the ten cells carries the member's number. For NSE the position is 2: two NA
    // cells, then COSEBIREGNNO, then seven more NA cells.
    const int registered = registrationColumn(note.exchange);
    for (int c = 0; c < 10; ++c)
        out << (c == registered ? q("<td>") + nothingWhenNull(para, "COSEBIREGNNO") + q("</td>") : q("<td>NA</td>"));
    out << q("</tr>") << q("</table>") << q("<br />");

    // This table is seven cells wide. The trade date's heading and value span two rows, so the
    // settlement date row writes only its own heading and four blanks, and the client's row writes
    // two cells and five blanks.
    out << q(R"(<table width="100%"  cellspacing="0" cellpadding="0" >)") << q("<tr>")
        << q(R"(<th scope="col">CONTRACT NOTE NO.</th>)")
        << q(R"(<td scope="col">)") + (contractNo.isEmpty() ? q(" ") : escapeHtml(contractNo)) + q("</td>")
        << q(R"(<th scope="col">&nbsp;</th>)") << q(R"(<th scope="col">NSE CM</th>)")
        << q(R"(<th scope="col">BSE CM</th>)") << q(R"(<th scope="col">MSEI CM</th>)")
        << q(R"(<th scope="col">F&amp;O</th>)") << q("</tr>") << q("<tr>")
        << q(R"(<th rowspan="2" scope="row">TRADE DATE</th>)")
        << q(R"(<td rowspan="2">)") + note.day.toString(QStringLiteral("dd-MM-yyyy")) + q("</td>")
        << q("<th>SETTLEMENT NO.</th>");
    for (int i = 0; i < 4; ++i)
        out << q("<td>&nbsp;</td>");
    out << q("</tr>") << q("<tr>") << q("<th>SETTLEMENT DATE</th>");
    for (int i = 0; i < 4; ++i)
        out << q("<td>&nbsp;</td>");
    // Labels and values sit in two cells and line up only by their line breaks: name, address,
    // PAN, UCC and back office code take one line each in both. A line added to one cell needs its
    // partner in the other.
    out << q("</tr>") << q("<tr>") << q(R"(<td scope="row" align="left">)") << q("Name of the Client<br />")
        << q("Address of the Client<br />") << q("PAN of Client<br />") << q("UCC of Client<br />")
        << q("Trading Back office code*</td>")
        << q("<td>") + nothingWhenNull(p, "PAR_NAME") + q("<br />") + blankWhenNull(p, "PAR_ADD1") + q(",") +
               blankWhenNull(p, "PAR_ADD2") + q(",") + blankWhenNull(p, "PAR_ADD3") + q(",") +
               blankWhenNull(p, "PAR_ADD4") + q(",") + blankWhenNull(p, "CITY") + q(",") + blankWhenNull(p, "STATE") +
               q("<br />")
        << nothingWhenNull(p, "ITAXNO") + q("<br />") + escapeHtml(note.shortCode) + q("<br />") +
               escapeHtml(note.client) + q("</td>");
    for (int i = 0; i < 5; ++i)
        out << q("<td>&nbsp;</td>");
    out << q("</tr>") << q("</table>") << q("<br />");

    out << q(R"(<table width="100%"  cellspacing="0" cellpadding="0">)") << q("<tr>") << q("<td>&nbsp;</td>");
    for (const char* segment : kSegments)
        out << q("<td>") + q(segment) + q("</td>");
    out << q("</tr>") << q("<tr>") << q("<td>*Trading/ Back Office Code (If Different from UCC)</td>");
    // One blank for each name in kSegments; the label cell before them stands under the empty
    // first heading.
    for (int i = 0; i < 10; ++i)
        out << q("<td>&nbsp;</td>");
    out << q("</tr>") << q("</table>") << q("<br />");

    out << q(R"(<table border=0 style="border-collapse: collapse" width=100%>)") << q("<tr>")
        << q(R"(<td align="LEFT">)") << q("<b>Sir/Madam</b>") << q("</td>") << q("</tr>") << q("<tr>")
        << q(R"(<td align="LEFT">)")
        << q("<b>I/We have this day done by your order and on your account the following transactions:</b>")
        << q("</td>") << q("</tr>") << q("</table>") << q("<br/>");
}

// A null amount counts as 0 in the figures. Where a missing amount has to look different from 0,
// writeTrades and sumOf test the variant itself.
double orZero(const QVariant& v) { return v.isNull() ? 0 : v.toDouble(); }

// The custodial levies of a line beside its brokerage and service tax.
double levies(const CustodianLine& line) { return line.transaction + line.sebi + line.stamp + line.transactionTax; }

// A bought or sold quantity cell: the line's quantity on its side, else 0.
QString quantityIf(const CustodianLine& line, const char* side) {
    // The quantity is passed on with its sign, so a sale of 4 is formatted from -4 in the sold
    // cell while its bought cell shows 0.
    return line.buySale == QLatin1String(side) ? plainForm(line.quantity) : q("0");
}

// The running figures of the trade table.
struct Running {
    // The quantities and values cover one scrip and go back to 0 after its summary, while the two
    // nets run on through the whole note. Quantities are signed as in the lines, so a sold
    // quantity is held as a negative number.
    double buyQty = 0, sellQty = 0, buyValue = 0, sellValue = 0, buyNet = 0, sellNet = 0;
};

// Closes a scrip with two summary rows. Values are turned round for print: a purchase of 10 at
// 82.5 without charges is held as -825 and shows as 825, and a sale shows as negative. The net
// figures compare sizes instead, because the two sides have opposite signs: 10 bought and -4 sold
// give a net quantity of 6, and the net value is positive when sales exceed purchases.
void writeScripSummary(QStringList& out, const Running& r) {
    out << q(R"(<tr style="font-size:11px;COLOR:BLACK;">)")
        << q(R"(     <td ROWSPAN = "2" align="left" >Scrip Summary</td>)")
        << q(R"(     <td COLSPAN = "2" align="left" >Buy Qty.  )") + plainForm(r.buyQty) +
               q(R"(</tD><td COLSPAN = "2" align="left" >  Buy Value  )") + plainForm(-r.buyValue) + q("</td>")
        << q(R"(     <td align="left" >Net Qty. </tD><td COLSPAN = "3" align="left" >)") +
               plainForm(std::abs(r.buyQty) - std::abs(r.sellQty)) + q(" </td>")
        << q(R"(     <td rowspan = "2" align="left" > </td>)") << q(R"(     <td rowspan = "2"  align="left" > </td>)")
        << q(R"(     <td rowspan = "2" align="left" > </td>)") << q("</tr>")
        << q(R"(<tr style="font-size:11px;COLOR:BLACK;">)")
        << q(R"(     <td COLSPAN = "2" align="left" >Sell Qty.  )") + plainForm(r.sellQty) +
               q(R"(</tD><td COLSPAN = "2" align="left" >  Sell Value  )") + plainForm(-r.sellValue) + q("</td>")
        << q(R"(     <td  align="left" >Net Value. </TD><td COLSPAN = "3" align="left" >)") +
               plainForm(std::abs(r.sellValue) - std::abs(r.buyValue)) + q("</td>")
        << q("</tr>");
}

// The trade table; what it returns is the day's values that head the charges.
ChargesBlock::DayValues writeTrades(QStringList& out, const CustodianNote& note, const CustodianNoteDesign& design) {
    out << q(R"( <table valign=top border=1 cellspacing=0 cellpadding=0 bordercolor=BLACK style="font-size:11px;border-collapse:collapse;" width="100%" ><tr style="color:white;font-weight:bold;" bgcolor="BLACK">)")
        << q(R"( <td width=7% align="center">Order No.</td><td width=7% align="center">Order Time</td><td width=7% align="center">Trade No.</td><td width=7% align="center">Trade Time</td>)");
    // Either set brings the headings to twelve, which is also the number of cells in a line's row
    // and the width that the summary rows reach with their spans.
    if (note.exchange == QLatin1String(design.tradeHome))
        out << q(R"( <td width=20% align="center">Contract Description </td><td width=7% align="center">Quantity Bought for you </td><td width=5% align="center">Quantity Sold for you</td><td width=7% align="center">Gross Rate per Unit (Rs.)</td>)")
            << q(R"( <td width=7% align="center">Gross Total (Rs.)</td><td width=7% align="center">Brokerage* (Total)(Rs.)</td><td width=7% align="center">Service Tax* (Total)(Rs.)</td><td width=7% align="center">Net Total (Rs)</td></tr>)");
    else
        out << q(R"( <td width=20% align="center">Contract Description</td><td width=7% align="center">Quantity</td><td width=5% align="center">Buy / Sell</td><td width=7% align="center">Gross Rate per Contract (Rs.)</td>)")
            << q(R"( <td width=7% align="center">Total (Rs.)</td><td width=7% align="center">Brokerage* (Total)(Rs.)</td><td width=7% align="center">Service Tax* (Total)(Rs.)</td><td width=7% align="center">Total (inclusive / net of brokerage & service tax) (Rs)</td></tr>)");
    Running r;
    QString previous;
    for (const CustodianLine& line : note.lines) {
        const QString secName = line.secName();
        // A summary is due when the contract changes, so lines of one contract have to stand
        // together; one that came back later would get a second summary. Before the first line
        // there is no name to compare and nothing to sum up.
        if (!previous.isEmpty() && previous != secName) {
            writeScripSummary(out, r);
            // Only the scrip's figures start again. The nets stay, because the last column and the
            // day-wide totals need them over all lines.
            r.buyQty = r.sellQty = r.buyValue = r.sellValue = 0;
        }
        const double brokerage = orZero(line.brokerage);
        // Charges are subtracted on both sides, so they make a purchase dearer and a sale smaller:
        // with brokerage of 5, -800 becomes -805 and 800 becomes 795. Without netOfLevies the
        // value also bears the levies and the GST, so the same sale with levies of 2 and GST of 1
        // has a value of 792.
        const double value = design.netOfLevies
                                 ? line.total() - brokerage
                                 : line.total() - brokerage - line.transaction - line.sebi - line.stamp -
                                       line.transactionTax - line.cgst - line.sgst - line.igst - line.utt;
        // With netOfLevies the net goes on from the value and takes off service tax and levies.
        // Otherwise it starts from the total again and bears the brokerage and the four brok
        // amounts alone: a sale of 800 with brokerage of 5 and 0.45 each of brokCgst and brokSgst
        // nets 794.10.
        const double net = design.netOfLevies ? value - orZero(line.serviceTax) - levies(line)
                                              : line.total() - brokerage - line.brokCgst - line.brokSgst -
                                                    line.brokIgst - line.brokUtt;
        // Anything but exactly "BUY" is counted on the sale side.
        const bool buy = line.buySale == QLatin1String("BUY");
        if (buy) {
            r.buyQty += line.quantity;
            r.buyValue += value;
            r.buyNet += net;
        } else {
            r.sellQty += line.quantity;
            r.sellValue += value;
            r.sellNet += net;
        }
        const QString left = q(R"(      <td align="left" >)");
        const QString right = q(R"(      <td align="right" >)");
        // The order and trade cells stay blank, since a line can gather several charge rows. A
        // missing brokerage leaves its cell empty, while a missing service tax shows 0. The last
        // cell is the running net of the line's side, not the line's own net: purchases netting
        // -805 and -403 show -805 and then -1208.
        out << q(R"(<tr style="font-size:11px;COLOR:BLACK;">)") << left + q(" </td>") << left + q(" </td>")
            << left + q(" </td>") << right + q(" </td>")
            << q(R"(      <td align="left" >&nbsp;)") + escapeHtml(secName) + q("</td>")
            << right + (design.boughtAndSold ? quantityIf(line, "BUY") : plainForm(line.quantity)) + q("</td>")
            << right + (design.boughtAndSold ? quantityIf(line, "SELL") : escapeHtml(line.buySale)) + q("</td>")
            << right + pointForm(line.rate ? QVariant(*line.rate) : QVariant(), 4) + q("</td>")
            << right + pointForm(line.total(), 2) + q("</td>")
            << right + (line.brokerage.isNull() ? QString() : zeroPointForm(brokerage)) + q("</td>")
            << q(R"(      <td align="right" > )") +
                   (line.serviceTax.isNull() ? q("0") : zeroPointForm(line.serviceTax.toDouble())) + q(" </td>")
            << right + pointForm(buy ? r.buyNet : r.sellNet, 2) + q("</td>") << q("</tr>");
        previous = secName;
    }
    // The loop writes a summary only when another contract begins, so the last contract is still
    // open here.
    writeScripSummary(out, r);
    out << q("</TABLE>");

    // Signs are turned as in the scrip summary, so purchases come out positive. The values cover
    // only the lines since the contract last changed; a day-wide note, which can hold many
    // contracts, therefore uses the nets, which are never reset. Nets of -805 and 900 give 805,
    // -900 and a net of 95.
    const double buyTotal = design.dayWide ? -r.buyNet : -r.buyValue;
    const double saleTotal = design.dayWide ? -r.sellNet : -r.sellValue;
    const double netTotal =
        design.dayWide ? std::abs(r.sellNet) - std::abs(r.buyNet) : std::abs(r.sellValue) - std::abs(r.buyValue);
    return {zeroPointForm(buyTotal), zeroPointForm(saleTotal), pointForm(netTotal, 2)};
}

// A summary row's value: "0.00", or one blank when there is none.
QString amountOrBlank(const std::optional<double>& value) { return value ? zeroPointForm(*value) : q(" "); }

// The sum of a column over the note's lines; none when every line lacks it.
std::optional<double> sumOf(const QList<CustodianLine>& lines, QVariant CustodianLine::*column) {
    // Stays without a value until a line has the amount, so that a column missing throughout
    // prints blank while amounts adding up to 0 print "0.00".
    std::optional<double> sum;
    for (const CustodianLine& line : lines)
        if (!(line.*column).isNull())
            sum = sum.value_or(0) + (line.*column).toDouble();
    return sum;
}

// The type of the member pointer selects this overload for the plain number fields. They have no
// missing state, so the result is a number even when there are no lines.
double sumOf(const QList<CustodianLine>& lines, double CustodianLine::*column) {
    double sum = 0;
    for (const CustodianLine& line : lines)
        sum += line.*column;
    return sum;
}

// Gathers the charges, from the day's sums on a day-wide note and from the lines on any other, and
// hands them to writeChargesBlock with the values that writeTrades returned. The optionals keep a
// missing charge apart from one of 0 until amountOrBlank prints it.
void writeBill(QStringList& out, const CustodianNote& note, const CustodianNoteDesign& design,
               const ChargesBlock::DayValues& dayValues) {
    std::optional<double> brokerage, serviceTax, transaction, sebi, stamp;
    double gst[4] = {};
    double net = 0;
    if (design.dayWide) {
        const CustodianDaySums& s = note.sums;
        brokerage = s.brokerage;
        // The "Service Tax" row carries the transaction tax too, as in the other branch; the row
        // labelled "Transaction Tax" prints the transaction field.
        serviceTax = s.serviceTax + s.transactionTax;
        transaction = s.transaction;
        sebi = s.sebi;
        // An amount from the ledger takes the place of the charge rows' stamp duty in this row.
        // The net below comes from debit and does not change with it.
        stamp = note.ledgerStamp.value_or(s.stamp);
        // The order CGST, SGST, IGST, UTT has to match the labels array further down, which names
        // the rows by the same index.
        gst[0] = s.cgst, gst[1] = s.sgst, gst[2] = s.igst, gst[3] = s.utt;
        net = s.debit;
    } else {
        // A contract number's same-day and normal quantities are two lines
        // of one note: its levies and its net are theirs together.
        brokerage = sumOf(note.lines, &CustodianLine::brokerage);
        // The transaction tax is added only where at least one line has a service tax; when all
        // lines lack it, the row stays blank.
        if (const auto tax = sumOf(note.lines, &CustodianLine::serviceTax))
            serviceTax = *tax + sumOf(note.lines, &CustodianLine::transactionTax);
        transaction = sumOf(note.lines, &CustodianLine::transaction);
        sebi = sumOf(note.lines, &CustodianLine::sebi);
        stamp = sumOf(note.lines, &CustodianLine::stamp);
        gst[0] = sumOf(note.lines, &CustodianLine::cgst);
        gst[1] = sumOf(note.lines, &CustodianLine::sgst);
        gst[2] = sumOf(note.lines, &CustodianLine::igst);
        gst[3] = sumOf(note.lines, &CustodianLine::utt);
        net = sumOf(note.lines, &CustodianLine::debit);
    }
    // Replaces the net summed from debit. A sale of 800 with brokerage of 5 and levies of 2 comes
    // to 793; CGST and SGST of 0.50 each bring it to 792 when gstRows is set, and it stays 793
    // when it is not.
    if (design.netOfLevies) {
        // The gross of the trades less everything charged on them, each
        // GST part only where its row is printed.
        net = 0;
        for (const CustodianLine& line : note.lines)
            net += line.total() - orZero(line.brokerage) - orZero(line.serviceTax) - levies(line);
        for (const double part : gst)
            if (design.gstRows && part > 0)
                net -= part;
    }
    ChargesBlock block;
    block.heading =
        R"(<table border=0 cellspacing=0 cellpadding=0 width=100%><tr style="font-size:10px;COLOR:BLACK;"><td colspan=12><b>OTHER LEVIES, (AS APPLICABLE)     : </b></td></tr></table>)";
    block.dayValues = dayValues;
    // The pairs refer to the optionals above and do not copy them, so the array must not outlive
    // them. Its order is the order of the printed rows.
    const std::pair<const char*, const std::optional<double>&> rows[] = {{"Total Brokerage", brokerage},
                                                                         {"Service Tax", serviceTax},
                                                                         {"Transaction Tax", transaction},
                                                                         {"SEBI Tax", sebi},
                                                                         {"Stamp Duty", stamp}};
    for (const auto& [label, amount] : rows)
        block.charges << chargeLine(q(label), amountOrBlank(amount));
    const char* const labels[] = {"CGST", "SGST", "IGST", "UTT"};
    // A part of 0 or less gets no row, and with gstRows off the loop ends before its first pass.
    // The condition is the one used for the net above, so that a GST part taken off there is also
    // shown here; change the two together.
    for (int i = 0; i < 4 && design.gstRows; ++i)
        if (gst[i] > 0)
            block.charges << chargeLine(q(labels[i]), zeroPointForm(gst[i]));
    // The custodian's note names no direction and prints the net with its sign.
    block.dueTo = q("Us/You");
    // The block takes the net as text and as a number. Both are set from the same variable so that
    // they agree.
    block.netFigure = zeroPointForm(net);
    block.net = net;
    writeChargesBlock(out, block);
}

// Ends the note with the legal text, the place and date, and the signature. The table opened first
// is still open when writeSegmentNotes adds to it and is closed after the signature, so the
// extracts, which come last, stand outside it.
void writeClosing(QStringList& out, const CustodianNote& note, const QVariantMap& para,
                  const CustodianNoteDesign& design, const CustodianNoteOptions& options) {
    out << q("<br><table width=100% border=0 cellspacing=0 cellpadding=0>")
        << q(R"(<tr style="font-size:10px;COLOR:BLACK;"><td colspan=2><b></b></td></tr>)")
        << q(R"(<tr style="font-size:10px;COLOR:BLACK;"><td colspan=2><b> </b></td></tr>)");
    if (design.segment)
        writeSegmentNotes(out, note, *design.segment, options);
    else
        out << q(R"(<tr style="font-size:11px;COLOR:BLACK;"><td width=145% colspan=2>Details of trade-wise levies shall be provided on request.<br> )") +
                   q("&nbsp;") +
                   q("Transactions mentioned in this contract note cum bill shall be governed and subject to the "
                     "Rules, "
                     "Bye-laws and Regulations and Circulars of the respective Exchanges on which trades have been "
                     "executed and Securities and Exchange <br>") +
                   q("Board of India from time to time. The Exchanges provide Complaint Resolution, Arbitration and "
                     "Appellate arbitration facilities at the Regional Arbitration Centres (RAC). The client may "
                     "approach its nearest centre, details of which are <br> ") +
                   q("available on respective Exchange's website. Please visit ") + escapeHtml(options.bseWebSite) +
                   q(" for BSE, ") + escapeHtml(options.mseiWebSite) + q(" for MSEI, ") +
                   escapeHtml(options.nseWebSite) + q(" for NSE and ") + escapeHtml(options.useWebSite) +
                   q(" for USE.</td> </tr>");
    // The registration's label and column both come from the design and have to be set as a pair,
    // or a number would stand behind the wrong label.
    out << q(R"(<tr style="font-size:11px;COLOR:BLACK;"><td width=60%>Place:&nbsp;<b>)") +
               blankWhenNull(para, "PLACE") + q("</b><br> Date&nbsp;:&nbsp;") +
               note.day.toString(QStringLiteral("dd-MM-yyyy")) + q("</td>") +
               q(" <td width=40% align=center>Yours Faithfully,<br> For <b>") + nothingWhenNull(para, "COMPANY") +
               q(" <br>Pan No. ") + blankWhenNull(para, "PANNO") + q(" <br> ") + q(design.registrationLabel) +
               blankWhenNull(para, design.registrationColumn) + q(" </b><br> ")
        << q(R"(<table border=0 height=17> <tr> <td style="font-size:12px;COLOR:BLACK;" height=13><br>)") +
               signatories(para) + q("</td> </tr> </table>")
        << q("Name & Signature of Partner / Proprietor / Authorized Signatory</td>") << q("</tr></table>");
    if (design.segment)
        writeSegmentExtracts(out, note, *design.segment, options);
}

}  // namespace

// Starts from the defaults, a note per contract number, and turns to day-wide when the name begins
// with one of the prefixes. The match heeds case and looks only at the start, so an empty name
// keeps the defaults.
CustodianNoteDesign CustodianNoteDesign::forCompany(const QString& companyName) {
    CustodianNoteDesign d;
    for (const char* firm : {"XUPEN", "KUVO", "QUTAV"})
        if (companyName.startsWith(QLatin1String(firm)))
            d.dayWide = true;
    return d;
}

// What is not set here keeps its default: dayWide stays false, so charges come from the lines, and
// gstRows stays true, so GST parts above 0 are listed and taken off the net.
CustodianNoteDesign CustodianNoteDesign::cumBill() {
    CustodianNoteDesign d;
    d.boughtAndSold = true;
    d.netOfLevies = true;
    d.registrationLabel = "STax. Regn. No. : ";
    d.registrationColumn = "STAXREGNO";
    return d;
}

// Nets from the gross as cumBill does, but turning gstRows off also leaves the GST out of
// writeBill's net. The design keeps the wording's address and no copy, so the wording must outlive
// every design made from it.
CustodianNoteDesign CustodianNoteDesign::segmentNote(const CustodianSegmentWording& wording) {
    CustodianNoteDesign d = cumBill();
    d.tradeHome = wording.home;
    d.gstRows = false;
    d.segment = &wording;
    return d;
}

CustodianNoteDesign CustodianNoteDesign::forLayout(const QString& layout, const QString& companyName) {
    // Static because the returned designs point to these wordings; plain locals would be gone when
    // the function returns.
    static const CustodianSegmentWording nse{"NSE", "National Stock Exchange of India Limited",
                                             "MCX Stock Exchange Limited", "MCX-SX"};
    static const CustodianSegmentWording bse{"BSE", "Mumbai Stock Exchange of India Limited",
                                             "MCX Stock Exchange Limited", "MCX-SX"};
    // Has the same home exchange as the wording above and differs only in the names for the other
    // exchange.
    static const CustodianSegmentWording msei{"BSE", "Mumbai Stock Exchange of India Limited",
                                              "MSEI Stock Exchange Limited", "MSEI"};
    // A layout named here is taken whatever the company, so companyName counts only when none
    // matches, as with an empty setting. Names are compared with their case.
    if (layout == QLatin1String("CumBill"))
        return cumBill();
    if (layout == QLatin1String("SegmentNse"))
        return segmentNote(nse);
    if (layout == QLatin1String("SegmentBse"))
        return segmentNote(bse);
    if (layout == QLatin1String("SegmentMsei"))
        return segmentNote(msei);
    if (layout == QLatin1String("BoxedNse")) {
        CustodianNoteDesign d = segmentNote(nse);
        d.boxedHead = true;
        return d;
    }
    return forCompany(companyName);
}

QStringList writeCustodianNote(const CustodianNote& note, const QVariantMap& para, const CustodianNoteDesign& design,
                               const CustodianNoteOptions& options) {
    QStringList out;
    writeFrame(out, design);
    // boxedHead is tested first because the boxed design has a segment too and would otherwise get
    // the segment head. Trades and closing do not look at boxedHead and treat it as a segment
    // note.
    if (design.boxedHead)
        writeBoxedHead(out, note, para, options);
    else if (design.segment)
        writeSegmentHead(out, note, para, *design.segment, options);
    else
        writeHeading(out, note, para, options, design.dayWide ? QString() : note.contractNo);
    const ChargesBlock::DayValues dayValues = writeTrades(out, note, design);
    writeBill(out, note, design, dayValues);
    writeClosing(out, note, para, design, options);
    return out;
}

}  // namespace velto::contracts::custodian
