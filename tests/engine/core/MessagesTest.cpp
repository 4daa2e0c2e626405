/*
 * Checks how Object::SendMessage delivers a named message to the components of one object.
 * Components register handlers by name, and a send calls the matching ones in the order the
 * components were added, before it returns. The result is true when at least one handler ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

// Registers its handlers in the constructor, so it can receive as soon as Add returns. The name is
// copied into each handler, while the trace is held by reference. std::get_if gives null for an
// argument of another type, which is traced as "?" or "none".
class Receiver : public Component {
public:
    Receiver(std::string name, Trace& trace) {
        AddMessageHandler("OnPurchaseSuccess", [name, &trace](const MessageArg& arg) {
            const std::string* id = std::get_if<std::string>(&arg);
            trace.push_back(name + " bought " + (id ? *id : "?"));
        });
        AddMessageHandler("bt_AOnClicked", [name, &trace](const MessageArg& arg) {
            const float* held = std::get_if<float>(&arg);
            trace.push_back(name + " A " + (held ? std::to_string(*held) : "none"));
        });
    }
};

using MessagesTest = EngineTest;

TEST_F(MessagesTest, EveryComponentWithAHandlerOfTheNameReceivesTheMessage) {
    Object* billing = Scene::CreateObject("BillingManager");
    billing->Add<Receiver>("first", trace);
    // Has no handlers, so it is passed over without stopping delivery to the component after it.
    billing->Add<Probe>("bystander", trace);
    billing->Add<Receiver>("second", trace);
    trace.clear();

    EXPECT_TRUE(billing->SendMessage("OnPurchaseSuccess", MessageArg{std::string("football_gold_1")}));
    EXPECT_TRUE(billing->SendMessage("OnPurchaseSuccess", "football_points_2"));  // a literal arrives as text
    EXPECT_TRUE(billing->SendMessage("bt_AOnClicked", MessageArg{0.5f}));
    EXPECT_TRUE(billing->SendMessage("bt_AOnClicked"));
    EXPECT_EQ(trace, (Trace{"first bought football_gold_1", "second bought football_gold_1",
                            "first bought football_points_2", "second bought football_points_2", "first A 0.500000",
                            "second A 0.500000", "first A none", "second A none"}));
}

TEST_F(MessagesTest, NoReceiverIsNotAnErrorAndInactiveOrDestroyedOnesHearNothing) {
    LogCapture log;
    Object* o = Scene::CreateObject("o");
    EXPECT_FALSE(o->SendMessage("FrameFinished"));
    Receiver* r = o->Add<Receiver>("r", trace);
    // A handler exists from here on, so the false results come from the object being inactive and
    // then from the receiver being destroyed.
    o->SetActive(false);
    EXPECT_FALSE(o->SendMessage("OnPurchaseSuccess"));
    o->SetActive(true);
    Scene::Destroy(r);
    EXPECT_FALSE(o->SendMessage("OnPurchaseSuccess"));
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MessagesTest, AHandlerMayDestroyTheNextReceiver) {
    Object* o = Scene::CreateObject("o");
    Component* second = nullptr;
    class Destroyer : public Component {
    public:
        // Takes the pointer by reference because the victim does not exist yet: second is still
        // null when this component is built and is set by the next Add. The handler reads the
        // test's own variable when the message arrives.
        explicit Destroyer(Component*& victim) {
            AddMessageHandler("OnPurchaseSuccess", [&victim](const MessageArg&) { Scene::Destroy(victim); });
        }
    };
    o->Add<Destroyer>(second);
    second = o->Add<Receiver>("second", trace);
    // The first handler destroys the second receiver before its turn, and delivery must then skip
    // it. The result is still true because one handler ran.
    EXPECT_TRUE(o->SendMessage("OnPurchaseSuccess", MessageArg{std::string("football_points_1")}));
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace engine::testing
