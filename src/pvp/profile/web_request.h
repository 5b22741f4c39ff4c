// The transport of the profile upload and the ranking request: timed routines with a five-second time-out. An empty
// address is answered by this machine's stand-in for the server.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace throng::WebRequest {

using Done = std::function<void(const std::string&)>;

/// POSTs `data` as JSON. A network failure or time-out goes to `onError` with its text; any answer, an HTTP error page
/// too, goes to `onSuccess` with its body. Either may be empty. `host` runs the routine; the answer dies with it.
void SendData(Component& host, const std::string& url, const std::string& data, Done onError, Done onSuccess);
/// GETs `url`; an empty one asks the stand-in for the ranking of this device.
void SendRequest(Component& host, const std::string& url, Done onError, Done onSuccess);

}  // namespace throng::WebRequest
