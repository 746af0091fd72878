// The game's persistent key-value store: 32-bit integers and strings under case-sensitive keys,
// kept in SQLite (WAL, synchronous=NORMAL) in the data folder and mirrored in memory for reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Main thread only. One process per data folder (InstanceLock): the mirror is never refreshed
// from the file after Open, so a second writer would go unseen.
//
// Every set, delete and transaction writes through before it returns; nothing needs a flush.
// A write that fails (disk full, I/O error) is logged, returns false and leaves the mirror as it
// was, so reads never show a value the file does not hold. The store itself never throws.
class PreferenceStore {
 public:
  struct OpenResult {
    std::unique_ptr<PreferenceStore> store;  // null when the store could not be opened
    std::string error;                       // why not, in a sentence fit for the user
  };

  // Opens (creating when needed) the data folder and "prefs.sqlite" in it. A file that is not a
  // usable preference database is renamed aside (".corrupt", ".corrupt.1", ...) with its -wal and
  // -shm files, one warning is logged, and the store starts empty. A folder or file that cannot
  // be created, read or written (proved by a write at open) gives a null store and an error.
  static OpenResult Open(const std::filesystem::path& dataDir);

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A read of an absent key, or of a key holding the other type, returns the default.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  bool HasKey(std::string_view key) const;

  // True once the value is in the file (or, inside a transaction, part of it).
  bool SetInt(std::string_view key, int32_t value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);

  // Runs body so that every write in it lands together or not at all (BEGIN IMMEDIATE ... COMMIT).
  // If body throws, its writes are rolled back in the file and the mirror, and the exception is
  // rethrown. If a write inside failed, the later writes of the body are refused, everything is
  // rolled back at its end and false is returned.
  // A nested call joins the outer transaction as a savepoint: a throw out of the inner body
  // undoes only the inner writes, and nothing is durable until the outermost call commits.
  bool Transaction(const std::function<void()>& body);
  bool InTransaction() const { return depth_ > 0; }

  // Called from inside a write that failed (a set, a delete, a transaction's begin or commit),
  // once until a write reaches the file again, so the game can tell the player once and not per
  // write. It must not write to the store.
  void SetWriteFailureHandler(std::function<void()> handler) {
    onWriteFailure_ = std::move(handler);
  }

  // The database file, for messages.
  const std::filesystem::path& Path() const { return path_; }

 private:
  using Value = std::variant<int32_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const;
  };
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
  struct Undo {
    std::string key;
    std::optional<Value> previous;  // nullopt: the key was absent
  };
  struct Loaded;  // the outcome of one attempt to open the file
  // Only Open can make one, yet std::make_unique can still reach the constructor.
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  PreferenceStore(Passkey, std::filesystem::path path, Database db, Values values);

 private:
  static Loaded Load(const std::filesystem::path& path);
  std::string PrepareStatements();
  bool Write(std::string_view key, std::optional<Value> value);
  // Records whether a write reached the file, calls the failure handler on the first failure
  // since the last write that did, and returns `landed`.
  bool Landed(bool landed);
  bool Run(sqlite3_stmt* statement, std::string_view what, std::string_view key = {});
  void UndoTo(size_t mark);
  void RollbackAll();

  std::filesystem::path path_;
  Values values_;
  // Declared after db_ so they are finalised before it closes.
  Database db_;
  Statement upsert_, erase_, begin_, commit_, rollback_, savepoint_, release_, rollbackTo_;

  int depth_ = 0;
  bool doomed_ = false;  // a write failed inside the open transaction: it can only roll back
  std::vector<Undo> undo_;
  std::function<void()> onWriteFailure_;
  bool failing_ = false;  // the last write that was meant to reach the file did not
};

}  // namespace engine
