// What F1 shows. Topic names, topic::k..., are made from data/help/.
#pragma once

#include <optional>
#include <string_view>

#include "shared/suite.h"

namespace kestov {

/// A topic of the help files, in the text viewer.
void ShowHelp(const Suite& suite, HelpTopic topic, Colour colour);

/// Messages `first` to `last` on a screen of their own, until a key is pressed.
void ShowHelp(const Suite& suite, MessageId first, MessageId last, std::string_view title,
              Colour colour);

/// The topic that the language file's topic table gives to the field at this place.
std::optional<HelpTopic> LookupHelpTopic(const Suite& suite, Position field);

}  // namespace kestov
