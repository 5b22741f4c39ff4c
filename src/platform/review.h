// The in-app review service, and its stand-in, which only writes to the log. Answers come on a later frame.
#pragma once

#include "engine/scene/callback.h"

namespace throng::review {

/// The prepared information that a review flow needs.
struct Info {
    int token = 0;
};

/// `done` gets the information, or none on an error.
void RequestInfo(Callback<const Info*> done);
/// `done` gets true if the flow reported an error.
void LaunchFlow(const Info& info, Callback<bool> done);

}  // namespace throng::review
