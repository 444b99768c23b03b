/*
 * Sends requests to a server on the loopback that runs in the same process, and waits for the
 * answers while frames go on. The server's handlers echo, send a large body, stall or break off,
 * and the tests check what the response, the progress and the frame count make of it. Whether the
 * client is online and in lockstep is shared state, which the fixture puts back after each test.
 */
#include "platform/net/http.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <latch>
#include <thread>

#include "platform/net/url.h"
#include "platform/scene/time.h"
#include "tests/support/await.h"

namespace brinko {
namespace {

using testing::HasSubstr;

// Serves on a free port from a background thread for as long as it lives. The destructor stops the
// server, which lets the thread end before its own destructor joins it. The server must outlive
// this object.
class Listening final {
 public:
  explicit Listening(httplib::Server& server)
      : port(server.set_keep_alive_max_count(1).bind_to_any_port("127.0.0.1")),
        server(server),
        thread([&server] { server.listen_after_bind(); }) {
    // Returning earlier would let a test send too soon, or let stop come before there is a running
    // server to stop.
    while (!server.is_running())
      std::this_thread::yield();
  }
  ~Listening() { server.stop(); }

  // Must stay declared before the thread: members are initialised in this order, and the socket
  // has to be bound before the thread listens on it.
  const int port;

 private:
  httplib::Server& server;
  std::jthread thread;
};

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    server.Put("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.status = 418;
      // A line break let through in X-Name would make X-Smuggled a header of its own, and its "b"
      // would show up in the echoed body.
      response.body = request.get_header_value("X-Name") + request.get_header_value("X-Smuggled") +
                      request.body;
    });
    server.Get("/big", [](const auto&, httplib::Response& response) {
      response.body.assign(1 << 20, 'x');
    });
    server.Get("/stall", [this](const auto&, auto&) { release.wait(); });
    server.Get("/cut", [](const auto&, httplib::Response& response) {
      // Promises 100 bytes, writes 4 and then gives up, so the connection ends too early.
      response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    listening.emplace(server);
  }
  ~HttpTest() override {
    // Frees a handler that still waits in the stall; otherwise stopping the server would wait for
    // it forever.
    release.count_down();
    Http::SetOnline(true);
    Http::SetLockstep(false);
  }

  std::string At(const char* path) const {
    return fmt::format("http://127.0.0.1:{}{}", listening->port, path);
  }

  World world;
  std::latch release{1};
  httplib::Server server;
  // Declared last and so destroyed first, while the server and the latch that its handlers use
  // still exist.
  std::optional<Listening> listening;
};

TEST_F(HttpTest, CarriesMethodHeadersAndBodyAndKeepsAnErrorBody) {
  const HttpResponse response = Await(Http::Send({.method = "PUT",
                                                  .url = At("/echo"),
                                                  .headers = {{"X-Name", "a\r\nX-Smuggled: b"}},
                                                  .body = {"\0ñ", 3}}));
  EXPECT_EQ(response.status, 418);
  // The length is given because of the zero byte: "a", the zero and the two bytes of ñ make 4.
  EXPECT_EQ(response.body, std::string("a\0ñ", 4));
}

TEST_F(HttpTest, ReportsProgressUpToOne) {
  std::vector<float> progress;
  const auto hear = [&](float share) { progress.push_back(share); };
  EXPECT_EQ(Await(Http::Send({.url = At("/big"), .onProgress = hear})).body.size(), 1 << 20);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);
}

TEST_F(HttpTest, FramesGoOnWhileAServerStallsUntilTheTimeOut) {
  EXPECT_THAT(Await(Http::Send({.url = At("/stall"), .stallSeconds = 1})).error,
              HasSubstr("Timeout"));
  EXPECT_GT(Time::Frame(), Http::kLockstepFrames);
}

TEST_F(HttpTest, AResponseThatIsCutOffIsNoResponse) {
  const HttpResponse response = Await(Http::Send({.url = At("/cut")}));
  EXPECT_TRUE(response.IsNetworkError());
  // The four bytes that did arrive are not handed on as a body.
  EXPECT_EQ(response.body, "");
}

TEST_F(HttpTest, LockstepTakesTheSameFramesOnlineAndOff) {
  Http::SetLockstep(true);
  EXPECT_TRUE(Await(Http::Send({.url = At("/big")})).Ok());
  EXPECT_EQ(Time::Frame(), Http::kLockstepFrames);
  Http::SetOnline(false);
  EXPECT_TRUE(Await(Http::Send({.url = At("/big")})).IsNetworkError());
  // The offline request starts when the first one has ended and takes just as many frames, hence
  // twice the number.
  EXPECT_EQ(Time::Frame(), 2 * Http::kLockstepFrames);
}

TEST_F(HttpTest, RefusesPlainHttpBeyondTheLoopbackAndOtherSchemes) {
  // Two of these hosts merely resemble the loopback: one has the address as the start of a longer
  // name, the other has "localhost" as the user before the @. The exact error tells a refusal from
  // a failed lookup.
  for (const char* url : {"http://brinko.invalid/", "http://127.0.0.1.brinko.invalid/",
                          "http://localhost@brinko.invalid/", "file:///etc/passwd"}) {
    EXPECT_EQ(Await(Http::Send({.url = url})).error, "Unsupported protocol") << url;
  }
}

TEST_F(HttpTest, RefusesASelfSignedCertificate) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  // Valid from a minute ago until an hour from now, so the dates are no reason to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last, as the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer impostor(certificate.get(), key.get());
  const Listening secure(impostor);

  const std::string url = fmt::format("https://127.0.0.1:{}/", secure.port);
  EXPECT_THAT(Await(Http::Send({.url = url})).error, HasSubstr("certificate"));
}

TEST(Url, AQueryValueSurvivesEscaping) {
  const std::string value = "ñ+a&b=c #?";
  // The empty piece between the two & signs is dropped, a bare name gets an empty value, and an
  // unescaped + reads as a space.
  EXPECT_THAT(Url::ParseQuery("v=" + Url::Escape(value) + "&&bare&w=a+b"),
              testing::ElementsAre(testing::Pair("bare", ""), testing::Pair("v", value),
                                   testing::Pair("w", "a b")));
}

}  // namespace
}  // namespace brinko
