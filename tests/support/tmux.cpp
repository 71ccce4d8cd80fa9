/*
 * Drives a tmux server on a private socket. Starting, typing and capturing all go through Command
 * as one shell call each, and the waits poll Screen until a text comes or goes.
 */
#include "support/tmux.h"

#include "support/board_test.h"

namespace kestov {

// The socket path is absolute, so a later change of directory does no harm. The wait for the
// prompt keeps keys from being typed too early.
Tmux::Tmux() : socket_(std::filesystem::current_path().parent_path() / "tmux.socket") {
  Command("-f /dev/null new-session -d -x 80 -y 24 " +
          Quoted(ProgramEnvironment() + " PS1='$ ' SHELL=/bin/sh /bin/sh"));
  EXPECT_TRUE(Shows("$"));
}

Tmux::~Tmux() { Command("kill-server"); }

// The echoed command line shows "[status $?]" unexpanded, so a wait for "[status 0]" is met by the
// result and not by the typing.
void Tmux::Start(const std::string& command) const {
  Keys(Quoted(command + "; echo \"[status $?]\"") + " Enter");
}

void Tmux::Keys(const std::string& keys) const { Command("send-keys " + keys); }

std::string Tmux::Screen() const { return Command("capture-pane -p"); }

std::string Tmux::ColouredScreen() const { return Command("capture-pane -p -e"); }

testing::AssertionResult Tmux::Shows(const std::string& text) const {
  return WaitUntil(text, true);
}

testing::AssertionResult Tmux::NoLongerShows(const std::string& text) const {
  return WaitUntil(text, false);
}

std::string Tmux::Command(const std::string& words) const {
  return Shell(Concat("env -u TMUX SHELL=/bin/sh LC_ALL=C.UTF-8 tmux -u -S ", Quoted(socket_), ' ',
                      words))
      .output;
}

// The time is checked only after a failed look, so the screen is examined at least once.
testing::AssertionResult Tmux::WaitUntil(const std::string& text, bool shown) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Contains(Screen(), text) != shown) {
    if (std::chrono::steady_clock::now() > deadline) {
      return testing::AssertionFailure() << "waited in vain on \"" << text << "\" at\n" << Screen();
    }
    Sleep(std::chrono::milliseconds(20));
  }
  return testing::AssertionSuccess();
}

}  // namespace kestov
