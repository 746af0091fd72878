/*
 * Checks that a folder can be locked by one holder at a time, first inside one process, then
 * between a parent and a forked child, and last on a folder that cannot be created. Each test
 * works in a subfolder of its own temporary directory, which does not exist until something makes
 * it. Results are judged by the lock, the flag for another holder and the error text, so a busy
 * folder is told apart from a plain failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/InstanceLock.h"
#include "engine/StoreTestSupport.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

class InstanceLockTest : public ::testing::Test {
 protected:
  fs::path Dir() const { return scratch_.path() / "pawnvale"; }

 private:
  testsupport::TempDir scratch_;
};

TEST_F(InstanceLockTest, ASecondLockOnTheSameFolderIsRefusedUntilTheFirstGoes) {
  auto first = InstanceLock::Acquire(Dir());
  ASSERT_TRUE(first.lock) << first.error;
  EXPECT_TRUE(fs::is_directory(Dir())) << "the folder is made on first use";

  const auto second = InstanceLock::Acquire(Dir());
  EXPECT_FALSE(second.lock);
  EXPECT_TRUE(second.heldByAnother);
  EXPECT_THAT(second.error, HasSubstr(Dir().string()));
  EXPECT_THAT(second.error, HasSubstr(std::to_string(getpid())));

  // Moving the lock keeps it held; only the last owner releases it.
  std::optional<InstanceLock> moved = std::move(first.lock);
  // A moved-from optional still contains a value, so this destroys an emptied lock, which must not
  // release what the new owner holds.
  first.lock.reset();
  EXPECT_FALSE(InstanceLock::Acquire(Dir()).lock);
  moved.reset();
  EXPECT_TRUE(InstanceLock::Acquire(Dir()).lock);
}

TEST_F(InstanceLockTest,
       ALockHeldByAnotherProcessIsRefusedWithoutTouchingAnythingAndFreedByItsDeath) {
  int release[2];
  ASSERT_EQ(pipe(release), 0);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it runs neither the fixture's cleanup of the shared folder
  // nor the rest of the tests.
  if (child == 0) {
    const auto held = InstanceLock::Acquire(Dir());
    const char byte = held.lock ? 1 : 0;
    if (write(ready[1], &byte, 1) != 1) _exit(3);
    char wait = 0;
    [[maybe_unused]] const ssize_t got = read(release[0], &wait, 1);  // until the parent kills us
    _exit(2);
  }
  char acquired = 0;
  // Blocks until the child reports, so the attempt below cannot come before the child holds the
  // lock.
  ASSERT_EQ(read(ready[0], &acquired, 1), 1);
  ASSERT_EQ(acquired, 1);

  const auto before = Listing(Dir());
  const std::string contents = storetest::ReadFile(Dir() / "pawnvale.lock");
  const auto refused = InstanceLock::Acquire(Dir());
  EXPECT_FALSE(refused.lock);
  EXPECT_TRUE(refused.heldByAnother);
  EXPECT_THAT(refused.error, HasSubstr(std::to_string(child)));
  EXPECT_EQ(Listing(Dir()), before);
  EXPECT_EQ(storetest::ReadFile(Dir() / "pawnvale.lock"), contents);

  // SIGKILL lets no destructor run in the child. Waiting for it afterwards makes sure it has ended
  // before the lock is tried again.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  for (int fd : {release[0], release[1], ready[0], ready[1]}) close(fd);
  EXPECT_TRUE(InstanceLock::Acquire(Dir()).lock) << "the kernel dropped the dead holder's lock";
}

TEST_F(InstanceLockTest, AFolderThatCannotBeMadeIsAnErrorNotAnotherCopy) {
  // A regular file at this path makes it impossible to create a folder beneath it.
  storetest::WriteFile(Dir(), "a regular file where the folder should be");
  const auto result = InstanceLock::Acquire(Dir() / "inner");
  EXPECT_FALSE(result.lock);
  EXPECT_FALSE(result.heldByAnother);
  EXPECT_THAT(result.error, HasSubstr((Dir() / "inner").string()));
}

}  // namespace
}  // namespace engine
