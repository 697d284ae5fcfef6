#pragma once

#include "EmbeddedFace.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <map>
#include <vector>

namespace velto::report::pdf {

// A PDF of text and lines, written by the reports themselves: its pages
// drawn on in dots from their top left, as on Qt's PDF device, its text in
// the held faces (plain and bold), each embedded as the subset of the glyphs
// the file shows, with the characters they stand for, so that a reader
// finds and copies the text. It holds no state of Qt's font machinery: the
// workers of a PDF run each write their own documents from the faces they
// share.
class PdfDocument {
public:
    // The first page begins at once.
    PdfDocument(double widthPoints, double heightPoints, int dotsPerInch);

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

    // The whole file; empty when a face's subset cannot be cut.
    QByteArray file(const QString& title) const;

private:
    struct FaceUse {
        const EmbeddedFace* face = nullptr;  // none: the face is not shown
        std::map<quint32, QString> glyphs;   // each glyph shown, with the text it stands for
    };
    void beginPage();
    void setLineWidth(double width, int cap);

    double widthPoints_, heightPoints_, dotsPerInch_;
    std::vector<QByteArray> pages_;  // each page's drawing, deflated
    QByteArray page_;                // the page being drawn
    FaceUse faces_[2];
    // The pen as the page's drawing last set it, and as it was before a clip.
    double lineWidth_ = -1, savedLineWidth_ = -1;
    int lineCap_ = -1, savedLineCap_ = -1;
};

}  // namespace velto::report::pdf
