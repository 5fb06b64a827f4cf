// Every public tag header in one translation unit. A settings file and the
// flat betting system's instance lines inside it share key names
// (come_out_left ...) under different numbers; each list keeps its own, and
// each number still names the key that files have always carried.
#include <pondrel/flat_bet_tag_names.h>
#include <settings/settings_tags.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace {

// The numbers differ, so the two lists must never be mixed up.
static_assert(TagNumber(SettingsTag::kComeOutLeft) == 23);
static_assert(TagNumber(FlatBetTag::kComeOutLeft) == 13);
static_assert(TagNumber(SettingsTag::kRolvaneV1_0) == 0);
static_assert(TagNumber(FlatBetTag::kFlatBet) == 0);

struct TagName {
  int number;
  std::string_view name;
};

// Each number names its key in the null-terminated table, which ends right after `last`.
void ExpectNames(const char* const* table, int last, std::initializer_list<TagName> cases) {
  for (const TagName& tag : cases) EXPECT_EQ(table[tag.number], tag.name) << tag.number;
  EXPECT_EQ(table[last + 1], nullptr);
}

TEST(TagTablesTest, SettingsTagsNameTheirKeys) {
  ExpectNames(kSettingsTags, TagNumber(SettingsTag::kRolvaneEnd), {
      {TagNumber(SettingsTag::kRolvaneV1_0), "rolvane_v_1_0"},
      {TagNumber(SettingsTag::kOptReturn2), "opt_return_2"},
      {TagNumber(SettingsTag::kComeOutLeft), "come_out_left"},
      {TagNumber(SettingsTag::kPoint68Right), "point_68_right"},
      {TagNumber(SettingsTag::kTableMin), "table_min"},
      {TagNumber(SettingsTag::kYo11OddsTo), "yo_11_odds_to"},
      {TagNumber(SettingsTag::kBetSystemEnd), "bet_system_end"},
      {TagNumber(SettingsTag::kShooterK1Pass), "shooter_k1_pass"},
      {TagNumber(SettingsTag::kRorLowerLimit), "ror_lower_limit"},
      {TagNumber(SettingsTag::kRolvaneEnd), "rolvane_end"},
  });
}

TEST(TagTablesTest, FlatBetTagsNameTheirKeys) {
  ExpectNames(kFlatBetTags, TagNumber(FlatBetTag::kFlatBetEnd), {
      {TagNumber(FlatBetTag::kFlatBet), "flat_bet"},
      {TagNumber(FlatBetTag::kBetType), "bet_type"},
      {TagNumber(FlatBetTag::kComeOutLeft), "come_out_left"},
      {TagNumber(FlatBetTag::kPoint68Right), "point_68_right"},
      {TagNumber(FlatBetTag::kDie2), "die_2"},
      {TagNumber(FlatBetTag::kFlatBetEnd), "flat_bet_end"},
  });
}

}  // namespace
