#pragma once

#include <QString>
#include <curl/curl.h>

#include <initializer_list>
#include <utility>

namespace velto::curl {

// libcurl's global set-up is not thread-safe on older libcurl; done once,
// on first use, by whichever layer (mail, transfer) needs it first.
inline void setUp() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

// Frees what libcurl hands out, for std::unique_ptr.
struct Free {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The mail protocols' patience: no signals (the program has threads), half
// a minute to connect, and a server silent for `replySeconds` (a reply not
// come, or nothing taken of what is sent) is given up.
inline void setMailPatience(CURL* c, long replySeconds = 60) {
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, replySeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, replySeconds);
}

// The name of the first value that holds a carriage return or a line feed,
// each given as (what it is, value); empty when none does. FTP and SMTP are
// line protocols: a line break in a user id, a password or a path ends the
// command there, and the server reads the rest as a command of its own.
inline QString withLineBreak(std::initializer_list<std::pair<const char*, QString>> values) {
    for (const auto& [name, value] : values)
        if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
            return QString::fromUtf8(name);
    return {};
}

}  // namespace velto::curl
