#pragma once

#include <curl/curl.h>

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

}  // namespace velto::curl
