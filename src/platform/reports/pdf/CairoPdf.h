#pragma once

#include "EmbeddedFace.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;

namespace velto::report::pdf {

// A report's PDF as cairo draws it: its pages drawn on in dots from their
// top left, as on Qt's PDF device, and written out as each ends; its text
// in the held faces, plain and bold, at one size, shaped by HarfBuzz and
// handed to cairo with the characters each glyph shows, so that cairo
// embeds the subset of the glyphs the file shows and a reader copies the
// text as it was written. A document draws on one thread: the workers of a
// PDF run each draw their own, from faces of their own over the bytes the
// faces share.
class CairoPdf {
public:
    // Begins the file on `out`, and its first page, its text at `pixels` an
    // em. Every write that fails throws a ReportError.
    CairoPdf(QIODevice& out, const QString& title, QSizeF points, int dotsPerInch, int pixels);
    ~CairoPdf();
    CairoPdf(const CairoPdf&) = delete;
    CairoPdf& operator=(const CairoPdf&) = delete;

    void newPage();
    // `glyphs`, shaped from `text` by `sized`, set from `baseline`; with
    // `underline`, a line below them as long as their advance.
    void text(bool bold, const EmbeddedFace::Sized& sized, QPointF baseline, const std::vector<Glyph>& glyphs,
              QStringView text, bool underline);
    // A line one dot wide, the ends squared as Qt's pen draws them.
    void line(const QLineF& line);
    // What is drawn until unclip() shows inside `rect` alone.
    void clip(const QRectF& rect);
    void unclip();

    // Ends the last page and the file. A document destroyed unfinished
    // writes nothing more to `out`.
    void finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace velto::report::pdf
