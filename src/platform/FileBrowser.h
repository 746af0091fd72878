// The desktop's file picker: an in-game browser over std::filesystem. It starts in the XDG
// folder it is given (Pictures, Music) or home, lists folders and the files whose extension the
// filter takes, scrolls, and answers the mouse (tap a row) and the keyboard (the focus ring walks
// the rows and Enter opens one; Backspace for the parent folder, Escape to cancel); the row the
// ring is on is the selected one. A file dropped on the window while it is
// open is picked too, if the filter takes it. One picker serves pictures and audio files alike.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/ScrollArea.h"

namespace platform {

// Extensions in lower case with their dot (".png"); a file matches whatever its case.
struct FileFilter {
  std::vector<std::string> extensions;
  bool Takes(const std::filesystem::path& file) const;
};

class FileBrowser : public engine::Component {
 public:
  using Picked = std::function<void(const std::filesystem::path&)>;

  static constexpr float kRowHeight = 100;

  struct Entry {
    std::filesystem::path path;
    bool folder;
  };

  // Scene set: the scroll area whose content holds the rows, and the label naming the folder.
  engine::ScrollArea* list = nullptr;
  engine::Label* folderLabel = nullptr;

  // Shows the browser (its object) in `folder`; `picked` hears the chosen file, and nothing is
  // heard when the player cancels.
  void Open(const std::filesystem::path& folder, FileFilter filter, Picked picked);
  void Cancel();
  void Show(const std::filesystem::path& folder);
  const std::filesystem::path& folder() const { return folder_; }
  const std::vector<Entry>& entries() const { return entries_; }
  size_t selected() const { return selected_; }

  // The folder a picker starts in: the XDG user folder named `xdgName` ("PICTURES", "MUSIC")
  // from user-dirs.dirs when it exists, else the home folder.
  static std::filesystem::path StartFolder(std::string_view xdgName);
  // The parent folder first (unless at the root), then folders, then the files the filter
  // takes, each group by name; hidden entries and unreadable folders are left out.
  static std::vector<Entry> List(const std::filesystem::path& folder, const FileFilter& filter);

 protected:
  void Update() override;

 private:
  void Choose(size_t index);
  void Pick(const std::filesystem::path& file);
  void Select(size_t index);
  void BuildRows();
  void HandleKeys();
  // The selection follows the focus ring onto a row.
  void FollowFocus();

  std::filesystem::path folder_;
  FileFilter filter_;
  Picked picked_;
  std::vector<Entry> entries_;
  std::vector<engine::GameObject*> rows_;
  size_t selected_ = 0;
};

}  // namespace platform
