#pragma once
// libcurl, loaded when the first mail or HTTP request goes out rather than at start: with the
// libraries it pulls in (LDAP, Kerberos, SSH, HTTP/2...) it took longer to map than the whole rest
// of a start.
#include <curl/curl.h>

namespace platform {

struct CurlLibrary {
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL*);
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  CURLcode (*easy_perform)(CURL*);
  const char* (*easy_strerror)(CURLcode);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);

  // The loaded library, or nullptr (with a warning in the log) when it is missing. Loaded once.
  static const CurlLibrary* Get();
};

}  // namespace platform
