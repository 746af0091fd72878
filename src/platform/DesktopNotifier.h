// Shows notifications on the desktop through libnotify, on a worker thread of its own: a missing
// or slow notification daemon never holds up a frame. What no daemon takes is logged.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/LocalNotifications.h"

namespace platform {

class DesktopNotifier {
 public:
  DesktopNotifier();
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // Queues `notification` for the worker; returns at once.
  void Show(const Notification& notification);

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Notification> queue_;
  std::jthread worker_;  // last: it stops and joins before the queue goes
};

}  // namespace platform
