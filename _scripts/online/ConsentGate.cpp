/*
 * Holds the game scene back until consent is settled or the wait runs out. start requests the
 * consent information, its answer leads to the form, and the form's answer sets the thread flag,
 * which update polls each frame to load the scene. An error or an absent service sets the flag as
 * well. The callbacks and the gate share one Answers record, whose gateGone flag turns late
 * answers into mere log lines.
 */
#include "_scripts/online/ConsentGate.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/services/Consent.h"

using engine::Log;

namespace {

void formAnswered(const std::shared_ptr<ConsentGate::Answers>& answers, const std::optional<platform::ServiceError>& error) {
    if (answers->gateGone) {
        Log::info("Consent form answered after the game had started");
        return;
    }
    Log::info(error ? "Consent form could not be shown" : "Consent gathered (form dismissed or not required)");
    if (error) Log::error("Consent form error: " + error->message);
    // Set after an error too, so a failed form does not keep the player out. The scene is loaded
    // by update, not inside the callback.
    answers->thread = true;
}

void infoAnswered(const std::shared_ptr<ConsentGate::Answers>& answers, const std::optional<platform::ServiceError>& error) {
    if (answers->gateGone) {
        Log::info("Consent information arrived after the game had started");
        return;
    }
    if (error) {
        Log::error("Consent information error: " + error->message);
        answers->thread = true;
        return;
    }
    platform::Consent* consent = platform::Services::current().consent;
    if (consent == nullptr) {
        answers->thread = true;
        return;
    }
    // From here on update stops counting the wait, so a player may read the form for longer than
    // the limit.
    answers->formAsked = true;
    consent->loadAndShowFormIfRequired(
        [answers](const std::optional<platform::ServiceError>& formError) { formAnswered(answers, formError); });
}

}  // namespace

// Answers can still arrive after the gate is destroyed; they hold the record themselves and find
// this flag set.
ConsentGate::~ConsentGate() { answers_->gateGone = true; }

void ConsentGate::start() {
    platform::Consent* consent = platform::Services::current().consent;
    if (consent == nullptr) {
        Log::warning("no consent service: the game starts without consent information");
        answers_->thread = true;
        return;
    }
    platform::ConsentRequest request;
    request.underAgeOfConsent = false;
    // The debug geography applies to the listed test device only.
    request.debugGeography = "EEA";
    const platform::ServiceSettings* settings = platform::Services::current().settings;
    if (settings != nullptr && !settings->consentTestDeviceId.empty()) request.testDeviceHashedIds = {settings->consentTestDeviceId};
    // The callback holds the shared record and not this, so it may outlive the gate.
    consent->requestInfoUpdate(request, [answers = answers_](const std::optional<platform::ServiceError>& error) {
        infoAnswered(answers, error);
    });
}

void ConsentGate::OnConsentInfoUpdated(const std::optional<platform::ServiceError>& consentError) {
    infoAnswered(answers_, consentError);
}

void ConsentGate::update() {
    if (answers_->gateGone) return;
    // Tested before formAsked, which stays true once the form has been requested and would
    // otherwise return before the form's answer is seen.
    if (answers_->thread) {
        answers_->thread = false;
        loadGameScene();
        return;
    }
    if (answers_->formAsked) return;
    waitedSeconds_ += engine().time.deltaTime;
    if (waitedSeconds_ < kInfoWaitSeconds) return;
    Log::warning("No consent information after 10 s: the game starts without it");
    loadGameScene();
}

void ConsentGate::loadGameScene() {
    // Set before the load, so a later answer only logs and update cannot load the scene a second
    // time.
    answers_->gateGone = true;
    Log::info(std::string("Loading the scene ") + kGameScene);
    engine().loadScene(kGameScene);
}
