// Small music files made with sox: a sine tone of a given length, in the format the name's
// extension says (mp3, ogg, flac, wav).
#pragma once

#include <filesystem>

namespace testsupport {

// Writes the tone to `file`; false when sox could not make it.
bool MakeTone(const std::filesystem::path& file, double seconds);

}  // namespace testsupport
