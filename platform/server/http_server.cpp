/*
 * Wraps a cpp-httplib server so that callers deal only in plain Request and Response values. Open
 * configures the server and binds its socket, Route adds adapters that translate between the two
 * sets of types, and Run then serves until Stop. Failures are explained in JSON: an error body set
 * by a handler is kept, an empty one is filled in by ExplainError.
 */
#include "platform/server/http_server.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace platform {

// Defined here so that the header needs no httplib; the base pointer holds either a plain or a TLS
// server.
struct HttpServer::Library {
  std::unique_ptr<httplib::Server> server;
};

namespace {

void Answer(const HttpServer::Response& from, httplib::Response& to) {
  to.status = from.status;
  for (const auto& [name, value] : from.headers) to.set_header(name, value);
  to.set_content(from.body, from.contentType);
}

// The library's own refusals (413, 404, a malformed request) answer in JSON like ours.
httplib::Server::HandlerResponse ExplainError(const httplib::Request&, httplib::Response& res) {
  if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
  // The named codes are tested before the range, so 404 gets its own text, 400 gives "bad request"
  // and 503 "internal error".
  const char* reason = res.status == 413   ? "the request is too large"
                       : res.status == 404 ? "not found"
                       : res.status == 405 ? "method not allowed"
                       : res.status < 500  ? "bad request"
                                           : "internal error";
  res.set_content(nlohmann::json{{"error", reason}}.dump(), "application/json");
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

HttpServer::~HttpServer() { Stop(); }

std::unique_ptr<HttpServer> HttpServer::Open(const Options& options, std::string& error) {
  std::unique_ptr<HttpServer> self(new HttpServer);
  self->library_ = std::make_unique<Library>();
  auto& server = self->library_->server;
  if (options.certFile.empty()) {
    server = std::make_unique<httplib::Server>();
  } else {
    server =
        std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
    if (!server->is_valid()) {
      error = "the TLS certificate or its key cannot be loaded";
      return nullptr;
    }
  }
  int threads = options.threads;
  // The pool is made when serving starts, after Open has returned, so the count is captured by
  // value; httplib deletes the pool.
  server->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
  server->set_payload_max_length(options.maxBodyBytes);
  server->set_read_timeout(options.timeoutSeconds);
  server->set_write_timeout(options.timeoutSeconds);
  server->set_keep_alive_timeout(options.timeoutSeconds);
  server->set_tcp_nodelay(true);
  server->set_keep_alive_max_count(1000);
  server->set_error_handler(httplib::Server::HandlerWithResponse(ExplainError));
  server->set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        // The exception's text stays out of the answer, and the body set here keeps ExplainError
        // from replacing it.
        res.status = 500;
        res.set_content(R"({"error":"internal error"})", "application/json");
      });
  if (!options.staticDir.empty() && !server->set_mount_point("/", options.staticDir)) {
    error = "the static folder " + options.staticDir + " is not a folder";
    return nullptr;
  }
  // With port 0 the system picks a port and port_ stores it (a result of 0 or less means failure);
  // otherwise port_ is the requested number.
  bool bound = options.port == 0 ? (self->port_ = server->bind_to_any_port(options.host)) > 0
                                 : server->bind_to_port(options.host, self->port_ = options.port);
  if (!bound) {
    error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
    return nullptr;
  }
  return self;
}

void HttpServer::Route(const std::string& method, const std::string& pattern, Handler handler) {
  // httplib keeps the adapter after Route returns, so it holds the handler and method by value.
  // The workers share it, so a handler must bear concurrent calls.
  auto adapter = [handler = std::move(handler), method](const httplib::Request& req,
                                                        httplib::Response& res) {
    Request request{.method = method,
                    .path = req.path,
                    .captures = {},
                    .body = req.body,
                    .contentType = req.get_header_value("Content-Type"),
                    .origin = req.get_header_value("Origin"),
                    .clientAddress = req.remote_addr};
    // Match 0 is the whole path, so the groups start at 1.
    for (size_t i = 1; i < req.matches.size(); ++i) request.captures.push_back(req.matches[i]);
    Answer(handler(request), res);
  };
  auto& server = *library_->server;
  if (method == "GET")
    server.Get(pattern, adapter);
  else if (method == "POST")
    server.Post(pattern, adapter);
  else if (method == "OPTIONS")
    server.Options(pattern, adapter);
}

bool HttpServer::Run() { return library_->server->listen_after_bind(); }

void HttpServer::Stop() {
  if (library_ && library_->server) library_->server->stop();
}

}  // namespace platform
