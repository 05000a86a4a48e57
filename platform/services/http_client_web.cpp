// The page's HTTP client: the browser's fetch, its answer queued by the page and handed to the
// caller at the start of a later frame (the input point), as on the desktop.
#include <emscripten.h>

#include <deque>
#include <map>

#include "platform/scene/engine.h"
#include "platform/services/http_client.h"

namespace platform {
namespace {

// Answers waiting for the next frame, and the requests still out, by their number.
class PageAnswers : public EngineSystem {
 public:
  void PollInput() override {
    std::deque<std::pair<HttpClient::Done, Result<HttpAnswer>>> due;
    due.swap(due_);
    for (auto& [done, answer] : due) done(answer);
  }

  // An answer of the server's (whatever its status), or why none came.
  void Answer(int id, Result<HttpAnswer> answer) {
    auto out = out_.find(id);
    if (out == out_.end()) return;
    due_.emplace_back(std::move(out->second), std::move(answer));
    out_.erase(out);
  }

  int Send(HttpClient::Done done) {
    out_.emplace(++lastId_, std::move(done));
    return lastId_;
  }

 private:
  std::map<int, HttpClient::Done> out_;
  std::deque<std::pair<HttpClient::Done, Result<HttpAnswer>>> due_;
  int lastId_ = 0;
};

// fetch() with the request's timeout; the answer goes to hub_http_answer.
// clang-format off
EM_JS(void, StartFetch, (int id, int post, const char* url, const char* json, int timeoutMs), {
  const options = { method: post ? 'POST' : 'GET', cache: 'no-store', credentials: 'omit',
                    signal: AbortSignal.timeout(timeoutMs) };
  if (post) {
    options.body = UTF8ToString(json);
    options.headers = { 'Content-Type': 'application/json' };
  }
  const answer = (status, body, error) => {
    const b = allocateUTF8(body), e = allocateUTF8(error);
    Module._hub_http_answer(id, status, b, e);
    _free(b);
    _free(e);
  };
  fetch(UTF8ToString(url), options)
    .then((response) => response.text().then((body) => answer(response.status, body, "")))
    .catch((error) => answer(0, "", error.name === 'TimeoutError' ? 'no answer in time'
                                                                  : String(error.message || error)));
});
// clang-format on

}  // namespace

void HttpClient::Fetch(HttpRequest request, Done done) {
  auto& answers = Engine::Current().Get<PageAnswers>();
  const int id = answers.Send(std::move(done));
  if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
    answers.Answer(id, Fail("only http:// and https:// addresses can be fetched"));
    return;
  }
  StartFetch(id, request.method == HttpMethod::Post, request.url.c_str(), request.json.c_str(),
             int(request.timeoutSeconds * 1000));
}

}  // namespace platform

// Called by the page with a fetch's outcome.
extern "C" EMSCRIPTEN_KEEPALIVE void hub_http_answer(int id, int status, const char* body,
                                                     const char* error) {
  if (!platform::Engine::Exists()) return;  // the engine is gone: the answer is dropped
  auto& answers = platform::Engine::Current().Get<platform::PageAnswers>();
  if (status == 0)  // the fetch failed: no answer came
    answers.Answer(id, platform::Fail(*error ? error : "no answer"));
  else
    answers.Answer(id, platform::HttpAnswer{.status = status, .body = body});
}
