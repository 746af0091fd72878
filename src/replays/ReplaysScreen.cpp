// The replays list and the start of a replay.
#include "replays/ReplaysScreen.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "effects/DeviceVibration.h"
#include "engine/Button.h"
#include "platform/Toast.h"
#include "replays/ReplayFile.h"

namespace replays {

namespace {

constexpr float kRowHeight = 210;
constexpr float kRowWidth = 900;
constexpr float kMargin = 30;
constexpr engine::Color kRowTint{255, 255, 255, 225};
constexpr engine::Color kDamagedTint{200, 200, 205, 200};
constexpr engine::Color kWinnerInk = engine::Color::Rgb(0x1d7a34);
constexpr engine::Color kDamagedInk = engine::Color::Rgb(0x9a2b2b);

// An empty text hides the label's object, so a list with replays shows no blank message; a scene
// without the label is accepted.
void ShowMessage(engine::Label* message, std::string text) {
  if (!message) return;
  message->gameObject().SetActive(!text.empty());
  message->text = std::move(text);
}

std::string Message(const ReplayFile::Loaded& loaded) {
  // The two damaged cases come before the empty one, since a damaged file also loads with no
  // entries and would otherwise read as "No replays yet". An empty keptAs is tested first because
  // the next message needs a file name.
  if (loaded.damaged && loaded.keptAs.empty())
    return "The saved replays could not be read, nor set aside.";
  if (loaded.damaged)
    return fmt::format(
        "The saved replays could not be read. They are kept as {}; the next finished match "
        "starts a new list.",
        loaded.keptAs.filename().string());
  if (loaded.entries.empty()) return "No replays yet. Your last 20 finished matches will be here.";
  return "";
}

}  // namespace

void ReplaysScreen::Refresh() {
  const ReplayFile::Loaded loaded = ReplayFile::Default().Load();
  entries_.clear();
  // Each text is kept beside its reading, since Watch hands the text itself to the session.
  // Reading replays the whole tape through the rules, so a refresh does that work for every entry.
  for (const std::string& text : loaded.entries) entries_.push_back({text, ReadSavedMatch(text)});
  ShowMessage(message, Message(loaded));
  // Built on the first refresh rather than with the component, because list is set by the scene
  // afterwards.
  if (!rows_) rows_.emplace(list, kRowHeight);
  // The entries are filled by now, so rows() and Watch follow the file even when no rows can be
  // drawn.
  if (!rows_->Reset(entries_.size())) return;
  for (size_t index = 0; index < entries_.size(); ++index) AddRow(index, entries_[index]);
}

void ReplaysScreen::AddRow(size_t index, const Entry& entry) {
  const std::optional<SavedMatch>& match = entry.reading.match;
  engine::GameObject& row = rows_->AddRow(index, match ? kRowTint : kDamagedTint);
  // The listener keeps the index, not a reference to the entry, because a refresh clears and
  // refills entries_.
  row.AddComponent<engine::Button>().onClick.AddListener([this, index] { Watch(index); });
  // Half is 900 / 2 - 30 = 420: the left cell spans 30 to 450 and the right one 450 to 870,
  // leaving the same margin of 30 at both edges.
  const float half = kRowWidth / 2 - kMargin;
  // A damaged entry still takes a row, with the reader's reason on its second line, so row numbers
  // keep matching entries_.
  if (!match) {
    rows_->AddCell(row, {"Players", std::string(kDamagedEntry), 40, kMargin, 2 * half, 35}).color =
        kDamagedInk;
    rows_->AddCell(row, {"Winner", entry.reading.error, 28, kMargin, 2 * half, -45});
    return;
  }
  rows_->AddCell(row, {"When", WhenText(match->finishedAt), 32, kMargin, half, 62});
  rows_->AddCell(row,
                 {"Kind", KindText(*match), 32, kMargin + half, half, 62, engine::HAlign::Right});
  rows_->AddCell(row, {"Players", PlayersText(*match, names), 42, kMargin, 2 * half, 0}).bold =
      true;
  rows_
      ->AddCell(row, {"Winner", "Winner: " + WinnerName(*match, names), 36, kMargin, 2 * half, -62})
      .color = kWinnerInk;
}

void ReplaysScreen::Watch(size_t row) {
  if (row >= entries_.size()) return;
  const Entry& entry = entries_[row];
  if (!entry.reading.match) {
    spdlog::warn("replay {} is damaged: {}", row, entry.reading.error);
    effects::RefusalVibration();
    platform::Toast::Show(std::string(kDamagedEntry), 2, platform::Toast::kMiddleCentre);
    return;
  }
  // The session must be complete before openMatch runs, as the match screen takes the replay from
  // it.
  HandToSession(*entry.reading.match, entry.text, record::Session());
  if (openMatch) openMatch();
}

void ReplaysScreen::HandToSession(const SavedMatch& match, std::string text,
                                  record::MatchSession& session) {
  const rules::MatchTape& tape = match.tape;
  session.playercount = tape.players;
  // True for online matches too; isOnlinneMode tells them apart from matches against the computer.
  session.isbot = tape.mode != rules::MatchMode::kLocal;
  session.isOnlinneMode = tape.mode == rules::MatchMode::kOnline;
  // Left as it was for the other modes, where the tape's opponent is no computer level.
  if (tape.mode == rules::MatchMode::kComputer) session.botSelectedNum = tape.opponent;
  session.betamount = tape.bet;
  session.GameFinished = false;
  session.resumeKept = false;
  record::Replay replay{.savedMatch = std::move(text), .values = match.values};
  // The online opponent's number comes from the tape and replaces any value already saved under
  // that key, so the name shown agrees with the match played.
  if (session.isOnlinneMode)
    replay.values[std::string(record::kOnlinePlayerNum.name)] = tape.opponent;
  // The text travels whole, and ReplayPlayer reads and checks it again when it starts.
  session.replay = std::move(replay);
}

}  // namespace replays
