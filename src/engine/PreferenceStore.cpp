// SQLite behind the preference store: opening with recovery from unreadable files, write-through
// sets with statements prepared once, and transactions that keep the in-memory mirror in step.
#include "engine/PreferenceStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "prefs.sqlite";
// Generous: the instance lock keeps other writers out, so waiting only covers odd tools.
constexpr int kBusyTimeoutMs = 2000;

bool IsCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite reads a null pointer as SQL NULL, and an empty string_view may carry one.
const char* TextOf(std::string_view text) { return text.empty() ? "" : text.data(); }

// Runs sql and hands each row to onRow; returns the SQLite result code of the whole run.
template <typename OnRow>
int Query(sqlite3* db, const char* sql, OnRow&& onRow) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) onRow(raw);
  sqlite3_finalize(raw);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Exec(sqlite3* db, const char* sql) {
  return Query(db, sql, [](sqlite3_stmt*) {});
}

// SQLite opens a file, WAL or wal-index it may not write read-only and says so only at the first
// write, so the game would play on and save nothing. Writing the header's user version back as it
// was is a real commit to the WAL that changes no value.
int ProbeWrite(sqlite3* db) {
  int version = 0;
  const int rc = Query(db, "PRAGMA user_version",
                       [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); });
  if (rc != SQLITE_OK) return rc;
  return Exec(db, fmt::format("PRAGMA user_version = {}", version).c_str());
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Renames without ever replacing what is at `to`; false with errno set when it cannot.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // Filesystems without RENAME_NOREPLACE: link() refuses an existing name just the same.
  return link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}

// Judges the file by its first bytes, before SQLite sees it: SQLite takes a short file for a new
// database and overwrites it, and deletes a WAL it cannot use. Empty means no reason found.
std::string UnreadableHeader(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return {};  // absent is new; anything else fails to open
  const auto size = fs::file_size(path, ec);
  if (ec) return {};
  if (size == 0) {
    const auto walSize = fs::file_size(WithSuffix(path, "-wal"), ec);
    return !ec && walSize > 0 ? "it is empty but has a write-ahead log beside it" : "";
  }
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  constexpr uintmax_t kHeaderSize = 100;
  if (size < kHeaderSize) return "it is too short to be a database";
  // SQLite refuses a schema format above 4 with a plain error, which reads as an unopenable file.
  constexpr size_t kSchemaFormatAt = 44;
  constexpr uint32_t kNewestSchemaFormat = 4;
  std::string head(kSchemaFormatAt + 4, '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return {};
  if (std::string_view(head).substr(0, kMagic.size()) != kMagic) return "it is not a database";
  uint32_t schemaFormat = 0;
  for (size_t i = kSchemaFormatAt; i < head.size(); ++i)
    schemaFormat = schemaFormat << 8 | static_cast<unsigned char>(head[i]);
  return schemaFormat > kNewestSchemaFormat ? "its schema format is unknown" : "";
}

struct MovedAside {
  fs::path to;
  std::string error;  // empty when the move succeeded
};

// Moves the database and its -wal and -shm files to the first free ".corrupt[.N]" name. A stale
// WAL beside a fresh database would be replayed into it, so failing to move one is an error.
MovedAside MoveAside(const fs::path& path) {
  for (int n = 0;; ++n) {
    const fs::path base = WithSuffix(path, n == 0 ? ".corrupt" : fmt::format(".corrupt.{}", n));
    const bool taken =
        Exists(base) || Exists(WithSuffix(base, "-wal")) || Exists(WithSuffix(base, "-shm"));
    if (taken) continue;
    if (!RenameNoReplace(path, base)) {
      if (errno == EEXIST) continue;
      return {base, fmt::format("cannot rename {} to {}: {}", path.string(), base.string(),
                                std::strerror(errno))};
    }
    for (std::string_view side : {"-wal", "-shm"}) {
      const fs::path from = WithSuffix(path, side);
      const fs::path to = WithSuffix(base, side);
      if (Exists(from) && !RenameNoReplace(from, to)) {
        return {base, fmt::format("cannot rename {} to {}: {}", from.string(), to.string(),
                                  std::strerror(errno))};
      }
    }
    return {base, {}};
  }
}

}  // namespace

void PreferenceStore::StatementCloser::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

void PreferenceStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

struct PreferenceStore::Loaded {
  enum class Verdict { kOk, kCorrupt, kFailed };
  Verdict verdict = Verdict::kFailed;
  std::string reason;
  Database db;
  Values values;
};

PreferenceStore::Loaded PreferenceStore::Load(const fs::path& path) {
  Loaded loaded;
  if (std::string reason = UnreadableHeader(path); !reason.empty()) {
    loaded.verdict = Loaded::Verdict::kCorrupt;
    loaded.reason = std::move(reason);
    return loaded;
  }
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  loaded.db.reset(raw);  // a failed open may still allocate a handle that must be closed
  sqlite3* db = raw;
  auto fail = [&](int code, std::string reason = {}) {
    loaded.verdict = IsCorruption(code) ? Loaded::Verdict::kCorrupt : Loaded::Verdict::kFailed;
    loaded.reason = reason.empty() ? std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(code))
                                   : std::move(reason);
    loaded.db.reset();
    loaded.values.clear();
    return std::move(loaded);
  };
  auto corrupt = [&](std::string reason) { return fail(SQLITE_CORRUPT, std::move(reason)); };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Until the file is known to be ours, closing must not fold its WAL in or delete it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Inspected before anything is written, so a file set aside keeps its original bytes. The
  // first statement reads the header: a file that is not a database fails here.
  struct Column {
    std::string name, type;
    int pk;
  };
  std::vector<Column> columns;
  rc = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
    columns.push_back({ColumnText(s, 1), ColumnText(s, 2), sqlite3_column_int(s, 5)});
  });
  if (rc != SQLITE_OK) return fail(rc);
  if (columns.empty()) {
    int tables = 0;
    rc = Query(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'",
               [&](sqlite3_stmt* s) { tables = sqlite3_column_int(s, 0); });
    if (rc != SQLITE_OK) return fail(rc);
    // Another program's database is not ours to add tables to.
    if (tables > 0) return corrupt("it is a database without a preference table");
  } else {
    const bool shaped = columns.size() == 2 && columns[0].name == "key" && columns[0].pk == 1 &&
                        sqlite3_stricmp(columns[0].type.c_str(), "TEXT") == 0 &&
                        columns[1].name == "value" && columns[1].pk == 0;
    if (!shaped) return corrupt("its preference table has the wrong columns");
  }

  std::string check;
  rc = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    if (check.empty()) check = ColumnText(s, 0);
  });
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") return corrupt("integrity check: " + check);

  // Only now that the file is known to be ours may it be changed.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  std::string journalMode;
  rc = Query(db, "PRAGMA journal_mode=WAL",
             [&](sqlite3_stmt* s) { journalMode = ColumnText(s, 0); });
  if (rc != SQLITE_OK) return fail(rc);
  if (journalMode != "wal") {
    spdlog::warn("preferences {}: journal mode is {}, not wal", path.string(), journalMode);
  }
  if ((rc = Exec(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
  if (columns.empty()) {
    rc = Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    if (rc != SQLITE_OK) return fail(rc);
  }
  if ((rc = ProbeWrite(db)) != SQLITE_OK) return fail(rc);

  int ignored = 0;
  rc = Query(db, "SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
    std::string key = ColumnText(s, 0);
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(s, 1);
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
          loaded.values.emplace(std::move(key), static_cast<int32_t>(v));
          return;
        }
        break;
      }
      case SQLITE_TEXT:
        loaded.values.emplace(std::move(key), ColumnText(s, 1));
        return;
      default:
        break;
    }
    ++ignored;
  });
  if (rc != SQLITE_OK) return fail(rc);
  // Values no build of the game writes; the next set of such a key replaces them.
  if (ignored > 0) {
    spdlog::warn("preferences {}: ignored {} values that are neither 32-bit integers nor text",
                 path.string(), ignored);
  }
  loaded.verdict = Loaded::Verdict::kOk;
  return loaded;
}

PreferenceStore::OpenResult PreferenceStore::Open(const fs::path& dataDir) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec || !fs::is_directory(dataDir, ec)) {
    return {nullptr, fmt::format("cannot create the data folder {}: {}", dataDir.string(),
                                 ec ? ec.message() : "it is not a folder")};
  }
  const fs::path path = dataDir / kFileName;
  Loaded loaded = Load(path);
  if (loaded.verdict == Loaded::Verdict::kCorrupt) {
    MovedAside moved = MoveAside(path);
    if (!moved.error.empty()) {
      return {nullptr, fmt::format("the preferences {} are unreadable ({}) and {}", path.string(),
                                   loaded.reason, moved.error)};
    }
    spdlog::warn(
        "preferences {} were unreadable ({}); kept them as {} and started with empty preferences",
        path.string(), loaded.reason, moved.to.string());
    loaded = Load(path);
  }
  if (loaded.verdict != Loaded::Verdict::kOk) {
    return {nullptr, fmt::format("the preferences {} cannot be read and written ({}); the game "
                                 "needs that file, its -wal and -shm files and their folder "
                                 "writable by you",
                                 path.string(), loaded.reason)};
  }
  auto store = std::make_unique<PreferenceStore>(Passkey{}, path, std::move(loaded.db),
                                                 std::move(loaded.values));
  if (std::string error = store->PrepareStatements(); !error.empty()) {
    return {nullptr, fmt::format("cannot open the preferences {}: {}", path.string(), error)};
  }
  return {std::move(store), {}};
}

PreferenceStore::PreferenceStore(Passkey, fs::path path, Database db, Values values)
    : path_(std::move(path)), values_(std::move(values)), db_(std::move(db)) {}

PreferenceStore::~PreferenceStore() = default;

std::string PreferenceStore::PrepareStatements() {
  const std::pair<Statement*, const char*> statements[] = {
      {&upsert_,
       "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
       "excluded.value"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&savepoint_, "SAVEPOINT nested"},
      {&release_, "RELEASE nested"},
      {&rollbackTo_, "ROLLBACK TO nested"},
  };
  for (const auto& [statement, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
      return sqlite3_errmsg(db_.get());
    }
    statement->reset(raw);
  }
  return {};
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* value = std::get_if<int32_t>(&it->second);
  return value ? *value : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(def);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

bool PreferenceStore::SetInt(std::string_view key, int32_t value) {
  return Write(key, Value(value));
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, Value(std::string(value)));
}

bool PreferenceStore::DeleteKey(std::string_view key) { return Write(key, std::nullopt); }

bool PreferenceStore::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) {
    spdlog::error("preferences {}: {}{}{} failed: {}", path_.string(), what,
                  key.empty() ? "" : " of ", key, sqlite3_errmsg(db_.get()));
  }
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

bool PreferenceStore::Write(std::string_view key, std::optional<Value> value) {
  // After a failed write SQLite may have ended the transaction itself; writing on would
  // commit piecemeal outside it.
  if (doomed_) return false;
  sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
  // Bound as static: the texts outlive the step that reads them.
  sqlite3_bind_text(statement, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value) {
    if (const auto* number = std::get_if<int32_t>(&*value)) {
      sqlite3_bind_int(statement, 2, *number);
    } else {
      const std::string& text = std::get<std::string>(*value);
      sqlite3_bind_text64(statement, 2, text.c_str(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
  }
  const bool written = Run(statement, value ? "set" : "delete", key);
  sqlite3_clear_bindings(statement);
  if (!written) {
    doomed_ = InTransaction();
    return Landed(false);
  }
  const auto it = values_.find(key);
  if (InTransaction()) {
    undo_.push_back(
        {std::string(key), it == values_.end() ? std::nullopt : std::optional<Value>(it->second)});
  }
  if (!value) {
    if (it != values_.end()) values_.erase(it);
  } else if (it != values_.end()) {
    it->second = std::move(*value);
  } else {
    values_.emplace(std::string(key), std::move(*value));
  }
  // Inside a transaction only the commit says whether the write reached the file.
  return InTransaction() || Landed(true);
}

bool PreferenceStore::Landed(bool landed) {
  const bool news = !landed && !failing_;
  failing_ = !landed;
  if (news && onWriteFailure_) onWriteFailure_();
  return landed;
}

void PreferenceStore::UndoTo(size_t mark) {
  while (undo_.size() > mark) {
    Undo& undo = undo_.back();
    if (undo.previous) {
      values_.insert_or_assign(std::move(undo.key), std::move(*undo.previous));
    } else {
      values_.erase(undo.key);
    }
    undo_.pop_back();
  }
}

void PreferenceStore::RollbackAll() {
  // A failed write or commit may already have rolled the file back.
  if (!sqlite3_get_autocommit(db_.get())) Run(rollback_.get(), "rollback");
  UndoTo(0);
  doomed_ = false;
}

bool PreferenceStore::Transaction(const std::function<void()>& body) {
  const bool outermost = !InTransaction();
  if (doomed_) return false;
  if (!Run(outermost ? begin_.get() : savepoint_.get(), "begin transaction")) {
    doomed_ = !outermost;
    return Landed(false);
  }
  const size_t mark = undo_.size();
  ++depth_;
  try {
    body();
  } catch (...) {
    --depth_;
    if (outermost) {
      RollbackAll();
    } else if (!doomed_) {
      doomed_ = !(Run(rollbackTo_.get(), "rollback to savepoint") &&
                  Run(release_.get(), "release savepoint"));
      UndoTo(mark);
    }
    throw;
  }
  --depth_;
  if (!outermost) {
    if (!doomed_ && !Run(release_.get(), "release savepoint")) {
      doomed_ = true;
      Landed(false);
    }
    return !doomed_;
  }
  // A doomed transaction has reported its failed write already.
  if (doomed_ || !Landed(Run(commit_.get(), "commit"))) {
    RollbackAll();
    return false;
  }
  undo_.clear();
  return Landed(true);
}

}  // namespace engine
