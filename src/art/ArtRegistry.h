// Registers every picture and sound the art layer makes under its resource path.
#pragma once

namespace art {

// Safe to call more than once: later calls change nothing.
void RegisterArt();

}  // namespace art
