#pragma once
// A pool of values handed out one after another and taken back all at once. New returns the next
// element (running the reset callback on a reused one, or the one-time initialisation on a new one);
// ResetAll runs the restore callback on every element and starts handing out from the first again.
// Elements keep their address for the pool's whole life.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class MyObjectPoolWithCollectiveReset {
public:
    using Action = std::function<void(T&)>;

    // The pool starts empty, with room for `initialCapacity` elements before it reallocates its list.
    explicit MyObjectPoolWithCollectiveReset(std::size_t initialCapacity = 0, Action resetAction = {},
                                             Action onetimeInitAction = {}, Action restoreAction = {})
        : m_resetAction(std::move(resetAction)),
          m_onetimeInitAction(std::move(onetimeInitAction)),
          m_restoreAction(std::move(restoreAction)) {
        m_objectList.reserve(initialCapacity);
    }

    T& New() {
        if (m_nextAvailableIndex < m_objectList.size()) {
            T& reused = *m_objectList[m_nextAvailableIndex++];
            if (m_resetAction) m_resetAction(reused);
            return reused;
        }
        T& created = *m_objectList.emplace_back(std::make_unique<T>());
        ++m_nextAvailableIndex;
        if (m_onetimeInitAction) m_onetimeInitAction(created);
        return created;
    }

    void ResetAll() {
        if (m_restoreAction) {
            for (const auto& element : m_objectList) m_restoreAction(*element);
        }
        m_nextAvailableIndex = 0;
    }

    std::size_t Size() const { return m_objectList.size(); }

private:
    std::vector<std::unique_ptr<T>> m_objectList;
    std::size_t m_nextAvailableIndex = 0;
    Action m_resetAction;
    Action m_onetimeInitAction;
    Action m_restoreAction;
};
