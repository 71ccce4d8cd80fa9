#include "platform/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <tuple>

#include "platform/drives.h"

namespace kestov {
namespace {

// Plain globals, because the handlers read them.
termios users_modes;
termios key_modes;
volatile std::sig_atomic_t in_key_mode = 0;
volatile std::sig_atomic_t display_taken = 0;
volatile std::sig_atomic_t redraw_wanted = 0;
volatile std::sig_atomic_t has_file_to_remove = 0;
std::array<char, PATH_MAX> file_to_remove;

// The session lock, as HoldLockFile() names it.
volatile std::sig_atomic_t has_lock_file = 0;
std::array<char, PATH_MAX> lock_file;
FileIdentity lock_identity;
std::chrono::milliseconds lock_stamp_interval = std::chrono::minutes(20);

/// The lock, opened, while the path still leads to the file that this program made; else -1.
int OpenOwnLockFile() {
  const int descriptor = open(lock_file.data(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) return -1;
  if (FileIdentity identity;
      IdentityOfDescriptor(descriptor, identity) && identity == lock_identity) {
    return descriptor;
  }
  close(descriptor);
  return -1;
}

void OnLockStampDue(int /*signal_number*/) {
  if (has_lock_file == 0) return;
  const int saved_errno = errno;
  if (const int descriptor = OpenOwnLockFile(); descriptor >= 0) {
    futimens(descriptor, nullptr);
    close(descriptor);
  }
  errno = saved_errno;
}

/// The timer's signal interrupts a wait for a key, which then goes on waiting.
void StampLockEvery(std::chrono::milliseconds interval) {
  itimerval timer{};
  if (interval.count() > 0) {
    struct sigaction action {};
    sigaction(SIGALRM, nullptr, &action);
    if (action.sa_handler == SIG_IGN) return;
    action.sa_handler = OnLockStampDue;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(interval);
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(interval - seconds);
    timer.it_value = {static_cast<time_t>(seconds.count()),
                      static_cast<suseconds_t>(micro.count())};
    timer.it_interval = timer.it_value;
  }
  setitimer(ITIMER_REAL, &timer, nullptr);
}

/// A slot is filled before it is marked in use, so the handler never sees half a path.
struct WorkFileSlot {
  volatile std::sig_atomic_t in_use = 0;
  std::array<char, PATH_MAX> path;
};
// Enough for every list, screen pair and page that one program has open at once.
constexpr int kWorkFileSlots = 64;
std::array<WorkFileSlot, kWorkFileSlots> work_files;

// What WriteWhenCutShort() has set up, so that the handler has only system calls to make.
volatile std::sig_atomic_t has_bytes_to_write = 0;
std::array<char, PATH_MAX> file_to_write;
std::array<char, 16> bytes_to_write;
std::size_t byte_count = 0;
off_t byte_offset = 0;

/// Takes the writer's lock as every writer does, waiting up to a second. Then the bytes go in all
/// the same: the holder is most likely this very process, stopped while it had the file open, and
/// a write of a few bytes tears no record.
void WriteBytesAfterCutShort() {
  if (has_bytes_to_write == 0) return;
  has_bytes_to_write = 0;
  const int saved_errno = errno;
  const int descriptor = open(file_to_write.data(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor >= 0) {
    struct flock whole_file {};
    whole_file.l_type = F_WRLCK;
    whole_file.l_whence = SEEK_SET;
    constexpr timespec kPause{0, 20'000'000};
    for (int attempt = 0; attempt < 50 && fcntl(descriptor, F_OFD_SETLK, &whole_file) != 0 &&
                          (errno == EAGAIN || errno == EACCES);
         ++attempt) {
      nanosleep(&kPause, nullptr);
    }
    std::ignore = pwrite(descriptor, bytes_to_write.data(), byte_count, byte_offset);
    close(descriptor);
  }
  errno = saved_errno;
}

// What the signal mask was before the outermost TerminationHold.
int holds = 0;
sigset_t mask_before_holds;

constexpr std::array kTerminationSignals{SIGINT, SIGHUP, SIGTERM, SIGQUIT};

sigset_t TerminationSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal_number : kTerminationSignals) {
    sigaddset(&signals, signal_number);
  }
  return signals;
}

void Send(std::string_view bytes) {
  std::ignore = write(STDOUT_FILENO, bytes.data(), bytes.size());
}

void RestoreTerminalBelowScreen() {
  const bool was_taken = display_taken != 0;
  RestoreTerminal();
  if (was_taken) Send("\x1B[24;1H\n");
}

void OnCrash(int signal_number) {
  RestoreTerminalBelowScreen();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void OnTermination(int signal_number) {
  CleanUpAfterCutShort();
  OnCrash(signal_number);
}

/// Stops by the signal's own default, which the system skips when no shell could resume us.
void OnSuspend(int signal_number) {
  const int saved_errno = errno;
  RestoreTerminalBelowScreen();
  sigset_t suspension;
  sigemptyset(&suspension);
  sigaddset(&suspension, signal_number);
  std::signal(signal_number, SIG_DFL);
  sigprocmask(SIG_UNBLOCK, &suspension, nullptr);
  std::raise(signal_number);
  std::signal(signal_number, OnSuspend);
  redraw_wanted = 1;
  errno = saved_errno;
}

/// After a stop that gave no warning, the shell has put its own modes on the terminal.
void OnResume(int /*signal_number*/) {
  const int saved_errno = errno;
  if (in_key_mode != 0) tcsetattr(STDIN_FILENO, TCSANOW, &key_modes);
  redraw_wanted = 1;
  errno = saved_errno;
}

void OnResize(int /*signal_number*/) { redraw_wanted = 1; }

/// The failing write reports these. Unlike an ignored signal, a handled one is not inherited.
void OnFailedWrite(int /*signal_number*/) {}

/// A signal that our starter ignores (nohup) or handles (a sanitizer) stays theirs.
void Handle(std::initializer_list<int> signal_numbers, void (*handler)(int)) {
  for (const int signal_number : signal_numbers) {
    struct sigaction action {};
    sigaction(signal_number, nullptr, &action);
    if (action.sa_handler != SIG_DFL) continue;
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace

void InstallSignalHandlers() {
  Handle({SIGINT, SIGHUP, SIGTERM, SIGQUIT}, OnTermination);
  Handle({SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}, OnCrash);
  Handle({SIGTSTP}, OnSuspend);
  Handle({SIGCONT}, OnResume);
  Handle({SIGWINCH}, OnResize);
  Handle({SIGPIPE, SIGXFSZ}, OnFailedWrite);
}

TerminationHold::TerminationHold() {
  if (holds++ > 0) return;
  const sigset_t signals = TerminationSignals();
  sigprocmask(SIG_BLOCK, &signals, &mask_before_holds);
}

TerminationHold::~TerminationHold() {
  // A signal that came meanwhile is handled here, before the next step.
  if (--holds == 0) sigprocmask(SIG_SETMASK, &mask_before_holds, nullptr);
}

void LetTerminationSignalsThrough() {
  if (holds > 0) {
    for (const int signal_number : kTerminationSignals)
      sigdelset(&mask_before_holds, signal_number);
  } else {
    const sigset_t signals = TerminationSignals();
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
  }
}

void EnterKeyMode() {
  if (in_key_mode != 0) return;
  // In the background this waits for the foreground; until then the modes are the shell's own.
  tcdrain(STDIN_FILENO);
  if (tcgetattr(STDIN_FILENO, &users_modes) != 0) return;
  key_modes = users_modes;
  key_modes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  key_modes.c_iflag &= ~(IXON | ICRNL | INLCR | ISTRIP);
  key_modes.c_cc[VMIN] = 1;
  key_modes.c_cc[VTIME] = 0;
  in_key_mode = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &key_modes);
}

void NoteDisplayTaken() { display_taken = 1; }

void RestoreTerminal() {
  if (display_taken != 0) Send("\x1B[0m\x1B[?7h\x1B[0 q\x1B[?25h");
  if (in_key_mode != 0) tcsetattr(STDIN_FILENO, TCSANOW, &users_modes);
  display_taken = 0;
  in_key_mode = 0;
}

bool TakeRedrawRequest() {
  if (redraw_wanted == 0) return false;
  redraw_wanted = 0;
  return true;
}

bool WaitForInput(int milliseconds) {
  // Blocked until the wait begins, so that a resize just before it is not slept through.
  sigset_t disturbances;
  sigset_t usual;
  sigemptyset(&disturbances);
  sigaddset(&disturbances, SIGWINCH);
  sigaddset(&disturbances, SIGCONT);
  sigprocmask(SIG_BLOCK, &disturbances, &usual);

  pollfd input{STDIN_FILENO, POLLIN, 0};
  const bool endless = milliseconds < 0 && redraw_wanted == 0;
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  const long nanoseconds = deadline.tv_nsec + (milliseconds < 0 ? 0 : milliseconds * 1'000'000L);
  deadline = {deadline.tv_sec + nanoseconds / 1'000'000'000L, nanoseconds % 1'000'000'000L};
  int ready = 0;
  for (;;) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long left = (deadline.tv_sec - now.tv_sec) * 1'000'000'000L + deadline.tv_nsec - now.tv_nsec;
    if (left < 0) left = 0;
    const timespec limit{left / 1'000'000'000L, left % 1'000'000'000L};
    ready = ppoll(&input, 1, endless ? nullptr : &limit, &usual);
    // The lock's stamp interrupts a timed wait, such as the one for the rest of a key's
    // sequence, which then waits out the rest of its time.
    if (ready >= 0 || errno != EINTR || endless || redraw_wanted != 0 || left == 0) break;
  }
  sigprocmask(SIG_SETMASK, &usual, nullptr);
  return ready > 0;
}

void RemoveWhenCutShort(std::string_view path) {
  has_file_to_remove = 0;
  const Result<std::string> native = NativePath(path);
  if (!native || native->size() >= file_to_remove.size()) return;
  file_to_remove[native->copy(file_to_remove.data(), native->size())] = '\0';
  has_file_to_remove = 1;
}

void HoldLockFile(std::string_view path, FileIdentity identity) {
  has_lock_file = 0;
  StampLockEvery(std::chrono::milliseconds(0));
  if (path.empty()) return;
  const Result<std::string> native = NativePath(path);
  if (!native || native->size() >= lock_file.size()) return;
  lock_file[native->copy(lock_file.data(), native->size())] = '\0';
  lock_identity = identity;
  has_lock_file = 1;
  StampLockEvery(lock_stamp_interval);
}

void SetLockStampInterval(std::chrono::milliseconds interval) { lock_stamp_interval = interval; }

void CleanUpAfterCutShort() {
  WriteBytesAfterCutShort();
  if (has_file_to_remove != 0) unlink(file_to_remove.data());
  has_file_to_remove = 0;
  if (has_lock_file != 0) {
    has_lock_file = 0;
    if (const int descriptor = OpenOwnLockFile(); descriptor >= 0) {
      unlink(lock_file.data());
      close(descriptor);
    }
  }
  for (WorkFileSlot& slot : work_files) {
    if (slot.in_use != 0) unlink(slot.path.data());
    slot.in_use = 0;
  }
}

int NoteWorkFile(const std::string& native_path) {
  if (native_path.size() >= PATH_MAX) return -1;
  for (int slot = 0; slot < kWorkFileSlots; ++slot) {
    WorkFileSlot& work_file = work_files[slot];
    if (work_file.in_use != 0) continue;
    work_file.path[native_path.copy(work_file.path.data(), native_path.size())] = '\0';
    std::atomic_signal_fence(std::memory_order_seq_cst);
    work_file.in_use = 1;
    return slot;
  }
  return -1;
}

void ForgetWorkFile(int slot) {
  if (slot >= 0 && slot < kWorkFileSlots) work_files[slot].in_use = 0;
}

void WriteWhenCutShort(std::string_view path, std::int64_t offset, std::string_view bytes) {
  has_bytes_to_write = 0;
  if (path.empty() || bytes.size() > bytes_to_write.size()) return;
  const Result<std::string> native = NativePath(path);
  if (!native || native->size() >= file_to_write.size()) return;
  file_to_write[native->copy(file_to_write.data(), native->size())] = '\0';
  byte_count = bytes.copy(bytes_to_write.data(), bytes.size());
  byte_offset = offset;
  has_bytes_to_write = 1;
}

}  // namespace kestov
