#pragma once
// A copyable value of type T kept on the heap, empty until first asked for. A record that holds one
// needs T only declared: T is made, copied and destroyed through functions taken where the value is
// first made, so that code which never makes one (a library below T's) links without T's.

#include <utility>

template <class T>
class HeldValue {
public:
    HeldValue() = default;
    HeldValue(const HeldValue& other) : ops_(other.ops_), value_(other.value_ ? other.ops_->copy(*other.value_) : nullptr) {}
    HeldValue(HeldValue&& other) noexcept : ops_(other.ops_), value_(std::exchange(other.value_, nullptr)) {}
    HeldValue& operator=(HeldValue other) noexcept {
        std::swap(ops_, other.ops_);
        std::swap(value_, other.value_);
        return *this;
    }
    ~HeldValue() {
        if (value_) ops_->destroy(value_);
    }

    // The value, made with T's default first when there is none; only where T is complete.
    T& Get() {
        if (!value_) {
            value_ = new T();
            ops_ = &kOps;
        }
        return *value_;
    }
    // The value, or null while there is none.
    const T* Find() const { return value_; }

private:
    struct Ops {
        T* (*copy)(const T&);
        void (*destroy)(T*);
    };
    static constexpr Ops kOps{[](const T& value) { return new T(value); }, [](T* value) { delete value; }};

    const Ops* ops_ = nullptr;
    T* value_ = nullptr;
};
