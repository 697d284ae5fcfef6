#include "NoteSections.h"

#include "NoteEncoding.h"
#include "NoteNumbers.h"
#include "NoteValues.h"
#include "common/AmountWords.h"
#include "common/Rounding.h"
#include "platform/db/Values.h"

#include <QStringBuilder>
#include <cmath>

namespace velto::contracts {

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// The pieces of a trade's row.
constexpr QLatin1StringView kLineEnd("\r\n"), kLeftCell(R"(      <td align="left" >)"),
    kRightCell(R"(      <td align="right" >)"), kCellEnd("</td>");

// Running sums of amounts of at most four decimals, kept free of the
// binary noise of doubles (590.5, not 590.500000000012).
void addTo(double& sum, double amount) { sum = roundDecimal(sum + amount, 6); }

// Amounts print with two decimals ("3.50" beside "1.48", never "3.5").
QString money(double amount) { return zeroPointForm(amount); }
QString moneyOrBlank(const QVariant& value) { return value.isNull() ? q(" ") : money(value.toDouble()); }

// How far the sales' value exceeds the purchases': differences of large
// sums carry binary noise past the fifteenth digit (-35241.9000000004).
double valueDifference(double sales, double purchases) {
    return roundDecimal(std::fabs(sales) - std::fabs(purchases), 6);
}

// The charges beyond the six of every note and the clearing and other
// charges, which the bill deducts as well: one row each when not zero.
struct ExtraCharge {
    const char* column;
    const char* narrationColumn;  // the label's parameter column, or none
    const char* label;
};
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

QString chargeLabel(const QVariantMap& para, const char* narrationColumn, const char* label) {
    const QString narration = narrationColumn ? nothingWhenNull(para, narrationColumn) : QString();
    return narration.isEmpty() ? q(label) : narration;
}

QString chargeRow(const QString& label, double amount) {
    return q(R"(<tr><td width="40%">)") + label + q(R"(</td><TD>Rs.</TD><td width="10%"  align="right">)") +
           money(amount) + q(R"(</td><td width="15%"></td></tr>)");
}

QString chargeTaxRow(const QString& label, double amount) {
    return q(R"(<tr><td width="40%">Service Tax on )") + label +
           q(R"(</td><TD>Rs.</TD><td width="10%"  align="right">)") + money(amount) +
           q(R"(</td><td width="15%"></td></tr>)");
}

// TAX1 and TAX2 with their service tax, then the bill's further charges:
// each shown and deducted only when the bill carries it.
void writeOtherCharges(QStringList& out, const ContractNoteData& note, NoteFigures& figures) {
    const NoteBills& bills = note.bills;
    struct OtherCharge {
        const char *column, *taxColumn, *narration, *fallback;
    };
    const OtherCharge others[] = {{"TAX1", "STAX_TAX1", "TAX1NARR", "Clearing Charges"},
                                  {"TAX2", "STAX_TAX2", "TAX2NARR", "Other Charges"}};
    for (const OtherCharge& other : others) {
        const double amount = bills.sum(other.column).toDouble();
        if (amount == 0)
            continue;
        const QString label = chargeLabel(note.para, other.narration, other.fallback);
        out << chargeRow(label, amount);
        addTo(figures.netDue, -amount);
        // The service tax on a charge the bill does not carry is not the note's.
        if (const double tax = bills.sum(other.taxColumn).toDouble(); tax != 0) {
            out << chargeTaxRow(label, tax);
            addTo(figures.netDue, -tax);
        }
    }
    for (const ExtraCharge& extra : kExtraCharges) {
        const double amount = bills.sum(extra.column).toDouble();
        if (amount == 0)
            continue;
        const QString label = chargeLabel(note.para, extra.narrationColumn, extra.label);
        out << (QLatin1String(extra.column) == QLatin1String("STAX_TAX3") ? chargeTaxRow(label, amount)
                                                                          : chargeRow(label, amount));
        addTo(figures.netDue, -amount);
    }
}

}  // namespace

void writePageHead(QStringList& out, const char* background, LogoBlock logo, const NoteOptions& options) {
    const bool use = logo == LogoBlock::UseBlock;
    out << noteStart() << noteHead("Currency Segment") + q("</HEAD>")
        << q(R"(<BODY BORDER =0 bgcolor="%1">)").arg(q(background))
        << (use ? q("<TABLE BORDER =0 WIDTH = 100%>") : q(R"(<TABLE BORDER ="0" WIDTH = "100%" >)"));
    // A logo the site has not given leaves its cell, never a broken image.
    const QString companyImage =
        imageTag(q(R"(<img width="75" height="75"  align="left" src=")"), options.logoImage, q(R"(">)"));
    const QString companyCell = q(R"(<TD valign="top">)") + companyImage + q("</TD>");
    const QString rowStart =
        q(R"(<tr><TD WIDTH="100%" ALIGN=LEFT HEIGHT="175" colspan="4" valign="top"><TABLE WIDTH="100%"><TR>)");
    const QString regulatorImage =
        imageTag(q(R"(<img align=RIGHT src=")"), options.regulatorLogoImage, q(R"(" height=75 width=75>)"));
    const QString regulatorCell =
        q(R"( <td valign="top" align=RIGHT >)") + regulatorImage + q("</td></tr></table></td></tr>");
    // Without the company's logo the row and its inner table still open, for
    // the regulator's cell closes both: left unopened, that closing ended the
    // page table and ran the member's and client's particulars together.
    switch (logo) {
    case LogoBlock::RowAlways:
        out << rowStart + (options.showLogo ? companyCell : QString()) << q(" <td align=right valign=top> </td> ")
            << regulatorCell;
        break;
    case LogoBlock::UseBlock:
        if (options.showLogo)
            out << q(R"(<tr><TD valign="top" colspan="4" WIDTH="100%" ALIGN=LEFT HEIGHT="175"><TABLE WIDTH="100%" ><TR><TD valign="top">)") +
                       companyImage + q("</td>")
                << regulatorCell;
        break;
    }
    out << q(R"(<tr><td width="25%">&nbsp;</td>)")
        << q(R"(<td width="25%" colspan="2"><div align="center"><font face="Courier New"><b>Contract Note</b></font></div></td>)")
        << q(R"(<td width="25%">&nbsp;</td> </tr>  <tr >)");
}

QString segmentLine(const char* exchange) {
    return q(R"( <td colspan="4" align="center"><font size="-1"><strong>(Currency Derivatives Segment of %1)</strong> </font></td></tr> <tr >)")
        .arg(q(exchange));
}

QString contractBox(const ContractNoteData& note, const char* align, const char* cinLabel) {
    const QVariantMap& para = note.para;
    return q(R"(<center><table valign=bottom border=1 cellspacing=0 cellpadding=0 bordercolor=BLACK style="COLOR:BLACK;font-size:11px;border-collapse:collapse;" width=100%><tr><td  valign=BOTTOM align=%1 >CONTRACT NOTE NO.  )")
               .arg(q(align)) +
           escapeHtml(note.contNo) + q("<br> TRADE DATE         ") +
           (note.contDate.isValid() ? note.contDate.toString(q("dd-MM-yyyy")) : QString()) +
           q("<br>Compliance Officer Name : ") + nothingWhenNull(para, "COMP_OFF_NAME") + q("<br>Contact No : ") +
           nothingWhenNull(para, "COMP_OFF_CONT_NO") + q("<br>Email : ") + nothingWhenNull(para, "COMP_OFF_EMAIL") +
           q(cinLabel) + nothingWhenNull(para, "CINNO") + q("</tr><tr></tr></table></center>");
}

void writeSalutation(QStringList& out) {
    out << q(R"( <tr ><td>&nbsp;</td><td>&nbsp;</td><td colspan="2">&nbsp;</td> </tr>)")
        << q(R"( <tr ><td><font size="-1">Sir/ Madam,</font></td><td>&nbsp;</td><td colspan="2">&nbsp;</td></tr>)")
        << q(R"( <tr ><td colspan="4" >)") + q("&nbsp;").repeated(11) +
               q(R"(<font size="-1"> I / We have this day done by your order and on your account the following transactions :</font></td>)")
        << q(R"( </tr><tr ><td colspan="4" >&nbsp;</td></tr></table><br>)");
}

NoteFigures writeTrades(QStringList& out, const ContractNoteData& note, const TradeColumns& columns) {
    out << q(
        R"( <table valign=top border=1 cellspacing=0 cellpadding=0 bordercolor=BLACK style="font-size:11px;border-collapse:collapse;" width="100%" ><tr style="color:white;font-weight:bold;" bgcolor="BLACK">)");
    for (const char* line : columns.head)
        out << q(line);

    NoteFigures figures;
    double brokerageSum = 0;
    double buyQty = 0, buyValue = 0, sellQty = 0, sellValue = 0;
    const auto summary = [&] {
        out << q(R"(<tr style="font-size:11px;COLOR:BLACK;">)")
            << q(R"(     <td ROWSPAN = "2" align="left" >Scrip Summary</td>)")
            << q(R"(     <td COLSPAN = "2" align="left" >Buy Qty.  )") + plainForm(std::fabs(buyQty)) +
                   q(R"(</tD><td COLSPAN = "2" align="left" >  Buy Value  )") + money(std::fabs(buyValue)) + q("</td>")
            << q(R"(     <td align="left" >Net Qty. </tD><td COLSPAN = "3" align="left" >)") +
                   plainForm(std::fabs(buyQty) - std::fabs(sellQty)) + q(" </td>")
            << q(R"(     <td rowspan = "2" align="left" > </td>)")
            << q(R"(     <td rowspan = "2"  align="left" > </td>)")
            << q(R"(     <td rowspan = "2" align="left" > </td>)") << q("</tr>")
            << q(R"(<tr style="font-size:11px;COLOR:BLACK;">)")
            << q(R"(     <td COLSPAN = "2" align="left" >Sell Qty.  )") + plainForm(std::fabs(sellQty)) +
                   q(R"(</tD><td COLSPAN = "2" align="left" >  Sell Value  )") + money(std::fabs(sellValue)) +
                   q("</td>")
            << q(R"(     <td  align="left" >Net Value. </TD><td COLSPAN = "3" align="left" >)") +
                   money(valueDifference(sellValue, buyValue)) + q("</td>")
            << q("</tr>");
        buyQty = buyValue = sellQty = sellValue = 0;
    };
    // A day's notes are a million of these rows: each trade's row is made
    // as one text, its lines joined by the CR LF that ends every line of the
    // file, and cells are appended into it in place.
    QString row, previous;
    for (const NoteTrade& t : note.trades) {
        if (!previous.isNull() && previous != t.secName)
            summary();
        const bool buy = t.buySale == QLatin1String("BUY");
        const double brokerage = t.brokerage.toDouble();
        const double value = roundDecimal(t.total - brokerage, 6);
        addTo(buy ? buyQty : sellQty, t.quantity);
        addTo(buy ? buyValue : sellValue, value);
        addTo(buy ? figures.buyValue : figures.sellValue, value);
        row = QString();
        row.reserve(1024);
        const auto cell = [&](QLatin1StringView open, const QString& text, QLatin1StringView close = kCellEnd) {
            row += kLineEnd;
            row += open;
            row += text;
            row += close;
        };
        row += QLatin1StringView(R"(<tr style="font-size:11px;COLOR:BLACK;">)");
        for (const auto& [open, field] :
             {std::pair{kLeftCell, db::readText(t.orderNo)}, std::pair{kLeftCell, t.orderTime},
              std::pair{kLeftCell, db::readText(t.tradeNo)}, std::pair{kRightCell, t.tradeTime}}) {
            row += kLineEnd;
            row += open;
            appendBlankWhenEmpty(field, row);
            row += kCellEnd;
        }
        row += kLineEnd;
        row += kLeftCell;
        row += QLatin1StringView("&nbsp;");
        appendEscapedHtml(t.secName, row);
        row += kCellEnd;
        if (columns.boughtAndSold) {
            // The column says which way: a sale's quantity prints without its sign.
            const QString quantity = plainForm(std::fabs(t.quantity)), zero = QStringLiteral("0");
            cell(kRightCell, buy ? quantity : zero);
            cell(kRightCell, buy ? zero : quantity);
        } else {
            cell(kRightCell, plainForm(std::fabs(t.quantity)));
            cell(kRightCell, t.buySale);
        }
        cell(kRightCell, pointForm(t.price, 4));
        cell(kRightCell, pointForm(t.total, 2));
        cell(kRightCell, pointForm(t.brokerage, 2));
        if (columns.serviceTax) {
            const double tax = tradeServiceTax(brokerage, note.staxRate);
            cell(QLatin1StringView(R"(      <td align="right" > )"), money(tax), QLatin1StringView(" </td>"));
            cell(kRightCell, t.brokerage.isNull() ? QString() : pointForm(t.total - brokerage - tax, 2));
        } else {
            cell(kLeftCell, QString());
            cell(kRightCell, QString());
        }
        row += kLineEnd;
        row += QLatin1StringView("</tr>");
        out << row;
        previous = t.secName;
        addTo(figures.netDue, t.total);
        addTo(brokerageSum, brokerage);
    }
    addTo(figures.netDue, -brokerageSum);
    summary();
    out << q("</TABLE>");
    return figures;
}

QString chargeLine(const QString& label, const QString& amount) {
    return q("<tr><td width=40%>") + label + q("</td><TD>Rs.</TD><td align=right width=15%>") + amount +
           q("</td></tr>");
}

void writeChargesBlock(QStringList& out, const ChargesBlock& block) {
    const QString tableLine = q(
        R"(<table width=50% align=center border=0 cellspacing=0 cellpadding=0 bordercolor=maroon style="font-size:11px;COLOR:BLACK;border-collapse:collapse;">)");
    out << q("<table border=0 cellspacing=0 cellpadding=0 width=100%><tr><td width=66%>&nbsp;</td></tr></table>")
        << q(block.heading) << tableLine;
    if (const auto& values = block.dayValues)
        out << q("<tr><td width=35%>Total Buy Value.</td><td>") + values->buy +
                   q("</td><TD width=25%>Total Sale Value.</TD><td align=right width=15%> ") + values->sale +
                   q(" </td></tr>")
            << q("</table>") << tableLine
            << q("<tr><td width=40%>Total Net Value</td><TD>Rs.</TD><td align=right width=15%>") + values->net +
                   q("</td></tr>")
            << q("</table>") << QString() << tableLine;
    out << block.charges
        << q("<tr><td width=40%><B>Net Amount Due to ") + block.dueTo +
               q(" </B></td><TD><b>Rs.</b></TD><td align=right width=15%><B>") + block.netFigure + q("</B></td></tr>")
        << q("<tr><td align=right width=15% colspan=3><B>") + amountInWords(paise(block.net)) + q("</B></td></tr>")
        << q("</Table>");
}

void writeChargesAndNet(QStringList& out, const ContractNoteData& note, const NoteOptions& options,
                        const ChargeRows& rows, NoteFigures& figures) {
    const NoteBills& bills = note.bills;
    ChargesBlock block;
    block.heading = rows.heading;
    if (rows.dayTotals)
        block.dayValues =
            ChargesBlock::DayValues{money(std::fabs(figures.buyValue)), money(std::fabs(figures.sellValue)),
                                    money(valueDifference(figures.sellValue, figures.buyValue))};
    const QVariant brokerage = bills.sum("BROK");
    block.charges << chargeLine(q("Total Brokerage"),
                                brokerage.isNull() ? q(" ") : zeroPointForm(brokerage.toDouble()));
    const QString narration = nothingWhenNull(note.para, "STAMPDUTYNARR");
    const QString stampLabel = narration.isEmpty() ? q("OTHER CHARGES ") : narration;
    const std::pair<QString, const char*> charges[] = {
        {q("Service Tax On Brok."), "STAX"},
        {q("Transaction Tax"), "NSETAX"},
        {q("Service Tax on Transaction Tax"), "STAX_TURN"},
        {stampLabel, "STAMP"},
        {q("Service Tax on ") + stampLabel, "STAX_STAMP"},
    };
    for (const auto& [label, column] : charges) {
        const QVariant amount = bills.sum(column);
        block.charges << chargeLine(label, moneyOrBlank(amount));
        addTo(figures.netDue, -amount.toDouble());
    }
    if (rows.otherCharges)
        writeOtherCharges(block.charges, note, figures);
    const bool fromLedger = options.ledgerNet || options.broughtCarried;
    const QVariant amount = fromLedger ? note.ledgerNet : QVariant(figures.netDue);
    // Credit less debit: what the client is owed is due to him, what he owes
    // is due to us; the amount prints without its sign, the direction in words.
    block.dueTo = amount.isNull() ? q("Us/You") : amount.toDouble() < 0 ? q("Us") : q("You");
    block.netFigure = amount.isNull() ? QString() : money(std::fabs(amount.toDouble()));
    block.net = amount.toDouble();
    writeChargesBlock(out, block);
}

}  // namespace velto::contracts
