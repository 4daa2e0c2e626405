#pragma once
// Base of the components that keep one class-wide instance, the screens and their creators among
// them: T is the concrete class deriving from it. A newly created T becomes the instance unless
// another one already is (the newcomer is then neither registered nor destroyed); destroying any
// T clears the instance, whether or not it was the registered one.
//
// A T that overrides OnCreated or OnDestroyed calls these first.

#include "engine/core/Component.h"

template <class T>
class SolenInstance : public engine::Component {
public:
    // The registered instance, or null.
    static T* GetInstance() { return instance; }

protected:
    void OnCreated() override {
        if (instance == nullptr || instance == this) instance = static_cast<T*>(this);
    }
    void OnDestroyed() override { instance = nullptr; }

private:
    static inline T* instance = nullptr;
};
