#pragma once
// The numbers in the names of the track objects: gate c of track t is "Track" t "Checkpoint" c,
// a track's drawn course "TrackLine" t, its landing pad "Nusileidimas" t. A name that does not
// follow the rule gives 0, which is no track and no gate.

#include <string_view>

namespace velkor::racing {

// The name cut before the first "Checkpoint", with "Track" taken out, as a number.
int GateTrackNumber(std::string_view name);
// The name from the first "Checkpoint" on, with "Checkpoint" taken out, as a number.
int GateNumber(std::string_view name);
// The name with "TrackLine" taken out, as a number.
int LineTrackNumber(std::string_view name);
// The name with "Nusileidimas" taken out: landing pads are compared by this text.
std::string_view PadTrackText(std::string_view name);

}  // namespace velkor::racing
