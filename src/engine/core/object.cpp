#include "engine/core/object.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace plume {

/// The two counters of one object. A counter moves on when its object goes, which makes every
/// lifeline taken from it let go; then it serves the next object.
struct Object::Counters {
    Lifeline::Counter life{0};
    Lifeline::Counter callbacks{0};
    Counters* nextFree = nullptr;
};

/// Hands out counters and takes them back. It is never destroyed, so that a lifeline can be
/// tested at any time, even while the program's statics are being torn down.
class Object::CounterPool {
public:
    static CounterPool& Instance() {
        // Deliberately never freed: objects may outlive every other static.
        static CounterPool* const pool = std::make_unique<CounterPool>().release();
        return *pool;
    }

    Counters* Take() {
        const std::lock_guard lock(m_mutex);
        if (!m_free) Grow();
        Counters* counters = std::exchange(m_free, m_free->nextFree);
        counters->nextFree = nullptr;
        return counters;
    }

    void Give(Counters* counters) {
        counters->life.fetch_add(1, std::memory_order_relaxed);
        counters->callbacks.fetch_add(1, std::memory_order_relaxed);
        const std::lock_guard lock(m_mutex);
        counters->nextFree = m_free;
        m_free = counters;
    }

private:
    static constexpr std::size_t kBlockSize = 1024;

    void Grow() {
        auto& block = m_blocks.emplace_back(std::make_unique<Counters[]>(kBlockSize));
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            block[i].nextFree = m_free;
            m_free = &block[i];
        }
    }

    std::mutex m_mutex;
    std::vector<std::unique_ptr<Counters[]>> m_blocks;
    Counters* m_free = nullptr;
};

namespace {

std::atomic<int> g_lastInstanceId{0};

}  // namespace

Lifeline Lifeline::Endless() {
    // Nothing ever moves this counter on.
    static const Counter kNeverChanges{0};
    return Lifeline(kNeverChanges);
}

Object::Object()
    : m_counters(CounterPool::Instance().Take()),
      m_instanceId(g_lastInstanceId.fetch_add(1, std::memory_order_relaxed) + 1) {}

Object::~Object() {
    CounterPool::Instance().Give(m_counters);
}

Lifeline Object::Life() const {
    return Lifeline(m_counters->life);
}

Lifeline Object::CallbackLife() const {
    return Lifeline(m_counters->callbacks);
}

void Object::RevokeCallbacks() {
    m_counters->callbacks.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace plume
