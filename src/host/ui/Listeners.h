#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brumbix::host {

// A widget's list of callbacks for one event. A listener may add or remove listeners (itself included)
// while it runs; one removed during a call is not called after that. A copied widget starts with none:
// listeners are added by code, for one live widget.
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) = delete;

    // A token for Remove.
    int Add(Listener listener) {
        m_Entries.push_back({m_NextToken, std::make_unique<Listener>(std::move(listener))});
        return m_NextToken++;
    }
    bool Remove(int token) {
        for (Entry& entry : m_Entries) {
            if (entry.token == token && entry.listener) {
                Drop(entry);
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (Entry& entry : m_Entries) {
            Drop(entry);
        }
    }
    std::size_t Count() const {
        std::size_t count = 0;
        for (const Entry& entry : m_Entries) {
            count += entry.listener ? 1 : 0;
        }
        return count;
    }

    void Invoke(Args... args) {
        ++m_Depth;
        const std::size_t count = m_Entries.size();
        for (std::size_t i = 0; i < count && i < m_Entries.size(); ++i) {
            if (Listener* listener = m_Entries[i].listener.get()) {
                (*listener)(args...);
            }
        }
        if (--m_Depth == 0) {
            std::erase_if(m_Entries, [](const Entry& entry) { return !entry.listener; });
            m_Graveyard.clear();
        }
    }

private:
    struct Entry {
        int token;
        std::unique_ptr<Listener> listener;
    };

    void Drop(Entry& entry) {
        if (m_Depth > 0) {
            // The one running now must stay alive until its call returns.
            m_Graveyard.push_back(std::move(entry.listener));
        }
        entry.listener.reset();
    }

    std::vector<Entry> m_Entries;
    std::vector<std::unique_ptr<Listener>> m_Graveyard;
    int m_NextToken = 1;
    int m_Depth = 0;
};

} // namespace brumbix::host
