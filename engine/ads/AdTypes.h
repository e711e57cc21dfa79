/*
 * Plain values exchanged between adverts and providers; load answers pass AdError by pointer, with
 * null for success, while show failures pass it by reference.
 */
#pragma once
// Shared vocabulary of the advertising interface.
#include <string>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdPosition { Top, Bottom };

struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
};

struct AdError {
    std::string message;
};

struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

}  // namespace engine
