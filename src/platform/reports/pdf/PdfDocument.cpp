/*
 * Builds a PDF front to back: drawing calls append operators to one page's buffer, which is
 * compressed and written when the page ends, so only the current page is held. Objects numbers
 * each object and records its offset as it goes out. Page resources and the page tree get their
 * numbers at the start but are written by finish(), once every glyph and page is known. text()
 * gathers the glyphs each face shows; writeFace() later turns them into a subset, widths and a
 * character map. Calls must run constructor, drawing and newPage(), then finish() once, with each
 * clip undone before its page ends.
 */
#include "PdfDocument.h"

#include "platform/reports/Report.h"

#include <QDateTime>
#include <QIODevice>
#include <QStringEncoder>

#include <zlib.h>

#include <charconv>
#include <cmath>

namespace velto::report::pdf {

namespace {

// Figures as a PDF writes them: at most four decimals, no trailing zeros.
QByteArray& operator<<(QByteArray& out, double value) {
    // Without this, -0.00003 would print as -0.0000 and be trimmed to "-0".
    if (std::abs(value) < 0.00005)
        value = 0;
    char digits[32];
    // Fixed notation, because PDF numbers allow no exponent; to_chars also ignores the locale, so
    // the separator is a point. A value too long for the buffer is written as 0.
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4);
    if (error != std::errc())
        return out += '0';
    char* last = end;
    // Four decimals are always there, so the point stops the loop before the integer's own zeros:
    // 12.5000 becomes 12.5, and 100.0000 becomes "100." and then 100.
    while (last[-1] == '0')
        --last;
    if (last[-1] == '.')
        --last;
    return out.append(digits, last - digits);
}

QByteArray& operator<<(QByteArray& out, const char* text) { return out.append(text); }

QByteArray& operator<<(QByteArray& out, const QByteArray& text) { return out.append(text); }

// A plain int would be ambiguous between this overload and the double one, hence the qsizetype
// casts at the calls.
QByteArray& operator<<(QByteArray& out, qsizetype value) { return out.append(QByteArray::number(value)); }

// Writes exactly four hex digits, the two-byte code Identity-H expects: glyph 0x1A3 gives 01A3.
// Only the low 16 bits are written.
void putGlyph(QByteArray& out, quint32 glyph) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(glyph >> shift) & 0xF];
}

// Deflated in a small window (48 KiB of state, not zlib's 256): a page's
// drawing or a font subset is some tens of kilobytes. zlib's own state,
// freed as each stream ends, raised glibc's mmap threshold past it and was
// kept in every worker's arena: 1.3 MiB of a 10,000-client run's peak.
QByteArray deflated(const QByteArray& bytes) {
    z_stream z{};
    // Window bits 12 and memory level 6 cost 16 KiB + 32 KiB of state.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 12, 6, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives room for the whole result, so a single Z_FINISH call completes the
    // stream. Even empty input deflates to a few bytes, so callers can take an empty result as
    // failure.
    QByteArray out(qsizetype(deflateBound(&z, uLong(bytes.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int done = deflate(&z, Z_FINISH);
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return done == Z_STREAM_END ? out : QByteArray();
}

QByteArray utf16Hex(const QString& text) {
    // The encoder adds no byte order mark by default; textString() puts one in front, while the
    // character map must have none.
    const QByteArray bytes = QStringEncoder(QStringEncoder::Utf16BE)(text);
    return bytes.toHex();
}

// A text string of the document's information: UTF-16 with its byte order mark, in hex.
QByteArray textString(const QString& text) { return "<feff" + utf16Hex(text) + ">"; }

// The six capitals a subset's name begins with, told apart by its glyphs.
QByteArray subsetTag(const std::vector<quint32>& glyphs) {
    // An FNV-1a style hash taken over whole glyph numbers; unsigned overflow wraps by design. The
    // same glyphs in the same order give the same tag.
    quint32 hash = 2166136261U;
    for (const quint32 g : glyphs)
        hash = (hash ^ g) * 16777619U;
    QByteArray tag(6, 'A');
    for (char& c : tag) {
        c = char('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

// The characters each glyph stands for, as a reader copies them.
QByteArray toUnicode(const std::map<quint32, QString>& glyphs) {
    QByteArray cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::pair<quint32, QString>> mapped;
    // Glyphs with no text of their own, the later ones of a cluster, are left out so that copying
    // does not repeat characters.
    for (const auto& [glyph, text] : glyphs)
        if (!text.isEmpty())
            mapped.emplace_back(glyph, text);
    // A bfchar block may hold at most 100 entries: 250 glyphs make blocks of 100, 100 and 50.
    for (size_t from = 0; from < mapped.size(); from += 100) {
        const size_t to = std::min(mapped.size(), from + 100);
        cmap << qsizetype(to - from) << " beginbfchar\n";
        for (size_t i = from; i < to; ++i) {
            cmap += '<';
            putGlyph(cmap, mapped[i].first);
            cmap << "> <" << utf16Hex(mapped[i].second) << ">\n";
        }
        cmap << "endbfchar\n";
    }
    return cmap << "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// The glyphs' widths, runs of consecutive glyphs together.
QByteArray widths(const EmbeddedFace& face, const std::vector<quint32>& glyphs) {
    // Glyphs must come in ascending order for runs to form. Glyphs 3, 4 and 7 with widths 500, 600
    // and 250 give [3 [500 600] 7 [250]].
    QByteArray w = "[";
    for (size_t i = 0; i < glyphs.size();) {
        w << qsizetype(glyphs[i]) << " [";
        size_t j = i;
        do {
            w << face.width(glyphs[j]) << " ";
            ++j;
        } while (j < glyphs.size() && glyphs[j] == glyphs[j - 1] + 1);
        w.chop(1);
        w << "] ";
        i = j;
    }
    if (w.endsWith(' '))
        w.chop(1);
    return w << "]";
}

}  // namespace

// Objects numbered as they are written straight to the file, with their
// places for the cross-reference table: a report of thousands of pages
// holds one page at a time.
class PdfDocument::Objects {
public:
    explicit Objects(QIODevice& out) : out_(out) {}
    // Numbers start at 1, since entry 0 of the table is the reserved free one. A number can be
    // referred to before its object is written, but must be written before finish().
    qsizetype reserve() { return ++count_; }
    void write(const QByteArray& bytes) {
        // A short write counts as a failure too. at_ moves on only after success and counts from
        // this document's first byte, so the file has to start there.
        if (out_.write(bytes) != bytes.size())
            throw ReportError(QStringLiteral("cannot write the PDF: %1").arg(out_.errorString()));
        at_ += bytes.size();
    }
    void object(qsizetype number, const QByteArray& body) { write(begin(number) + body + "\nendobj\n"); }
    // Takes bytes already compressed: /Length is their size as stored.
    void stream(qsizetype number, const QByteArray& dictionary, const QByteArray& deflatedBytes) {
        QByteArray head = begin(number);
        head << "<< " << dictionary << " /Filter /FlateDecode /Length " << deflatedBytes.size() << " >>\nstream\n";
        write(head);
        write(deflatedBytes);
        write("\nendstream\nendobj\n");
    }
    void finish(qsizetype root, qsizetype info) {
        offsets_.resize(size_t(count_));
        // Taken before the table is written, because startxref must point at its first byte.
        const qint64 table = at_;
        QByteArray out;
        out << "xref\n0 " << qsizetype(offsets_.size()) + 1 << "\n0000000000 65535 f \n";
        // Each entry must be exactly 20 bytes, as readers seek by index: offset 15 becomes
        // 0000000015, followed by the generation, n, a space and a newline.
        for (const qint64 at : offsets_)
            out << QByteArray::number(at).rightJustified(10, '0') << " 00000 n \n";
        out << "trailer\n<< /Size " << qsizetype(offsets_.size()) + 1 << " /Root " << root << " 0 R /Info " << info
            << " 0 R >>\nstartxref\n"
            << QByteArray::number(table) << "\n%%EOF\n";
        write(out);
    }

private:
    QByteArray begin(qsizetype number) {
        // Objects may be written out of numerical order, so the list grows to the highest number
        // seen and each offset goes to its own slot.
        if (offsets_.size() < size_t(number))
            offsets_.resize(size_t(number));
        offsets_[size_t(number - 1)] = at_;
        return QByteArray::number(number) + " 0 obj\n";
    }

    QIODevice& out_;
    qint64 at_ = 0;
    qsizetype count_ = 0;
    std::vector<qint64> offsets_;
};

namespace {

QByteArray reference(qsizetype number) { return QByteArray::number(number) + " 0 R"; }

// The objects of one face, `used` the glyphs the file shows: its program cut
// to them, their widths and their characters. Adds the face to `fonts`, the
// page resources' font dictionary, as F`index`; false when it cannot be cut.
bool writeFace(PdfDocument::Objects& objects, const EmbeddedFace& face, const std::map<quint32, QString>& used,
               int index, QByteArray& fonts) {
    // The map yields each glyph once in ascending order, which widths() relies on for its runs.
    std::vector<quint32> glyphs;
    glyphs.reserve(used.size());
    for (const auto& entry : used)
        glyphs.push_back(entry.first);
    const QByteArray program = face.subset(glyphs);
    const QByteArray packed = deflated(program), cmap = deflated(toUnicode(used));
    // Checked before any number is reserved or the font is listed, so a failure here leaves no
    // reference to an object that was never written.
    if (program.isEmpty() || packed.isEmpty() || cmap.isEmpty())
        return false;
    const QByteArray name = subsetTag(glyphs) + "+" + face.postScriptName();
    // All five are reserved first because the objects refer forward to one another.
    const qsizetype type0 = objects.reserve(), cid = objects.reserve(), descriptor = objects.reserve(),
                    file = objects.reserve(), unicode = objects.reserve();
    fonts << "/F" << qsizetype(index) << " " << reference(type0) << " ";
    objects.object(type0, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                              " /Encoding /Identity-H /DescendantFonts [" + reference(cid) + "] /ToUnicode " +
                              reference(unicode) + " >>");
    // With Identity-H and an identity glyph map, the codes in the page text are the glyph numbers
    // themselves, so the subset has to keep the face's numbering.
    objects.object(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                            " /FontDescriptor " +
                            reference(descriptor) + " /CIDToGIDMap /Identity /W " + widths(face, glyphs) + " >>");
    QByteArray d = "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [";
    d << face.box[0] << " " << face.box[1] << " " << face.box[2] << " " << face.box[3] << "] /ItalicAngle 0 /Ascent "
      << face.ascender << " /Descent " << face.descender << " /CapHeight " << face.capHeight << " /StemV " << face.stemV
      << " /FontFile2 " << reference(file) << " >>";
    objects.object(descriptor, d);
    // /Length1 is the font program's size before compression, unlike the /Length that stream()
    // adds.
    objects.stream(file, "/Length1 " + QByteArray::number(program.size()), packed);
    objects.stream(unicode, {}, cmap);
    return true;
}

}  // namespace

PdfDocument::PdfDocument(QIODevice& out, const QString& title, double widthPoints, double heightPoints, int dotsPerInch)
    : objects_(std::make_unique<Objects>(out)),
      widthPoints_(widthPoints),
      heightPoints_(heightPoints),
      dotsPerInch_(dotsPerInch) {
    // The bytes above 127 in the second line's comment tell transfer tools that the file is
    // binary.
    objects_->write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    catalog_ = objects_->reserve();
    info_ = objects_->reserve();
    pages_ = objects_->reserve();
    resources_ = objects_->reserve();
    objects_->object(catalog_, "<< /Type /Catalog /Pages " + reference(pages_) + " >>");
    objects_->object(
        info_, "<< /Creator " + textString(QStringLiteral("Velto")) + " /Producer " +
                   textString(QStringLiteral("Velto")) + " /Title " + textString(title) + " /CreationDate (D:" +
                   QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z) >>");
    beginPage();
}

// Defined here because unique_ptr needs the complete Objects type. It writes nothing: without
// finish() the file has no page tree or table.
PdfDocument::~PdfDocument() = default;

void PdfDocument::newPage() {
    endPage();
    beginPage();
}

void PdfDocument::endPage() {
    // Closes the q that beginPage() opened.
    page_ << "Q\n";
    const QByteArray content = deflated(page_);
    if (content.isEmpty())
        throw ReportError(QStringLiteral("cannot compress a page of the PDF"));
    QByteArray box;
    box << "[0 0 " << widthPoints_ << " " << heightPoints_ << "]";
    const qsizetype page = objects_->reserve(), contents = objects_->reserve();
    kids_ << reference(page) << " ";
    ++pageCount_;
    objects_->object(page, "<< /Type /Page /Parent " + reference(pages_) + " /MediaBox " + box + " /Resources " +
                               reference(resources_) + " /Contents " + reference(contents) + " >>");
    objects_->stream(contents, {}, content);
}

void PdfDocument::beginPage() {
    // The negative vertical scale turns the axis downwards. At 600 dots an inch on a page 842
    // points high, dot (600, 600) lands at (72, 770) points.
    const double scale = 72 / dotsPerInch_;
    page_.clear();
    // Dots from the top left, as Qt's device draws.
    page_ << "q " << scale << " 0 0 " << -scale << " 0 " << heightPoints_ << " cm\n";
    // No real width or cap is -1, so the page's first line writes both; a pen set on the last page
    // does not carry over.
    lineWidth_ = -1;
    lineCap_ = -1;
}

void PdfDocument::setLineWidth(double width, int cap) {
    if (width != lineWidth_)
        page_ << width << " w ";
    if (cap != lineCap_)
        page_ << qsizetype(cap) << " J ";
    lineWidth_ = width;
    lineCap_ = cap;
}

void PdfDocument::text(bool bold, const EmbeddedFace::Sized& sized, QPointF baseline, const std::vector<Glyph>& glyphs,
                       QStringView text, bool underline) {
    FaceUse& use = faces_[bold ? 1 : 0];
    const EmbeddedFace& face = sized.face();
    // Only the pointer is kept, so the face must live until finish() has cut its subset.
    use.face = &face;
    const double pixels = sized.pixels();
    page_ << "BT /F" << qsizetype(bold) << " " << pixels << " Tf ";
    double pen = baseline.x();
    bool inRun = false;
    // The -1 turns the glyphs upright again under the page's flipped axis. Tm sets an absolute
    // place, so each run starts at the pen whatever came before.
    const auto startRun = [&](double x, double y) {
        page_ << "1 0 0 -1 " << x << " " << y << " Tm [<";
        inRun = true;
    };
    const auto endRun = [&] {
        if (inRun)
            page_ << ">] TJ ";
        inRun = false;
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        // The characters of the glyph's cluster, once for its first glyph.
        if (i == 0 || glyphs[i - 1].cluster != g.cluster) {
            // The cluster's text runs to the next cluster's start, or to the end of the text for
            // the last. In "office" with an ffi ligature, the clusters 0, 1, 4, 5 give the
            // ligature characters 1 to 3.
            qsizetype next = text.size();
            for (size_t j = i + 1; j < glyphs.size(); ++j)
                if (glyphs[j].cluster != g.cluster) {
                    next = qsizetype(glyphs[j].cluster);
                    break;
                }
            use.glyphs.try_emplace(g.id, text.mid(qsizetype(g.cluster), next - qsizetype(g.cluster)).toString());
        } else {
            // Recorded even without text, so that the subset includes the glyph.
            use.glyphs.try_emplace(g.id);
        }
        const double advance = g.advance / 64.0;
        if (g.xOffset != 0 || g.yOffset != 0) {
            // A mark placed on its base: a glyph set on its own.
            endRun();
            // Font offsets point up while the page's axis points down, hence the minus.
            startRun(pen + g.xOffset / 64.0, baseline.y() - g.yOffset / 64.0);
            putGlyph(page_, g.id);
            endRun();
            pen += advance;
            continue;
        }
        if (!inRun)
            startRun(pen, baseline.y());
        putGlyph(page_, g.id);
        // The reader moves on by the glyph's own width, and a TJ number pulls it back in
        // thousandths of an em. At 20 pixels, a width of 600 is 12 dots; an advance of 11 dots is
        // 550, so 50 is written and takes off the extra dot.
        pen += advance;
        // The kerning: how far the glyph's own width overshoots its advance.
        if (const double kern = face.width(g.id) - advance * 1000 / pixels; std::abs(kern) > 0.0005)
            page_ << "> " << kern << " <";
    }
    endRun();
    page_ << "ET\n";
    if (underline && !glyphs.empty()) {
        // Where Qt's painter underlines: from whole dots, half a dot below
        // the font's own place where the descent leaves room.
        double offset = sized.underlineOffset / 64.0;
        // An offset of 1.3 dots becomes 2.5 if the descent is at least that, and otherwise stays
        // 1.3.
        if (std::ceil(offset) + 0.5 <= sized.descent / 64.0)
            offset = std::ceil(offset) + 0.5;
        const double y = baseline.y() + offset;
        setLineWidth(sized.underlineThickness / 64.0, 0);
        page_ << std::floor(baseline.x()) << " " << y << " m " << std::floor(pen) << " " << y << " l S\n";
    }
}

void PdfDocument::line(const QLineF& line) {
    setLineWidth(1, 2);
    page_ << line.x1() << " " << line.y1() << " m " << line.x2() << " " << line.y2() << " l S\n";
}

void PdfDocument::clip(const QRectF& rect) {
    page_ << "q " << rect.x() << " " << rect.y() << " " << rect.width() << " " << rect.height() << " re W n\n";
    // There is one saved pen, so clips must not nest.
    savedLineWidth_ = lineWidth_;
    savedLineCap_ = lineCap_;
}

void PdfDocument::unclip() {
    page_ << "Q\n";
    // Q brings back the reader's earlier pen, so the remembered one must go back with it, or
    // setLineWidth() could skip a change that is needed.
    lineWidth_ = savedLineWidth_;
    lineCap_ = savedLineCap_;
}

bool PdfDocument::finish() {
    endPage();
    QByteArray fonts;
    // A face that showed no glyphs is neither embedded nor listed.
    for (const int f : {0, 1})
        if (!faces_[f].glyphs.empty() && !writeFace(*objects_, *faces_[f].face, faces_[f].glyphs, f, fonts))
            return false;
    objects_->object(resources_, "<< /Font << " + fonts + ">> /ProcSet [/PDF /Text] >>");
    // Drops the trailing space; endPage() above has added at least one page, so the list is not
    // empty.
    kids_.chop(1);
    objects_->object(pages_, "<< /Type /Pages /Kids [" + kids_ + "] /Count " + QByteArray::number(pageCount_) + " >>");
    objects_->finish(catalog_, info_);
    return true;
}

}  // namespace velto::report::pdf
