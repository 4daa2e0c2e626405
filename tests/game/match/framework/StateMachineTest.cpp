/*
 * Drives the two state machines with states that only write down their calls. A call on the
 * machine reaches a hook of a state, the hook asks the owner's machine for its current state, and
 * the resulting line lands in the owner's log, which the test compares. Each test has its own
 * owner and log, but the states are singletons shared by all the tests, so whatever is changed in
 * a state must be put back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/framework/SimpleStateMachine.h"
#include "game/match/framework/StateMachine.h"
#include "game/match/framework/Telegram.h"

namespace {

// An owner that keeps what its states did, as real owners keep their progress in their record.
struct Owner {
    // The machine is built before the log, as the members are declared in that order, so no state
    // may log while the machine is being constructed.
    Owner() : machine(this) {}
    StateMachine<Owner> machine;
    std::vector<std::string> log;
};

// Logs each call with the state the machine reports as current at that moment.
template <class Derived>
class LoggingState : public SingletonState<Derived, Owner> {
public:
    void Enter(Owner* o) override { Log(o, "enter"); }
    void Exit(Owner* o) override { Log(o, "exit"); }
    void Execute(Owner* o) override { Log(o, "execute"); }
    bool OnMessage(Owner* o, const Telegram& t) override {
        // Logged before the answer is worked out, so a refused telegram also leaves a line and the
        // tests can see who was asked.
        Log(o, "message");
        return t.msg == handled;
    }

    // The one kind this state handles; every state shares it, which is fine for a tuning value.
    MessageType handled = MessageType::Null;

private:
    // Builds lines such as "walking enter (current self)". "self" means that the machine already,
    // or still, points at the logging state, which is how the tests pin down when the pointer
    // moves relative to Enter and Exit.
    void Log(Owner* o, const char* what) const {
        const auto* current = o->machine.GetCurrentState();
        o->log.push_back(std::string(Derived::name) + " " + what + " (current " +
                         (current == nullptr ? "none" : current == Derived::GetInstance() ? "self" : "other") + ")");
    }
};

// Passes itself as the template argument, so the base can read its name and compare the current
// state with its one instance.
struct Walking : LoggingState<Walking> {
    static constexpr const char* name = "walking";
};
struct Running : LoggingState<Running> {
    static constexpr const char* name = "running";
};
struct Global : LoggingState<Global> {
    static constexpr const char* name = "global";
};

using Log = std::vector<std::string>;

TEST(StateMachineTest, ChangeExitsWhileOldIsCurrentAndEntersWhenNewIs) {
    Owner o;
    o.machine.ChangeState(Walking::GetInstance());
    o.machine.ChangeState(Running::GetInstance());
    // The first change has no old state and so gives no exit line. In the second, "self" on both
    // lines proves that the pointer moves between Exit and Enter; moving it sooner or later would
    // give "other".
    EXPECT_EQ(o.log, (Log{"walking enter (current self)", "walking exit (current self)", "running enter (current self)"}));
    EXPECT_TRUE(o.machine.IsInState(Running::GetInstance()));
    EXPECT_TRUE(o.machine.IsPreState(Walking::GetInstance()));

    o.log.clear();
    // A null target is ignored: no hook runs and Running stays current.
    o.machine.ChangeState(nullptr);
    EXPECT_TRUE(o.log.empty());
    EXPECT_TRUE(o.machine.IsInState(Running::GetInstance()));
}

TEST(StateMachineTest, ChangingToTheCurrentStateExitsAndEntersItAgain) {
    Owner o;
    o.machine.ChangeState(Walking::GetInstance());
    o.log.clear();
    // There is no shortcut for the same state, so this restarts it, and Walking becomes its own
    // previous state.
    o.machine.ChangeState(Walking::GetInstance());
    EXPECT_EQ(o.log, (Log{"walking exit (current self)", "walking enter (current self)"}));
    EXPECT_EQ(o.machine.GetPreState(), Walking::GetInstance());
}

TEST(StateMachineTest, RevertGoesBackAndRevertingTwiceReturns) {
    Owner o;
    o.machine.RevertToPreviousState();  // no previous state: unchanged
    EXPECT_EQ(o.machine.GetCurrentState(), nullptr);

    o.machine.ChangeState(Walking::GetInstance());
    o.machine.ChangeState(Running::GetInstance());
    // Reverting swaps the two: Walking becomes current and Running previous, so the second revert
    // leads back to Running.
    o.machine.RevertToPreviousState();
    EXPECT_TRUE(o.machine.IsInState(Walking::GetInstance()));
    o.machine.RevertToPreviousState();
    EXPECT_TRUE(o.machine.IsInState(Running::GetInstance()));
    EXPECT_TRUE(o.machine.IsPreState(Walking::GetInstance()));
}

TEST(StateMachineTest, InitEntersWithoutExitAndExitLeavesNoCurrentState) {
    Owner o;
    o.machine.ChangeState(Walking::GetInstance());
    o.log.clear();
    // Walking is dropped without its Exit, and it is not remembered as the previous state either.
    o.machine.InitState(Running::GetInstance());
    EXPECT_EQ(o.log, (Log{"running enter (current self)"}));
    EXPECT_EQ(o.machine.GetPreState(), nullptr);

    o.log.clear();
    // Running still sees itself as current during its Exit. Only then is the current state
    // emptied, and Running is kept as the previous one.
    o.machine.ExitState();
    EXPECT_EQ(o.log, (Log{"running exit (current self)"}));
    EXPECT_EQ(o.machine.GetCurrentState(), nullptr);
    EXPECT_TRUE(o.machine.IsPreState(Running::GetInstance()));

    // Unlike ChangeState, InitState accepts null and uses it to empty both the current and the
    // previous state.
    o.machine.InitState(nullptr);
    EXPECT_EQ(o.machine.GetCurrentState(), nullptr);
    EXPECT_EQ(o.machine.GetPreState(), nullptr);
}

TEST(StateMachineTest, SettersOnlyStoreAndUpdateRunsGlobalThenCurrent) {
    Owner o;
    o.machine.SetGlobalState(Global::GetInstance());
    o.machine.SetCurrentState(Walking::GetInstance());
    o.machine.SetPreviousState(Running::GetInstance());
    EXPECT_TRUE(o.log.empty());
    EXPECT_EQ(o.machine.GetGlobalState(), Global::GetInstance());
    EXPECT_TRUE(o.machine.IsPreState(Running::GetInstance()));

    o.machine.Update();
    // The global state logs "other" because it is never the current state itself; Walking is.
    EXPECT_EQ(o.log, (Log{"global execute (current other)", "walking execute (current self)"}));
}

TEST(StateMachineTest, TelegramsGoToTheCurrentStateThenToTheGlobalOne) {
    Walking::GetInstance()->handled = MessageType::Msg_Dribble;
    Global::GetInstance()->handled = MessageType::Msg_Wait;
    struct Case {
        bool withCurrent, withGlobal;
        MessageType msg;
        bool handled;
        Log offeredTo;
    };
    // Walking takes Msg_Dribble, so the global state is not asked. Msg_Wait is refused by Walking
    // and passed on to Global, which takes it. Msg_GameOver is refused by both and the result is
    // false. A missing state is simply skipped.
    const Case cases[] = {
        {true, true, MessageType::Msg_Dribble, true, {"walking"}},
        {true, true, MessageType::Msg_Wait, true, {"walking", "global"}},
        {true, true, MessageType::Msg_GameOver, false, {"walking", "global"}},
        {false, true, MessageType::Msg_Wait, true, {"global"}},
        {false, false, MessageType::Msg_Wait, false, {}},
    };
    for (const Case& c : cases) {
        Owner o;
        if (c.withCurrent) o.machine.SetCurrentState(Walking::GetInstance());
        if (c.withGlobal) o.machine.SetGlobalState(Global::GetInstance());
        EXPECT_EQ(o.machine.HandleMessage(Telegram(0.0f, 1, 2, c.msg)), c.handled);
        Log offeredTo;
        // Keeps the part before the first space: "walking message (current self)" becomes
        // "walking".
        for (const std::string& line : o.log) offeredTo.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(offeredTo, c.offeredTo);
    }
    // Undoes the changes to the shared states, so later tests find the default again.
    Walking::GetInstance()->handled = MessageType::Null;
    Global::GetInstance()->handled = MessageType::Null;
}

TEST(SimpleStateMachineTest, SetOnlyStoresAndUpdateRunsTheCurrentState) {
    Owner o;
    SimpleStateMachine<Owner> movement(&o);
    // Without a current state an update does nothing; the empty log below confirms it.
    movement.Update();
    movement.SetCurrentState(Running::GetInstance());
    EXPECT_TRUE(o.log.empty());
    movement.Update();
    ASSERT_EQ(o.log.size(), 1u);
    // Only the start of the line is compared. The state asks o.machine, not the machine under
    // test, so the rest of the line would say "current none".
    EXPECT_EQ(o.log[0].rfind("running execute", 0), 0u);
    EXPECT_EQ(movement.GetCurrentState(), Running::GetInstance());
}

}  // namespace
