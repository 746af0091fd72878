// The schedule is one string in the store: a line per notification, its fields split by tabs.
#include "platform/LocalNotifications.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <sstream>

#include "platform/DesktopNotifier.h"

namespace platform {

namespace {

// Keeps the schedule in memory and rewrites all of it to the store after each change; the
// constructor reads it back. BeforeUpdate takes out what is due and passes it to the delivery.
// Channels are not stored, so each run must register them before it calls Schedule.
constexpr std::string_view kScheduleKey = "ScheduledNotifications";
constexpr char kFieldSeparator = '\t';
constexpr size_t kFieldCount = 6;

int64_t SystemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The separators may not appear inside a field.
std::string Field(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n'; }, ' ');
  return text;
}

// The order is time, channel, title, text, small icon, large icon, and ParseLine relies on it.
std::string Line(const Notification& n) {
  std::string line = std::to_string(n.fireTime);
  for (const std::string* field : {&n.channel, &n.title, &n.text, &n.smallIcon, &n.largeIcon}) {
    line += kFieldSeparator;
    line += Field(*field);
  }
  return line;
}

std::optional<Notification> ParseLine(const std::string& line) {
  std::array<std::string, kFieldCount> fields;
  std::istringstream in(line);
  for (std::string& field : fields) {
    // Too few fields reject the line; whatever follows a sixth separator is ignored.
    if (!std::getline(in, field, kFieldSeparator)) return std::nullopt;
  }
  // The struct's order differs from the line's: channel is second in the line but fifth here.
  Notification n{fields[2], fields[3], fields[4], fields[5], fields[1], 0};
  try {
    // Throws on text that is no number and on one too large for the type; both end in the catch.
    n.fireTime = std::stoll(fields[0]);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return n;
}

std::vector<Notification> Load(const engine::PreferenceStore& store) {
  std::vector<Notification> scheduled;
  std::istringstream in(store.GetString(kScheduleKey, ""));
  for (std::string line; std::getline(in, line);) {
    if (auto n = ParseLine(line)) {
      scheduled.push_back(std::move(*n));
    } else {
      // Only this line is lost, and the stored text keeps it until the next Save.
      spdlog::warn("a scheduled notification could not be read and was dropped");
    }
  }
  return scheduled;
}

LocalNotifications::Deliver DesktopDelivery() {
  // Shared because a std::function must be copyable; the notifier lives as long as some copy of
  // the delivery.
  auto notifier = std::make_shared<DesktopNotifier>();
  return [notifier](const Notification& n) { notifier->Show(n); };
}

}  // namespace

LocalNotifications::LocalNotifications(engine::PreferenceStore& store)
    : store_(store), clock_(SystemNow), scheduled_(Load(store)) {}

LocalNotifications::~LocalNotifications() = default;

LocalNotifications& LocalNotifications::Get() {
  engine::Engine& engine = engine::Engine::Get();
  if (auto* existing = engine.FindService<LocalNotifications>()) return *existing;
  return engine.AddService(std::make_unique<LocalNotifications>(engine.prefs()));
}

void LocalNotifications::CancelAll() {
  scheduled_.clear();
  Save();
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
  // Registering an id again replaces the channel. The erase comes first because it still reads
  // channel.id, which the move below gives away.
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
  channels_.push_back(std::move(channel));
}

void LocalNotifications::Schedule(Notification notification) {
  const bool known = std::any_of(channels_.begin(), channels_.end(),
                                 [&](const auto& c) { return c.id == notification.channel; });
  if (!known) {
    spdlog::warn("notification \"{}\" refused: no channel \"{}\"", notification.title,
                 notification.channel);
    return;
  }
  scheduled_.push_back(std::move(notification));
  Save();
}

void LocalNotifications::BeforeUpdate() {
  const int64_t now = Now();
  // Moves the due ones to the back, both groups keeping their order: at now = 100, times 90, 150,
  // 100 become 150, then 90, 100. Times that passed while the game was closed are due on the first
  // call.
  const auto due = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                         [now](const Notification& n) { return n.fireTime > now; });
  if (due == scheduled_.end()) return;
  std::vector<Notification> fired(std::make_move_iterator(due),
                                  std::make_move_iterator(scheduled_.end()));
  // Dropped and saved before delivery, so a crash while showing cannot repeat them, and a delivery
  // that calls Schedule does not disturb the loop over fired.
  scheduled_.erase(due, scheduled_.end());
  Save();
  // The desktop's worker thread starts only when something is first due.
  if (!deliver_) deliver_ = DesktopDelivery();
  for (const Notification& n : fired) deliver_(n);
}

void LocalNotifications::Save() {
  std::string text;
  for (const Notification& n : scheduled_) text += Line(n) + '\n';
  store_.SetString(kScheduleKey, text);
}

}  // namespace platform
