// A page cannot open a connection to a mail server: in the browser a send fails (on a later
// frame, as a real one would answer), and withdrawals go to the payout relay instead.
#include "platform/services/http_client.h"
#include "platform/services/smtp_client.h"

namespace platform {

bool SmtpClient::Available() { return false; }

SmtpClient::SmtpClient(std::string host, int port) : host_(std::move(host)), port_(port) {}

void SmtpClient::SetCredential(std::string user, Secret password) {
  user_ = std::move(user);
  password_ = std::move(password);
}

void SmtpClient::SetExtraCaFile(std::string path) { extraCaFile_ = std::move(path); }

void SmtpClient::SetTimeout(long seconds) { timeoutSeconds_ = seconds; }

Result<> SmtpClient::Deliver(const MailMessage&) const { return Fail("the browser cannot send mail"); }

void SmtpClient::Send(MailMessage, Done done) const {
  // A request the page's fetch refuses is answered on the next frame without going anywhere.
  HttpClient::Fetch({.url = "smtp://" + host_}, [done = std::move(done)](const Result<HttpAnswer>&) {
    done(Fail("the browser cannot send mail"));
  });
}

}  // namespace platform
