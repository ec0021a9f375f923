#pragma once

#include "engine/platform/Http.h"

#include <chrono>
#include <curl/curl.h>
#include <memory>

namespace Engine {

// One request on its way through libcurl, with the redirects that it is sent along.
class CurlTransfer {
public:
    CurlTransfer(CURLM* transfers, HttpRequest httpRequest);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer() { Detach(); }

    bool Uses(const CURL* handle) const { return easy.get() == handle; }
    // One exchange has ended: either the transfer is done, or it goes on to where it was redirected.
    void Finish(CURLcode result);

    bool IsDone() const { return done; }
    HttpResponse TakeResponse() { return std::move(response); }

private:
    using Clock = std::chrono::steady_clock;
    template <class T> using Handle = std::unique_ptr<T, void (*)(T*)>;

    void Begin();
    void Configure();
    void AttachHeaders();
    void AttachForm(const HttpForm& form);
    void Follow(std::string url, long status);
    void Fail(std::string why);
    void Detach();
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    CURLM* multi;
    HttpRequest request;
    HttpResponse response;
    Clock::time_point start = Clock::now();
    int redirects = 0;
    bool done = false;
    Handle<curl_slist> headers{nullptr, &curl_slist_free_all};
    Handle<curl_mime> parts{nullptr, &curl_mime_free};
    Handle<CURL> easy{nullptr, &curl_easy_cleanup};
};

}  // namespace Engine
