// A page cannot open the mail server's connection: the browser build has no libcurl, so a mail
// send fails with "the mail client library is missing" and withdrawals go through the relay.
#include "platform/services/curl_library.h"

#include "platform/util/log.h"

namespace platform {

const CurlLibrary* CurlLibrary::Get() {
  static const bool told = (log::Warning("Mail: the browser cannot send mail"), true);
  (void)told;
  return nullptr;
}

}  // namespace platform
