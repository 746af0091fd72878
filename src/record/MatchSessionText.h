// Reads match-session fields from "name=value" text, for starting a match from the command line.
#pragma once

#include <string>
#include <string_view>

#include "record/MatchSession.h"

namespace record {

// Applies "playercount=4,isbot=1,..." to the session; returns an error naming the first bad
// setting, or an empty string. Nothing is changed when any setting is bad.
std::string ApplySessionSettings(MatchSession& session, std::string_view settings);

}  // namespace record
