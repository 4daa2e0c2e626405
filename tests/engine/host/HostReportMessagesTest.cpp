/*
 * Checks that what a host reports, such as a purchase that went through, arrives as a named
 * message at the object called BillingManager. The fixture installs a TestHost, whose Fire methods
 * set off the reports. Receiver adds a handler for each message name and writes down what arrives,
 * which the tests compare as a list. A report that finds no object, no handler or only an inactive
 * object is dropped with a warning.
 */
#include "engine/host/HostReportMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/host/Host.h"
#include "engine/host/TestHost.h"

namespace engine {
namespace {

// Stands in for the game's billing receiver: notes each report, and whether it came from the host.
class Receiver : public Component {
public:
    std::vector<std::string> reports;

protected:
    void OnCreated() override {
        Note(HostReportMessages::kPurchaseSucceeded);
        Note(HostReportMessages::kRewardedVideoReady);
        Note(HostReportMessages::kRewardedVideoFinished);
        Note(HostReportMessages::kActivityUpdateRequested);
    }

private:
    void Note(std::string_view method) {
        // The handler keeps a view of the name and no copy, so the text must outlive the
        // component; the constants passed in OnCreated do.
        AddMessageHandler(std::string(method), [this, method](const MessageArg& arg) {
            std::string report(method);
            // Not every message carries text: get_if gives null for any other content, and the
            // name is then noted alone.
            if (const auto* text = std::get_if<std::string>(&arg)) report += " " + *text;
            // Has to be asked inside the handler, because it is true only while a host's report is
            // being delivered.
            if (!HostReportMessages::DeliveringHostReport()) report += " (not from the host)";
            reports.push_back(report);
        });
    }
};

class HostReportMessagesTest : public ::testing::Test {
protected:
    HostReportMessagesTest() { Host::Install(&host); }
    ~HostReportMessagesTest() override {
        // A destructor's body runs before the members go, so the host is taken out while it still
        // exists.
        Host::Install(nullptr);
        Scene::DestroyAll();
    }

    TestHost host;
};

TEST_F(HostReportMessagesTest, ReportsArriveAsMessagesToTheBillingObject) {
    Receiver* receiver = Scene::CreateObject("BillingManager")->Add<Receiver>();
    host.FirePurchaseSucceeded("coins_6");
    host.FireRewardedVideoReady();
    host.FireRewardedVideoFinished();
    host.FireActivityUpdateRequested();
    // Written out and not taken from the constants, so a change in the spelling of a message name
    // fails here.
    EXPECT_EQ(receiver->reports, (std::vector<std::string>{"onPurcaseSuccess coins_6", "ZandorAdsReady",
                                                           "ZandorPlayerdFinished", "ShouldUpdateInteractAcitivity"}));
}

TEST_F(HostReportMessagesTest, AReceiverCanTellTheHostsReportFromAnyOtherMessage) {
    Object* billing = Scene::CreateObject("BillingManager");
    Receiver* receiver = billing->Add<Receiver>();
    // The same name and text sent by hand: the handler sees no difference in the message itself,
    // only in DeliveringHostReport.
    billing->SendMessage("onPurcaseSuccess", std::string("coins_6"));
    host.FirePurchaseSucceeded("coins_6");
    EXPECT_EQ(receiver->reports,
              (std::vector<std::string>{"onPurcaseSuccess coins_6 (not from the host)", "onPurcaseSuccess coins_6"}));
    EXPECT_FALSE(HostReportMessages::DeliveringHostReport());
}

TEST_F(HostReportMessagesTest, AReportNobodyTakesIsDroppedWithAWarning) {
    LogCapture log;
    host.FirePurchaseSucceeded("coins_1");  // no object of that name
    Object* billing = Scene::CreateObject("BillingManager");
    host.FireRewardedVideoReady();  // no handler
    billing->Add<Receiver>();
    billing->SetActive(false);
    host.FireRewardedVideoFinished();  // an inactive object hears nothing
    // One warning for each of the three ways a report can fail to arrive.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"onPurcaseSuccess\" dropped"));
    EXPECT_TRUE(billing->Get<Receiver>()->reports.empty());
}

TEST_F(HostReportMessagesTest, EveryInstalledHostReportsAsMessages) {
    Receiver* receiver = Scene::CreateObject("BillingManager")->Add<Receiver>();
    TestHost other;
    // Installing is enough to connect the reports; the test sets no callbacks itself.
    Host::Install(&other);
    other.FireRewardedVideoFinished();
    EXPECT_EQ(receiver->reports, std::vector<std::string>{"ZandorPlayerdFinished"});
}

}  // namespace
}  // namespace engine
