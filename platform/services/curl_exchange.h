#pragma once
// One libcurl exchange (a mail or an HTTP request), bounded from start to finish: the transfer
// gives up after its timeout or soon after `stop` is requested, and the connection is cut before
// the handle is cleaned up, so no goodbye (SMTP's QUIT) can wait on a peer that stalls. Peers
// are verified (certificate and host name) against the system's authorities plus an optional
// extra one. Runs on a worker thread (see OffFrame).
#include <stop_token>
#include <string>
#include <vector>

#include "platform/services/curl_library.h"
#include "platform/util/result.h"

namespace platform {

class CurlExchange {
 public:
  // An exchange that may take `timeoutSeconds` in all and ends early once `stop` is requested.
  CurlExchange(std::stop_token stop, long timeoutSeconds);
  ~CurlExchange();
  CurlExchange(const CurlExchange&) = delete;
  CurlExchange& operator=(const CurlExchange&) = delete;

  // Success when the exchange can start, else why not (no libcurl, no handle).
  Result<> CanStart() const;
  // The library and the handle, to set the protocol's own options; valid when CanStart()
  // succeeded.
  const CurlLibrary& lib() const { return *lib_; }
  CURL* handle() const { return curl_; }

  // Also trusts the authority in the PEM file at `path` ("" for none); a failure when it cannot
  // be read.
  Result<> TrustExtraAuthority(const std::string& path);

  // Runs the transfer: success when it completed, else the reason.
  Result<> Perform();

 private:
  static curl_socket_t OpenSocket(void* self, curlsocktype purpose, curl_sockaddr* address);
  static int CloseSocket(void* self, curl_socket_t socket);
  static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

  const CurlLibrary* lib_;
  CURL* curl_ = nullptr;
  std::stop_token stop_;
  std::vector<curl_socket_t> sockets_;  // open connections, cut before the cleanup
  std::string authorities_;             // the PEM text the handle points at
  char error_[CURL_ERROR_SIZE] = "";
};

}  // namespace platform
