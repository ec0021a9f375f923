#include "server/CommunityServer.h"

#include "level/LevelCheck.h"
#include "server/Backend.h"
#include "server/ClientAddress.h"

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Corvane::Server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::size_t maxRequestBytes = LevelCheck::maxBytes + 2 * Backend::maxPreviewBytes;

void Send(Response& response, const Answer& answer) {
    response.status = answer.status;
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_content(answer.body, answer.contentType);
}

// Reads a form of either encoding. The library's own reader would drop a field that repeats an earlier one exactly.
class FormReader {
public:
    bool Read(const Request& request, const httplib::ContentReader& content) {
        const auto receive = [this](const char* bytes, std::size_t count) { return Receive(bytes, count); };
        if (request.is_multipart_form_data())
            return content([this](const httplib::MultipartFormData& part) { return Begin(part.name); }, receive);
        if (!content(receive)) return false;
        fields = ParseUrlEncoded(body);
        return true;
    }

    bool IsTooLarge() const { return received > maxRequestBytes; }

    Fields fields;

private:
    bool Begin(const std::string& name) {
        received += name.size();
        target = &fields[name];
        target->clear();
        return !IsTooLarge();
    }

    bool Receive(const char* bytes, std::size_t count) {
        received += count;
        target->append(bytes, count);
        return !IsTooLarge();
    }

    std::string body;
    std::string* target = &body;
    std::size_t received = 0;
};

std::string EndpointOf(const ServerOptions& options, int port) {
    if (!options.publicUrl.empty()) return options.publicUrl + (options.publicUrl.ends_with('/') ? "" : "/");
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/", isIpv6 ? "[" + options.host + "]" : options.host, port);
}

std::filesystem::path DatabaseIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "community.sqlite";
}

}  // namespace

class CommunityServer::Site {
public:
    explicit Site(const ServerOptions& options)
        : backend(DatabaseIn(options.dataFolder), {.limits = options.limits}), trustProxy(options.trustProxy) {
        url = EndpointOf(options, Bind(options));
        backend.SetEndpoint(url);
        AddRoutes(options.country);
        AddFailureAnswers();
        listening = std::thread([this] {
            web.listen_after_bind();
            hasEnded = true;
        });
    }

    ~Site() {
        // The library ignores a stop that comes before it has begun to listen.
        while (!web.is_running() && !hasEnded) std::this_thread::yield();
        web.stop();
        listening.join();
    }

    std::string url;

private:
    int Bind(const ServerOptions& options) {
        // By default the library would share the port with a server that has it already. The last socket made is the
        // one that got the address.
        socket_t bound = -1;
        web.set_socket_options([&bound](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
            bound = socket;
        });
        const int port = options.port == 0                              ? web.bind_to_any_port(options.host)
                         : web.bind_to_port(options.host, options.port) ? options.port
                                                                        : -1;
        if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {} port {}", options.host, options.port));
        // The library listens with a queue of five connections, which a crowd of players overflows at once: those
        // that do not fit try again a second later, or fail.
        listen(bound, SOMAXCONN);
        return port;
    }

    void AddRoutes(const std::string& country) {
        web.set_keep_alive_max_count(1);
        web.set_payload_max_length(maxRequestBytes);
        web.Post("/", [this](const Request& request, Response& response, const httplib::ContentReader& content) {
            Send(response, Post(request, content, response));
        });
        Get("/", [](const Request&) { return Answer::Plain(200, "This is a Tovara community server"); });
        Get(R"(/ip\.php)",
            [body = nlohmann::json{{"countryCode", country}}.dump()](const Request&) { return Answer{.body = body}; });
        Get(R"(/previews/(\w{1,64})\.jpg)",
            [this](const Request& request) { return backend.Preview(request.matches.str(1)); });
        Get(R"(/(\w{1,64}))", [this](const Request& request) { return backend.LinkPage(request.matches.str(1)); });
    }

    void Get(const char* pattern, const std::function<Answer(const Request&)>& answer) {
        web.Get(pattern, [answer](const Request& request, Response& response) { Send(response, answer(request)); });
    }

    Answer Post(const Request& request, const httplib::ContentReader& content, const Response& verdict) {
        FormReader form;
        if (!form.Read(request, content))
            return form.IsTooLarge() || verdict.status == 413 ? Answer::Plain(413, "The request is too large")
                                                              : Answer::Plain(400, "The form is unreadable");
        return backend.Post({request.get_header_value("P"),
                             std::move(form.fields),
                             {request.get_header_value("SessionID"), request.get_header_value("Token")},
                             std::time(nullptr),
                             Address(request)});
    }

    // The proxy adds its entry at the end, so that of several headers only the last one counts.
    std::string Address(const Request& request) const {
        const std::size_t count = request.get_header_value_count("X-Forwarded-For");
        const std::string last = count > 0 ? request.get_header_value("X-Forwarded-For", count - 1) : "";
        return ClientAddress(request.remote_addr, last, trustProxy);
    }

    void AddFailureAnswers() {
        web.set_error_handler(httplib::Server::Handler([](const Request&, Response& response) {
            if (response.body.empty()) Send(response, Answer::Plain(response.status, "The request is not understood"));
        }));
        web.set_exception_handler([](const Request&, Response& response, const std::exception_ptr& failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& cause) {
                // The game's log belongs to the main thread.
                fmt::print(stderr, "error: the community server failed a request: {}\n", cause.what());
            }
            Send(response, Answer::Plain(500, "The server could not do that"));
        });
    }

    Backend backend;
    bool trustProxy;
    httplib::Server web;
    std::atomic<bool> hasEnded = false;
    std::thread listening;
};

CommunityServer::CommunityServer(const ServerOptions& options) : site(std::make_unique<Site>(options)) {}

CommunityServer::~CommunityServer() = default;

const std::string& CommunityServer::Url() const {
    return site->url;
}

}  // namespace Corvane::Server
