// Keys, tunes, and the two small prompts that need nothing but the screen.
#pragma once

#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/terminal.h"

namespace kestov {

/// Shows what was drawn and waits. Answers Esc once the input has ended.
Key WaitKey();
/// The same, after dropping what was typed ahead.
Key KeyWaitFresh();
/// True, and the key is taken, when the same key is already waiting: a held key repeats.
bool TakeKeyIfWaiting(Key key);
/// A line typed after the lines printed so far. Empty once the input has ended.
std::string ReadTypedLine();

/// Shows what was drawn and pauses for that many eighteenths of a second.
void TicksWait(int ticks);

/// On a terminal every tune is one ring of the bell.
enum class Tune { kRefused = 1, kQuestion = 2, kWarning = 3, kNotFound = 4 };
void TonePlay(Tune tune);

/// Edits the text in a field as wide as the text itself, and gives the key that ended the edit:
/// any that is no editing key, or one that would carry the cursor out of the field.
/// `cursor` is the offset in the field at which the edit begins and ends.
Key ScreenEditField(std::string& text, int& cursor, Position at, Colour colour);

/// Shows the prompt and its suggested answer, and gives the key pressed, in upper case.
Key ScreenAskYesNo(std::string_view prompt, char suggestion, Position at, Colour prompt_colour,
                   Colour answer_colour);

}  // namespace kestov
