/*
 * Turns the log into sessions in one forward pass. Read looks for day headers and opening lines;
 * ReadSession then takes over the same cursor and uses up lines to the closing one, so nothing
 * inside a session is tested as a header or as another opening. The current line is a view into
 * the caller's strings, which must outlive the reader.
 */
#include "batch/logs/mailer_sessions.h"

#include <algorithm>
#include <limits>

#include "primitives/numbers.h"
#include "primitives/text.h"

namespace kestov {
namespace {

/// Where a line's text begins, after its time.
constexpr int kEventColumn = 13;
constexpr int kDateLength = 13;

/// Empty when the marker is not there.
std::string_view After(std::string_view text, std::string_view marker) {
  const std::size_t at = text.find(marker);
  return at == std::string_view::npos ? "" : text.substr(at + marker.size());
}

// A line that mentions the address but also holds "Calling" or "Bad pos" opens nothing.
bool OpensSession(std::string_view line, std::string_view address) {
  return !Contains(line, "Calling") && !Contains(line, "Bad pos") &&
         Contains(StrUpperCase(line), address);
}

bool ClosesSession(std::string_view line) {
  return Contains(line, "From ") || Contains(line, "To ");
}

class SessionReader {
 public:
  SessionReader(std::span<const std::string> lines, MailerLogForm form)
      : unread_(lines), form_(form) {}

  MailerLog Read(std::string_view address) && {
    while (NextLine()) {
      ++log_.lines_scanned;
      if (Contains(line_, "----------")) {
        // With both constants at 13 this takes columns 13 to 25. The date stays in force for all
        // sessions up to the next header.
        date_ = TrimRight(Columns(line_, kEventColumn, kEventColumn + kDateLength - 1));
      }
      if (OpensSession(line_, address)) log_.sessions.push_back(ReadSession());
    }
    return std::move(log_);
  }

 private:
  bool NextLine() {
    // Cleared before the test, so that at the end of the log the current line is empty instead of
    // the last one read again. An unclosed session thus gets an empty duration.
    line_ = {};
    if (unread_.empty()) return false;
    line_ = unread_.front();
    unread_ = unread_.subspan(1);
    return true;
  }

  MailSession ReadSession() {
    MailSession session;
    session.date = date_;
    // Steps past the opening line, so that it cannot be taken for the closing one. If the very
    // next line closes the session, its traffic stays zero.
    NextLine();
    while (!ClosesSession(line_) && NextLine()) {
      // A copy of the text, because ReadTransfer may move the reader to the next line while the
      // second test below still needs this one.
      const std::string event = Columns(line_, kEventColumn, StrLength(line_));
      if (log_.sysop.empty() && Contains(line_, "SysOp:")) log_.sysop = TrimRight(event);
      if (event.starts_with("Sent")) ReadTransfer(session.sent);
      if (event.starts_with("Rcvd")) ReadTransfer(session.received);
    }
    // The duration lies between the first ", " and the next comma: "To X, 2:30, ok" gives "2:30".
    // Without a second comma the rest of the line is taken.
    const std::string_view rest = After(line_, ", ");
    session.duration = TrimLeft(rest.substr(0, rest.find(',')));
    return session;
  }

  void ReadTransfer(MailTraffic& traffic) {
    const bool on_next_line = form_ == MailerLogForm::kInterMail;
    if (on_next_line) NextLine();
    // A negative size counts as 0, yet the file itself is still counted.
    const int bytes = std::max(WholeValue(After(line_, on_next_line ? "(" : ";")), 0);
    ++traffic.files;
    traffic.kilobytes = Round(static_cast<double>(traffic.kilobytes) + bytes / 1024.0);
  }

  std::span<const std::string> unread_;
  MailerLogForm form_;
  std::string_view line_;
  std::string date_;
  MailerLog log_;
};

}  // namespace

int MailSession::Seconds() const {
  constexpr double kLongest = std::numeric_limits<int>::max();
  double seconds = NumberValue(duration);
  // "2:30" is 60 * 2 + 30, or 150 seconds; "95" has no colon and is taken as seconds already.
  if (Contains(duration, ":")) seconds = 60 * seconds + NumberValue(After(duration, ":"));
  // The clamp comes before the cast, since converting a double outside the range of int is
  // undefined.
  return static_cast<int>(Round(std::clamp(seconds, 0.0, kLongest)));
}

MailerLog ReadMailSessions(std::span<const std::string> lines, MailerLogForm form,
                           std::string_view address) {
  return SessionReader(lines, form).Read(address);
}

}  // namespace kestov
