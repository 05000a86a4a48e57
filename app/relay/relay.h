#pragma once
// hub-relay's endpoints, between the HTTPS server and the store:
//   POST /withdrawals        a request as JSON (see withdrawal.h): checked, stored, answered at
//                            once (202 queued; 200 with the first answer for a known id; 400
//                            with the reason; 429 rate limited; 503 the store's trouble), mailed
//                            later by the Mailer
//   GET /withdrawals/<id>    200 {"id", "state"} or 404
//   OPTIONS on both          the CORS preflight of the allowed web origins
// A request from a browser origin not allowed is answered 403. No answer or log line holds a
// secret: errors of the store and the mail server are logged, the answer says only "unavailable".
#include <chrono>

#include "app/relay/mailer.h"
#include "app/relay/rate_limiter.h"
#include "app/relay/relay_settings.h"
#include "app/relay/request_store.h"
#include "platform/server/http_server.h"

namespace app::relay {

class Relay {
 public:
  Relay(const RelaySettings& settings, RequestStore& store, Mailer& mailer);

  // Adds the routes to `server`.
  void Serve(platform::HttpServer& server);

  platform::HttpServer::Response Post(const platform::HttpServer::Request& request);
  platform::HttpServer::Response Get(const platform::HttpServer::Request& request);
  platform::HttpServer::Response Preflight(const platform::HttpServer::Request& request);

 private:
  bool OriginAllowed(const std::string& origin) const;
  // The answer with the CORS headers its origin gets.
  platform::HttpServer::Response Answer(const platform::HttpServer::Request& request, int status,
                                        std::string body) const;
  platform::HttpServer::Response Refuse(const platform::HttpServer::Request& request, int status,
                                        const std::string& reason) const;
  platform::HttpServer::Response Limited(const platform::HttpServer::Request& request,
                                         int retryAfter) const;
  // 503, with the store's `error` logged (it never holds a secret) but not answered.
  platform::HttpServer::Response Unavailable(const platform::HttpServer::Request& request,
                                             const std::string& error) const;
  double SteadySeconds() const;

  std::vector<std::string> origins_;
  RequestStore& store_;
  Mailer& mailer_;
  RateLimiter perClient_;
  RateLimiter perAddress_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace app::relay
