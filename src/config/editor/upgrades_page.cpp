/*
 * Builds the page on which the upgrade rules are edited, one row for each rule. kRuleColumns
 * describes the fields that belong to the rule itself, and AddRuleRow turns it into fields, adding
 * the bonus points from an array of the configuration. The settings are tied to their rule number
 * here, and read or write a configuration when they are handed one.
 */
#include "config/editor/pages.h"
#include "primitives/numbers.h"

namespace kestov::form {
namespace {

using C = KestovConfig;
using R = UpgradeRule;

constexpr int kMostKilobytes = 999'999;
constexpr int kMostCalls = 32'000;

template <auto kMember>
Setting<int> RuleSetting(int rule) {
  return {[rule](const C& config) -> int { return config.Rule(rule).*kMember; },
          [rule](C& config, int value) {
            // SetRule takes a whole rule, so the other members are read first and written back as
            // they were.
            UpgradeRule changed = config.Rule(rule);
            changed.*kMember = value;
            config.SetRule(rule, changed);
          }};
}

bool LowersLevel(const UpgradeRule& rule) { return rule.new_level < rule.required_level; }

struct RuleColumn {
  int column;
  Setting<int> (*setting)(int rule);
  MessageId hint;
  int rule_number_column;  ///< In the hint.
  int highest = kHighestWordEntry;
  int width = 5;
};

constexpr RuleColumn kRuleColumns[] = {
    {7, RuleSetting<&R::required_level>, msg::kConfigRuleLevel, 62},
    {16, RuleSetting<&R::new_level>, msg::kConfigRuleNewLevel, 60},
    {25, RuleSetting<&R::upload_kilobytes>, msg::kConfigRuleKilobytes, 64, kMostKilobytes, 6},
    {36, RuleSetting<&R::uploads>, msg::kConfigRuleUploads, 67},
    {47, RuleSetting<&R::messages_posted>, msg::kConfigRuleMessages, 68},
    {57, RuleSetting<&R::file_points>, msg::kConfigRulePoints, 71},
    {66, RuleSetting<&R::calls>, msg::kConfigRuleCalls, 65, kMostCalls},
};
// Has to follow the new-level entry if the columns are reordered. AddRuleRow compares addresses
// with it, which works because its loop takes the entries by reference.
constexpr const RuleColumn* kNewLevelColumn = &kRuleColumns[1];

void AddRuleRow(Page& page, int rule) {
  // Rules count from 0, so rule 0 is on row 5 and is labelled 1.
  const int row = rule + 5;
  page.labels.push_back({{row, 3}, StrFormatNumber(rule + 1, "##"), 1});
  for (const RuleColumn& column : kRuleColumns) {
    Number number{column.setting(rule), column.width, column.highest, 0, Align::kRight};
    if (&column == kNewLevelColumn) {
      number.warning = {[rule](const C& config) { return LowersLevel(config.Rule(rule)); },
                        msg::kConfigRuleLowersLevel};
    }
    page.fields.push_back({.at = {row, column.column},
                           .hint = column.hint,
                           .kind = number,
                           .topic = topic::kConfigUpgradeRules,
                           .note = {column.rule_number_column, Concat(rule + 1, ']')}});
  }
  const Number bonus{{&C::bonus_points, rule}, 5, kHighestWordEntry, 0, Align::kRight};
  page.fields.push_back({{row, 73}, msg::kConfigRuleBonus, bonus, topic::kConfigBonusPoints});
}

}  // namespace

Page UpgradesPage(const Suite& suite) {
  Page page{"[User Upgrades]", {{{3, 2}, suite.Text(msg::kConfigRuleHeadings)}}};
  AddLabels(page.labels, suite, msg::kConfigRuleNotes, 18, 21);
  for (int rule = 0; rule < kUpgradeRuleCount; ++rule) AddRuleRow(page, rule);
  return page;
}

}  // namespace kestov::form
