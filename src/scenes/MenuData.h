// The menu scene's data: the city cards of the online match with their players-online ranges,
// the computer levels, the local-match seat counts and the panels still to come.
#pragma once

#include <array>
#include <string_view>

#include "engine/Geometry.h"

namespace scenes::menudata {

struct CityCard {
  std::string_view name;
  int minimumPlayers;
  int maximumPlayers;  // excluded
};

// In the order of record::kCities: the dearer the table, the fewer the players.
inline constexpr std::array<CityCard, 11> kCityCards = {{
    {"Meadowbrook", 18000, 26000},
    {"Harbourtown", 15000, 22000},
    {"Copperhill", 12000, 18000},
    {"Lanternport", 9000, 14000},
    {"Silverfall", 7000, 11000},
    {"Emberglen", 5000, 8000},
    {"Crystal Bay", 3500, 6000},
    {"Goldcrest", 2400, 4000},
    {"Starhaven", 1500, 2600},
    {"Royal Summit", 900, 1600},
    {"Diamond Keep", 400, 900},
}};

struct ComputerLevel {
  int level;
  std::string_view button;
  std::string_view caption;
  std::string_view picture;
  float x;
};

inline constexpr std::array<ComputerLevel, 3> kComputerLevels = {{
    {1, "EasyButton", "Easy", "match/bot/1", -330},
    {2, "HardButton", "Hard", "match/bot/2", 0},
    {3, "ProButton", "Pro", "match/bot/3", 330},
}};

struct SeatChoice {
  int seats;
  std::string_view button;
  std::string_view caption;
  float y;
};

inline constexpr std::array<SeatChoice, 3> kSeatChoices = {{
    {2, "TwoPlayersButton", "2 Players", 200},
    {3, "ThreePlayersButton", "3 Players", 0},
    {4, "FourPlayersButton", "4 Players", -200},
}};

// Small buttons along the bottom of the home panel, four to a row, in this order; a shorter last
// row is centred.
inline constexpr std::array<std::string_view, 14> kSmallButtons = {
    "ShopButton",      "SpinButton",   "FortuneButton",      "DailyButton",
    "ProfileButton",   "MusicButton",  "SettingsButton",     "TournamentButton",
    "FreeCoinsButton", "LogoutButton", "AchievementsButton", "LeaderboardButton",
    "ReplaysButton",   "MoreButton"};
inline constexpr engine::Vec2 kSmallButtonSize{235, 110};
inline constexpr float kSmallButtonGap = 250;
inline constexpr float kFirstRowY = -515;
inline constexpr float kRowGap = 128;

// The pages the menu's links open.
struct Links {
  std::string_view developerPage;
  std::string_view privacyPolicy;
  std::string_view otherStorePage;
};

inline constexpr Links kLinks{"https://store.pawnvale.example/developer/pawnvale-games",
                              "https://pawnvale.example/privacy",
                              "https://apps.pawnvale.example/pawnvale"};

}  // namespace scenes::menudata
