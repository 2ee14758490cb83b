/*
 * Hands links to one replaceable opener, which a mutex guards.
 */
#include "engine/core/links.h"

#include <mutex>
#include <utility>

#include "engine/core/log.h"

namespace plume {

namespace {

std::mutex g_mutex;
LinkOpener g_opener;

}  // namespace

void OpenLink(std::string_view url) {
    LinkOpener opener;
    {
        const std::lock_guard lock(g_mutex);
        // Copied so that the call runs outside the lock; an opener that itself calls
        // `SetLinkOpener` would otherwise deadlock.
        opener = g_opener;
    }
    if (!opener) {
        LogWarning("nothing opens links here; {} was not opened", url);
        return;
    }
    opener(std::string(url));
}

LinkOpener SetLinkOpener(LinkOpener opener) {
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_opener, std::move(opener));
}

}  // namespace plume
