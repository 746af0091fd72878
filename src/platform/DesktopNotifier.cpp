// libnotify, called only from the worker thread.
#include "platform/DesktopNotifier.h"

#include <libnotify/notify.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {

constexpr const char* kApplicationName = "Pawnvale";

void ShowNow(const Notification& notification) {
  // libnotify starts with the first notification rather than with the worker; if that fails, the
  // next notification tries again.
  if (!notify_is_initted() && !notify_init(kApplicationName)) {
    spdlog::info("notification \"{}\" not shown: libnotify could not start", notification.title);
    return;
  }
  NotifyNotification* shown = notify_notification_new(
      notification.title.c_str(), notification.text.c_str(), notification.smallIcon.c_str());
  GError* error = nullptr;
  if (!notify_notification_show(shown, &error)) {
    spdlog::info("notification \"{}\" not shown: no notification daemon answered ({})",
                 notification.title, error ? error->message : "no reason given");
  } else {
    spdlog::info("notification \"{}\" shown", notification.title);
  }
  if (error) g_error_free(error);
  g_object_unref(G_OBJECT(shown));
}

}  // namespace

DesktopNotifier::DesktopNotifier()
    : worker_([this](std::stop_token stop) { Run(std::move(stop)); }) {}

// The stop request also wakes a worker that is waiting. The join must come before notify_uninit,
// or the library could be shut down while ShowNow is using it.
DesktopNotifier::~DesktopNotifier() {
  worker_.request_stop();
  worker_.join();
  if (notify_is_initted()) notify_uninit();
}

void DesktopNotifier::Show(const Notification& notification) {
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(notification);
  }
  wake_.notify_one();
}

void DesktopNotifier::Run(std::stop_token stop) {
  while (true) {
    Notification next;
    {
      std::unique_lock lock(mutex_);
      // On a stop request the wait returns whether the queue still holds something, so
      // notifications already queued are shown before the worker leaves.
      if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs with the mutex released, so a slow daemon never blocks a caller of Show.
    ShowNow(next);
  }
}

}  // namespace platform
