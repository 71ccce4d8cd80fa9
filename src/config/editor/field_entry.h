// Showing and editing one field of a form, whatever its kind.
#pragma once

#include "config/editor/draft.h"

namespace kestov::form {

/// What a picker answers when it was closed without a choice: the cursor goes on as it came.
inline constexpr Key kPassedThrough = key::kNone;

bool IsOffered(const Field& field, const KestovConfig& config);

void ShowValue(const Suite& suite, const Field& field);

/// Edits until the cursor leaves the field or the form has something to do, and gives that key.
/// Enter has stored the value. With `sideways`, Left and Right leave a choice.
Key EditField(Draft& draft, const Field& field, bool sideways);

}  // namespace kestov::form
