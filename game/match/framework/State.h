#pragma once
// A state of an owner of type T. One instance of each concrete state serves every owner at once, so
// a state keeps nothing per owner: whatever an owner must remember lives in the owner's record.

struct Telegram;

template <class T>
class State {
public:
    virtual ~State() = default;

    virtual void Enter(T*) {}
    virtual void Exit(T*) {}
    virtual void Execute(T*) {}
    // Whether the state handled the telegram.
    virtual bool OnMessage(T*, const Telegram&) { return false; }
};

// Gives a concrete state its single instance, created on first use:
//   class Wait : public SingletonState<Wait, SoccerTeamEntity> { ... };  Wait::GetInstance()
template <class Derived, class T>
class SingletonState : public State<T> {
public:
    static Derived* GetInstance() {
        static Derived instance;
        return &instance;
    }
};
