// The phone's local notifications, on the desktop: reminders scheduled in the store (so they
// outlive the process) and shown when due while the game runs, as desktop notifications. The
// clock and the delivery are injected, so tests decide what "now" is and what showing means.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string channel;
  int64_t fireTime = 0;  // seconds since the epoch
};

class LocalNotifications final : public engine::EngineService {
 public:
  using Clock = std::function<int64_t()>;
  using Deliver = std::function<void(const Notification&)>;

  // The store's schedule, delivered to the desktop until SetDelivery says otherwise.
  explicit LocalNotifications(engine::PreferenceStore& store);
  ~LocalNotifications() override;
  // The service of the current engine, added to it on first use with desktop delivery.
  static LocalNotifications& Get();

  void CancelAll();
  void RegisterChannel(NotificationChannel channel);
  // Refused, with a log line, on a channel that was never registered.
  void Schedule(Notification notification);
  const std::vector<Notification>& Scheduled() const { return scheduled_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }

  void SetClock(Clock clock) { clock_ = std::move(clock); }
  void SetDelivery(Deliver deliver) { deliver_ = std::move(deliver); }
  int64_t Now() const { return clock_(); }

  // Hands every due notification to the delivery and drops it from the schedule.
  void BeforeUpdate() override;

 private:
  void Save();

  engine::PreferenceStore& store_;
  Deliver deliver_;
  Clock clock_;
  std::vector<NotificationChannel> channels_;
  std::vector<Notification> scheduled_;
};

}  // namespace platform
