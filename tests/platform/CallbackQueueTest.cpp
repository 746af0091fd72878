// Calls posted for a later frame, and calls dropped with the owner that posted them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/CallbackQueue.h"
#include "platform/PendingCalls.h"

namespace platform {
namespace {

// Posts calls that each add a word to ran, then steps the engine frame by frame to see which have
// run and in what order. PendingCalls sits on top of the queue and ties calls to an owner, so the
// last test checks that cancelling or destroying the owner drops what is still waiting.
class CallbackQueueTest : public ::testing::Test {
 protected:
  engine::Engine engine{5};
  std::vector<std::string> ran;
};

TEST_F(CallbackQueueTest, APostedCallRunsOnTheNextFrameInPostingOrder) {
  CallbackQueue::Get().Post([this] { ran.push_back("first"); });
  CallbackQueue::Get().Post([this] { ran.push_back("second"); });
  EXPECT_TRUE(ran.empty());
  engine.Frame(0.016);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  engine.Frame(0.016);
  EXPECT_EQ(ran.size(), 2u) << "each call runs once";
}

TEST_F(CallbackQueueTest, ACallPostedByARunningCallWaitsForTheFrameAfter) {
  CallbackQueue::Get().Post([this] {
    ran.push_back("outer");
    // The inner call is posted while the queue is running. If it ran in the same pass, a call that
    // posts itself again would keep the frame from ending.
    CallbackQueue::Get().Post([this] { ran.push_back("inner"); });
  });
  engine.Frame(0.016);
  EXPECT_EQ(ran, std::vector<std::string>{"outer"});
  engine.Frame(0.016);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

// A service ahead of the queue in the frame (input dispatch) posts during its turn.
class PostingService : public engine::EngineService {
 public:
  explicit PostingService(std::vector<std::string>& ran) : ran_(ran) {}
  void BeforeUpdate() override {
    // The exchange returns the old value: false on the first frame, which posts, and true on later
    // ones, which return.
    if (std::exchange(posted_, true)) return;
    CallbackQueue::Get().Post([this] { ran_.push_back("posted"); });
  }

 private:
  std::vector<std::string>& ran_;
  bool posted_ = false;
};

TEST_F(CallbackQueueTest, ACallPostedEarlierInTheSameFrameStillWaitsForTheNextFrame) {
  engine.AddService(std::make_unique<PostingService>(ran));
  // The queue is first asked for after the posting service is added, which keeps that service
  // ahead of it in the frame.
  CallbackQueue::Get();
  engine.Frame(0.016);
  EXPECT_TRUE(ran.empty());
  engine.Frame(0.016);
  EXPECT_EQ(ran, std::vector<std::string>{"posted"});
}

TEST_F(CallbackQueueTest, PendingCallsAreDroppedWithTheirOwnerOrWhenCancelled) {
  auto owner = std::make_unique<PendingCalls>();
  owner->Post([this] { ran.push_back("cancelled"); });
  // Cancel drops the waiting call but leaves the owner usable, so the call posted next still runs.
  owner->Cancel();
  owner->Post([this] { ran.push_back("kept"); });
  engine.Frame(0.016);
  EXPECT_EQ(ran, std::vector<std::string>{"kept"});
  owner->Post([this] { ran.push_back("orphaned"); });
  owner.reset();
  engine.Frame(0.016);
  EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace platform
