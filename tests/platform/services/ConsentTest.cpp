/*
 * Checks that consent requests are worked on by a service thread while their callbacks run on the
 * thread that drains the queue. A test issues requests, waits until the answers are posted, then
 * drains the queue where it wants the callbacks, and looks at the recorded answers and the count
 * of forms shown.
 */
#include "platform/services/LocalConsent.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {

struct Answer {
    std::optional<ServiceError> error;
    std::thread::id thread;
};

// The callback writes through a reference, so the slot must outlive the drain that runs it. It
// also notes the calling thread, which the first test compares with its own.
ServiceDone record(std::optional<Answer>& slot) {
    return [&slot](const std::optional<ServiceError>& error) { slot = Answer{error, std::this_thread::get_id()}; };
}

}  // namespace

TEST(LocalConsent, AnswersFromTheServiceThreadArriveOnTheMainThreadAtTheNextDrain) {
    engine::MainThreadQueue queue;
    LocalConsent consent(queue, {"EEA", ""});
    std::optional<Answer> info, form;
    consent.requestInfoUpdate({}, record(info));
    consent.loadAndShowFormIfRequired(record(form));
    // Without this wait the drain could come before the service thread has posted both answers,
    // and the count of 2 would depend on timing.
    consent.waitForAnswers();
    EXPECT_FALSE(info) << "the service thread must not call the game itself";
    EXPECT_EQ(queue.drain(), 2);
    ASSERT_TRUE(info && form);
    EXPECT_EQ(info->thread, std::this_thread::get_id());
    EXPECT_EQ(form->thread, std::this_thread::get_id());
    EXPECT_FALSE(info->error);
    EXPECT_FALSE(form->error);
    EXPECT_EQ(consent.formsShown(), 1);
    EXPECT_EQ(consent.status(), ConsentStatus::Obtained);
}

TEST(LocalConsent, FormIsRequiredOnlyInTheEeaOrOnADebugTestDevice) {
    struct Case {
        std::string geography;
        ConsentRequest request;
        int formsShown;
    };
    // The consent object below is built with "HASH-1" as this device's hash, so the debug
    // geography "EEA" takes effect for the first request and is ignored for the second, which
    // lists another device.
    ConsentRequest debugForThisDevice{false, "EEA", {"HASH-1"}};
    ConsentRequest debugForOthers{false, "EEA", {"HASH-2"}};
    for (const Case& c : {Case{"other", {}, 0}, Case{"EEA", {}, 1}, Case{"other", debugForThisDevice, 1},
                          Case{"other", debugForOthers, 0}}) {
        engine::MainThreadQueue queue;
        LocalConsent consent(queue, {c.geography, "HASH-1"});
        consent.requestInfoUpdate(c.request, nullptr);
        consent.loadAndShowFormIfRequired(nullptr);
        consent.waitForAnswers();
        EXPECT_EQ(consent.formsShown(), c.formsShown) << c.geography;
    }
}

TEST(LocalConsent, ErrorsAreAnsweredToo) {
    engine::MainThreadQueue queue;
    LocalConsent consent(queue, {});
    std::optional<Answer> formFirst, info;
    consent.loadAndShowFormIfRequired(record(formFirst));  // before the information is known
    consent.infoFailures.failNext({7, "no network"});
    consent.requestInfoUpdate({}, record(info));
    consent.waitForAnswers();
    queue.drain();
    ASSERT_TRUE(formFirst && info);
    EXPECT_TRUE(formFirst->error);
    ASSERT_TRUE(info->error);
    EXPECT_EQ(info->error->code, 7);
}
