/*
 * Writes the head of the boxed note as a run of HTML fragments appended to the caller's list.
 * writeBoxedHead opens the outer table, lets either the NSE or the MCX-SX helpers fill the upper
 * row, and then adds the contract box, the client box and the closing text. The fragments are not
 * complete elements: one may close a cell or row that an earlier one opened. Their order, and the
 * rowspans that tie the upper row to the client's, must therefore be kept together.
 */
#include "CustodianBoxedHead.h"

#include "contracts/NoteEncoding.h"
#include "contracts/NoteValues.h"

namespace velto::contracts::custodian {

namespace {

// Turns a UTF-8 literal into text as it stands, without escaping, so it suits markup and fixed
// wording but not data.
QString q(const char* text) { return QString::fromUtf8(text); }

// Gives a single cell across all four columns, despite its name; the caller writes the row tags
// around it and escapes the content.
QString centredRow(const QString& cell) { return q(R"(<td colspan=4 align="center">)") + cell + q("</td>"); }

// Returns the opening tag alone, so the caller must close the table.
QString boxTable(int fontPixels) {
    return q(R"(<table border=1 bordercolor="GRAY" style="border-collapse:collapse;COLOR:BLACK;font-size:)") +
           QString::number(fontPixels) + q(R"(px;" width="100%" cellspacing=0 cellpadding=0>)");
}

QString officerRow(const char* label, const QVariantMap& para, const char* column) {
    return q(R"(<tr><td width="25%" align="left" valign="middle"><b style="font-weight:700;font-size:11px;">)") +
           q(label) + q(R"(</b></td><td width="75%" align="left" valign="middle">)") + nothingWhenNull(para, column) +
           q("</td></tr>");
}

// The last fragment closes the cell that writeBoxedHead opened for this box and adds a narrow
// spacer. The spacer spans two rows because the client's box comes in the row below.
void writeComplianceOfficer(QStringList& out, const QVariantMap& para) {
    out << boxTable(10)
        << q(R"(<tr><td colspan=2><p align="left"><b>Compliance Officer  Details :</b><b style="font-size:11px;">:</b></p></td></tr>)")
        << officerRow("Name", para, "COMP_OFF_NAME") << officerRow("Phone No.", para, "COMP_OFF_CONT_NO")
        << officerRow("Email ID", para, "COMP_OFF_EMAIL")
        << q(R"(</table></td><td width="1%" align="center" rowspan=2> </td>)");
}

// The member's particulars come from `para`, but the dealing address comes from the note's own
// office. The text is the inside of a cell, which writeTitleAndLetterhead supplies.
QString letterhead(const CustodianNote& note, const QVariantMap& para) {
    const QVariantMap& o = note.office;
    // A missing key counts as null too. Just the heading depends on this; the colon after it is
    // printed in both cases.
    const bool corporate = !para.value(QStringLiteral("CORPORATE_OFFICE")).isNull();
    QString text =
        q("&nbsp;&nbsp;<b><font size=4>") + blankWhenNull(para, "COMPANY") + q("</font></b>") +
        q(R"(<span style="font-size:11px;"><br><b>Member:The National Stock Exchange of India Ltd.</b>)") +
        q("<br>Regd. Off.:") + blankWhenNull(para, "CONTADD1") + q(",") + blankWhenNull(para, "CONTADD2") + q(",") +
        blankWhenNull(para, "CONTADD3") + q("<br>") + (corporate ? q("Corporate Office Address.") : QString()) +
        q(":") + nothingWhenNull(para, "CORPORATE_OFFICE") + q("<br>Phones:") + blankWhenNull(para, "PHNOS") +
        q("&nbsp; Fax:") + blankWhenNull(para, "FAXNO") + q("<br><b>&nbsp;E-mail:") + blankWhenNull(para, "EMAIL") +
        q("</b><br>Investor Complaint Mail ID&nbsp;:&nbsp;") + blankWhenNull(para, "GREV_EMAIL") +
        q("<br>SEBI REGN NO. ") + blankWhenNull(para, "COSEBIREGNNO") + q("<br>STax. Regn. No. : ") +
        blankWhenNull(para, "STAXREGNO") + q("<br>Trading Member Code No.:") + blankWhenNull(para, "NSETRDID") +
        q("&nbsp;&nbsp;CIN No&nbsp;:&nbsp;") + nothingWhenNull(para, "CINNO") +
        q("</span>&nbsp;<br>Dealing Address :") + blankWhenNull(o, "ADD1") + q(",") + blankWhenNull(o, "ADD2") +
        q(",") + blankWhenNull(o, "ADD3") + q(",") + blankWhenNull(o, "ADD4") + q("<br><br>&nbsp;");
    for (int i = 0; i < 4; ++i)
        text += q(R"(<p align="center"></p>)");
    return text;
}

// The middle cell spans two rows, so it stands beside both the officer's box and the client's. It
// leaves the row open for contractBox.
void writeTitleAndLetterhead(QStringList& out, const CustodianNote& note, const QVariantMap& para) {
    out << q(R"(<td width="50%" align="center" valign="top" rowspan=2><table border=0 style="border-collapse:collapse;COLOR:BLACK;font-size:10px;" cellspacing=0 cellpadding=0><tr><td align="center"><b>CONTRACT NOTE</b><br><strong>Currency Derivatives Segment of NSE</strong><strong>)</strong></td></tr></table><br>)")
        << q(R"(<table border=0 style="border-collapse:collapse;COLOR:BLACK;font-size:11px;" height=14 cellspacing=0 cellpadding=0><tr><td height=14><p align="center">)") +
               letterhead(note, para) + q("</td></tr></table>&nbsp;</td>");
}

// Unlike the NSE helpers, this one ends its last row, which is why contractBox must then open a
// new one.
void writeMcxSx(QStringList& out, const CustodianNoteOptions& options) {
    out << centredRow(q("<strong><font size=-1>(Currency Derivatives Segment of MCX Stock Exchange Limited)</font>"
                        "</strong>")) +
               q("</tr><tr>")
        << centredRow(QString()) + q("</tr><tr>") +
               centredRow(q("MCX-SX Email ID : ") + escapeHtml(options.mcxSxComplaintEmail)) + q("</tr>")
        << q("<tr>") + centredRow(QString()) + q("</tr><tr>") + centredRow(q("(Regulation 3.6)")) + q("</tr>");
}

// `ownRow` says whether the box has to start its row: false after the NSE letterhead, whose row is
// still open, and true after writeMcxSx. In both cases the box ends the row, and its two cells
// reach down into the client's.
QString contractBox(const CustodianNote& note, bool ownRow) {
    const QString cell = q(R"(<td align="left" valign="bottom">)");
    return (ownRow ? q("<tr>") : QString()) + q(R"(<td width="1%" align="center" rowspan=2> </td>)") +
           q(R"(<td width="30%" valign="top" align="left" height=179 rowspan=2><p align="left">&nbsp;<br>)") +
           boxTable(11) + q(R"(<tr><td width="45%" align="left" valign="bottom">Contract Note No.</td>)") + cell +
           escapeHtml(note.contractNo) + q("</td></tr><tr>") + cell + q("Trade Date</td>") + cell +
           note.day.toString(QStringLiteral("dd-MM-yyyy")) + q("</td></tr></table><br></td></tr>");
}

// Writes a row with one cell; the cells beside it are those spanning down from the row above, so
// this must follow contractBox directly. The same short code is printed under both code labels.
QString clientBox(const CustodianNote& note) {
    const QVariantMap& p = note.party;
    const QString code = escapeHtml(note.shortCode);
    QString text = q(R"(<tr style="COLOR:BLACK;"><td width="30%" align="left" valign="bottom" height=87>)"
                     R"(<span style="font-size: 9pt">To <br>&nbsp;)") +
                   blankWhenNull(p, "PAR_NAME") + q("<br>&nbsp;") + blankWhenNull(p, "PAR_ADD1");
    // A null address line still takes its line break, so the lines below keep their place.
    for (const char* line : {"PAR_ADD2", "PAR_ADD3", "PAR_ADD4"})
        text += q("<br>&nbsp; ") + blankWhenNull(p, line);
    return text + q("<br><br>&nbsp;<br>&nbsp;Unique Client Code:&nbsp;") + code +
           q("<br>&nbsp;Client Code&nbsp;:&nbsp;") + code + q("<br> &nbsp;PAN No.") + blankWhenNull(p, "ITAXNO") +
           q("<br>&nbsp;</span></td></tr>");
}

}  // namespace

void writeBoxedHead(QStringList& out, const CustodianNote& note, const QVariantMap& para,
                    const CustodianNoteOptions& options) {
    // The comparison is exact and case-sensitive; any other value takes the MCX-SX branch.
    const bool nse = note.exchange == QLatin1String("NSE");
    QString logoRow =
        q(R"(<tr><td colspan=4 width="100%" align="left" height=175 valign="top"><table width="100%"><tr>)");
    // Without the logo its whole cell is left out, while the regulator's image is written
    // regardless.
    if (options.showLogo)
        logoRow += q(R"(<td valign="top">)") +
                   imageTag(q(R"(<img width=75 height=75 align="left" src=")"), options.logoImage, q(R"(">)")) +
                   q("</td>");
    out << q("<TABLE BORDER=0 WIDTH=100%>") << logoRow << q(R"(<td align="right" valign="top"></td>)")
        << q(R"(<td valign="top" align="right">)") +
               imageTag(q(R"(<img align="right" height=75 width=75 src=")"), options.regulatorLogoImage, q(R"(">)")) +
               q("</td></tr></table></td></tr>")
        << q(R"(<tr style="COLOR:BLACK;">)") << q(R"(<td width="30%" align="left" valign="bottom" height=88><p></p>)");
    if (nse) {
        writeComplianceOfficer(out, para);
        writeTitleAndLetterhead(out, note, para);
    } else {
        writeMcxSx(out, options);
    }
    // The final fragment closes the outer table opened at the start of this function.
    out << contractBox(note, !nse) << clientBox(note)
        << q(R"(<tr><td><font size=-1>Sir/ Madam,</font></td><td>&nbsp;</td><td colspan=2>&nbsp;</td></tr>)"
             R"(<tr><td colspan=4>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<font size=-1> I / We have this day done by your order and on your account the following transactions :</font></td></tr>)"
             R"(<tr><td colspan=4>&nbsp;</td></tr></TABLE><br>)");
}

}  // namespace velto::contracts::custodian
