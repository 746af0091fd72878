/*
 * Lists one folder at a time as a column of button rows and hands the chosen file to a callback.
 * Show is the centre: it reads the folder into entries, rebuilds the rows from them, selects the
 * first and gives it the focus. Rows and entries share their indices, so the two must be replaced
 * together. A tap or Enter goes through Choose, which either shows another folder or picks the
 * file; a dropped file goes straight to Pick.
 */
#include "platform/FileBrowser.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Input.h"

namespace platform {

namespace {

constexpr engine::Color kRowColor{255, 255, 255, 235};
constexpr engine::Color kSelectedColor{255, 214, 102, 255};
constexpr engine::Color kInk{38, 42, 72, 255};
constexpr float kRowGap = 8;
constexpr float kRowFont = 40;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An unset or empty HOME falls back to the working directory.
std::filesystem::path Home() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

std::filesystem::path UserDirsFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::filesystem::path base =
      config && *config ? std::filesystem::path(config) : Home() / ".config";
  return base / "user-dirs.dirs";
}

// XDG_PICTURES_DIR="$HOME/Pictures" as a path; empty when the line says nothing usable.
std::filesystem::path UserDir(std::string_view xdgName) {
  // A missing settings file makes the first getline fail, which ends in the empty path below.
  std::ifstream file(UserDirsFile());
  const std::string key = "XDG_" + std::string(xdgName) + "_DIR=\"";
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(key) || !line.ends_with('"')) continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // Six characters drop "$HOME/" with its slash; a remainder starting with a slash would count
    // as absolute and replace the home folder when joined. The min covers a bare "$HOME", which
    // has only five.
    if (value.starts_with("$HOME")) return Home() / value.substr(std::min<size_t>(6, value.size()));
    if (value.starts_with("/")) return value;
  }
  return {};
}

// The folder the XDG rules default to when the user's settings name none: "PICTURES" is
// ~/Pictures, "MUSIC" ~/Music.
std::filesystem::path DefaultUserDir(std::string_view xdgName) {
  std::string name = Lower(std::string(xdgName));
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return Home() / name;
}

bool IsHidden(const std::filesystem::path& path) {
  return path.filename().string().starts_with('.');
}

std::string RowCaption(const FileBrowser::Entry& entry, const std::filesystem::path& folder) {
  if (entry.path == folder.parent_path() && entry.path != folder) return "[..]  up one folder";
  const std::string name = entry.path.filename().string();
  return entry.folder ? fmt::format("[{}]", name) : name;
}

}  // namespace

bool FileFilter::Takes(const std::filesystem::path& file) const {
  const std::string extension = Lower(file.extension().string());
  return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

// Tries the user's setting, then the default name, then home, which is returned without a test.
// The error_code overloads make an unreadable path count as no folder instead of throwing.
std::filesystem::path FileBrowser::StartFolder(std::string_view xdgName) {
  std::error_code error;
  const std::filesystem::path user = UserDir(xdgName);
  if (!user.empty() && std::filesystem::is_directory(user, error)) return user;
  const std::filesystem::path fallback = DefaultUserDir(xdgName);
  if (std::filesystem::is_directory(fallback, error)) return fallback;
  return Home();
}

std::vector<FileBrowser::Entry> FileBrowser::List(const std::filesystem::path& folder,
                                                  const FileFilter& filter) {
  std::vector<Entry> folders, files;
  std::error_code error;
  // Opening and stepping both report through the error code, so an unreadable folder throws
  // nothing and whatever was read before a failure is still listed.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (IsHidden(path)) continue;
    // Kept apart from the loop's own error, so one entry whose type can't be read is left out
    // without ending the listing.
    std::error_code kind;
    if (it->is_directory(kind)) {
      folders.push_back({path, true});
    } else if (it->is_regular_file(kind) && filter.Takes(path)) {
      files.push_back({path, false});
    }
  }
  if (error) spdlog::warn("folder {} not listed: {}", folder.string(), error.message());
  const auto byName = [](const Entry& a, const Entry& b) { return a.path < b.path; };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  std::vector<Entry> entries;
  // The parent goes in after the sorting so that it stays first. The root is its own parent and
  // gets no such row.
  if (folder.has_parent_path() && folder.parent_path() != folder)
    entries.push_back({folder.parent_path(), true});
  entries.insert(entries.end(), folders.begin(), folders.end());
  entries.insert(entries.end(), files.begin(), files.end());
  return entries;
}

// The filter has to be in place before Show, which lists with it. Opening again while a pick is
// pending replaces the earlier callback, which then hears nothing.
void FileBrowser::Open(const std::filesystem::path& folder, FileFilter filter, Picked picked) {
  filter_ = std::move(filter);
  picked_ = std::move(picked);
  gameObject().SetActive(true);
  Show(folder);
}

void FileBrowser::Cancel() {
  picked_ = nullptr;
  gameObject().SetActive(false);
}

void FileBrowser::Show(const std::filesystem::path& folder) {
  folder_ = folder;
  entries_ = List(folder, filter_);
  if (folderLabel) folderLabel->text = folder.string();
  BuildRows();
  Select(0);
  if (auto* events = engine::EventSystem::Current(); events && !rows_.empty())
    events->navigator().Focus(*rows_.front()->GetComponent<engine::Button>());
}

void FileBrowser::BuildRows() {
  for (engine::GameObject* row : rows_) {
    // The new rows reuse names such as "Row0", so the outgoing ones give theirs up first and can't
    // be found by them.
    row->SetName("");
    engine::Destroy(*row);
  }
  rows_.clear();
  if (!list || !list->content) return;
  engine::GameObject& content = *list->content;
  const float width = list->gameObject().rect().sizeDelta.x;
  content.rect().Place({0.5f, 1}, {0, 0},
                       {width, kRowHeight * static_cast<float>(entries_.size())});
  for (size_t index = 0; index < entries_.size(); ++index) {
    engine::GameObject& row = content.AddChild("Row" + std::to_string(index));
    // Row 0 is centred at -50 and row 2 at -250. Each is 92 high in its 100 units, which leaves a
    // gap of 8.
    row.rect().Place({0.5f, 1}, {0, -kRowHeight * (static_cast<float>(index) + 0.5f)},
                     {width, kRowHeight - kRowGap});
    row.AddComponent<engine::Image>().color = kRowColor;
    // Captures the index, not the entry; it stays valid because Show replaces the entries and the
    // rows in the same call.
    row.AddComponent<engine::Button>().onClick.AddListener([this, index] { Choose(index); });
    engine::GameObject& text = row.AddChild("Text");
    text.rect().Stretch(20);
    auto& label = text.AddComponent<engine::Label>(RowCaption(entries_[index], folder_), kRowFont);
    label.raycastTarget = false;
    label.color = kInk;
    label.alignment.horizontal = engine::HAlign::Left;
    rows_.push_back(&row);
  }
  list->SetNormalizedPosition({0, 1});
}

// An index past the end lands on the last entry, and an empty list leaves the selection as it was.
// Every row is repainted, so the previous highlight needs no separate reset.
void FileBrowser::Select(size_t index) {
  if (entries_.empty()) return;
  selected_ = std::min(index, entries_.size() - 1);
  for (size_t row = 0; row < rows_.size(); ++row)
    rows_[row]->GetComponent<engine::Image>()->color =
        row == selected_ ? kSelectedColor : kRowColor;
}

// Focus on something other than a row, or no focus at all, leaves the selection alone; an
// unchanged row skips the repaint.
void FileBrowser::FollowFocus() {
  auto* events = engine::EventSystem::Current();
  const engine::Selectable* focused = events ? events->navigator().Focused() : nullptr;
  if (!focused) return;
  const auto row = std::ranges::find(rows_, &focused->gameObject());
  if (row != rows_.end() && static_cast<size_t>(row - rows_.begin()) != selected_)
    Select(static_cast<size_t>(row - rows_.begin()));
}

void FileBrowser::Choose(size_t index) {
  if (index >= entries_.size()) return;
  // A copy, because Show replaces entries_ while its folder argument is still in use; a reference
  // into the list would dangle.
  const Entry entry = entries_[index];
  if (entry.folder) {
    Show(entry.path);
  } else {
    Pick(entry.path);
  }
}

// The callback is taken out and the browser hidden before the call, so the callback may open the
// browser again without its new state being wiped afterwards.
void FileBrowser::Pick(const std::filesystem::path& file) {
  Picked picked = std::exchange(picked_, nullptr);
  gameObject().SetActive(false);
  if (picked) picked(file);
}

void FileBrowser::HandleKeys() {
  const engine::Input& input = engine::CurrentInput();
  if (input.GetKeyDown(engine::Key::Back)) {
    // Back wins when both keys go down in one frame.
    Cancel();
  } else if (input.GetKeyDown(engine::Key::Backspace) && folder_.has_parent_path()) {
    Show(folder_.parent_path());
  }
}

void FileBrowser::Update() {
  if (const auto dropped = engine::CurrentInput().DroppedFile()) {
    if (filter_.Takes(*dropped)) {
      Pick(*dropped);
      // The browser is closed by now, so this frame's keys must not act on it.
      return;
    }
    spdlog::info("dropped file {} is not one this picker takes", *dropped);
  }
  // Keys come before the focus, since they may rebuild the rows that FollowFocus searches.
  HandleKeys();
  FollowFocus();
}

}  // namespace platform
