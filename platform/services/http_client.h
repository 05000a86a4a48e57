#pragma once
// JSON over HTTP(S) without blocking a frame: a request goes out, and its answer (or why none
// came) is handed to `done` on the frame loop at the start of a later frame, never inside the
// call. On the desktop libcurl runs it on a worker thread; the browser build uses its fetch.
// Callers see no threads either way.
//
//   HttpClient::Fetch({.method = HttpMethod::Post, .url = base + "/withdrawals", .json = body},
//                     [](const Result<HttpAnswer>& answer) { ... });
//
// https is verified (certificate and host name) against the system's authorities plus an
// optional extra one; the whole exchange, closing the connection included, ends within the
// request's timeout.
#include <functional>
#include <string>

#include "platform/util/result.h"

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  static constexpr long kDefaultTimeoutSeconds = 20;

  HttpMethod method = HttpMethod::Get;
  std::string url;          // http:// or https://
  std::string json;         // the body of a POST, sent as application/json; unused by a GET
  std::string extraCaFile;  // a PEM file of one more trusted authority; "" for none (desktop)
  long timeoutSeconds = kDefaultTimeoutSeconds;  // the whole exchange
};

struct HttpAnswer {
  int status = 0;    // the HTTP status
  std::string body;  // the answer's body, as received
};

class HttpClient {
 public:
  // The answer, whatever its status, or a failure saying why none came.
  using Done = std::function<void(const Result<HttpAnswer>&)>;

  // Starts `request`; `done` runs on the frame loop at the start of a later frame. An answer due
  // after the engine is gone is dropped.
  static void Fetch(HttpRequest request, Done done);
};

}  // namespace platform
