#include "shared/paged_list.h"

#include <algorithm>

namespace kestov {

PagedList::PagedList(const ListLook& look, const PagingRules& rules, int count, LineOf line_of)
    : look_(look), rules_(rules), count_(count), line_of_(std::move(line_of)) {}

int PagedList::rows_shown() const { return std::min(PageSize(), count_ - first_ + 1); }

int PagedList::LastFullPage() const { return std::max(count_ - PageSize() + 1, 1); }

void PagedList::Draw() const {
  ScreenClearRegion(look_.area, look_.background);
  for (int item = first_; item < first_ + rows_shown(); ++item) {
    const bool marked = look_.cursor && item == current();
    const std::string line = PadRight(line_of_(item), marked ? look_.cursor_width : 0);
    ScreenPrintAt(Left(line, look_.area.Width() - look_.indent), ScreenRowOf(item),
                  look_.area.left + look_.indent,
                  marked ? look_.cursor.value_or(look_.text) : look_.text);
  }
}

bool PagedList::HandleKey(Key key) {
  if (rules_.sideways && key == key::kLeft) key = key::kUp;
  if (rules_.sideways && key == key::kRight) key = key::kDown;
  switch (key) {
    case key::kUp: Up(); break;
    case key::kDown: Down(); break;
    case key::kPgUp: PageUp(); break;
    case key::kPgDn: PageDown(); break;
    case key::kHome: Home(); break;
    case key::kEnd: End(); break;
    default: return false;
  }
  KeepOnItems();
  Draw();
  return true;
}

Key PagedList::Browse() {
  Draw();
  for (;;) {
    if (const Key key = WaitKey(); !HandleKey(key)) return key;
  }
}

void PagedList::GoTo(int item, int rows_above) {
  item = std::clamp(item, 1, std::max(count_, 1));
  first_ = std::max(item - rows_above, 1);
  cursor_ = item - first_;
  KeepOnItems();
}

void PagedList::SetCount(int count) {
  count_ = count;
  KeepOnItems();
}

void PagedList::Up() {
  const Arrows arrows = rules_.arrows;
  if (arrows == Arrows::kNothing) return;
  if (arrows != Arrows::kArePageKeys && cursor_ > 0) {
    --cursor_;
  } else if (arrows == Arrows::kWrapOnPage) {
    cursor_ = rows_shown() - 1;
  } else if (arrows == Arrows::kScroll) {
    --first_;
  } else if (arrows != Arrows::kTurnDownOnly) {
    PageUp();
  }
}

void PagedList::Down() {
  const Arrows arrows = rules_.arrows;
  if (arrows == Arrows::kNothing) return;
  if (arrows != Arrows::kArePageKeys && cursor_ < rows_shown() - 1) {
    ++cursor_;
  } else if (arrows == Arrows::kWrapOnPage) {
    cursor_ = 0;
  } else if (arrows == Arrows::kScroll) {
    first_ = std::min(first_ + 1, LastFullPage());
  } else {
    PageDown();
  }
}

void PagedList::PageUp() {
  first_ -= PageSize();
  if (rules_.arrows == Arrows::kTurnPages) cursor_ = 0;
}

void PagedList::PageDown() {
  first_ += PageSize();
  const bool past_end = first_ > count_;
  if (rules_.arrows == Arrows::kTurnPages) cursor_ = 0;
  if (past_end && rules_.last_page == LastPage::kShortThenToFirst) {
    first_ = 1;
    cursor_ = 0;
  } else if (past_end || rules_.last_page == LastPage::kAlwaysFull) {
    first_ = std::min(first_, LastFullPage());
  }
}

void PagedList::Home() {
  if (first_ == 1 && rules_.arrows == Arrows::kTurnPages) return;
  first_ = 1;
  cursor_ = 0;
}

void PagedList::End() {
  first_ = LastFullPage();
  if (rules_.end_selects_last) cursor_ = PageSize() - 1;
}

void PagedList::KeepOnItems() {
  if (first_ > count_) first_ = LastFullPage();
  // A list that does not fill a page is always shown whole.
  const int top = count_ < PageSize() ? 1 : std::max(first_, 1);
  if (first_ > top) cursor_ += first_ - top;
  first_ = top;
  cursor_ = std::clamp(cursor_, 0, std::max(rows_shown() - 1, 0));
}

}  // namespace kestov
