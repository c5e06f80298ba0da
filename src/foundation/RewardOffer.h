#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Wenlo {

// Something a rewarded video pays for: a doubled offline reward, a free gift, a double-speed
// period, a second spin. The reward is asked for while the offer is open and may arrive much
// later; it pays only if that same offer is still open then, and only once: taking it closes
// the offer, and so does withdrawing it (its panel closed, its amount replaced).
class RewardOffer {
  public:
    RewardOffer() = default;
    RewardOffer(const RewardOffer&) = delete;
    RewardOffer& operator=(const RewardOffer&) = delete;

    // The offer is gone: rewards asked for until now pay nothing.
    void Close() { ++*serial_; }

    // The reward action for the offer open now: it runs pay once, if the offer is still this
    // one, and if stillOpen (when given) agrees at that moment. Once the owner of the offer is
    // destroyed the action does nothing.
    std::function<void()> Paying(std::function<void()> pay,
                                 std::function<bool()> stillOpen = {}) const {
        return [serial = std::weak_ptr<uint64_t>(serial_), at = *serial_, pay = std::move(pay),
                stillOpen = std::move(stillOpen)] {
            std::shared_ptr<uint64_t> now = serial.lock();
            if (!now || *now != at || (stillOpen && !stillOpen())) return;
            ++*now;
            pay();
        };
    }

  private:
    std::shared_ptr<uint64_t> serial_ = std::make_shared<uint64_t>(0);
};

} // namespace Wenlo
