#include "engine/platform/web_client.h"

#include <gmock/gmock.h>

#include "fixtures/scoped_variable.h"
#include "fixtures/scripted_server.h"

namespace bw {
namespace {

using namespace std::chrono_literals;

class WebTest : public testing::Test {
 protected:
  WebReply Await(const WebRequest& request) {
    EXPECT_FALSE(request.IsDone());
    web.WaitUntilIdle();
    EXPECT_TRUE(request.IsDone());
    return request.reply();
  }

  ScriptedServer server;
  const std::string page = server.address() + "/page";
  std::vector<std::string> opened;
  WebClient web{[this](const std::string& url) { opened.push_back(url); }};
};

TEST_F(WebTest, PostsAnEncodedFormPastAnyProxyAndThroughARedirect) {
  const ScopedVariable proxy("http_proxy", kDeadAddress), exceptions("no_proxy", "");
  server.Answer("/page", {.status = 301, .headers = {{"Location", "/moved"}}});
  server.Answer("/moved", {.body = "thanks", .headers = {{"etag", "\"v1\""}}});
  const WebReply reply = Await(web.Post(page, {{"b", "x&y=ü +"}, {"a", ""}}));
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.body, "thanks");
  EXPECT_EQ(reply.etag, "\"v1\"");
  EXPECT_EQ(server.Requests("/moved").at(0).body, "b=x%26y%3D%C3%BC%20%2B&a=");
}

TEST_F(WebTest, EndsEveryBadExchangeWithAnError) {
  for (const ServerFault fault :
       {ServerFault::Down, ServerFault::Stalled, ServerFault::Error500, ServerFault::HugeReply}) {
    server.Break("", fault);
    EXPECT_NE(Await(web.Get(page, {.timeout = fault == ServerFault::Stalled ? 50ms : 1h})).error, "") << fault;
  }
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
  web.Open("https://127.0.0.1/?a=$(b)");
  EXPECT_THAT(opened, testing::ElementsAre("https://127.0.0.1/?a=$(b)"));
}

TEST_F(WebTest, LeavesOutAHeaderThatWouldSmuggleAnother) {
  Await(web.Get(page, {.headers = {{"Accept", "a\r\nIf-None-Match: smuggled"}}}));
  EXPECT_EQ(server.Requests().at(0).ifNoneMatch, "");
}

TEST_F(WebTest, ADroppedRequestIsNotWaitedFor) {
  server.Break("/page", ServerFault::Stalled);
  {
    const WebRequest dropped = web.Get(page, {.timeout = 24h});
    while (server.Requests().empty()) web.Poll();
  }
  EXPECT_EQ(Await(web.Get(server.address() + "/time.php")).status, 200);
}

}  // namespace
}  // namespace bw
