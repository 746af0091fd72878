// The player's own picture, by one rule everywhere it shows: the gallery picture the player
// picked, else the applied avatar, else the default picture.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/PreferenceStore.h"
#include "engine/Sprite.h"

namespace record {

// Where the gallery picture lives in the data folder, whether or not there is one.
std::filesystem::path GalleryPicturePath();
// How the gallery picture is encoded: JPEG from the gallery, PNG from the social network.
enum class PictureEncoding { kJpeg, kPng };
// Writes `picture` as the gallery picture, beside it first and renamed over it, so the old
// picture stays until the new one is whole. False, with a warning, when it cannot.
bool SaveGalleryPicture(const engine::Bitmap& picture, PictureEncoding encoding);
// The gallery picture's file, when the player has one.
std::optional<std::filesystem::path> GalleryPicture();
// The built-in picture that stands in without a gallery picture: "Avatars/" + the applied
// avatar, or "Profile_images/user" when none is applied.
std::string BuiltInPlayerPicture(const engine::PreferenceStore& store);
// A picture file (PNG or JPEG) as a sprite named after the file; nothing when it cannot be read.
engine::SpritePtr ReadPictureSprite(const std::filesystem::path& file);

}  // namespace record
