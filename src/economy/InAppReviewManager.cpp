/*
 * Requests a review flow and launches it only if the request hands back its info.
 */
#include "economy/InAppReviewManager.h"

#include <optional>

#include "platform/ReviewDialog.h"

void InAppReviewManager::RequestReview() {
  platform::ReviewDialog::Get().RequestReviewFlow([](std::optional<platform::ReviewInfo> info) {
    if (info) platform::ReviewDialog::Get().LaunchReviewFlow(*info);
  });
}
