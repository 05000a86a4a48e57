#pragma once
// An HTTPS (or, for development on the loopback address, plain HTTP) server on cpp-httplib: a
// pool of worker threads, a body size limit, read and write timeouts, fixed routes, and an
// optional folder of static files. Handlers run on the workers, several at once.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class HttpServer {
 public:
  // A request as a handler sees it.
  struct Request {
    std::string method;                 // "GET", "POST", "OPTIONS"
    std::string path;                   // without the query
    std::vector<std::string> captures;  // the route pattern's groups
    std::string body;
    std::string contentType;    // "" when absent
    std::string origin;         // the Origin header, "" when absent
    std::string clientAddress;  // the peer's IP address
  };

  // A handler's answer.
  struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
  };

  using Handler = std::function<Response(const Request&)>;

  struct Options {
    std::string host = "127.0.0.1";  // the address to listen on
    int port = 0;                    // 0: any free port (see port())
    std::string certFile;            // PEM certificate chain; "" serves plain HTTP
    std::string keyFile;             // its PEM private key
    size_t maxBodyBytes = 4096;      // larger bodies are answered 413 unread
    int threads = 8;                 // worker threads
    int timeoutSeconds = 10;         // per read and per write on a connection
    std::string staticDir;           // served under "/" for GET; "" for none
  };

  ~HttpServer();

  // Binds the listening socket; nullptr with `error` (the certificate or key that cannot be
  // loaded, the address that cannot be bound) on failure.
  static std::unique_ptr<HttpServer> Open(const Options& options, std::string& error);

  // Adds a route: `method` and a fixed pattern matched against the whole path (a regular
  // expression of bounded repeats only, such as "/items/([0-9a-f]{32})"). Before Run.
  void Route(const std::string& method, const std::string& pattern, Handler handler);

  // The port listened on.
  int port() const { return port_; }
  // Serves until Stop; false when the server could not run.
  bool Run();
  // Ends Run (from any thread); requests in progress finish first.
  void Stop();

 private:
  struct Library;
  HttpServer() = default;
  std::unique_ptr<Library> library_;
  int port_ = 0;
};

}  // namespace platform
