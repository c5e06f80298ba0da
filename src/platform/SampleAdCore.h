#pragma once

#include <atomic>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/AdDeliveryThread.h"
#include "platform/SampleAdSettings.h"

namespace Engine {

class SampleAd;

// The state the sample service and its ads share; ads hold it weakly, so an ad kept past its
// app simply stops answering.
struct SampleAdCore {
    explicit SampleAdCore(SampleAdSettings settings) : settings(settings), fills(settings.seed) {}

    // Whether the next answered load is filled.
    bool Fill() {
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(fills) < settings.fillRate;
    }

    // As ad networks cap them: no interstitial is answered until enough time has passed since
    // the last one closed.
    bool InterstitialAllowed() const {
        return clock - interstitialClosedAt >= settings.minSecondsBetweenInterstitials;
    }

    SampleAdSettings settings;
    std::minstd_rand fills;
    double clock = 0; // seconds the service has run
    double interstitialClosedAt = -std::numeric_limits<double>::infinity();
    std::map<std::string, int32_t> loads; // by ad unit id
    std::vector<std::weak_ptr<SampleAd>> ads;
    // Set when an ad is made or gone or its state changes: the next frame looks at the ads
    // again. Between changes a frame walks none of them unless one loads or plays.
    bool adsChanged = true;
    bool advancing = false;  // an ad loads or a video plays
    bool fullWindow = false; // an interstitial or a video on screen
    // Notifications handed to the thread since the last frame waited for them.
    std::atomic<bool> handedOver = false;
    AdDeliveryThread delivery;
};

} // namespace Engine
