#pragma once

#include <string>

namespace plume {

/// Whether the desktop's browser may be handed the link: an "http://" or "https://" address
/// with no white space or control characters, so that it cannot pass for an option, a file or
/// a second argument.
bool IsBrowsableLink(const std::string& url);

/// Hands a browsable link to the desktop's opener, "xdg-open", as its one argument, with no
/// shell between, and returns without waiting for it. False if the link is refused or no
/// opener could be started; both are logged.
bool OpenInBrowser(const std::string& url);

}  // namespace plume
