// The list of every screen that pages through numbered items, and of every plain menu.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "primitives/keyboard.h"
#include "primitives/screen.h"

namespace kestov {

/// What Up and Down do.
enum class Arrows {
  kWrapOnPage,    ///< From one end of the page the cursor goes to the other.
  kTurnPages,     ///< At either end they turn the page; a turned page has the cursor at its top.
  kTurnDownOnly,  ///< Down turns the page; the cursor keeps its row.
  kScroll,        ///< At either end the list scrolls by a line.
  kArePageKeys,   ///< For a list without a cursor.
  kNothing,       ///< Likewise.
};

/// How PgDn ends.
enum class LastPage {
  kShortThenFull,     ///< With what is left over; once more, and with a full page.
  kAlwaysFull,        ///< With the page that ends in the last item.
  kShortThenToFirst,  ///< With what is left over; once more, and the list starts again.
};

struct PagingRules {
  Arrows arrows = Arrows::kWrapOnPage;
  LastPage last_page = LastPage::kShortThenFull;
  /// Left and Right act as Up and Down.
  bool sideways = false;
  /// Otherwise End shows the last page and the cursor keeps its row.
  bool end_selects_last = false;
};

/// For a list that fits on one page.
inline constexpr PagingRules kMenuRules{.last_page = LastPage::kAlwaysFull,
                                        .end_selects_last = true};

struct ListLook {
  Rect area;  ///< One item to a row. Longer lines are cut.
  Colour background;
  Colour text;
  std::optional<Colour> cursor = std::nullopt;
  /// The lines start so many columns into the area.
  int indent = 0;
  /// The cursor's line is padded to this width.
  int cursor_width = 0;
};

/// Items are numbered from 1. The cursor is always on an item, unless there is none.
class PagedList {
 public:
  using LineOf = std::function<std::string(int item)>;

  PagedList(const ListLook& look, const PagingRules& rules, int count, LineOf line_of);

  int count() const { return count_; }
  int first() const { return first_; }
  int rows_shown() const;
  /// The item under the cursor; 0 in an empty list.
  int current() const { return count_ == 0 ? 0 : first_ + cursor_; }
  int ScreenRowOf(int item) const { return look_.area.top + item - first_; }

  void Draw() const;
  /// Acts on a cursor or page key and draws the list. False for any other key.
  bool HandleKey(Key key);
  /// Draws the list, and handles keys until one comes that is not the list's own.
  Key Browse();

  /// Puts the cursor on the item, with that many rows above it where there are so many items.
  void GoTo(int item, int rows_above);
  void SetCount(int count);

 private:
  int PageSize() const { return look_.area.Height(); }
  int LastFullPage() const;
  void Up();
  void Down();
  void PageUp();
  void PageDown();
  void Home();
  void End();
  void KeepOnItems();

  ListLook look_;
  PagingRules rules_;
  int count_;
  LineOf line_of_;
  int first_ = 1;
  int cursor_ = 0;  ///< Rows below the first.
};

}  // namespace kestov
