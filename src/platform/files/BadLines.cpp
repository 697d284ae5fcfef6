/*
 * Collects the lines an import could not take and words them for a message box. Every bad line is
 * counted, but only the first kKept are stored, so memory stays bounded however bad the file is.
 */
#include "Files.h"

namespace velto::files {

namespace {

// A message box is no place for a whole record of a wide layout.
constexpr qsizetype kShownText = 200;

// A text of 201 characters shows its first 200 and three dots.
QString shown(const QString& text) {
    if (text.size() <= kShownText)
        return text;
    return text.left(kShownText) + QStringLiteral("...");
}

}  // namespace

void BadLines::add(BadLine bad) {
    ++count_;
    if (kept_.size() < kKept)
        kept_.append(std::move(bad));
}

void BadLines::add(const LineReader& reader, const Line& line, const QString& reason) {
    add(BadLine{reader.fileName(), line.number, line.text, reason});
}

QString BadLines::summary() const {
    QStringList lines;
    for (const BadLine& bad : kept_.first(std::min(kShown, kept_.size())))
        lines << QStringLiteral("Line %1: %2").arg(bad.line).arg(bad.reason)
              << QStringLiteral("    ") + shown(bad.text);
    // Measured against count_, not kept_, so lines that were never stored are counted too.
    if (count_ > kShown)
        lines << QStringLiteral("and %1 more").arg(count_ - kShown);
    return lines.join(u'\n');
}

}  // namespace velto::files
