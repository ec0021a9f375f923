#include "server/WebForm.h"

#include <microhttpd.h>

namespace Corvane::Server {

WebForm::WebForm(MHD_Connection* connection, bool multipartForm, std::size_t length) : isMultipart(multipartForm) {
    // The pages of what is reserved are taken only as the bytes arrive, and the body never has to move as it grows.
    if (!isMultipart) {
        body.reserve(length);
        return;
    }
    multipart = MHD_create_post_processor(
        connection, partBuffer,
        [](void* self, MHD_ValueKind, const char* name, const char*, const char*, const char*, const char* bytes,
           std::uint64_t offset, std::size_t count) {
            static_cast<WebForm*>(self)->Take(name, {bytes, count}, offset == 0);
            return MHD_YES;
        },
        this);
    // Without a boundary there is nothing to read the parts by.
    isUnreadable = multipart == nullptr;
}

WebForm::~WebForm() {
    if (multipart) MHD_destroy_post_processor(multipart);
}

void WebForm::Receive(std::string_view bytes) {
    if (!isMultipart)
        body.append(bytes);
    else if (!isUnreadable && MHD_post_process(multipart, bytes.data(), bytes.size()) != MHD_YES)
        isUnreadable = true;
}

std::optional<Fields> WebForm::Finish() {
    if (!isMultipart) return ParseUrlEncoded(body);
    if (multipart && MHD_destroy_post_processor(std::exchange(multipart, nullptr)) != MHD_YES) isUnreadable = true;
    if (isUnreadable) return std::nullopt;
    return std::move(fields);
}

void WebForm::Take(const char* name, std::string_view bytes, bool isStart) {
    // A stranger's part may have no name at all.
    std::string& value = fields[name ? name : ""];
    if (isStart) value.clear();
    value.append(bytes);
}

}  // namespace Corvane::Server
