/*
 * Lays each note out on pages of a fixed body length and passes every line to the callback. Trades
 * and closing steps go through counted(), which raises the line counter and may break the page;
 * headers, feet and blank lines are not counted. startFile() and endFile() frame the whole run,
 * with one write() per note between them.
 */
#include "TextNoteWriter.h"

namespace velto::contracts {

namespace {

const QString kFormFeed = QStringLiteral("\f");

}  // namespace

TextNoteWriter::TextNoteWriter(const TextNoteLayout& layout, LineOut out, bool withoutTaxes)
    : layout_(layout), out_(std::move(out)), withoutTaxes_(withoutTaxes && layout.withoutTaxes) {}

void TextNoteWriter::startFile() {
    for (const QString& line : layout_.fileStart)
        out_(line);
}

void TextNoteWriter::endFile() {
    for (const QString& line : layout_.fileEnd)
        out_(line);
}

// A count of 0 or less writes nothing, so a body already full needs no special case in write().
void TextNoteWriter::blanks(int count) {
    for (int i = 0; i < count; ++i)
        out_(QString());
}

// Needs note_, which is set only while write() runs.
void TextNoteWriter::dateLine(int indent) { out_(QString(indent, QLatin1Char(' ')) + textnote::dateText(note_->day)); }

void TextNoteWriter::header() {
    for (const QString& line : layout_.header(*note_))
        out_(line);
    blanks(layout_.headerBlanks);
}

// With 13 lines a page, the break comes right after the thirteenth counted line, before it is
// known whether more will follow.
void TextNoteWriter::pageCheck() {
    if (counter_ < layout_.pageLines)
        return;
    blanks(layout_.breakFootBlanks);
    dateLine(layout_.breakDateIndent);
    out_(kFormFeed);
    blanks(layout_.breakBlanksAfterFormFeed);
    header();
    counter_ = 0;
}

void TextNoteWriter::counted(const QStringList& lines, bool check) {
    for (const QString& line : lines)
        out_(line);
    // A step counts as one line, however many it prints.
    ++counter_;
    if (check)
        pageCheck();
}

void TextNoteWriter::write(const TextNote& note) {
    // Points at the caller's note for the header and date lines, and is cleared at the end.
    note_ = &note;
    counter_ = 0;
    header();
    TextNoteTotals totals;
    for (const TextTrade& t : note.trades) {
        totals.add(t);
        counted({layout_.tradeLine(t)}, true);
    }
    for (const ClosingStep& step : layout_.closing) {
        if (step.kind == ClosingStep::Kind::StopWithoutTaxes) {
            if (withoutTaxes_)
                break;
            continue;
        }
        if (step.kind == ClosingStep::Kind::Check) {
            pageCheck();
            continue;
        }
        counted(step.lines(note, totals), step.kind == ClosingStep::Kind::Line);
    }
    // The last page body is as long as every other, so the foot and the
    // date fall where the stationery has them.
    blanks(layout_.pageLines - counter_);
    blanks(layout_.endFootBlanks);
    dateLine(5);
    out_(kFormFeed);
    blanks(layout_.endBlanksAfterFormFeed);
    note_ = nullptr;
}

}  // namespace velto::contracts
