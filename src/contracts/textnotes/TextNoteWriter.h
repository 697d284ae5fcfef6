#pragma once

#include "TextNoteLayout.h"

#include <functional>

namespace velto::contracts {

// Lays notes out on a layout's stationery: the page header block, counted
// lines with the page check, page breaks, fill lines and the end of each
// note, from the layout's numbers alone. Each finished line goes to `out`.
class TextNoteWriter {
public:
    using LineOut = std::function<void(const QString& line)>;
    TextNoteWriter(const TextNoteLayout& layout, LineOut out, bool withoutTaxes = false);

    void startFile();
    void write(const TextNote& note);
    void endFile();

private:
    void header();
    void counted(const QStringList& lines, bool check);
    void pageCheck();
    void blanks(int count);
    void dateLine(int indent);

    const TextNoteLayout& layout_;
    LineOut out_;
    bool withoutTaxes_;
    const TextNote* note_ = nullptr;
    int counter_ = 0;
};

}  // namespace velto::contracts
