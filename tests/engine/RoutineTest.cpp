/*
 * Starts coroutines and named invokes on a component, then steps the engine by hand to see when
 * each one goes on. The routines leave tags in a log and the invokes raise a counter, so the tests
 * read order and timing from those. The fixture loads a scene that creates the component, and no
 * test can use it before that has happened.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"

namespace engine {
namespace {

class Host : public Component {
 public:
  // Invoke finds methods by string, so the name has to be tied to the method first.
  Host() { RegisterInvokable("Ping", &Host::Ping); }
  std::vector<std::string> log;
  int pings = 0;

  Routine WaitThen(double seconds, std::string tag) {
    co_await WaitForSeconds{seconds};
    log.push_back(tag);
  }
  Routine RealThen(double seconds, std::string tag) {
    co_await WaitForSecondsRealtime{seconds};
    log.push_back(tag);
  }
  Routine EveryFrame() {
    for (int i = 0; i < 3; ++i) {
      log.push_back("frame" + std::to_string(i));
      co_await NextFrame{};
    }
  }
  Routine Outer() {
    log.push_back("outer-start");
    // Awaiting another routine holds this one until that one has finished, its wait included.
    co_await WaitThen(1.0, "inner-done");
    log.push_back("outer-done");
  }
  void Ping() { ++pings; }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes.Register("S",
                           [this](Scene& s) { host = &s.CreateRoot("Host").AddComponent<Host>(); });
    engine.scenes.LoadScene("S");
    engine.Frame(0);
  }
  // Steps frames of `dt` until `seconds` of real time have passed.
  void Run(double seconds, double dt = 1.0 / 60) {
    // The small margin keeps rounding in the summed steps from adding one frame too many.
    for (double t = 0; t < seconds - 1e-9; t += dt) engine.Frame(dt);
  }

  Engine engine{1};
  Host* host = nullptr;
};

TEST_F(RoutineTest, GameTimeWaitsResumeOnceTheirTimeHasPassed) {
  host->StartCoroutine(host->WaitThen(0.5, "half"));
  Run(0.45);
  EXPECT_TRUE(host->log.empty());
  Run(0.1);
  EXPECT_EQ(host->log, std::vector<std::string>{"half"});
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
  host->StartCoroutine(host->WaitThen(0.2, "game"));
  host->StartCoroutine(host->RealThen(0.2, "real"));
  engine.time.setTimeScale(0);
  Run(1.0);
  EXPECT_EQ(host->log, std::vector<std::string>{"real"});
  engine.time.setTimeScale(1);
  // The frozen second counted for nothing, so the whole 0.2 is still to be waited.
  Run(0.25);
  EXPECT_EQ(host->log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameAndNestedRoutinesRunToTheEnd) {
  host->StartCoroutine(host->EveryFrame());
  EXPECT_EQ(host->log, std::vector<std::string>{"frame0"}) << "runs at once up to its first wait";
  engine.Frame(0.01);
  engine.Frame(0.01);
  // The first entry was logged on starting, so two frames bring the other two.
  EXPECT_EQ(host->log, (std::vector<std::string>{"frame0", "frame1", "frame2"}));
  host->log.clear();
  host->StartCoroutine(host->Outer());
  Run(1.1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"outer-start", "inner-done", "outer-done"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndRefusesNewOnes) {
  RoutineId id = host->StartCoroutine(host->WaitThen(0.1, "never"));
  EXPECT_TRUE(host->IsRunning(id));
  host->gameObject().SetActive(false);
  EXPECT_FALSE(host->IsRunning(id));
  // An id of 0 means that the routine was not started.
  EXPECT_EQ(host->StartCoroutine(host->WaitThen(0.1, "refused")), 0u);
  // Activating again does not revive the stopped routine, so the log stays empty.
  host->gameObject().SetActive(true);
  Run(0.5);
  EXPECT_TRUE(host->log.empty());
}

TEST_F(RoutineTest, StopCoroutineEndsJustThatOne) {
  RoutineId a = host->StartCoroutine(host->WaitThen(0.1, "a"));
  host->StartCoroutine(host->WaitThen(0.1, "b"));
  host->StopCoroutine(a);
  Run(0.2);
  EXPECT_EQ(host->log, std::vector<std::string>{"b"});
}

TEST_F(RoutineTest, InvokeRunsOnGameTimeAndCanBeCancelled) {
  host->Invoke("Ping", 1.0);
  EXPECT_TRUE(host->IsInvoking("Ping"));
  Run(0.9);
  EXPECT_EQ(host->pings, 0);
  Run(0.2);
  EXPECT_EQ(host->pings, 1);
  EXPECT_FALSE(host->IsInvoking("Ping"));

  host->Invoke("Ping", 0.5);
  host->CancelInvoke("Ping");
  Run(1.0);
  EXPECT_EQ(host->pings, 1);

  host->InvokeRepeating("Ping", 0.1, 0.25);
  engine.time.setTimeScale(0);
  Run(1.0);
  EXPECT_EQ(host->pings, 1) << "frozen with the game clock";
  engine.time.setTimeScale(1);
  // Calls fall at 0.1, 0.35 and 0.6 seconds of game time, which takes the count from 1 to 4.
  Run(0.61);
  EXPECT_EQ(host->pings, 4);
}

TEST_F(RoutineTest, UnknownInvokeNamesAreRefused) {
  host->Invoke("NoSuchMethod", 0);
  EXPECT_FALSE(host->IsInvoking("NoSuchMethod"));
}

}  // namespace
}  // namespace engine
