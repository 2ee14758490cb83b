#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"

namespace plume {

/// A chain of listeners, called in the order in which they were added. A listener may change the
/// chain or destroy the signal: a call walks the chain as it was when the call began, and
/// allocates nothing.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<void(Args...)>;

    /// A listener that is added twice is called twice.
    void Add(Listener listener) {
        Chain chain = Living();
        chain.push_back(std::move(listener));
        Replace(std::move(chain));
    }

    /// Removes the last listener that equals this one, if there is any.
    void Remove(const Listener& listener) {
        Chain chain = Living();
        const auto last = std::find(chain.rbegin(), chain.rend(), listener);
        if (last != chain.rend()) chain.erase(std::next(last).base());
        Replace(std::move(chain));
    }

    void Clear() { m_chain.reset(); }

    bool Contains(const Listener& listener) const {
        return m_chain && std::find(m_chain->begin(), m_chain->end(), listener) != m_chain->end();
    }

    /// Whether a call would reach nobody.
    bool Empty() const {
        return !m_chain || std::none_of(m_chain->begin(), m_chain->end(), IsAlive);
    }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const Chain> chain = m_chain) {
            for (const Listener& listener : *chain) listener(args...);
        }
    }

private:
    using Chain = std::vector<Listener>;

    static bool IsAlive(const Listener& listener) { return static_cast<bool>(listener); }

    Chain Living() const {
        Chain chain;
        if (m_chain) {
            std::copy_if(m_chain->begin(), m_chain->end(), std::back_inserter(chain), IsAlive);
        }
        return chain;
    }

    void Replace(Chain chain) { m_chain = std::make_shared<const Chain>(std::move(chain)); }

    std::shared_ptr<const Chain> m_chain;
};

}  // namespace plume
