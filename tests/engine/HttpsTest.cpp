/*
 * Runs a local HTTPS server whose certificate is signed with its own key, then sends it a request
 * carrying a token. The request must fail over the certificate before the server's handler sees
 * anything. The server listens on its own thread while the test thread runs the frames.
 */
#include "engine/host/HeadlessRun.h"
#include "engine/platform/Http.h"

#include <atomic>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>
#include <thread>

namespace Engine {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr char host[] = "127.0.0.1";

// In date and made out to the right host, so that its signer is all that is wrong with it.
Certificate SelfSigned(EVP_PKEY* key) {
    constexpr long day = 24 * 60 * 60;
    Certificate certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -day);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), day);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    // An issuer equal to the subject is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    // Signing comes last because the signature covers the dates, names and key set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

TEST(Https, AServerThatVouchesForItselfIsToldNothing) {
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Certificate certificate = SelfSigned(key.get());
    httplib::SSLServer impostor(certificate.get(), key.get());
    // Atomic, as the handler would set it from a server thread.
    std::atomic<bool> wasAsked = false;
    impostor.Get("/", [&](const httplib::Request&, httplib::Response&) { wasAsked = true; });
    // The port is bound before the thread starts, so its number is known when the address is
    // built.
    const int port = impostor.bind_to_any_port(host);
    ASSERT_GT(port, 0);
    const std::jthread serving([&] { impostor.listen_after_bind(); });

    HeadlessRun run;
    Owner owner;
    HttpResponse response;
    const std::string url = std::string("https://") + host + ":" + std::to_string(port) + "/";
    Http::Send(&owner, {url, {}, {{"Token", "secret"}}}, [&](HttpResponse answer) { response = std::move(answer); });
    while (Http::InFlight() > 0 || !impostor.is_running()) run.Frames();
    // Without this the thread would never return and its destructor would wait for ever. The loop
    // above also waits for the server to be running, so that there is something to stop.
    impostor.stop();

    EXPECT_FALSE(response.Succeeded());
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_FALSE(wasAsked);
}

}  // namespace
}  // namespace Engine
