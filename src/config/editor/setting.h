// One value of the configuration, as a form reads and writes it.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "records/config.h"

namespace kestov {

/// A table may name a member of the record where a Setting is wanted.
template <typename Value>
class Setting {
 public:
  using Getter = std::function<Value(const KestovConfig&)>;
  using Setter = std::function<void(KestovConfig&, const Value&)>;

  Setting(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}

  template <typename Stored>
  Setting(Stored KestovConfig::*member)
      : Setting(At([member](auto& config) -> auto& { return config.*member; })) {}

  template <typename Stored>
  Setting(Stored WebPageSettings::*member)
      : Setting(At([member](auto& config) -> auto& { return config.web.*member; })) {}

  template <typename Stored, std::size_t N>
  Setting(std::array<Stored, N> KestovConfig::*array, int index)
      : Setting(At([ array, index ](auto& config) -> auto& { return (config.*array)[index]; })) {}

  /// `place` gives a reference to the stored field of a record, whether that is const or not.
  static Setting At(auto place) {
    return {[place](const KestovConfig& config) { return Read(place(config)); },
            [place](KestovConfig& config, const Value& value) { place(config) = value; }};
  }

  Value Get(const KestovConfig& config) const { return get_(config); }
  void Set(KestovConfig& config, const Value& value) const { set_(config, value); }

 private:
  static Value Read(const auto& stored) {
    if constexpr (std::same_as<Value, std::string>) {
      return stored.text();
    } else {
      return stored;
    }
  }

  Getter get_;
  Setter set_;
};

/// An option bit, as 0 or 1.
Setting<int> OptionSetting(auto option) {
  return {[option](const KestovConfig& config) { return config.Has(option) ? 1 : 0; },
          [option](KestovConfig& config, int on) { config.Set(option, on != 0); }};
}

}  // namespace kestov
