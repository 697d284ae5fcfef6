// The SPAN files' XML tokenizer against Qt's conforming reader on the same
// bytes: both accept or both refuse, and an accepted document gives both the
// same elements and texts in the same order. What the tokenizer refuses on
// purpose (a document type with declarations, an encoding no exchange
// writes, UTF-16 told by its first bytes) is read for crashes and hangs only.
#include "margin/risk/XmlTokenizer.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QXmlStreamReader>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using velto::margin::XmlTokenizer;

namespace {

// "<name", ">name" and "=text" entries, texts inside the root merged; empty
// with `refused` set for a refused document.
struct Reading {
    std::vector<std::string> events;
    bool refused = false;
    std::string reason;
};

void text(Reading& r, int depth, const std::string& t) {
    if (depth == 0 || t.empty())
        return;
    if (!r.events.empty() && r.events.back().front() == '=')
        r.events.back() += t;
    else
        r.events.push_back('=' + t);
}

Reading ours(const QByteArray& bytes) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    XmlTokenizer xml(device);
    Reading r;
    int depth = 0;
    for (;;) {
        switch (xml.next()) {
        case XmlTokenizer::Token::StartElement:
            r.events.push_back('<' + std::string(xml.name()));
            ++depth;
            break;
        case XmlTokenizer::Token::EndElement:
            r.events.push_back('>' + std::string(xml.name()));
            --depth;
            break;
        case XmlTokenizer::Token::Characters:
            text(r, depth, std::string(xml.text()));
            break;
        case XmlTokenizer::Token::End:
            return r;
        case XmlTokenizer::Token::Error:
            r.refused = true;
            r.reason = xml.errorString().toStdString();
            r.events.clear();
            return r;
        }
    }
}

Reading qts(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    Reading r;
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            r.events.push_back('<' + xml.qualifiedName().toString().toStdString());
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            r.events.push_back('>' + xml.qualifiedName().toString().toStdString());
            --depth;
            break;
        case QXmlStreamReader::Characters:
            text(r, depth, xml.text().toString().toStdString());
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        r.refused = true;
        r.reason = xml.errorString().toStdString();
        r.events.clear();
    }
    return r;
}

bool readOnPurposeAlone(const QByteArray& bytes, const Reading& mine) {
    if (bytes.contains("<!DOCTYPE"))
        return true;
    const QByteArrayView head = QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), 4));
    if (head.contains('\0') || head.startsWith("\xFE\xFF") || head.startsWith("\xFF\xFE"))
        return true;
    return mine.refused && mine.reason.find("is not read: UTF-8") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Reading mine = ours(bytes);
    if (readOnPurposeAlone(bytes, mine))
        return 0;
    const Reading reference = qts(bytes);
    if (mine.refused != reference.refused || mine.events != reference.events) {
        std::fprintf(stderr, "tokenizer: %s (%s)\nQt: %s (%s)\n", mine.refused ? "refused" : "accepted",
                     mine.reason.c_str(), reference.refused ? "refused" : "accepted", reference.reason.c_str());
        std::abort();
    }
    return 0;
}
