// Asks the review service for its flow and launches it; an error ends the attempt silently, and
// whatever the player does in the flow changes nothing in the record.
#pragma once

#include "engine/Component.h"

class InAppReviewManager : public engine::Component {
 public:
  void RequestReview();
};
