/*
 * Carries one request through libcurl, from checking and setting it up to a response or an error
 * text. Begin configures a fresh easy handle and joins it to the multi handle; Finish then either
 * completes the response or, on a redirect, starts over with Begin. Each way out sets done, and
 * failures are reported in the response rather than thrown. Libcurl holds a pointer to the object,
 * so it must stay at one address.
 */
#include "engine/host/CurlTransfer.h"

#include "engine/math/Scalar.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr int maxRedirects = 5;

std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT);
    const std::string found = text ? text : "";
    curl_free(text);
    return found;
}

bool IsWebAddress(const std::string& url) {
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    return Http::IsHeaderSafe(url) && (scheme == "http" || scheme == "https");
}

bool IsLoopback(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// The same server, or the same host's step up to https.
bool StaysWithHost(const std::string& from, const std::string& to) {
    const auto same = [&](CURLUPart part) { return PartOf(from, part) == PartOf(to, part); };
    // From http to https the port may change, as it normally does from 80 to 443. A step down to
    // http counts as leaving the host.
    const bool stepsUp = !same(CURLUPART_SCHEME) && PartOf(to, CURLUPART_SCHEME) == "https";
    return same(CURLUPART_HOST) && (stepsUp || (same(CURLUPART_SCHEME) && same(CURLUPART_PORT)));
}

// The length is passed along so that a zero byte is encoded instead of ending the text.
std::string Escaped(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(curl_easy_escape(nullptr, text.c_str(), int(text.size())),
                                                         &curl_free);
    return escaped ? escaped.get() : "";
}

// Fields a = "1" and b = "x y" become "a=1&b=x%20y".
std::string UrlEncoded(const HttpForm& form) {
    std::string body;
    for (const HttpForm::Field& field : form.fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escaped(field.name), Escaped(field.value));
    return body;
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* transfers, HttpRequest httpRequest)
    : multi(transfers), request(std::move(httpRequest)) {
    Begin();
}

// Also runs for each redirect, so the new address passes the same checks as the first.
void CurlTransfer::Begin() {
    if (!IsWebAddress(request.url)) return Fail("Not an http or https address");
    for (const auto& [name, value] : request.headers)
        if (!Http::IsHeaderSafe(name + value)) return Fail("A header holds a control character");
    easy.reset(curl_easy_init());
    if (!easy) return Fail("The request could not be set up");
    Configure();
    AttachHeaders();
    if (request.form) AttachForm(*request.form);
    if (const CURLMcode refusal = curl_multi_add_handle(multi, easy.get())) Fail(curl_multi_strerror(refusal));
}

void CurlTransfer::Configure() {
    // The time limit spans all redirects, as start is set only once: with a timeout of 10 seconds
    // and 4 gone, 6000 ms remain.
    const double secondsLeft = request.timeout - std::chrono::duration<double>(Clock::now() - start).count();
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // At least 1, because libcurl takes 0 as no limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long{std::max(1, RoundToInt(secondsLeft * 1000))});
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request must not wait for its name lookup.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // Requests are rare. On a kept connection that has died, a POST would be sent a second time unasked.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (IsLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

void CurlTransfer::AttachHeaders() {
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");  // Or a large POST would first ask for leave.
    for (const auto& [name, value] : request.headers) lines = curl_slist_append(lines, (name + ": " + value).c_str());
    // Libcurl does not copy the list, so it is kept here as long as the handle. After a redirect
    // this frees the previous list, whose handle is gone by then.
    headers.reset(lines);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, lines);
}

void CurlTransfer::AttachForm(const HttpForm& form) {
    if (!form.IsMultipart()) {
        // The copying option is needed because the encoded string dies with this statement.
        curl_easy_setopt(easy.get(), CURLOPT_COPYPOSTFIELDS, UrlEncoded(form).c_str());
        return;
    }
    parts.reset(curl_mime_init(easy.get()));
    for (const HttpForm::Field& field : form.fields) {
        curl_mimepart* part = curl_mime_addpart(parts.get());
        curl_mime_name(part, field.name.c_str());
        // Given with its size, so values may contain zero bytes.
        curl_mime_data(part, field.value.data(), field.value.size());
        if (!field.isBinary) continue;
        // A part with a file name is treated by servers as an uploaded file.
        curl_mime_filename(part, (field.name + ".dat").c_str());
        curl_mime_type(part, "application/octet-stream");
    }
    curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, parts.get());
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    std::string& body = static_cast<CurlTransfer*>(transfer)->response.body;
    // Returning less than count makes libcurl stop with CURLE_WRITE_ERROR, which Finish reports as
    // an answer that is too large.
    if (body.size() + count > Http::maxBodySize) return 0;
    body.append(bytes, count);
    return count;
}

void CurlTransfer::Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    char* location = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
    // The location belongs to the easy handle. Follow takes it as a string of its own, which
    // survives Detach.
    if (location) return Follow(location, status);
    response.status = int(status);
    // The body of such an answer is kept beside the error; a failed transfer loses whatever had
    // arrived.
    if (status >= 400) response.error = fmt::format("{} {}", status, Http::StatusName(response.status));
    done = true;
}

// Redirects are followed here because libcurl would hand the caller's headers to any host.
void CurlTransfer::Follow(std::string url, long status) {
    if (++redirects > maxRedirects) return Fail("Too many redirects");
    const bool keepsMethod = status == 307 || status == 308;
    // Statuses 307 and 308 repeat the request with its form; after others it goes on as a GET
    // without one.
    if (!keepsMethod) request.form.reset();
    // Compared before request.url is overwritten. Headers dropped here stay dropped, even if a
    // later redirect leads back.
    if (!StaysWithHost(request.url, url)) {
        if (request.form) return Fail("The form was redirected to another host");
        request.headers.clear();
    }
    request.url = std::move(url);
    // Otherwise the next body would be appended to that of the redirect.
    response = {};
    Detach();
    Begin();
}

void CurlTransfer::Fail(std::string why) {
    response = {.error = std::move(why)};
    done = true;
}

void CurlTransfer::Detach() {
    // The handle must leave the multi handle before it is cleaned up, and the form parts go after
    // the handle that reads them.
    if (easy) curl_multi_remove_handle(multi, easy.get());
    easy.reset();
    parts.reset();
}

}  // namespace Engine
