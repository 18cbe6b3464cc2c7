/*
 * Drives the web client against local servers that answer, stall, redirect or misbehave as
 * scripted. Each test starts a request and hands it to Await, which runs the client until nothing
 * is pending and returns the reply; a failure arrives as text in its error field. Addresses given
 * to Open go to a callback that records them, so no browser starts.
 */
#include "engine/platform/web_client.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "fixtures/scoped_variable.h"
#include "fixtures/scripted_server.h"
#include "fixtures/temp_folder.h"

namespace bw {
namespace {

using namespace std::chrono_literals;

class WebTest : public testing::Test {
 protected:
  // No request may be done at once, not even one with a refused address: the result comes while
  // the client is being run. A caller may pass a temporary, since it lives until the reply has
  // been returned.
  WebReply Await(const WebRequest& request) {
    EXPECT_FALSE(request.IsDone());
    web.WaitUntilIdle();
    EXPECT_TRUE(request.IsDone());
    return request.reply();
  }

  // The order of these members matters. The page address is built from the server, and the client
  // is destroyed first, while the list its callback writes to still exists.
  ScriptedServer server;
  const std::string page = server.address() + "/page";
  std::vector<std::string> opened;
  WebClient web{[this](const std::string& url) { opened.push_back(url); }};
};

TEST_F(WebTest, PostsAnEncodedFormPastAnyProxyAndThroughARedirect) {
  // A client that obeyed this proxy would fail at the dead address. The empty exception list keeps
  // the local server from being exempt.
  const ScopedVariable proxy("http_proxy", kDeadAddress), exceptions("no_proxy", "");
  server.Answer("/page", {.status = 301, .headers = {{"Location", "/moved"}}});
  server.Answer("/moved", {.body = "thanks", .headers = {{"etag", "\"v1\""}}});
  const WebReply reply = Await(web.Post(page, {{"b", "x&y=ü +"}, {"a", ""}}));
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.body, "thanks");
  EXPECT_EQ(reply.etag, "\"v1\"");
  // The form must arrive again at the new address, although many clients turn a redirected POST
  // into a GET. A space is sent as %20 and a plus as %2B, so the two cannot be confused.
  EXPECT_EQ(server.Requests("/moved").at(0).body, "b=x%26y%3D%C3%BC%20%2B&a=");
}

TEST_F(WebTest, EndsEveryBadExchangeWithAnError) {
  for (const ServerFault fault :
       {ServerFault::Down, ServerFault::Stalled, ServerFault::Error500, ServerFault::HugeReply}) {
    server.Break("", fault);
    // Only the stalled server gets a short timeout. With an hour for the rest, their errors must
    // come from the fault itself.
    EXPECT_NE(Await(web.Get(page, {.timeout = fault == ServerFault::Stalled ? 50ms : 1h})).error, "") << fault;
  }
  // The last target leads back to the same answer, so it goes round until the limit on redirects
  // ends it.
  for (const char* elsewhere : {"file:///etc/passwd", "ftp://127.0.0.1:1/", "/page"}) {
    server.Answer("", {.status = 302, .headers = {{"Location", elsewhere}}});
    EXPECT_THAT(Await(web.Get(page)).error, testing::ContainsRegex("Unsupported protocol|redirects")) << elsewhere;
  }
  EXPECT_NE(Await(web.Get(kDeadAddress)).error, "");
}

TEST_F(WebTest, FetchesAndOpensNothingButHttp) {
  server.Answer("", {"fine"});
  for (const std::string& url :
       {std::string("file:///etc/passwd"), std::string("--help"), std::string(), std::string("javascript:alert(1)"),
        page.substr(7), page + '\0' + "x", page + "\r\nA: b"}) {
    EXPECT_NE(Await(web.Get(url)).error, "") << url;
    web.Open(url);
  }
  // The shell characters must reach the callback unchanged.
  web.Open("https://127.0.0.1/?a=$(b)");
  EXPECT_THAT(opened, testing::ElementsAre("https://127.0.0.1/?a=$(b)"));
}

TEST_F(WebTest, RefusesACertificateThatNobodyVouchesFor) {
  const TempFolder folder;
  const std::string key = folder.path() / "key.pem", certificate = folder.path() / "certificate.pem";
  // The certificate names the address that is called, so the missing trust is the reason left to
  // refuse it.
  const std::string selfSign =
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
      key + "' -out '" + certificate + "' 2> /dev/null";
  ASSERT_EQ(std::system(selfSign.c_str()), 0);
  httplib::SSLServer impostor(certificate.c_str(), key.c_str());
  impostor.Get("/", [](const auto&, auto& response) { response.set_content("trust me", "text/plain"); });
  const std::string address = "https://127.0.0.1:" + std::to_string(impostor.bind_to_any_port("127.0.0.1")) + "/";
  // Its destructor waits for the thread, so impostor.stop() has to run before the test ends, or
  // the wait would not finish.
  const std::jthread listener([&impostor] { impostor.listen_after_bind(); });
  while (!impostor.is_running()) std::this_thread::yield();

  const WebReply reply = Await(web.Get(address));
  impostor.stop();
  EXPECT_THAT(reply.error, testing::HasSubstr("peer certificate"));
  EXPECT_EQ(reply.body, "");
}

TEST_F(WebTest, LeavesOutAHeaderThatWouldSmuggleAnother) {
  Await(web.Get(page, {.headers = {{"Accept", "a\r\nIf-None-Match: smuggled"}}}));
  EXPECT_EQ(server.Requests().at(0).ifNoneMatch, "");
}

TEST_F(WebTest, ADroppedRequestIsNotWaitedFor) {
  server.Break("/page", ServerFault::Stalled);
  {
    // The timeout of a day makes the test hang if WaitUntilIdle still counts this request. Polling
    // until the server has seen it makes sure that it was really under way when dropped.
    const WebRequest dropped = web.Get(page, {.timeout = 24h});
    while (server.Requests().empty()) web.Poll();
  }
  EXPECT_EQ(Await(web.Get(server.address() + "/time.php")).status, 200);
}

}  // namespace
}  // namespace bw
