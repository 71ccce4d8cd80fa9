#include "shared/screen_pair.h"

#include "platform/signals.h"

namespace kestov {

Result<ScreenPair> ScreenPair::Create(std::string_view coloured_path, std::string_view plain_path) {
  Result<TextWriter> coloured = TextWriter::Open(coloured_path);
  if (!coloured) return coloured.error();
  Result<TextWriter> plain = TextWriter::Open(plain_path);
  if (!plain) return plain.error();
  return ScreenPair(*std::move(coloured), *std::move(plain));
}

Status ScreenPair::Close() {
  // Neither takes the place of the old screen unless both were written whole.
  if (Status written = coloured_.Flush(); !written) return written;
  if (Status written = plain_.Flush(); !written) return written;
  // A signal between the two would leave one screen new and the other old.
  const TerminationHold hold;
  const Status coloured = coloured_.Close();
  const Status plain = plain_.Close();
  return coloured ? plain : coloured;
}

void ScreenPair::Put(const Either& piece) {
  coloured_.Write(piece.coloured);
  plain_.Write(piece.plain);
}

void ScreenPair::Put(const TabStop& stop) {
  coloured_.PadTo(stop.coloured);
  plain_.PadTo(stop.plain);
}

}  // namespace kestov
