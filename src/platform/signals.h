// What must be undone on every way out, signals included: the terminal's modes, the lock file
// and the work files that are being written.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace kestov {

void InstallSignalHandlers();

/// Keys arrive one by one, without echo. Does nothing when the input is no terminal.
void EnterKeyMode();
/// Notes that the display's cursor, colours and wrapping are no longer the user's.
void NoteDisplayTaken();
/// Undoes both. Safe in a signal handler.
void RestoreTerminal();

/// True once after each resize or resume.
bool TakeRedrawRequest();
/// Waits for input for that long (for ever when negative), or until a signal. True when it came.
bool WaitForInput(int milliseconds);

/// Names the file that is removed when the program is cut short; empty for none.
void RemoveWhenCutShort(std::string_view path);
/// Removes that file and every work file that is still noted, after writing the bytes of
/// WriteWhenCutShort().
void CleanUpAfterCutShort();

/// Names the session lock that this program holds, as the file of this identity; an empty path for
/// none. Until the next call it is stamped anew every little while, also while the program waits
/// for a key or a child, and it is removed when the program is cut short: each only while the path
/// still leads to that file, and not to one that another program made after it was removed.
void HoldLockFile(std::string_view path, FileIdentity identity);
/// Twenty minutes unless set, well within the three hours for which a stamp keeps others out.
/// Tests shorten it. It counts from the next HoldLockFile().
void SetLockStampInterval(std::chrono::milliseconds interval);

/// Notes a work file that is removed when the program is cut short before it is forgotten. Gives
/// the slot to forget, or -1 when every slot is taken (a later writer then finds it left over).
int NoteWorkFile(const std::string& native_path);
void ForgetWorkFile(int slot);

/// While one lives, an interrupt, hang-up or termination signal waits, and acts as soon as the last
/// one ends: for steps that must not be parted, such as making a work file and noting it, or the
/// renames that put a pair of files in place. Holds may nest.
class TerminationHold {
 public:
  TerminationHold();
  ~TerminationHold();
  TerminationHold(const TerminationHold&) = delete;
  TerminationHold& operator=(const TerminationHold&) = delete;
};

/// Lets through the termination signals that the program which replaced itself by this one held
/// over the replacement, so that what it handed over is never left unnoted. Within a hold they
/// wait until its end.
void LetTerminationSignalsThrough();

/// Names bytes, up to 16 of them, that are written at this offset of an existing file when the
/// program is cut short, as its normal end would write them; an empty path for none.
void WriteWhenCutShort(std::string_view path, std::int64_t offset, std::string_view bytes);

}  // namespace kestov
