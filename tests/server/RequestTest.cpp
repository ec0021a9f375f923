/*
 * Sends hand-written HTTP requests to a running server over loopback and checks that each is
 * refused with its expected status, both in the status line and in the JSON body.
 */
#include "engine/host/HeadlessRun.h"
#include "server/CommunityServer.h"
#include "support/LoopbackClient.h"

#include <gmock/gmock.h>

namespace Corvane::Server {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Content-Length is taken from the body, so a broken case is broken in its form alone; bodies must
// delimit their parts with --xx.
std::string Multipart(const std::string& body) {
    return fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary=xx\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       body.size(), body);
}

// Forms as no game sends them, which a stranger may.
TEST(RequestTest, StrangeFormsAreAnsweredInTheUsualForm) {
    const Engine::TemporaryFolder folder;
    const CommunityServer server({.dataFolder = folder.Path()});
    // 5,242,880 bytes, sent as one chunk of hex size 500000, so no Content-Length announces the
    // size beforehand.
    const std::string tooLarge(5 << 20, 'x');
    const struct {
        std::string request;
        int status;
    } cases[] = {
        {Multipart("--xx\r\nContent-Disposition: form-data\r\n\r\ntrue\r\n--xx--\r\n"), 401},
        {Multipart("--xx\r\n\r\ntrue\r\n--xx--\r\n"), 401},
        {Multipart("--xx\r\nContent-Disposition: form-data; name=\"auth\"\r\n\r\ntrue\r\n"), 400},
        {"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data\r\nContent-Length: 4\r\n\r\nauth",
         400},
        {fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                     tooLarge.size(), tooLarge),
         413},
    };
    for (const auto& test : cases) {
        const std::string reply = Support::AskFrom(server.Url(), "127.0.0.1", test.request);
        EXPECT_THAT(reply, StartsWith(fmt::format("HTTP/1.1 {} ", test.status))) << &test - cases;
        // Doubled braces print one, so 413 expects {"code":413,"message": in the reply.
        EXPECT_THAT(reply, HasSubstr(fmt::format(R"({{"code":{},"message":)", test.status))) << &test - cases;
    }
}

}  // namespace
}  // namespace Corvane::Server
