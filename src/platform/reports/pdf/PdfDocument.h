#pragma once

#include "EmbeddedFace.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QIODevice;

namespace velto::report::pdf {

// A PDF of text and lines, written by the reports themselves: its pages
// drawn on in dots from their top left, as on Qt's PDF device, and written
// out as each ends; its text in the held faces (plain and bold), each
// embedded as the subset of the glyphs the file shows, with the characters
// they stand for, so that a reader finds and copies the text. It holds no
// state of Qt's font machinery: the workers of a PDF run each write their
// own documents from the faces they share.
class PdfDocument {
public:
    class Objects;

    // Begins the file on `out`, and its first page. Every write that fails
    // throws a ReportError.
    PdfDocument(QIODevice& out, const QString& title, double widthPoints, double heightPoints, int dotsPerInch);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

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

    // Ends the last page and the file: the faces its text shows, the page
    // tree, the cross-reference table. False when a face's glyphs cannot be
    // cut from it, the file left unfinished.
    bool finish();

private:
    struct FaceUse {
        const EmbeddedFace* face = nullptr;  // none: the face is not shown
        std::map<quint32, QString> glyphs;   // each glyph shown, with the text it stands for
    };
    void beginPage();
    void endPage();
    void setLineWidth(double width, int cap);

    std::unique_ptr<Objects> objects_;
    qsizetype catalog_ = 0, info_ = 0, pages_ = 0, resources_ = 0;
    QByteArray kids_;  // the pages written, referred to from the page tree
    qsizetype pageCount_ = 0;
    double widthPoints_, heightPoints_, dotsPerInch_;
    QByteArray page_;  // the page being drawn
    FaceUse faces_[2];
    // The pen as the page's drawing last set it, and as it was before a clip.
    double lineWidth_ = -1, savedLineWidth_ = -1;
    int lineCap_ = -1, savedLineCap_ = -1;
};

}  // namespace velto::report::pdf
