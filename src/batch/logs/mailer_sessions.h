// The mail sessions that a mailer's log records for one address.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestov {

/// InterMail gives a file's size on the line after its name, FrontDoor on the same line.
enum class MailerLogForm { kInterMail, kFrontDoor };

struct MailTraffic {
  std::int64_t files = 0;
  std::int64_t kilobytes = 0;

  void Add(const MailTraffic& more) {
    files += more.files;
    kilobytes += more.kilobytes;
  }
};

struct MailSession {
  std::string date;  ///< Of the last day header before it.
  MailTraffic sent;
  MailTraffic received;
  std::string duration;  ///< "2:30" or "95"; empty when the log does not say.

  int Seconds() const;
};

struct MailerLog {
  std::vector<MailSession> sessions;
  std::string sysop;  ///< The first "SysOp:" event of those sessions.
  int lines_scanned = 0;
};

/// The address is in upper case. A session that the log does not close ends with the log.
MailerLog ReadMailSessions(std::span<const std::string> lines, MailerLogForm form,
                           std::string_view address);

}  // namespace kestov
