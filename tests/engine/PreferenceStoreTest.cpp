/*
 * Puts an SQLite-backed store of integers and strings through ordinary use, transactions, crashes,
 * damaged files and missing permissions. Every test works in a scratch folder of its own, and many
 * open the store a second time to tell what reached the disk from what is only held in memory.
 * Crash tests let a child process use the store, signal and kill itself before the parent opens
 * the same files. Two parameterized suites spoil the files in many ways: unreadable content is
 * moved aside and replaced, while files that cannot be written are refused and left in place.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <random>
#include <stdexcept>

#include "engine/PreferenceStore.h"
#include "engine/StoreTestSupport.h"
#include "support/NamedCase.h"

namespace engine {
namespace {

using storetest::LogCapture;
using storetest::ReadFile;
using storetest::WriteFile;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // A failed open is recorded but does not stop the test, so callers still have to assert on the
  // pointer. The explicit move is needed because a structured binding is not moved implicitly on
  // return.
  std::unique_ptr<PreferenceStore> Open() {
    auto [store, error] = PreferenceStore::Open(Dir());
    EXPECT_NE(store, nullptr) << error;
    return std::move(store);
  }
  const fs::path& Dir() const { return scratch_.path(); }
  fs::path File() const { return Dir() / "prefs.sqlite"; }

 private:
  testsupport::TempDir scratch_;
};

TEST_F(PreferenceStoreTest, AbsentKeysReadAsTheirDefault) {
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("Coins"), 0);
  EXPECT_EQ(store->GetInt("Coins", 1000), 1000);
  EXPECT_EQ(store->GetString("PlayerName"), "");
  EXPECT_EQ(store->GetString("PlayerName", "User"), "User");
  // The reads above handed out defaults without storing them.
  EXPECT_FALSE(store->HasKey("Coins"));
}

TEST_F(PreferenceStoreTest, AReadOfTheOtherTypeGivesTheDefaultAndASetMayChangeTheType) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("number", 5);
  store->SetString("text", "12");
  EXPECT_EQ(store->GetString("number", "d"), "d");
  EXPECT_EQ(store->GetInt("text", 9), 9) << "text that looks like a number is still text";

  store->SetString("number", "now text");
  // The new store is opened before the assignment destroys the old one, so for a moment both use
  // the same file. The new one can see only what was already written, nothing that closing might
  // flush.
  store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("number", 3), 3);
  EXPECT_EQ(store->GetString("number"), "now text");
  EXPECT_EQ(store->GetString("text"), "12");
}

TEST_F(PreferenceStoreTest, KeysAreCaseSensitive) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("Coins", 1);
  EXPECT_FALSE(store->HasKey("coins"));
  store->SetInt("coins", 2);
  store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("Coins"), 1);
  EXPECT_EQ(store->GetInt("coins"), 2);
}

TEST_F(PreferenceStoreTest, DeleteForgetsAKeyForGood) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetString("PlayerName", "Ann");
  store->SetInt("Gems", 4);
  EXPECT_TRUE(store->HasKey("PlayerName"));
  EXPECT_TRUE(store->DeleteKey("PlayerName"));
  EXPECT_FALSE(store->HasKey("PlayerName"));
  EXPECT_EQ(store->GetString("PlayerName", "User"), "User");
  // Deleting a key that does not exist counts as success.
  EXPECT_TRUE(store->DeleteKey("never there"));

  store = Open();
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("PlayerName"));
  EXPECT_EQ(store->GetInt("Gems"), 4);
}

TEST_F(PreferenceStoreTest, EveryValueComesBackUnchangedAfterReopening) {
  const std::vector<std::pair<std::string, int32_t>> ints = {
      {"min", INT32_MIN}, {"max", INT32_MAX}, {"zero", 0}, {"minus one", -1}};
  // Strings with a nul are built with an explicit length, 3 and 7 here, because construction from
  // a bare literal would stop at the nul.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"quotes", "x'); DROP TABLE prefs; --"},
      {"unicode", "Añø 🎲"},
      {"embedded nul", std::string("a\0b", 3)},
      {"long", std::string(100000, 'z')},
      {"", "under the empty key"},
      {std::string("key\0nul", 7), "key with a nul"},
  };
  {
    // The inner block closes this store before the next one opens.
    auto store = Open();
    ASSERT_TRUE(store);
    for (const auto& [key, value] : ints) ASSERT_TRUE(store->SetInt(key, value));
    for (const auto& [key, value] : strings) ASSERT_TRUE(store->SetString(key, value));
  }
  auto store = Open();
  ASSERT_TRUE(store);
  // The defaults 42 and "?" differ from every stored value, so a lost key cannot pass as a stored
  // one.
  for (const auto& [key, value] : ints) EXPECT_EQ(store->GetInt(key, 42), value) << key;
  for (const auto& [key, value] : strings) EXPECT_EQ(store->GetString(key, "?"), value) << key;
  EXPECT_FALSE(store->HasKey("key")) << "a key is not cut at a nul";
}

TEST_F(PreferenceStoreTest, ASetSurvivesSigkillRightAfterIt) {
  const auto end = storetest::RunChild([&](const auto& signal) {
    // The store is opened inside the child because an SQLite connection must not be carried across
    // a fork. If anything fails, the child exits before signalling and the parent's first
    // assertion stops the test.
    auto store = PreferenceStore::Open(Dir()).store;
    if (!store || !store->SetInt("Coins", 5250) || !store->SetString("PlayerName", "Kim")) _exit(1);
    signal();
    // SIGKILL cannot be caught, so no destructor runs and the database is never closed.
    raise(SIGKILL);
  });
  ASSERT_TRUE(end.signalled);
  ASSERT_TRUE(end.killed);
  // SQLite removes this log when the last connection closes cleanly, so finding it proves that the
  // store really died open.
  EXPECT_TRUE(fs::exists(Dir() / "prefs.sqlite-wal")) << "the child never closed the database";

  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("Coins"), 5250);
  EXPECT_EQ(store->GetString("PlayerName"), "Kim");
}

TEST_F(PreferenceStoreTest, ATransactionKilledBeforeCommitLeavesNothingAndACommittedOneEverything) {
  const auto killedInside = storetest::RunChild([&](const auto& signal) {
    auto store = PreferenceStore::Open(Dir()).store;
    // Committed on its own before the transaction starts; this is the value that must survive.
    if (!store || !store->SetInt("Coins", 100)) _exit(1);
    store->Transaction([&] {
      store->SetInt("Coins", 5100);
      store->SetInt("Gems", 1);
      store->DeleteKey("Coins");
      // Signalling from inside the body shows the parent that all three changes were made before
      // the kill.
      signal();
      raise(SIGKILL);
    });
    _exit(1);
  });
  ASSERT_TRUE(killedInside.signalled && killedInside.killed);
  {
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Coins"), 100);
    EXPECT_FALSE(store->HasKey("Gems"));
  }

  const auto killedAfter = storetest::RunChild([&](const auto& signal) {
    auto store = PreferenceStore::Open(Dir()).store;
    if (!store || !store->Transaction([&] {
          store->SetInt("Coins", 5100);
          store->SetInt("Gems", 1);
        })) {
      _exit(1);
    }
    // Sent only after Transaction has returned true, so the parent may expect both values.
    signal();
    raise(SIGKILL);
  });
  ASSERT_TRUE(killedAfter.signalled && killedAfter.killed);
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("Coins"), 5100);
  EXPECT_EQ(store->GetInt("Gems"), 1);
}

TEST_F(PreferenceStoreTest, AThrowingTransactionRestoresTheFileAndTheMirror) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("a", 1);
  store->SetString("c", "kept");
  // The body overwrites, adds, deletes and retypes, so undoing it takes more than putting old
  // numbers back: "a" must become an integer again, "b" must vanish and "c" must return.
  EXPECT_THROW(store->Transaction([&] {
    store->SetInt("a", 2);
    store->SetInt("b", 3);
    store->DeleteKey("c");
    store->SetString("a", "retyped");
    EXPECT_EQ(store->GetString("a"), "retyped") << "writes are visible inside the transaction";
    throw std::runtime_error("body failed");
  }),
               std::runtime_error);
  EXPECT_FALSE(store->InTransaction());
  // Used twice: on the same store, for its memory, and on a reopened one, for the file.
  auto check = [](const PreferenceStore& s) {
    EXPECT_EQ(s.GetInt("a"), 1);
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetString("c"), "kept");
  };
  check(*store);
  EXPECT_TRUE(store->SetInt("after", 1)) << "the store is out of the transaction again";
  // Closes the store first, so the next one starts from the file alone.
  store.reset();
  store = Open();
  ASSERT_TRUE(store);
  check(*store);
  EXPECT_EQ(store->GetInt("after"), 1);
}

TEST_F(PreferenceStoreTest, NestedTransactionsJoinTheOuterOne) {
  auto store = Open();
  ASSERT_TRUE(store);
  const bool committed = store->Transaction([&] {
    store->SetInt("outer", 1);
    EXPECT_TRUE(store->Transaction([&] { store->SetInt("inner", 2); }));
    // The inner body starts with "outer" at 1, a value not yet committed. Its failure takes 99
    // back to that 1, not to the state before the outer transaction. Catching the exception inside
    // the outer body lets the outer transaction go on and commit.
    EXPECT_THROW(store->Transaction([&] {
      store->SetInt("outer", 99);
      store->SetInt("undone", 3);
      throw std::logic_error("inner failed");
    }),
                 std::logic_error);
    EXPECT_EQ(store->GetInt("outer"), 1) << "only the throwing inner body is undone";
    EXPECT_FALSE(store->HasKey("undone"));
    EXPECT_TRUE(store->InTransaction());
  });
  EXPECT_TRUE(committed);
  store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("outer"), 1);
  EXPECT_EQ(store->GetInt("inner"), 2);
  EXPECT_FALSE(store->HasKey("undone"));

  EXPECT_THROW(store->Transaction([&] {
    // A finished inner transaction is only provisional: 20 is dropped with the outer one, and the
    // committed 2 comes back.
    store->Transaction([&] { store->SetInt("inner", 20); });
    throw std::runtime_error("outer failed after the inner one finished");
  }),
               std::runtime_error);
  EXPECT_EQ(store->GetInt("inner"), 2);
  store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("inner"), 2);
}

TEST_F(PreferenceStoreTest, AFailedWriteChangesNothingAndReportsIt) {
  auto store = Open();
  ASSERT_TRUE(store);
  // From here on writes to the key "Poison" fail while other keys still work. The capture starts
  // afterwards, so it holds only what the store logs.
  storetest::InjectWriteFailure(File(), "Poison");
  LogCapture log;
  EXPECT_FALSE(store->SetInt("Poison", 1));
  EXPECT_FALSE(store->HasKey("Poison"));
  EXPECT_TRUE(store->SetInt("Healthy", 1)) << "one failed write does not break the store";
  ASSERT_EQ(log.Lines("error").size(), 1u);
  EXPECT_THAT(log.Lines("error")[0], HasSubstr("Poison"));
}

TEST_F(PreferenceStoreTest, AFailedWriteInsideATransactionRollsAllOfItBack) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("Coins", 10);
  storetest::InjectWriteFailure(File(), "Poison");
  LogCapture log;
  bool swallowed = false;
  const bool committed = store->Transaction([&] {
    store->SetInt("Coins", 20);
    // The body notes the failure and carries on without throwing. The transaction has to remember
    // it by itself, refuse later writes and return false at the end.
    swallowed = !store->SetInt("Poison", 1);
    EXPECT_FALSE(store->SetInt("After", 1)) << "a doomed transaction takes no more writes";
  });
  EXPECT_TRUE(swallowed);
  EXPECT_FALSE(committed);
  // The 20 written before the failure is gone from memory too, not only from the file.
  EXPECT_EQ(store->GetInt("Coins"), 10);
  EXPECT_FALSE(store->HasKey("After"));
  EXPECT_TRUE(store->SetInt("Later", 1)) << "the next transaction starts clean";
  store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("Coins"), 10);
  EXPECT_FALSE(store->HasKey("After"));
  EXPECT_TRUE(store->HasKey("Later"));
}

// Bytes of a real preference database with enough rows to span many pages.
std::string RealDatabaseBytes() {
  testsupport::TempDir scratch;
  {
    auto store = PreferenceStore::Open(scratch.path()).store;
    if (!store) return {};
    store->Transaction([&] {
      for (int i = 0; i < 300; ++i)
        store->SetString(fmt::format("key{}", i), std::string(100, 'v'));
    });
  }
  // Read after the block above has closed the store. The last close moves the write-ahead log into
  // the main file; before that, these bytes could lack the rows.
  return ReadFile(scratch.path() / "prefs.sqlite");
}

std::string Garbage(size_t size) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Gives a well-formed SQLite file whose tables are whatever the SQL creates, for files that are
// sound as databases but not as a preference store.
std::string DatabaseWith(const char* sql) {
  testsupport::TempDir scratch;
  const fs::path file = scratch.path() / "other.sqlite";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ReadFile(file);
}

struct BadFile : testsupport::NamedCase {
  // A function rather than a string, so that databases are built when the test runs and not while
  // the suite is being registered.
  std::function<std::string()> bytes;
};

class UnreadableFileTest : public PreferenceStoreTest,
                           public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
  const std::string bytes = GetParam().bytes();
  ASSERT_FALSE(bytes.empty());
  WriteFile(File(), bytes);
  {
    LogCapture log;
    auto store = Open();
    ASSERT_TRUE(store);
    // "key1" is a row of the real database behind the truncated and damaged cases: nothing of it
    // may be carried over into the new store.
    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_FALSE(store->HasKey("name"));
    const auto warnings = log.Lines("warning");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(File().string()));
    EXPECT_THAT(warnings[0], HasSubstr("prefs.sqlite.corrupt"));
    EXPECT_TRUE(log.Lines("error").empty());
    // Shows that the replacement takes writes; the second open below must find this 7.
    EXPECT_TRUE(store->SetInt("Coins", 7));
  }
  const std::string kept = ReadFile(Dir() / "prefs.sqlite.corrupt");
  // Compared with == so that a failure prints the two sizes instead of thousands of raw bytes.
  EXPECT_TRUE(kept == bytes) << "the file kept aside has " << kept.size()
                             << " bytes, not the original " << bytes.size()
                             << " or differs from them";
  LogCapture log;
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("Coins"), 7);
  EXPECT_TRUE(log.Lines("warning").empty()) << "the new file is healthy";
}

INSTANTIATE_TEST_SUITE_P(
    PreferenceStoreTest, UnreadableFileTest,
    ::testing::Values(
        BadFile{"Garbage", [] { return Garbage(8192); }},
        BadFile{"Text", [] { return std::string("Coins=5000\nGems=3\n"); }},
        BadFile{"OneByte", [] { return std::string("x"); }},
        BadFile{"HeaderThenGarbage",
                [] { return std::string("SQLite format 3\0", 16) + Garbage(8176); }},
        BadFile{"TruncatedMidway",
                [] {
                  // Half of a whole number of 4096-byte pages is a multiple of 2048, so the extra
                  // 100 puts the cut inside a page. For example, 40960 bytes become 20580: five
                  // pages and 100 bytes.
                  auto b = RealDatabaseBytes();
                  return b.substr(0, b.size() / 2 + 100);
                }},
        BadFile{"TruncatedToOnePage", [] { return RealDatabaseBytes().substr(0, 4096); }},
        BadFile{"TruncatedInsideTheHeader", [] { return RealDatabaseBytes().substr(0, 60); }},
        BadFile{"DamagedPages",
                [] {
                  auto b = RealDatabaseBytes();
                  // Overwrites the second and third pages. The first page, with the file header,
                  // stays good and the length does not change, so the damage shows only when those
                  // pages are read.
                  b.replace(4096, 8192, Garbage(8192));
                  return b;
                }},
        BadFile{"WrongColumns",
                [] {
                  // The table has the expected name but not the expected columns, so checking for
                  // the name alone would accept it.
                  return DatabaseWith(
                      "CREATE TABLE prefs (a, b, c); INSERT INTO prefs VALUES (1, 2, 3)");
                }},
        BadFile{"UnknownSchemaFormat",
                [] {
                  auto b = RealDatabaseBytes();
                  // The field is a big-endian number in bytes 44 to 47, so changing its last byte
                  // is enough to make it 21.
                  b[47] = 21;  // the schema format number, 1 to 4 in every SQLite file
                  return b;
                }},
        BadFile{"AnotherProgramsDatabase",
                [] { return DatabaseWith("CREATE TABLE name (x); INSERT INTO name VALUES (1)"); }}),
    testsupport::CaseName());

TEST_F(PreferenceStoreTest, AnEmptyFileIsANewDatabase) {
  // SQLite takes a file of zero length for a new, empty database, so there is nothing to keep
  // aside.
  WriteFile(File(), "");
  LogCapture log;
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->SetInt("Coins", 1));
  EXPECT_TRUE(log.Lines("warning").empty());
  EXPECT_FALSE(fs::exists(Dir() / "prefs.sqlite.corrupt"));
}

TEST_F(PreferenceStoreTest, AsideNamesNeverReplaceEarlierOnesAndTheWalGoesAlong) {
  WriteFile(Dir() / "prefs.sqlite.corrupt", "first");
  // Only the log name of number 1 is taken, not the main one. Looking at the main name alone would
  // choose 1 and clash with this log, so the first number that is entirely free is 2.
  WriteFile(Dir() / "prefs.sqlite.corrupt.1-wal", "wal of the second");
  const std::string garbage = Garbage(4096);
  WriteFile(File(), garbage);
  WriteFile(Dir() / "prefs.sqlite-wal", "stale wal");
  WriteFile(Dir() / "prefs.sqlite-shm", "stale shm");

  LogCapture log;
  auto store = Open();
  ASSERT_TRUE(store);
  ASSERT_EQ(log.Lines("warning").size(), 1u);
  EXPECT_THAT(log.Lines("warning")[0], HasSubstr("prefs.sqlite.corrupt.2"));
  EXPECT_EQ(ReadFile(Dir() / "prefs.sqlite.corrupt"), "first");
  EXPECT_EQ(ReadFile(Dir() / "prefs.sqlite.corrupt.1-wal"), "wal of the second");
  EXPECT_FALSE(fs::exists(Dir() / "prefs.sqlite.corrupt.1"));
  EXPECT_TRUE(ReadFile(Dir() / "prefs.sqlite.corrupt.2") == garbage);
  EXPECT_EQ(ReadFile(Dir() / "prefs.sqlite.corrupt.2-wal"), "stale wal");
  EXPECT_EQ(ReadFile(Dir() / "prefs.sqlite.corrupt.2-shm"), "stale shm");
  EXPECT_FALSE(store->HasKey("Coins"));
}

TEST_F(PreferenceStoreTest, ADamagedDatabaseIsKeptAsideWithItsWalUntouched) {
  {
    auto store = Open();
    ASSERT_TRUE(store);
    store->Transaction([&] {
      for (int i = 0; i < 300; ++i)
        store->SetString(fmt::format("key{}", i), std::string(100, 'v'));
    });
  }
  const auto end = storetest::RunChild([&](const auto& signal) {
    auto store = PreferenceStore::Open(Dir()).store;
    // This write stays in the write-ahead log, because the child is killed before it can close the
    // database.
    if (!store || !store->SetInt("Coins", 1)) _exit(1);
    signal();
    raise(SIGKILL);
  });
  ASSERT_TRUE(end.signalled && end.killed);
  constexpr size_t kPage = 4096;
  std::string bytes = ReadFile(File());
  ASSERT_GT(bytes.size(), 4 * kPage);
  // Overwrites bytes 8192 to 16383, the third and fourth pages; the size check above makes sure
  // that they exist.
  bytes.replace(2 * kPage, 2 * kPage, std::string(2 * kPage, '\x5a'));
  WriteFile(File(), bytes);
  // Taken before the store is opened, since opening the database could replay or remove the log.
  const std::string wal = ReadFile(Dir() / "prefs.sqlite-wal");
  ASSERT_FALSE(wal.empty());

  LogCapture log;
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(log.Lines("warning").size(), 1u);
  // The value was in a log that belongs to the damaged file, so it must not turn up in the new
  // one.
  EXPECT_FALSE(store->HasKey("Coins"));
  EXPECT_TRUE(ReadFile(Dir() / "prefs.sqlite.corrupt") == bytes);
  EXPECT_TRUE(ReadFile(Dir() / "prefs.sqlite.corrupt-wal") == wal)
      << "the log was neither replayed nor dropped";
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeCreatedIsReported) {
  WriteFile(Dir() / "a file", "");
  // The parent of the requested folder is a regular file, so creating it fails for every user,
  // root included.
  auto [store, error] = PreferenceStore::Open(Dir() / "a file" / "pawnvale");
  EXPECT_EQ(store, nullptr);
  EXPECT_THAT(error, HasSubstr((Dir() / "a file" / "pawnvale").string()));
}

TEST_F(PreferenceStoreTest, AStoreFileThatCannotBeOpenedIsReportedAndLeftAlone) {
  // A folder in the database's place cannot be opened at all. That is not damaged content, so it
  // must be reported and not renamed.
  fs::create_directory(File());
  LogCapture log;
  auto [store, error] = PreferenceStore::Open(Dir());
  EXPECT_EQ(store, nullptr);
  EXPECT_THAT(error, HasSubstr(File().string()));
  EXPECT_TRUE(fs::is_directory(File()));
  EXPECT_FALSE(fs::exists(Dir() / "prefs.sqlite.corrupt"));
}

struct ChildOpen {
  bool opened = false;
  std::string error;
};

// Opens the store in a child process as an ordinary user would. Root writes through any file
// mode, so as root the child gives the folder to "nobody" and becomes that user first.
ChildOpen OpenAsAnOrdinaryUser(const fs::path& dir) {
  constexpr uid_t kNobody = 65534;
  const bool root = geteuid() == 0;
  if (root) {
    EXPECT_EQ(lchown(dir.c_str(), kNobody, kNobody), 0);
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
  }
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(fds[0]);
    // The order matters: groups and group id have to go first, because after setuid the process no
    // longer has the right to change them.
    if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(3);
    const auto [store, error] = PreferenceStore::Open(dir);
    const bool told = write(fds[1], error.data(), error.size()) == ssize_t(error.size());
    // Exit codes carry the result: 0 for opened, 1 for refused, 3 and 4 for a child that could not
    // do its job. _exit skips destructors, so a store that did open is not closed cleanly.
    _exit(!told ? 4 : store ? 0 : 1);
  }
  // The parent must drop its own write end, or the read loop would never see the end of the pipe.
  close(fds[1]);
  ChildOpen result;
  char buffer[512];
  // The pipe is emptied before waiting: a child blocked on a full pipe would never exit. The loop
  // ends when read returns 0 or an error.
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
    result.error.append(buffer, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "child status " << status;
  result.opened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

// Leaves the write-ahead log of a store whose process died, as a crash or a full disk leaves it.
void LeaveAWal(const fs::path& dir) {
  const auto end = storetest::RunChild([&](const auto& signal) {
    auto store = PreferenceStore::Open(dir).store;
    if (!store || !store->SetInt("Coins", 2)) _exit(1);
    signal();
    raise(SIGKILL);
  });
  ASSERT_TRUE(end.signalled && end.killed);
  ASSERT_TRUE(fs::exists(dir / "prefs.sqlite-wal"));
}

// One way to spoil a closed store's folder, with whether an ordinary user should still be able to
// open it.
struct StoreFiles : testsupport::NamedCase {
  std::function<void(const fs::path& dir)> spoil;
  bool writable;
};

class UnwritableStoreTest : public PreferenceStoreTest,
                            public ::testing::WithParamInterface<StoreFiles> {};

TEST_P(UnwritableStoreTest, IsRefusedAtOpenAndLeftAsItWas) {
  {
    auto store = Open();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetInt("Coins", 1));
  }
  GetParam().spoil(Dir());
  // Read after the spoiling and before the open, so a difference later can only come from the
  // open.
  const std::string bytes = ReadFile(File());

  const ChildOpen open = OpenAsAnOrdinaryUser(Dir());
  EXPECT_EQ(open.opened, GetParam().writable) << open.error;
  if (!GetParam().writable) {
    EXPECT_THAT(open.error, HasSubstr(File().string()));
    EXPECT_THAT(open.error, HasSubstr("cannot be read and written"));
  }
  // This holds for the healthy cases too: opening must not rewrite the main file, even with a log
  // left beside it.
  EXPECT_TRUE(ReadFile(File()) == bytes) << "the file was changed";
  EXPECT_FALSE(fs::exists(Dir() / "prefs.sqlite.corrupt"));
}

INSTANTIATE_TEST_SUITE_P(
    PreferenceStoreTest, UnwritableStoreTest,
    ::testing::Values(
        StoreFiles{"Healthy", [](const fs::path&) {}, true},
        StoreFiles{"HealthyWithAWalLeftBehind", [](const fs::path& dir) { LeaveAWal(dir); }, true},
        StoreFiles{
            "FileReadOnly",
            [](const fs::path& dir) { fs::permissions(dir / "prefs.sqlite", fs::perms(0444)); },
            false},
        StoreFiles{"WalReadOnly",
                   [](const fs::path& dir) {
                     // A clean close removes the log, so one has to be left behind before its mode
                     // can be changed. The same goes for the shared-memory file in the next case.
                     LeaveAWal(dir);
                     fs::permissions(dir / "prefs.sqlite-wal", fs::perms(0444));
                   },
                   false},
        StoreFiles{"ShmReadOnly",
                   [](const fs::path& dir) {
                     LeaveAWal(dir);
                     fs::permissions(dir / "prefs.sqlite-shm", fs::perms(0444));
                   },
                   false},
        StoreFiles{"ShmIsAFolder",
                   [](const fs::path& dir) { fs::create_directory(dir / "prefs.sqlite-shm"); },
                   false},
        StoreFiles{"WalIsAFolder",
                   [](const fs::path& dir) { fs::create_directory(dir / "prefs.sqlite-wal"); },
                   false}),
    testsupport::CaseName());

TEST_F(PreferenceStoreTest, FailedWritesAreReportedOnceUntilAWriteSucceedsAgain) {
  auto store = Open();
  ASSERT_TRUE(store);
  storetest::InjectWriteFailure(File(), "Poison");
  int reports = 0;
  // The handler runs once per series of failures, and a successful write ends the series. The
  // counts below trace this: the first failure gives 1, and the next two add nothing.
  store->SetWriteFailureHandler([&] { ++reports; });

  EXPECT_FALSE(store->SetInt("Poison", 1));
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(store->SetString("Poison", "again"));
  EXPECT_FALSE(store->Transaction([&] {
    // This write succeeds but is rolled back with the transaction, so it must not end the series
    // of failures.
    EXPECT_TRUE(store->SetInt("Coins", 1));
    store->SetString("Poison", "x");
  }));
  EXPECT_EQ(reports, 1) << "a write inside a transaction that fails is no success";

  // A committed transaction ends the series, so the next failure raises the count to 2. The single
  // write further down does the same and leads to 3.
  EXPECT_TRUE(store->Transaction([&] { store->SetInt("Coins", 2); }));
  EXPECT_FALSE(store->SetInt("Poison", 2));
  EXPECT_EQ(reports, 2);
  EXPECT_TRUE(store->SetInt("Coins", 3));
  EXPECT_FALSE(store->SetInt("Poison", 3));
  EXPECT_EQ(reports, 3);
}

TEST_F(PreferenceStoreTest, ValuesOfForeignTypesAreSkippedWithOneWarning) {
  // The returned store is a temporary and closes at once, leaving a file with an empty prefs table
  // for the direct inserts.
  Open();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  // Besides a real, a blob and a null there is an integer out of range: 4294967296 is 2 to the
  // power 32, and cutting it to 32 bits would silently give 0.
  ASSERT_EQ(
      sqlite3_exec(db,
                   "INSERT INTO prefs VALUES ('real', 1.5), ('blob', x'00ff'), ('null', NULL), "
                   "('big', 4294967296), ('fine', 12)",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);

  LogCapture log;
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("fine"), 12);
  for (const char* key : {"real", "blob", "null", "big"}) EXPECT_FALSE(store->HasKey(key)) << key;
  // Four rows are skipped, but they share a single warning.
  EXPECT_EQ(log.Lines("warning").size(), 1u);
  EXPECT_TRUE(store->SetInt("big", 1)) << "a set replaces the unusable value";
  store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("big"), 1);
}

}  // namespace
}  // namespace engine
