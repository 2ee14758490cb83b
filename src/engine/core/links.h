#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace plume {

/// Opens a web link in the system's browser and returns at once. The host layer says how; until
/// it does, a link is only logged. Any thread.
void OpenLink(std::string_view url);

using LinkOpener = std::function<void(const std::string& url)>;

/// Chooses how links open from now on, and returns the way they opened before.
LinkOpener SetLinkOpener(LinkOpener opener);

}  // namespace plume
