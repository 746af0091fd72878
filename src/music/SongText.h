// What the music player writes about a song: its title and its length.
#pragma once

#include <string>

namespace music {

// The file name of the path, extension included ("/music/Rain.ogg" reads "Rain.ogg").
std::string SongTitle(const std::string& path);
// Whole seconds as m:ss, or h:mm:ss from an hour on (187.4 reads "3:07", 3600 "1:00:00").
std::string SongLength(double seconds);

}  // namespace music
