/*
 * Gives each file read a walk of its own, and finds a file's day in a separate pass that stops at
 * the first date.
 */
#include "SpanFileReader.h"

#include "SpanWalk.h"

#include <string>
#include <vector>

namespace velto::margin {

void SpanFileReader::read(QIODevice& device, const QString& name, const Sinks& sinks, files::BadLines& bad) const {
    spanfile::Walk(exchange_, fileDay_, device, name, sinks, bad).run();
}

std::optional<QDate> SpanFileReader::dayOf(QIODevice& device) {
    XmlTokenizer xml(device);
    std::vector<std::string> path;
    std::string text;
    for (;;) {
        switch (xml.next()) {
        case XmlTokenizer::Token::StartElement:
            path.emplace_back(xml.name());
            text.clear();
            break;
        case XmlTokenizer::Token::Characters:
            text.append(xml.text());
            break;
        case XmlTokenizer::Token::EndElement:
            // The path counts the root, whatever its name: root, pointInTime, date. The first such
            // element settles the answer, even when its text is no date; no later one is tried.
            if (path.size() == 3 && path[1] == "pointInTime" && path[2] == "date")
                return spanfile::dayOf(text);
            path.pop_back();
            break;
        case XmlTokenizer::Token::End:
        case XmlTokenizer::Token::Error:
            return std::nullopt;
        }
    }
}

}  // namespace velto::margin
