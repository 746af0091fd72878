// The local social network: a login dialog, pictures drawn for a name, and the clipboard.
#include "platform/SocialNetwork.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <charconv>

#include "platform/Share.h"

namespace platform {

namespace {

// Acts as a social network held in memory: login stores a first name, the queries answer from it,
// and the share calls pass their text to the clipboard. Results are worked out at once and posted
// to the caller's queue, except that a login waits for its dialog first. Only the two query
// methods check for a login. The scene has to supply the dialog and the picture drawer; without
// them, logging in and asking for a picture answer with an error.
constexpr std::string_view kFirstNameQuery = "/me?fields=first_name";
constexpr std::string_view kPictureQuery = "/me/picture?";
constexpr int kLargestPicture = 1024;

// The whole number after "NAME=" in the query, when there is one of a sensible size.
std::optional<int> QueryNumber(std::string_view query, std::string_view name) {
  const std::string key = fmt::format("{}=", name);
  // A hit counts only at the very start or right after '?' or '&'. Looking for "width" in
  // "/me/picture?maxwidth=5&width=64" therefore skips the 5 and reads 64.
  size_t at = query.find(key);
  while (at != std::string_view::npos && at > 0 && query[at - 1] != '?' && query[at - 1] != '&')
    at = query.find(key, at + 1);
  if (at == std::string_view::npos) return std::nullopt;
  const char* begin = query.data() + at + key.size();
  const char* end = query.data() + query.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Parsing stops at the first character that is not part of the number, so "64&height=64" gives
  // 64 while "64px" is refused. Missing digits, an overflow, 0, negative numbers and anything
  // above 1024 are refused too.
  if (error != std::errc{} || (stop != end && *stop != '&') || value < 1 || value > kLargestPicture)
    return std::nullopt;
  return value;
}

}  // namespace

SocialNetwork& SocialNetwork::Get() {
  engine::Engine& engine = engine::Engine::Get();
  if (auto* existing = engine.FindService<SocialNetwork>()) return *existing;
  return engine.AddService(std::make_unique<SocialNetwork>());
}

void SocialNetwork::Init(PendingCalls& caller, std::function<void()> initComplete,
                         std::function<void(bool)> onHideUnity) {
  onHideUnity_ = std::move(onHideUnity);
  initialized_ = true;
  // The flag is set before this post, so IsInitialized() is already true when the callback runs.
  if (initComplete) caller.Post(std::move(initComplete));
}

void SocialNetwork::Cover(bool covered) {
  if (onHideUnity_) onHideUnity_(!covered);
}

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             PendingCalls& caller, Done done) {
  spdlog::info("social network: login asking for {}", fmt::join(permissions, ", "));
  if (!showLoginDialog) {
    // Reported as an error and not as a cancellation. The game is not told it is covered, because
    // nothing was shown.
    caller.Post([done = std::move(done)] { done({"no login dialog", false}); });
    return;
  }
  Cover(true);
  // The dialog answers on a later frame (a tap); the caller hears it on the frame after. The
  // dialog lives in the caller's scene and drops this answer when it goes, so `caller` is alive.
  showLoginDialog([this, &caller, done = std::move(done)](std::optional<std::string> name) {
    Cover(false);
    // A cancelled dialog skips this block, so an earlier login and its name stay as they were. A
    // name confirmed as empty text still counts as a login.
    if (name) {
      loggedIn_ = true;
      firstName_ = std::move(*name);
    }
    // Moving the string out above leaves the optional engaged, so `!name` still means that the
    // player cancelled.
    caller.Post([done, cancelled = !name] { done({"", cancelled}); });
  });
}

SocialResult SocialNetwork::NotLoggedIn() const { return {"not logged in", false}; }

void SocialNetwork::GraphGet(std::string_view query, PendingCalls& caller,
                             std::function<void(const SocialResult&, const Fields&)> done) {
  SocialResult result;
  Fields fields;
  if (!loggedIn_)
    result = NotLoggedIn();
  else if (query != kFirstNameQuery)
    result.error = fmt::format("unknown request {}", query);
  else
    fields["first_name"] = firstName_;
  // The result and the fields are captured by value, because these locals are gone by the time the
  // queue runs the callback.
  caller.Post([done = std::move(done), result, fields] { done(result, fields); });
}

void SocialNetwork::GraphGetPicture(
    std::string_view query, PendingCalls& caller,
    std::function<void(const SocialResult&, const engine::Bitmap&)> done) {
  SocialResult result;
  engine::Bitmap picture;
  const std::optional<int> width = QueryNumber(query, "width");
  const std::optional<int> height = QueryNumber(query, "height");
  // The order decides which error is heard: a malformed query made while logged out reports the
  // missing login, and the drawer is called only once both sizes are known to be valid.
  if (!loggedIn_)
    result = NotLoggedIn();
  else if (!query.starts_with(kPictureQuery) || !width || !height)
    result.error = fmt::format("unknown request {}", query);
  else if (!drawPicture)
    result.error = "no picture for this user";
  else
    picture = drawPicture(firstName_, *width, *height);
  caller.Post(
      [done = std::move(done), result, picture = std::move(picture)] { done(result, picture); });
}

void SocialNetwork::Copied(std::string_view subject, const std::string& text, PendingCalls& caller,
                           Done done) {
  SocialResult result;
  // A failure is told through the error text alone; `cancelled` stays false, since there is no
  // dialog here to cancel.
  if (!ShareText(subject, text)) result.error = "the clipboard is not available";
  caller.Post([done = std::move(done), result] { done(result); });
}

void SocialNetwork::ShareLink(const ShareLinkContent& content, PendingCalls& caller, Done done) {
  Copied("link", fmt::format("{}\n{}\n{}", content.title, content.description, content.url), caller,
         std::move(done));
}

void SocialNetwork::AppRequest(const AppRequestContent& content, PendingCalls& caller, Done done) {
  Copied("invitation", fmt::format("{}\n{}", content.message, StorePageAddress()), caller,
         std::move(done));
}

}  // namespace platform
