// A real 80x24 terminal with a shell in it, for the programs of a BoardTest.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kestov {

class Tmux {
 public:
  Tmux();
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;
  ~Tmux();

  /// Types the command at the shell. When it has ended, the screen shows "[status N]".
  void Start(const std::string& command) const;
  /// Words for send-keys: "Down Down Enter", "M-g", "F10", "'some text'". An Escape needs a call
  /// of its own, and a wait for its effect, or the next key makes an Alt key of it.
  void Keys(const std::string& keys) const;

  std::string Screen() const;
  /// With the escape sequences of its colours.
  std::string ColouredScreen() const;
  /// Each waits up to half a minute.
  testing::AssertionResult Shows(const std::string& text) const;
  testing::AssertionResult NoLongerShows(const std::string& text) const;

  /// Any other tmux command, and what it printed.
  std::string Command(const std::string& words) const;

 private:
  testing::AssertionResult WaitUntil(const std::string& text, bool shown) const;

  std::string socket_;
};

}  // namespace kestov
