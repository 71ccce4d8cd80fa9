#include "shared/form.h"

namespace kestov {

void RunForm(int field_count, const std::function<FormMove(int)>& visit,
             const std::function<bool(int)>& is_offered) {
  const auto step = [&](int field, int direction) {
    for (int tried = 0; tried < field_count; ++tried) {
      field = (field + direction + field_count) % field_count;
      if (!is_offered || is_offered(field)) break;
    }
    return field;
  };
  for (int field = step(-1, +1);;) {
    switch (const FormMove move = visit(field); move.kind) {
      case FormMove::Kind::kStay: break;
      case FormMove::Kind::kNext: field = step(field, +1); break;
      case FormMove::Kind::kPrevious: field = step(field, -1); break;
      case FormMove::Kind::kJump: field = move.target; break;
      case FormMove::Kind::kLeave: return;
    }
  }
}

}  // namespace kestov
