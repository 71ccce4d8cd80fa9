// What must be undone on every way out, signals included: the terminal's modes and the lock file.
#pragma once

#include <cstdint>
#include <string_view>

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
/// Removes that file now, after writing the bytes of WriteWhenCutShort().
void CleanUpAfterCutShort();

/// Names bytes, up to 16 of them, that are written at this offset of an existing file when the
/// program is cut short, as its normal end would write them; an empty path for none.
void WriteWhenCutShort(std::string_view path, std::int64_t offset, std::string_view bytes);

}  // namespace kestov
