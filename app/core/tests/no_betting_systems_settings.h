// A settings file without betting systems: one shooter at one spot, betting
// with no system. The engine refuses to run it and says why.
#pragma once

namespace rolvane::testing {

inline constexpr char kNoBettingSystems[] =
    "rolvane_v_1_0:\n"
    "num_rounds: 1000\n"
    "bet_systems_start: 0\n"
    "bet_systems_end:\n"
    "shooters_start: 1\n"
    "shooter_start:\n"
    "shooter_name: Lone\n"
    "shooter_system: <_NULL_>\n"
    "shooter_throw_type: 0\n"
    "shooter_end:\n"
    "shooters_end:\n"
    "spots_start: 1\n"
    "spot_start: 1\n"
    "walkup_start:\n"
    "walkup_shooter: Lone\n"
    "walkup_freq: 1\n"
    "walkup_duration: 50\n"
    "walkup_bet_method: 1\n"
    "walkup_end:\n"
    "spot_end:\n"
    "spots_end:\n"
    "rolvane_end:\n";

}  // namespace rolvane::testing
