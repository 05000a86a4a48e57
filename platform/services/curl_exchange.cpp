#include "platform/services/curl_exchange.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "platform/util/files.h"

namespace platform {

CurlExchange::CurlExchange(std::stop_token stop, long timeoutSeconds)
    : lib_(CurlLibrary::Get()), stop_(std::move(stop)) {
  if (!lib_ || !(curl_ = lib_->easy_init())) return;
  lib_->easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
  lib_->easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
  lib_->easy_setopt(curl_, CURLOPT_TIMEOUT, timeoutSeconds);
  lib_->easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
  // No signals: the resolver's timeout alarm is not safe beside other threads.
  lib_->easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  lib_->easy_setopt(curl_, CURLOPT_ERRORBUFFER, error_);
  lib_->easy_setopt(curl_, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
  lib_->easy_setopt(curl_, CURLOPT_OPENSOCKETDATA, this);
  lib_->easy_setopt(curl_, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
  lib_->easy_setopt(curl_, CURLOPT_CLOSESOCKETDATA, this);
  // libcurl calls the progress function at least once a second, also while it waits.
  lib_->easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, Progress);
  lib_->easy_setopt(curl_, CURLOPT_XFERINFODATA, this);
  lib_->easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
}

CurlExchange::~CurlExchange() {
  if (!curl_) return;
  // The cleanup says goodbye on an open connection (SMTP's QUIT) and waits for the answer with
  // no time limit; on a cut connection it fails at once.
  for (curl_socket_t socket : sockets_) ::shutdown(socket, SHUT_RDWR);
  lib_->easy_cleanup(curl_);
}

Result<> CurlExchange::CanStart() const {
  if (!lib_) return Fail("the network client library is missing");
  if (!curl_) return Fail("the network client could not start");
  return {};
}

Result<> CurlExchange::TrustExtraAuthority(const std::string& path) {
  if (path.empty()) return {};
  auto extra = files::ReadBytes(path);
  if (!extra) return Fail("the extra certificate authority file cannot be read");
  // The handle's blob replaces the system's file, so both go in it.
  char* systemFile = nullptr;
  if (lib_->easy_getinfo(curl_, CURLINFO_CAINFO, &systemFile) == CURLE_OK && systemFile)
    if (auto bytes = files::ReadBytes(systemFile))
      authorities_.assign(bytes->begin(), bytes->end());
  authorities_ += "\n";
  authorities_.append(extra->begin(), extra->end());
  curl_blob blob{authorities_.data(), authorities_.size(), CURL_BLOB_NOCOPY};
  lib_->easy_setopt(curl_, CURLOPT_CAINFO_BLOB, &blob);
  return {};
}

Result<> CurlExchange::Perform() {
  CURLcode result = lib_->easy_perform(curl_);
  if (result == CURLE_OK) return {};
  if (result == CURLE_ABORTED_BY_CALLBACK) return Fail("stopped: the app is closing");
  return Fail(std::string(lib_->easy_strerror(result)) +
              (error_[0] ? std::string(": ") + error_ : ""));
}

curl_socket_t CurlExchange::OpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
  curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
  if (socket != CURL_SOCKET_BAD) static_cast<CurlExchange*>(self)->sockets_.push_back(socket);
  return socket;
}

int CurlExchange::CloseSocket(void* self, curl_socket_t socket) {
  auto& sockets = static_cast<CurlExchange*>(self)->sockets_;
  sockets.erase(std::remove(sockets.begin(), sockets.end(), socket), sockets.end());
  return ::close(socket);
}

int CurlExchange::Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<CurlExchange*>(self)->stop_.stop_requested() ? 1 : 0;
}

}  // namespace platform
