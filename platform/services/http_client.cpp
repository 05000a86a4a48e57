// The desktop back end: libcurl on a worker thread.
#include "platform/services/http_client.h"

#include "platform/services/curl_exchange.h"
#include "platform/services/off_frame.h"

namespace platform {
namespace {

// A larger answer is cut off there: nothing we ask for answers with more.
constexpr size_t kMaxAnswerBytes = 64 * 1024;

// Receives the body piece by piece; libcurl fails the transfer when the count returned differs
// from the bytes given. With 65,000 bytes held, a piece of 536 still fits (65,536 in all), while
// one of 537 ends the exchange.
size_t KeepAnswer(char* data, size_t size, size_t count, void* user) {
  auto& body = *static_cast<std::string*>(user);
  size_t n = size * count;
  if (body.size() + n > kMaxAnswerBytes) return 0;  // fails the transfer: too large
  body.append(data, n);
  return n;
}

Result<HttpAnswer> Exchange(const HttpRequest& request, std::stop_token stop) {
  HttpAnswer answer;
  CurlExchange exchange(std::move(stop), request.timeoutSeconds);
  if (auto started = exchange.CanStart(); !started) return Fail(started.error());
  const CurlLibrary& lib = exchange.lib();
  CURL* c = exchange.handle();
  if (auto trusted = exchange.TrustExtraAuthority(request.extraCaFile); !trusted)
    return Fail(trusted.error());
  lib.easy_setopt(c, CURLOPT_URL, request.url.c_str());
  lib.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // libcurl keeps a pointer to this list without copying it, so it has to live until the transfer
  // is over.
  curl_slist* headers = lib.slist_append(nullptr, "Accept: application/json");
  if (request.method == HttpMethod::Post) {
    headers = lib.slist_append(headers, "Content-Type: application/json");
    lib.easy_setopt(c, CURLOPT_POST, 1L);
    // The body is not copied either: request.json must stay unchanged during the transfer.
    lib.easy_setopt(c, CURLOPT_POSTFIELDS, request.json.c_str());
    lib.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.json.size()));
  }
  lib.easy_setopt(c, CURLOPT_HTTPHEADER, headers);
  lib.easy_setopt(c, CURLOPT_WRITEFUNCTION, KeepAnswer);
  lib.easy_setopt(c, CURLOPT_WRITEDATA, &answer.body);

  auto done = exchange.Perform();
  // Freed before the result is checked, so a failed exchange releases the list too.
  lib.slist_free_all(headers);
  if (!done) return Fail(done.error());
  long status = 0;
  lib.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  answer.status = int(status);
  return answer;
}

}  // namespace

void HttpClient::Fetch(HttpRequest request, Done done) {
  // The work closure owns the request, which keeps the strings handed to libcurl alive while the
  // worker runs.
  OffFrame::Run<Result<HttpAnswer>>(
      [request = std::move(request)](std::stop_token stop) { return Exchange(request, stop); },
      [done = std::move(done)](Result<HttpAnswer> answer) { done(answer); });
}

}  // namespace platform
