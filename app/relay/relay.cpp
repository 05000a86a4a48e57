#include "app/relay/relay.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/util/log.h"

using HttpRequest = platform::HttpServer::Request;
using HttpResponse = platform::HttpServer::Response;

namespace app::relay {
namespace {

std::string StateBody(const std::string& id, const std::string& state) {
  return nlohmann::json{{"id", id}, {"state", state}}.dump();
}

bool IsJson(const std::string& contentType) {
  std::string type = contentType.substr(0, contentType.find(';'));
  type.erase(type.find_last_not_of(" \t") + 1);
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return type == "application/json";
}

}  // namespace

Relay::Relay(const RelaySettings& settings, RequestStore& store, Mailer& mailer)
    : origins_(settings.origins),
      store_(store),
      mailer_(mailer),
      perClient_(settings.clientRate, 60),
      perAddress_(settings.addressRate, 3600) {}

void Relay::Serve(platform::HttpServer& server) {
  const std::string collection = "/withdrawals";
  const std::string one = "/withdrawals/([0-9a-f]{32})";
  server.Route("POST", collection, [this](const HttpRequest& r) { return Post(r); });
  server.Route("GET", one, [this](const HttpRequest& r) { return Get(r); });
  for (const auto& path : {collection, one})
    server.Route("OPTIONS", path, [this](const HttpRequest& r) { return Preflight(r); });
}

double Relay::SteadySeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool Relay::OriginAllowed(const std::string& origin) const {
  return origin.empty() || std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

HttpResponse Relay::Answer(const HttpRequest& request, int status, std::string body) const {
  HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  if (!request.origin.empty() && OriginAllowed(request.origin)) {
    response.headers.emplace_back("Access-Control-Allow-Origin", request.origin);
    response.headers.emplace_back("Vary", "Origin");
  }
  return response;
}

HttpResponse Relay::Refuse(const HttpRequest& request, int status,
                           const std::string& reason) const {
  return Answer(request, status, nlohmann::json{{"error", reason}}.dump());
}

HttpResponse Relay::Limited(const HttpRequest& request, int retryAfter) const {
  HttpResponse response = Refuse(request, 429, "too many requests; try again later");
  response.headers.emplace_back("Retry-After", std::to_string(retryAfter));
  return response;
}

HttpResponse Relay::Unavailable(const HttpRequest& request, const std::string& error) const {
  platform::log::Warning("Relay: the store failed: " + error);
  return Refuse(request, 503, "the relay's store is unavailable; try again");
}

HttpResponse Relay::Preflight(const HttpRequest& request) {
  if (request.origin.empty() || !OriginAllowed(request.origin))
    return Refuse(request, 403, "origin not allowed");
  HttpResponse response = Answer(request, 204, "");
  response.headers.emplace_back("Access-Control-Allow-Methods", "GET, POST");
  response.headers.emplace_back("Access-Control-Allow-Headers", "Content-Type");
  response.headers.emplace_back("Access-Control-Max-Age", "600");
  return response;
}

HttpResponse Relay::Post(const HttpRequest& request) {
  if (!OriginAllowed(request.origin)) return Refuse(request, 403, "origin not allowed");
  if (auto wait = perClient_.Take(request.clientAddress, SteadySeconds()))
    return Limited(request, *wait);
  if (!IsJson(request.contentType))
    return Refuse(request, 400, "the body must be application/json");
  auto withdrawal = ParseWithdrawal(request.body);
  if (!withdrawal) return Refuse(request, 400, withdrawal.error());

  // A known id is answered as the first time, whatever the repeat carries: a retry after a
  // timeout or a restart never makes a second payout. The store is asked first only when the
  // request would be refused; a new one is one statement.
  auto payable = CheckPayable(*withdrawal);
  auto limited = payable ? perAddress_.Take(withdrawal->address, SteadySeconds()) : std::nullopt;
  if (!payable || limited) {
    auto known = store_.StateOf(withdrawal->id);
    if (!known) return Unavailable(request, known.error());
    if (!known->empty()) return Answer(request, 200, StateBody(withdrawal->id, *known));
    return payable ? Limited(request, *limited) : Refuse(request, 400, payable.error());
  }
  auto added = store_.Add(*withdrawal, UnixNow());
  if (!added) return Unavailable(request, added.error());
  if (!added->isNew) return Answer(request, 200, StateBody(withdrawal->id, added->state));
  platform::log::Info("Relay: request " + withdrawal->id + " queued");
  mailer_.Wake();
  return Answer(request, 202, StateBody(withdrawal->id, added->state));
}

HttpResponse Relay::Get(const HttpRequest& request) {
  if (!OriginAllowed(request.origin)) return Refuse(request, 403, "origin not allowed");
  if (auto wait = perClient_.Take(request.clientAddress, SteadySeconds()))
    return Limited(request, *wait);
  const std::string& id = request.captures.at(0);
  auto state = store_.StateOf(id);
  if (!state) return Unavailable(request, state.error());
  if (state->empty()) return Refuse(request, 404, "no request has this id");
  return Answer(request, 200, StateBody(id, *state));
}

}  // namespace app::relay
