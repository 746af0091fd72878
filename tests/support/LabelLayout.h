// Checks the labels on screen as a player reads them: every text fits its rectangle, the glyphs
// of no two texts that can be seen at once overlap, and no icon smaller than a text crosses it. A
// text covered by something opaque drawn over it (a dialog over the menu) no longer counts.
#pragma once

#include <string>
#include <vector>

#include "engine/SceneManager.h"

namespace testsupport {

// One line per problem, naming the labels by object path; empty when the screen reads right.
std::vector<std::string> LabelLayoutProblems(const engine::SceneManager& scenes);

}  // namespace testsupport
